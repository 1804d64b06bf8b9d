#!/usr/bin/env python3
"""Writes a zip of a folder that depends only on the files' names and bytes:
entries sorted by name, one fixed timestamp, fixed permissions, no extra
fields. Usage: make_zip.py OUT.zip FOLDER EPOCH_SECONDS"""
import os
import sys
import time
import zipfile


def main():
    out, folder, epoch = sys.argv[1], sys.argv[2], int(sys.argv[3])
    # Zip times are local times from 1980 on, in two-second steps.
    stamp = time.gmtime(max(epoch, 315532800))[:6]
    names = []
    for root, _, files in os.walk(folder):
        for name in files:
            names.append(os.path.relpath(os.path.join(root, name), folder))
    with zipfile.ZipFile(out, "w") as archive:
        for name in sorted(n.replace(os.sep, "/") for n in names):
            entry = zipfile.ZipInfo(name, date_time=stamp)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.create_system = 3  # Unix, so the permissions below are read
            mode = 0o755 if name.endswith(".exe") else 0o644
            entry.external_attr = (0o100000 | mode) << 16
            with open(os.path.join(folder, name), "rb") as data:
                archive.writestr(entry, data.read(), compresslevel=9)


if __name__ == "__main__":
    main()
