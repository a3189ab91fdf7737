#!/usr/bin/env python3
"""Writes the panel's two pictures into resources/: the 2x2 four-colour
background bitmap (600) and the 32x32 16-colour icon (500). The files are
kept in the repository; run this only to change them."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', 'resources')


def background_bmp():
    # 24-bit rows, bottom-up, each padded to 4 bytes; pixels are B, G, R.
    green, red, blue, yellow = (0, 255, 0), (255, 0, 0), (0, 0, 255), (255, 255, 0)
    def row(a, b):
        return bytes([a[2], a[1], a[0], b[2], b[1], b[0], 0, 0])
    pixels = row(blue, yellow) + row(green, red)
    info = struct.pack('<IiiHHIIiiII', 40, 2, 2, 1, 24, 0, len(pixels), 0, 0, 0, 0)
    dib = info + pixels
    assert len(dib) == 56
    header = struct.pack('<2sIHHI', b'BM', 14 + len(dib), 0, 0, 14)
    return header + dib


PALETTE = [  # the 16 standard colours, R, G, B
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, RED, GREEN, YELLOW, BLUE, WHITE = 0, 9, 10, 11, 12, 15


def icon_pixel(x, y):
    """A panel of four coloured quarters with a dark rim and a white ring
    around its centre: the probe's ring on the built-in background."""
    if x in (0, 31) or y in (0, 31):
        return BLACK
    dx, dy = x - 15.5, y - 15.5
    if 7.0 <= (dx * dx + dy * dy) ** 0.5 <= 10.0:
        return WHITE
    top, left = y < 16, x < 16
    if top:
        return GREEN if left else RED
    return BLUE if left else YELLOW


def icon_ico():
    xor = b''
    for y in range(31, -1, -1):  # bottom-up
        row = b''
        for x in range(0, 32, 2):
            row += bytes([(icon_pixel(x, y) << 4) | icon_pixel(x + 1, y)])
        xor += row
    mask = bytes(4 * 32)  # fully opaque
    palette = b''.join(bytes([b, g, r, 0]) for r, g, b in PALETTE)
    info = struct.pack('<IiiHHIIiiII', 40, 32, 64, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    image = info + palette + xor + mask
    directory = struct.pack('<HHH', 0, 1, 1)
    entry = struct.pack('<BBBBHHII', 32, 32, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


if __name__ == '__main__':
    with open(os.path.join(OUT, 'background.bmp'), 'wb') as f:
        f.write(background_bmp())
    with open(os.path.join(OUT, 'lumipane.ico'), 'wb') as f:
        f.write(icon_ico())
