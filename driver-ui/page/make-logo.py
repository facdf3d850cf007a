#!/usr/bin/env python3
"""Draws the settings page's logo, a receipt printer above the name "KAVRI", and writes it as
Logo.bmp: 87 x 62 pixels, 4 bits per pixel with the 16 standard Windows colours, uncompressed,
rows bottom-up. As a resource (file header stripped) it is 40 + 64 + 62 * 44 = 2832 bytes.

Run it again only to change the picture: python3 make-logo.py Logo.bmp
"""
import struct
import sys

WIDTH, HEIGHT = 87, 62

# The 16 standard Windows colours in their palette order, as (red, green, blue).
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, DARK_BLUE, SILVER, GREY, LIME, BLUE, WHITE = 0, 4, 7, 8, 10, 12, 15

# 5 x 7 letters for the name line.
LETTERS = {
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
}


def draw():
    pixels = [[WHITE] * WIDTH for _ in range(HEIGHT)]

    def box(x0, y0, x1, y1, colour):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                pixels[y][x] = colour

    def frame(x0, y0, x1, y1, colour):
        box(x0, y0, x1, y0, colour)
        box(x0, y1, x1, y1, colour)
        box(x0, y0, x0, y1, colour)
        box(x1, y0, x1, y1, colour)

    # The receipt coming out of the printer, with printed lines.
    box(30, 2, 56, 20, WHITE)
    frame(30, 2, 56, 20, GREY)
    for y, length in ((5, 20), (8, 14), (11, 18), (14, 10), (17, 16)):
        box(33, y, 33 + length, y, BLACK)
    # The printer body, its paper slot, the feed button and the power light.
    box(14, 20, 72, 42, SILVER)
    frame(14, 20, 72, 42, BLACK)
    box(26, 21, 60, 23, BLACK)
    box(18, 34, 68, 34, GREY)
    box(20, 37, 27, 39, DARK_BLUE)
    box(63, 37, 65, 39, LIME)
    # The name below it.
    x = 31
    for letter in "KAVRI":
        for row, bits in enumerate(LETTERS[letter]):
            for col, bit in enumerate(bits):
                if bit == "1":
                    pixels[49 + row][x + col] = BLUE
        x += 5 + 1
    return pixels


def encode(pixels):
    row_bytes = ((WIDTH * 4 + 31) // 32) * 4
    image = bytearray()
    for row in reversed(pixels):  # bottom-up
        packed = bytearray(row_bytes)
        for x, colour in enumerate(row):
            packed[x // 2] |= colour << (4 if x % 2 == 0 else 0)
        image += packed
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 4, 0, len(image), 2835, 2835, 16, 16)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    body = info + palette + image
    header = struct.pack("<2sIHHI", b"BM", 14 + len(body), 0, 0, 14 + len(info) + len(palette))
    return header + body


if __name__ == "__main__":
    data = encode(draw())
    assert len(data) == 14 + 2832
    with open(sys.argv[1] if len(sys.argv) > 1 else "Logo.bmp", "wb") as f:
        f.write(data)
