#!/usr/bin/env python3
"""Draws the program icon MAINICON: a small calculator, 32x32 in the 16-colour
Windows palette. Writes the XPM (compiled into the program as its window icon), the
PNG (hicolor 32x32) and the ICO (Windows resource). Standard library only; run it
again after changing the picture:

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
BLACK, DARK_GREEN, NAVY, GREY, DARK_GREY, RED, WHITE = 0, 2, 4, 7, 8, 9, 15
TRANSPARENT = None
SIZE = 32


def draw():
    """The picture as rows of palette indices (None is transparent)."""
    px = [[TRANSPARENT] * SIZE for _ in range(SIZE)]

    def fill(x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                px[y][x] = colour

    # 1. Case: black outline with cut corners, grey face, dark shade right and bottom.
    fill(5, 1, 26, 30, BLACK)
    for x, y in [(5, 1), (26, 1), (5, 30), (26, 30)]:
        px[y][x] = TRANSPARENT
    fill(6, 2, 25, 29, GREY)
    fill(25, 3, 25, 29, DARK_GREY)
    fill(7, 29, 25, 29, DARK_GREY)
    fill(6, 2, 24, 2, WHITE)
    fill(6, 2, 6, 28, WHITE)
    # 2. Display: sunken green field with a "0" at its right end.
    fill(8, 4, 23, 10, DARK_GREY)
    fill(9, 5, 23, 10, DARK_GREEN)
    fill(9, 5, 23, 5, BLACK)
    for x, y in [(19, 6), (20, 6), (18, 7), (21, 7), (18, 8), (21, 8), (19, 9), (20, 9)]:
        px[y][x] = WHITE
    # 3. Keys: four rows of three, 4x3 each with a shade; the last column navy (the operators),
    #    the bottom right red (clear).
    for row in range(4):
        for col in range(3):
            x0, y0 = 8 + col * 6, 13 + row * 4
            colour = WHITE if col < 2 else NAVY
            if (row, col) == (3, 2):
                colour = RED
            fill(x0, y0, x0 + 3, y0 + 2, colour)
            fill(x0 + 1, y0 + 3, x0 + 4, y0 + 3, DARK_GREY)
            fill(x0 + 4, y0 + 1, x0 + 4, y0 + 2, DARK_GREY)
    return px


def chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data
            + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def png(px):
    """An indexed 4-bit PNG whose palette entry 16 does not exist: transparency
    goes through tRNS on a spare index (index 3, dark yellow, unused by the picture)."""
    spare = 3
    raw = bytearray()
    for row in px:
        raw.append(0)
        idx = [spare if p is None else p for p in row]
        for i in range(0, SIZE, 2):
            raw.append(idx[i] << 4 | idx[i + 1])
    trns = bytes(0 if i == spare else 255 for i in range(spare + 1))
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 4, 3, 0, 0, 0))
            + chunk(b"PLTE", bytes(c for rgb in PALETTE for c in rgb))
            + chunk(b"tRNS", trns)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def ico(px):
    """One 32x32 4-bit image: BITMAPINFOHEADER, palette, XOR rows bottom-up, AND mask."""
    xor = bytearray()
    mask = bytearray()
    for row in reversed(px):
        idx = [0 if p is None else p for p in row]
        for i in range(0, SIZE, 2):
            xor.append(idx[i] << 4 | idx[i + 1])
        bits = 0
        for p in row:
            bits = bits << 1 | (p is None)
        mask += bits.to_bytes(4, "big")
    palette = bytes(b for (r, g, b_) in PALETTE for b in (b_, g, r, 0))
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 4, 0,
                         len(xor) + len(mask), 0, 0, 16, 0)
    image = header + palette + bytes(xor) + bytes(mask)
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack(
        "<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + image


def xpm(px):
    """C source of an XPM array, one character a pixel; "." is transparent."""
    used = sorted({p for row in px for p in row if p is not None})
    code = {p: "0123456789abcdef"[p] for p in used}
    lines = [f"{SIZE} {SIZE} {len(used) + 1} 1", ". c None"]
    lines += [f"{code[p]} c #{r:02X}{g:02X}{b:02X}" for p in used
              for (r, g, b) in [PALETTE[p]]]
    lines += ["".join("." if p is None else code[p] for p in row) for row in px]
    body = ",\n".join(f'    "{line}"' for line in lines)
    return ("/* XPM */\n/* Written by tools/make_icon.py. */\n"
            "static const char* const kMainIconXpm[] = {\n" + body + "\n};\n")


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    px = draw()
    (out / "mainicon.png").write_bytes(png(px))
    (out / "mainicon.ico").write_bytes(ico(px))
    (out / "mainicon.xpm").write_text(xpm(px))


if __name__ == "__main__":
    main()
