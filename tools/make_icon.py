#!/usr/bin/env python3
"""Draws the program icon MAINICON: a small calculator in the 16-colour Windows
palette. Writes the XPM (compiled into the program as its fallback window icon) from the
32x32 picture, the ICO (Windows resource) with the 32x32 picture first and then 16, 24,
48 and 256, and the hicolor theme's PNGs at every size the desktop asks for. Standard
library only; run it again after changing a picture:

    python3 tools/make_icon.py app/resources/icons
"""
import struct
import sys
import zlib
from pathlib import Path

# The 16-colour palette of the classic Windows icon format, in index order.
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
DIGITS = "0123456789abcdef"

# The pictures, one palette index in hex a pixel, "." transparent. The 32x32 one is the
# icon: a black case with cut corners, a grey face lit from the top left, a sunken green
# display showing "0", and four rows of keys with their shades: digits white, operators
# navy, clear red. The smaller two are drawn again by hand rather than shrunk, so that
# every line stays one whole pixel: at 24 the keys lose a pixel each way, at 16 the
# display shows a single stroke, the keys are bare 2x1 blocks in three rows, and the
# face drops its left highlight so that the white keys stand apart from it.

PICTURE_16 = [
    "................",
    "...0000000000...",
    "..0fffffffff70..",
    "..078888888880..",
    "..0782222f2280..",
    "..0782222f2280..",
    "..077777777780..",
    "..07ff7ff74480..",
    "..077777777780..",
    "..07ff7ff74480..",
    "..077777777780..",
    "..07ff7ff79980..",
    "..077777777780..",
    "..078888888880..",
    "...0000000000...",
    "................",
]

PICTURE_24 = [
    "........................",
    ".....00000000000000.....",
    "....0fffffffffffff70....",
    "....0f78888888888780....",
    "....0f78000000000780....",
    "....0f78222222f22780....",
    "....0f7822222f2f2780....",
    "....0f78222222f22780....",
    "....0f78222222222780....",
    "....0f77777777777780....",
    "....0f7fff7fff744480....",
    "....0f7fff8fff844480....",
    "....0f77888788878880....",
    "....0f7fff7fff744480....",
    "....0f7fff8fff844480....",
    "....0f77888788878880....",
    "....0f7fff7fff744480....",
    "....0f7fff8fff844480....",
    "....0f77888788878880....",
    "....0f7fff7fff799980....",
    "....0f7fff8fff899980....",
    "....0788888888888880....",
    ".....00000000000000.....",
    "........................",
]

PICTURE_32 = [
    "................................",
    "......00000000000000000000......",
    ".....0fffffffffffffffffff70.....",
    ".....0f77777777777777777780.....",
    ".....0f78888888888888888780.....",
    ".....0f78000000000000000780.....",
    ".....0f782222222222ff222780.....",
    ".....0f78222222222f22f22780.....",
    ".....0f78222222222f22f22780.....",
    ".....0f782222222222ff222780.....",
    ".....0f78222222222222222780.....",
    ".....0f77777777777777777780.....",
    ".....0f77777777777777777780.....",
    ".....0f7ffff77ffff774444780.....",
    ".....0f7ffff87ffff874444880.....",
    ".....0f7ffff87ffff874444880.....",
    ".....0f77888877888877888880.....",
    ".....0f7ffff77ffff774444780.....",
    ".....0f7ffff87ffff874444880.....",
    ".....0f7ffff87ffff874444880.....",
    ".....0f77888877888877888880.....",
    ".....0f7ffff77ffff774444780.....",
    ".....0f7ffff87ffff874444880.....",
    ".....0f7ffff87ffff874444880.....",
    ".....0f77888877888877888880.....",
    ".....0f7ffff77ffff779999780.....",
    ".....0f7ffff87ffff879999880.....",
    ".....0f7ffff87ffff879999880.....",
    ".....0f77888877888877888880.....",
    ".....0788888888888888888880.....",
    "......00000000000000000000......",
    "................................",
]

PICTURES = {16: PICTURE_16, 24: PICTURE_24, 32: PICTURE_32}
# Each hicolor size from the largest picture that divides it, scaled by that whole
# factor, so that no pixel is ever split or blended.
HICOLOR_SIZES = [16, 24, 32, 48, 64, 128, 256]


