#!/usr/bin/env python3
"""Makes the signature checks' fixture: a file, its detached ECDSA P-256 /
SHA-256 signature (64 raw bytes, r then s), the public key that verifies it
and a second public key that does not (128 hex digits each, X then Y).

    make_signature_fixture.py <output folder>
"""
import os
import sys

from cryptography.hazmat.primitives import hashes
from cryptography.hazmat.primitives.asymmetric import ec, utils


def public_hex(key):
    numbers = key.public_key().public_numbers()
    return "%064x%064x" % (numbers.x, numbers.y)


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    key, other = ec.generate_private_key(ec.SECP256R1()), ec.generate_private_key(ec.SECP256R1())
    data = b"update archive " * 1000
    r, s = utils.decode_dss_signature(key.sign(data, ec.ECDSA(hashes.SHA256())))
    files = {
        "package.zip": data,
        "package.zip.sig": r.to_bytes(32, "big") + s.to_bytes(32, "big"),
        "public.txt": public_hex(key).encode(),
        "other_public.txt": public_hex(other).encode(),
    }
    for name, content in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(content)
    return 0


if __name__ == "__main__":
    sys.exit(main())
