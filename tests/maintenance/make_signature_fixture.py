#!/usr/bin/env python3
"""Makes the signature checks' fixture with the release signing tool: an
archive, its detached signature as the release tool makes it (package, version
1055), the statement that signature covers, the public key that verifies it and
a second public key that does not (128 hex digits each, X then Y).

    make_signature_fixture.py <output folder>
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "release"))
import update_signing  # noqa: E402

ROLE, VERSION = "package", "1055"


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    key, other = update_signing.new_key(), update_signing.new_key()
    data = b"update archive " * 1000
    files = {
        "package.zip": data,
        "package.zip.sig": update_signing.sign(key, ROLE, VERSION, data),
        "statement.txt": update_signing.statement(ROLE, VERSION, data),
        "public.txt": update_signing.public_hex(key).encode(),
        "other_public.txt": update_signing.public_hex(other).encode(),
    }
    for name, content in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(content)
    return 0


if __name__ == "__main__":
    sys.exit(main())