def parse(rows):
    """The picture as rows of palette indices (None is transparent)."""
    assert all(len(row) == len(rows) for row in rows), "a picture is square"
    return [[None if c == "." else DIGITS.index(c) for c in row] for row in rows]


def scaled(size):
    base = max(s for s in PICTURES if size % s == 0)
    factor = size // base
    return [[p for p in row for _ in range(factor)]
            for row in parse(PICTURES[base]) for _ in range(factor)]


def chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data
            + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def png(px):
    """An indexed 4-bit PNG whose palette entry 16 does not exist: transparency
    goes through tRNS on a spare index (index 3, dark yellow, unused by the pictures)."""
    spare = 3
    size = len(px)
    raw = bytearray()
    for row in px:
        raw.append(0)
        idx = [spare if p is None else p for p in row]
        for i in range(0, size, 2):
            raw.append(idx[i] << 4 | idx[i + 1])
    trns = bytes(0 if i == spare else 255 for i in range(spare + 1))
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 4, 3, 0, 0, 0))
            + chunk(b"PLTE", bytes(c for rgb in PALETTE for c in rgb))
            + chunk(b"tRNS", trns)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def bmp_image(px):
    """A 4-bit icon image: BITMAPINFOHEADER (twice the height: XOR and AND mask),
    palette, XOR rows bottom-up, AND mask; every row padded to 32 bits."""
    size = len(px)
    mask_bytes = (size + 31) // 32 * 4
    xor = bytearray()
    mask = bytearray()
    for row in reversed(px):
        idx = [0 if p is None else p for p in row]
        line = bytearray(idx[i] << 4 | idx[i + 1] for i in range(0, size, 2))
        xor += line + bytes(-len(line) % 4)
        bits = 0
        for p in row:
            bits = bits << 1 | (p is None)
        mask += (bits << (mask_bytes * 8 - size)).to_bytes(mask_bytes, "big")
    palette = bytes(b for (r, g, b_) in PALETTE for b in (b_, g, r, 0))
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0,
                         len(xor) + len(mask), 0, 0, 16, 0)
    return header + palette + bytes(xor) + bytes(mask)


# The Windows icon's images in the order the file holds them: the 32x32 picture first,
# as the icon always was, then the sizes Explorer, the Start menu and the taskbar pick
# at other densities. 256 is a PNG, as Windows stores that size; the rest are bitmaps.
ICO_SIZES = [32, 16, 24, 48, 256]


def ico():
    """The ICO file: ICONDIR, one ICONDIRENTRY an image (0 stands for 256), images."""
    images = [png(scaled(size)) if size == 256 else bmp_image(scaled(size))
              for size in ICO_SIZES]
    offset = 6 + 16 * len(images)
    directory = struct.pack("<HHH", 0, 1, len(images))
    for size, image in zip(ICO_SIZES, images):
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 16, 0, 1, 4,
                                 len(image), offset)
        offset += len(image)
    return directory + b"".join(images)


def xpm(px):
    """C source of an XPM array, one character a pixel; "." is transparent."""
    size = len(px)
    used = sorted({p for row in px for p in row if p is not None})
    code = {p: DIGITS[p] for p in used}
    lines = [f"{size} {size} {len(used) + 1} 1", ". c None"]
    lines += [f"{code[p]} c #{r:02X}{g:02X}{b:02X}" for p in used
              for (r, g, b) in [PALETTE[p]]]
    lines += ["".join("." if p is None else code[p] for p in row) for row in px]
    body = ",\n".join(f'    "{line}"' for line in lines)
    return ("/* XPM */\n/* Written by tools/make_icon.py. */\n"
            "static const char* const kMainIconXpm[] = {\n" + body + "\n};\n")


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    (out / "mainicon.ico").write_bytes(ico())
    (out / "mainicon.xpm").write_text(xpm(parse(PICTURE_32)))
    for size in HICOLOR_SIZES:
        folder = out / "hicolor" / f"{size}x{size}" / "apps"
        folder.mkdir(parents=True, exist_ok=True)
        (folder / "dentaku.png").write_bytes(png(scaled(size)))


if __name__ == "__main__":
    main()
