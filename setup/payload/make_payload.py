#!/usr/bin/env python3
"""Zips a folder tree into the installer's payload archive.

    make_payload.py --source DIR --output FILE.zip [--entry NAME=TEXT ...]

Every folder is listed before its contents (folder entries end in '/' and carry
the MS-DOS directory attribute), names are stored in GBK as Chinese Windows
tools store them (no UTF-8 flag), files are deflated, and every entry carries
one fixed date so the same tree always gives the same archive. --entry adds an
entry of the given name and text after the tree (test archives with entries
that must be refused).
"""
import argparse
import os
import sys
import zipfile

FIXED_DATE = (2024, 1, 1, 0, 0, 0)
MSDOS_DIRECTORY = 0x10


class GbkZipInfo(zipfile.ZipInfo):
    """A zip entry whose name is stored in GBK without the UTF-8 flag."""

    def _encodeFilenameFlags(self):
        return self.filename.encode("gbk"), self.flag_bits & ~0x800


def folder_entry(name):
    info = GbkZipInfo(name.rstrip("/") + "/", FIXED_DATE)
    info.external_attr = (0o40755 << 16) | MSDOS_DIRECTORY
    return info


def file_entry(name):
    info = GbkZipInfo(name, FIXED_DATE)
    info.external_attr = 0o100644 << 16
    info.compress_type = zipfile.ZIP_DEFLATED
    return info


def tree_entries(source):
    """(zip name, path or None for a folder) in the order they are written."""
    for folder, subfolders, files in os.walk(source):
        subfolders.sort()
        relative = os.path.relpath(folder, source)
        prefix = "" if relative == "." else relative.replace(os.sep, "/") + "/"
        if prefix:
            yield prefix, None
        for name in sorted(files):
            yield prefix + name, os.path.join(folder, name)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--entry", action="append", default=[])
    args = parser.parse_args()
    if not os.path.isdir(args.source):
        sys.stderr.write("make_payload: %s is not a folder\n" % args.source)
        return 1
    temp = args.output + ".tmp"
    with zipfile.ZipFile(temp, "w") as archive:
        for name, path in tree_entries(args.source):
            if path is None:
                archive.writestr(folder_entry(name), b"")
            else:
                with open(path, "rb") as f:
                    archive.writestr(file_entry(name), f.read())
        for extra in args.entry:
            name, _, text = extra.partition("=")
            archive.writestr(file_entry(name), text.encode("utf-8"))
    os.replace(temp, args.output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
