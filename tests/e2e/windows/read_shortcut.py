#!/usr/bin/python3
"""Prints what a Windows shortcut (.lnk) holds, one "name=value" a line: target,
working_dir, arguments, icon and icon_index. Read as the shell link format lays it out
(MS-SHLLINK): the header, the target's ID list (skipped), the link information with the
target's local path, then the counted strings that the header's flags announce.

    read_shortcut.py <file.lnk>
"""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, IS_UNICODE = 0x1, 0x2, 0x80
# The counted strings in their order, each with the flag that says it is there.
STRINGS = [(0x4, "name"), (0x8, "relative_path"), (0x10, "working_dir"),
           (0x20, "arguments"), (0x40, "icon")]


def read(data):
    flags, = struct.unpack_from("<I", data, 0x14)
    icon_index, = struct.unpack_from("<i", data, 0x38)
    fields = {"icon_index": str(icon_index)}
    at = struct.unpack_from("<I", data, 0)[0]
    if flags & HAS_ID_LIST:
        at += 2 + struct.unpack_from("<H", data, at)[0]
    if flags & HAS_LINK_INFO:
        size, header_size, _, _, base = struct.unpack_from("<IIIII", data, at)
        if header_size >= 0x24:  # the path in UTF-16 too
            base, = struct.unpack_from("<I", data, at + 0x1C)
            text = data[at + base:at + size].decode("utf-16-le", "replace")
        else:
            text = data[at + base:at + size].decode("latin-1")
        fields["target"] = text.partition("\0")[0]
        at += size
    unit = 2 if flags & IS_UNICODE else 1
    for flag, name in STRINGS:
        if flags & flag:
            count, = struct.unpack_from("<H", data, at)
            raw = data[at + 2:at + 2 + count * unit]
            text = raw.decode("utf-16-le" if unit == 2 else "latin-1")
            # Some writers count the terminating zero as well.
            fields[name] = text.rstrip("\0")
            at += 2 + count * unit
    return fields


def main():
    for name, value in read(open(sys.argv[1], "rb").read()).items():
        print(f"{name}={value}")


if __name__ == "__main__":
    main()
