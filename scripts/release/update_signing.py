#!/usr/bin/env python3
"""Release signing of the updater's archives.

Every archive of an update (the guide client archive, each update package)
is served with a detached signature at "<archive address>.sig": 64 raw bytes,
r then s, of an ECDSA P-256 / SHA-256 signature over the archive's statement

    Lumora update archive
    role: client            (or: package)
    version: 1060           (the version it brings, digits only)
    sha256: <64 lower-case hex digits of the archive>

so the signature binds the archive to its role and version: the updater
rebuilds the statement from the version the service's reply gives for that
archive and refuses anything that does not verify, and any version not newer
than the installed one.

    update_signing.py make-key <folder>          # update_private.pem, update_public.txt
    update_signing.py public <private.pem>       # the public half, 128 hex digits (X then Y)
    update_signing.py sign --key <private.pem> --role client|package --version N <archive>
    update_signing.py verify --public <hex> --role client|package --version N <archive>
"""
import argparse
import hashlib
import os
import re
import sys

from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import ec, utils
from cryptography.exceptions import InvalidSignature

ROLES = ("client", "package")
VERSION = re.compile(r"^[0-9]+$")


def statement(role, version, data):
    """The text that the signature of an archive covers."""
    if role not in ROLES:
        raise ValueError("role must be one of %s" % ", ".join(ROLES))
    if not VERSION.match(version):
        raise ValueError("a version is written in digits only: %r" % version)
    digest = hashlib.sha256(data).hexdigest()
    return ("Lumora update archive\nrole: %s\nversion: %s\nsha256: %s\n" % (role, version, digest)).encode("ascii")


def new_key():
    return ec.generate_private_key(ec.SECP256R1())


def public_hex(key):
    numbers = key.public_key().public_numbers()
    return "%064x%064x" % (numbers.x, numbers.y)


def load_key(path):
    with open(path, "rb") as f:
        return serialization.load_pem_private_key(f.read(), password=None)


def save_key(key, folder):
    """Writes update_private.pem (readable by its owner only) and update_public.txt."""
    os.makedirs(folder, exist_ok=True)
    private = os.path.join(folder, "update_private.pem")
    pem = key.private_bytes(serialization.Encoding.PEM, serialization.PrivateFormat.PKCS8,
                            serialization.NoEncryption())
    descriptor = os.open(private, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
    with os.fdopen(descriptor, "wb") as f:
        f.write(pem)
    with open(os.path.join(folder, "update_public.txt"), "w") as f:
        f.write(public_hex(key) + "\n")
    return private


def sign(key, role, version, data):
    """The 64-byte detached signature (r then s) of the archive's statement."""
    der = key.sign(statement(role, version, data), ec.ECDSA(hashes.SHA256()))
    r, s = utils.decode_dss_signature(der)
    return r.to_bytes(32, "big") + s.to_bytes(32, "big")


def verify(public, role, version, data, signature):
    if len(public) != 128 or len(signature) != 64:
        return False
    point = ec.EllipticCurvePublicNumbers(int(public[:64], 16), int(public[64:], 16), ec.SECP256R1())
    der = utils.encode_dss_signature(int.from_bytes(signature[:32], "big"), int.from_bytes(signature[32:], "big"))
    try:
        point.public_key().verify(der, statement(role, version, data), ec.ECDSA(hashes.SHA256()))
        return True
    except InvalidSignature:
        return False


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    make = commands.add_parser("make-key")
    make.add_argument("folder")
    show = commands.add_parser("public")
    show.add_argument("key")
    for name in ("sign", "verify"):
        command = commands.add_parser(name)
        if name == "sign":
            command.add_argument("--key", required=True, help="the private key (PEM)")
        else:
            command.add_argument("--public", required=True, help="the public key, 128 hex digits")
        command.add_argument("--role", required=True, choices=ROLES)
        command.add_argument("--version", required=True)
        command.add_argument("archive")
    args = parser.parse_args()

    if args.command == "make-key":
        key = new_key()
        print("private key: %s (keep it off the repository)" % save_key(key, args.folder))
        print("public key:  %s" % public_hex(key))
        return 0
    if args.command == "public":
        print(public_hex(load_key(args.key)))
        return 0
    with open(args.archive, "rb") as f:
        data = f.read()
    if args.command == "sign":
        with open(args.archive + ".sig", "wb") as f:
            f.write(sign(load_key(args.key), args.role, args.version, data))
        print("%s.sig: %s %s" % (args.archive, args.role, args.version))
        return 0
    try:
        with open(args.archive + ".sig", "rb") as f:
            signature = f.read()
    except FileNotFoundError:
        signature = b""
    good = verify(args.public.strip().lower(), args.role, args.version, data, signature)
    print("%s: %s" % (args.archive, "good" if good else "NOT signed for %s %s" % (args.role, args.version)))
    return 0 if good else 1


if __name__ == "__main__":
    sys.exit(main())
