#!/usr/bin/python3
"""Reads the resources of the built dentaku.exe back, as Explorer and the loader see
them, and checks them: the version resource's numbers and texts, the manifest, and the
images of MAINICON. Prints what it found; exits 1 with every mismatch.

    check_resources.py <dentaku.exe> <version> <LICENSE>
"""
import struct
import sys
import xml.etree.ElementTree as ET

import pefile

RT_ICON, RT_GROUP_ICON, RT_MANIFEST = 3, 14, 24
# MAINICON's images in the file's order: the 32x32 16-colour picture first.
ICON_SIZES = [32, 16, 24, 48, 256]
WIN10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
COMMON_CONTROLS = ("Microsoft.Windows.Common-Controls", "6.0.0.0")


def resources(pe, kind):
    """{name or id: data} of one resource type, the first language of each."""
    found = {}
    for entry in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if entry.id != kind:
            continue
        for item in entry.directory.entries:
            data = item.directory.entries[0].data.struct
            key = str(item.name) if item.name is not None else item.id
            found[key] = pe.get_data(data.OffsetToData, data.Size)
    return found


def image_size(image):
    """Width and height of an icon image, a PNG or a bitmap (twice as high: the mask)."""
    if image.startswith(b"\x89PNG"):
        return struct.unpack(">II", image[16:24])
    width, height = struct.unpack("<ii", image[4:12])
    return width, height // 2


def check(exe, version, licence):
    pe = pefile.PE(exe)
    problems = []

    def expect(what, found, wanted):
        print(f"{what}: {found!r}")
        if found != wanted:
            problems.append(f"{what} is {found!r}, not {wanted!r}")

    # 1. The version resource: the numbers, then the texts in their one table.
    numbers = tuple(int(part) for part in version.split(".")) + (0,)
    fixed = pe.VS_FIXEDFILEINFO[0]
    for what, high, low in [("FILEVERSION", fixed.FileVersionMS, fixed.FileVersionLS),
                            ("PRODUCTVERSION", fixed.ProductVersionMS, fixed.ProductVersionLS)]:
        expect(what, (high >> 16, high & 0xFFFF, low >> 16, low & 0xFFFF), numbers)
    tables = [table for info in pe.FileInfo[0] if info.Key == b"StringFileInfo"
              for table in info.StringTable]
    expect("string tables", len(tables), 1)
    texts = {key.decode(): value.decode() for key, value in tables[0].entries.items()}
    copyright_line = next(line for line in open(licence, encoding="utf-8")
                          if line.startswith("Copyright ")).strip()
    for key, wanted in [("FileDescription", "電卓"), ("ProductName", "dentaku"),
                        ("FileVersion", version), ("ProductVersion", version),
                        ("LegalCopyright", copyright_line),
                        ("OriginalFilename", "dentaku.exe")]:
        expect(key, texts.get(key), wanted)

    # 2. The manifest, the one the loader takes (resource 1).
    manifests = resources(pe, RT_MANIFEST)
    expect("manifests", sorted(manifests), [1])
    root = ET.fromstring(manifests.get(1, b"<none/>"))

    def values(tag, attribute=None):
        return [e.get(attribute) if attribute else e.text.strip()
                for e in root.iter() if e.tag.rpartition("}")[2] == tag]

    expect("requestedExecutionLevel", values("requestedExecutionLevel", "level"), ["asInvoker"])
    expect("supportedOS", values("supportedOS", "Id"), [WIN10_AND_11])
    expect("dpiAwareness", values("dpiAwareness"), ["PerMonitorV2"])
    expect("dpiAware", values("dpiAware"), ["true/pm"])
    dependencies = [(e.get("name"), e.get("version")) for e in root.iter()
                    if e.tag.rpartition("}")[2] == "assemblyIdentity"]
    expect("dependencies", dependencies, [COMMON_CONTROLS])

    # 3. MAINICON: its directory, and each image as the loader would read it.
    groups = resources(pe, RT_GROUP_ICON)
    expect("icon groups", sorted(groups), ["MAINICON"])
    group = groups.get("MAINICON", b"\0" * 6)
    count = struct.unpack_from("<H", group, 4)[0]
    entries = [struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i) for i in range(count)]
    expect("icon sizes", [width or 256 for width, *_ in entries], ICON_SIZES)
    colours_and_bits = [(colours, bits) for _, _, colours, _, _, bits, _, _ in entries]
    expect("first image's colours and bits", colours_and_bits[:1], [(16, 4)])
    images = resources(pe, RT_ICON)
    expect("image sizes", [image_size(images[entry[7]]) for entry in entries if entry[7] in images],
           [(size, size) for size in ICON_SIZES])
    return problems


def main():
    problems = check(*sys.argv[1:4])
    for problem in problems:
        print(f"FAIL: {problem}", file=sys.stderr)
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
