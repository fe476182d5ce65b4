#!/usr/bin/env python3
"""Typesets tools/user_guide.txt into the user guide PDF at
data/image/Windows/Tavik Keywright/ZUVFeature.pdf.

The PDF is written directly: A4 pages, the standard Helvetica and
Helvetica-Bold fonts (every PDF reader has them, so nothing is embedded), no
dates in the file, so a rerun gives identical bytes and needs nothing beyond
Python itself.

Source format, kept deliberately small:
  first line        the title
  ## words          a heading
  1. words          a numbered step (any number)
  - words           a bullet
  anything else     body text; a blank line ends a paragraph
Straight apostrophes become typographic ones.

Usage: python3 tools/make_user_guide.py [source.txt] [output.pdf]
"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_SRC = os.path.join(ROOT, "tools", "user_guide.txt")
DEFAULT_OUT = os.path.join(ROOT, "data", "image", "Windows", "Tavik Keywright", "ZUVFeature.pdf")

# Advance widths (1/1000 em) of Helvetica and Helvetica-Bold for the printable
# ASCII range 32..126, taken from the metrics of the URW Nimbus Sans clones;
# used only to break lines and centre the title.
_REGULAR = (
    278, 278, 355, 556, 556, 889, 667, 222, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,
    222, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,
)
_BOLD = (
    278, 333, 474, 556, 556, 889, 722, 278, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611,
    975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778,
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556,
    278, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611,
    611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584,
)
# WinAnsi byte 0x92 is the right single quote; same width in both fonts.
QUOTE = 0x92
FONTS = {"F1": _REGULAR, "F2": _BOLD}

PAGE_W, PAGE_H = 595, 842  # A4 in points
MARGIN_X, MARGIN_TOP, MARGIN_BOTTOM = 68, 60, 64
TEXT_W = PAGE_W - 2 * MARGIN_X
BODY, HEAD, TITLE, FOOT = 11, 13, 20, 9
LEAD = 1.34  # line height as a multiple of the font size
HANG = 18   # indent of numbered steps and bullets


def encode(text):
    """Text as WinAnsi bytes, with the apostrophe made typographic."""
    out = bytearray()
    for ch in text:
        if ch == "'":
            out.append(QUOTE)
        elif 32 <= ord(ch) <= 126:
            out.append(ord(ch))
        else:
            raise ValueError(f"character {ch!r} is outside what the guide's fonts can show")
    return bytes(out)


def width(data, font, size):
    table = FONTS[font]
    return sum(222 if b == QUOTE else table[b - 32] for b in data) * size / 1000


def wrap(data, font, size, room):
    lines, line = [], b""
    for word in data.split(b" "):
        trial = line + b" " + word if line else word
        if line and width(trial, font, size) > room:
            lines.append(line)
            line = word
        else:
            line = trial
    if line:
        lines.append(line)
    return lines


def pdf_string(data):
    out = bytearray(b"(")
    for b in data:
        if b in b"()\\":
            out += b"\\" + bytes([b])
        elif b >= 128:
            out += b"\\%03o" % b
        else:
            out.append(b)
    return bytes(out + b")")


def parse(src):
    """Splits the source into (kind, label, text) blocks."""
    lines = src.splitlines()
    title, blocks, para = lines[0].strip(), [], []

    def flush():
        if para:
            blocks.append(("body", None, " ".join(para)))
            para.clear()

    for raw in lines[1:]:
        s = raw.strip()
        m = re.match(r"(\d+)\.\s+(.*)", s)
        if not s:
            flush()
        elif s.startswith("## "):
            flush()
            blocks.append(("head", None, s[3:]))
        elif m:
            flush()
            blocks.append(("item", m.group(1) + ".", m.group(2)))
        elif s.startswith("- "):
            flush()
            blocks.append(("item", "\x95", s[2:]))
        elif blocks and blocks[-1][0] == "item" and not para and raw[:1].isspace():
            kind, label, text = blocks.pop()  # an indented line continues the step
            blocks.append((kind, label, text + " " + s))
        else:
            para.append(s)
    flush()
    return title, blocks


class Layout:
    """Places lines top to bottom, starting a new page when one is full."""

    def __init__(self):
        self.pages = []
        self.new_page()

    def new_page(self):
        self.ops = []
        self.pages.append(self.ops)
        self.y = PAGE_H - MARGIN_TOP

    def need(self, height):
        if self.y - height < MARGIN_BOTTOM:
            self.new_page()

    def text(self, x, font, size, data):
        self.ops.append(b"BT /%s %g Tf %.2f %.2f Td %s Tj ET"
                        % (font.encode(), size, x, self.y, pdf_string(data)))

    def rule(self, y):
        self.ops.append(b"0.55 0.6 0.68 RG 0.6 w %d %.2f m %d %.2f l S 0 g"
                        % (MARGIN_X, y, PAGE_W - MARGIN_X, y))


def typeset(title, blocks):
    lay = Layout()
    t = encode(title)
    lay.y -= TITLE
    lay.text((PAGE_W - width(t, "F2", TITLE)) / 2, "F2", TITLE, t)
    lay.rule(lay.y - 12)
    lay.y -= 30

    for kind, label, text in blocks:
        data = encode(text)
        if kind == "head":
            # Keep a heading with at least two lines of what follows it.
            lay.need(HEAD * 1.6 + 2 * BODY * LEAD)
            lay.y -= HEAD * 1.45
            lay.text(MARGIN_X, "F2", HEAD, data)
            lay.y -= HEAD * 0.15
            continue
        indent = HANG if kind == "item" else 0
        lines = wrap(data, "F1", BODY, TEXT_W - indent)
        for i, line in enumerate(lines):
            lay.need(BODY * LEAD)
            lay.y -= BODY * LEAD
            if i == 0 and label:
                mark = b"\x95" if label == "\x95" else label.encode()
                lay.text(MARGIN_X + (4 if label == "\x95" else 0), "F1", BODY, mark)
            lay.text(MARGIN_X + indent, "F1", BODY, line)
        lay.y -= BODY * (0.35 if kind == "item" else 0.6)

    total = len(lay.pages)
    for n, ops in enumerate(lay.pages, 1):
        foot = encode(f"{title}  |  page {n} of {total}")
        ops.append(b"0.4 g BT /F1 %d Tf %.2f %d Td %s Tj ET 0 g"
                   % (FOOT, (PAGE_W - width(foot, "F1", FOOT)) / 2, MARGIN_BOTTOM - 28, pdf_string(foot)))
    return lay.pages


def write_pdf(path, title, pages):
    objs = {}
    n_pages = len(pages)
    # 1 catalog, 2 page tree, 3-4 fonts, 5 info, then a page and its content per page.
    page_ids = [6 + 2 * i for i in range(n_pages)]
    objs[1] = b"<< /Type /Catalog /Pages 2 0 R >>"
    objs[2] = b"<< /Type /Pages /Kids [%s] /Count %d >>" % (
        b" ".join(b"%d 0 R" % p for p in page_ids), n_pages)
    objs[3] = b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"
    objs[4] = b"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>"
    objs[5] = b"<< /Title %s /Author (Tavik Keywright) /Creator (tools/make_user_guide.py) >>" % pdf_string(encode(title))
    for pid, ops in zip(page_ids, pages):
        content = b"\n".join(ops) + b"\n"
        objs[pid] = (b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 %d %d] "
                     b"/Resources << /Font << /F1 3 0 R /F2 4 0 R >> >> /Contents %d 0 R >>"
                     % (PAGE_W, PAGE_H, pid + 1))
        objs[pid + 1] = b"<< /Length %d >>\nstream\n%s\nendstream" % (len(content), content)

    out = bytearray(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")
    offsets = {}
    for num in sorted(objs):
        offsets[num] = len(out)
        out += b"%d 0 obj\n%s\nendobj\n" % (num, objs[num])
    xref = len(out)
    count = max(objs) + 1
    out += b"xref\n0 %d\n0000000000 65535 f \n" % count
    for num in range(1, count):
        out += b"%010d 00000 n \n" % offsets[num]
    out += b"trailer\n<< /Size %d /Root 1 0 R /Info 5 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (count, xref)
    with open(path, "wb") as f:
        f.write(out)


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_SRC
    out = sys.argv[2] if len(sys.argv) > 2 else DEFAULT_OUT
    with open(src, encoding="utf-8") as f:
        title, blocks = parse(f.read())
    pages = typeset(title, blocks)
    os.makedirs(os.path.dirname(out), exist_ok=True)
    write_pdf(out, title, pages)
    print(f"{out}: {len(pages)} page(s), {os.path.getsize(out)} bytes")


if __name__ == "__main__":
    main()
