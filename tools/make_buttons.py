#!/usr/bin/env python3
"""Draws the program's button faces into
data/image/Program Files/Tavik Keywright/pic/.

Each face comes in two files: the rest face ("3.bmp") and the hover face shown
under the mouse pointer, named by doubling ("33.bmp").  The faces are plain
24-bit BMP, except the small close button, which is JPEG.  Each is also drawn
at twice its size for dense screens, under Qt's "@2x" name ("3@2x.bmp"): the
same drawing with every length doubled, so it stays sharp at scale factor 2.

The shape (rounded rectangle, gradient, border) is drawn at four times the size
and box-filtered down, which gives smooth corners while keeping the 1 px border
on whole pixels; the words are drawn afterwards at the final size so FreeType's
hinting keeps them sharp.  The font is DejaVu Sans Bold from Debian's
fonts-dejavu-core, so a rerun gives the same pixels.

Needs Pillow (Debian: python3-pil).
Usage: /usr/bin/python3 tools/make_buttons.py [output-folder]
"""

import os
import sys

from PIL import Image, ImageDraw, ImageFont

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_OUT = os.path.join(ROOT, "data", "image", "Program Files", "Tavik Keywright", "pic")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
SS = 4  # supersampling factor for the shape

# BMP and JPEG have no transparency, so the pixels outside the rounded corners
# take the usual light grey of a dialog behind the buttons.
BACKDROP = (240, 240, 240)

# (rest name, hover name, words, width, height)
FACES = (
    ("1", "11", "Login", 130, 28),
    ("2", "22", "Cancel", 130, 28),
    ("3", "33", "Start", 130, 34),
    ("4", "44", "Choose Other Text", 150, 28),
    ("5", "55", "View Results", 130, 28),
    ("6", "66", "Print Results", 130, 28),
    ("7", "77", "Pause", 130, 32),
    ("8", "88", "Resume", 130, 32),
    ("9", "99", "New", 130, 32),
    ("a", "aa", "Print", 63, 23),
    ("b", "bb", "Close", 63, 23),
    ("d", "dd", "Edit Lession", 130, 28),
    ("e", "ee", "Print Lession", 130, 28),
)

# Calm blue-grey at rest; warm amber under the pointer so the change is plain
# without being loud.  The close button turns red under the pointer.
REST = dict(top=(252, 253, 255), bottom=(218, 226, 236), border=(118, 136, 160),
            shine=(255, 255, 255, 150), ink=(28, 39, 54))
HOVER = dict(top=(255, 252, 240), bottom=(253, 222, 160), border=(214, 138, 30),
             shine=(255, 255, 255, 170), ink=(40, 30, 12))
CLOSE_REST = dict(top=(252, 253, 255), bottom=(218, 226, 236), border=(118, 136, 160),
                  shine=(255, 255, 255, 150), ink=(55, 66, 82))
CLOSE_HOVER = dict(top=(242, 112, 104), bottom=(200, 44, 40), border=(150, 28, 28),
                   shine=(255, 255, 255, 90), ink=(255, 255, 255))


def lerp(a, b, f):
    return tuple(round(x + (y - x) * f) for x, y in zip(a, b))


def body(w, h, style, radius, scale=1):
    """The button without words: gradient inside a rounded border, on BACKDROP.
    w, h and radius are in the face's own pixels; scale multiplies them all."""
    w, h, radius = w * scale, h * scale, radius * scale
    W, H, R = w * SS, h * SS, radius * SS
    grad = Image.new("RGB", (W, H))
    gd = ImageDraw.Draw(grad)
    for y in range(H):
        gd.line([(0, y), (W - 1, y)], fill=lerp(style["top"], style["bottom"], y / (H - 1)))

    mask = Image.new("L", (W, H), 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, W - 1, H - 1], R, fill=255)
    img = Image.new("RGB", (W, H), BACKDROP)
    img.paste(grad, (0, 0), mask)

    over = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    od = ImageDraw.Draw(over)
    # A one-pixel light ring just inside the border lifts the face a little.
    line = SS * scale  # one pixel of the face, whatever its scale
    od.rounded_rectangle([line, line, W - 1 - line, H - 1 - line], R - line, outline=style["shine"], width=line)
    od.rounded_rectangle([0, 0, W - 1, H - 1], R, outline=style["border"] + (255,), width=line)
    img = Image.alpha_composite(img.convert("RGBA"), over).convert("RGB")
    return img.resize((w, h), Image.BOX)


def label(img, words, style, scale=1):
    w, h = img.size
    size = (12 if h >= 26 * scale else 11) * scale
    font = ImageFont.truetype(FONT, size)
    # Centre on the capital height rather than the full line box, so words with
    # and without descenders sit at the same place and look centred.
    cap = -font.getbbox("H", anchor="ls")[1]  # ink of "H" ends on the baseline
    baseline = (h + cap) // 2
    x = round((w - font.getlength(words)) / 2)
    ImageDraw.Draw(img).text((x, baseline), words, font=font, fill=style["ink"], anchor="ls")
    return img


def close_face(style, scale=1):
    w = h = 20 * scale
    img = body(20, 20, style, 4, scale).resize((w * SS, h * SS), Image.NEAREST)
    # Draw the cross at supersampled size on a mask so its strokes are smooth,
    # then blend it over the (upscaled) body and shrink back.
    mask = Image.new("L", (w * SS, h * SS), 0)
    md = ImageDraw.Draw(mask)
    a, b = 6 * SS * scale, 14 * SS * scale
    md.line([(a, a), (b, b)], fill=255, width=round(2.2 * SS * scale))
    md.line([(a, b), (b, a)], fill=255, width=round(2.2 * SS * scale))
    ink = Image.new("RGB", img.size, style["ink"])
    img.paste(ink, (0, 0), mask)
    return img.resize((w, h), Image.BOX)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_OUT
    os.makedirs(out, exist_ok=True)
    written = []
    for scale, suffix in ((1, ""), (2, "@2x")):
        for rest, hover, words, w, h in FACES:
            radius = 4 if h < 26 else 5
            for name, style in ((rest, REST), (hover, HOVER)):
                path = os.path.join(out, name + suffix + ".bmp")
                label(body(w, h, style, radius, scale), words, style, scale).save(path, "BMP")
                written.append(path)
        for name, style in (("c", CLOSE_REST), ("cc", CLOSE_HOVER)):
            path = os.path.join(out, name + suffix + ".jpg")
            # Full-resolution chroma and high quality: at 20x20 the usual 4:2:0
            # subsampling smears the red edge and the cross.
            close_face(style, scale).save(path, "JPEG", quality=95, subsampling=0, dpi=(96 * scale, 96 * scale))
            written.append(path)
    for path in written:
        print(f"{path}: {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    main()
