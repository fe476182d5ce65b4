#!/usr/bin/python3
"""Builds TavikDevanagari.ttf, a font that draws the 8-bit codes of the legacy
Devanagari typewriter encoding (Remington layout) as Devanagari.

    /usr/bin/python3 tools/make_font.py --out PATH/TavikDevanagari.ttf
        [--noto PATH] [--table PATH] [--hb-shape PATH] [--dump-features FILE]

Hindi lessons, typed text and records hold the legacy byte codes, as code page
1252 characters. The legacy encoding is in visual order: every code is one
glyph, drawn left to right (the short-i sign before its consonants, the reph
after its syllable). A font that gives each code point the glyph of the
matching Devanagari therefore draws legacy text without any reordering.

The glyphs are those of Noto Sans Devanagari Regular 2.001 (SIL Open Font
License 1.1), kept in the repository as data/fonts/NotoSansDevanagari-Regular.ttf;
our font is a renamed Modified Version of it.
HarfBuzz's hb-shape tells which Noto glyphs, at which offsets, draw each code.

- cmap: every code, at its Latin-1 and at its code page 1252 code point, maps
  to the glyph that draws it: a Noto glyph, or a composite of several.
- GSUB, for the scripts a shaper gives such text (DFLT, latn): our lookups
  turn the legacy glyphs into the glyph stream HarfBuzz makes from the same
  text in Unicode just before Noto's presentation forms (half form + aa = the
  full letter, letter + rakar = the rakar form, vowels of several codes, the
  reph and anusvara of the short-i codes moved behind their cluster). Then
  Noto's own presentation lookups run on that stream unchanged: short-i width
  variants, reph ligatures, ii variants, conjuncts, low u under da and ra.
- GPOS: Noto's mark and distance lookups, registered for DFLT and latn too.
- A hollow box for unused codes and for any other 8-bit code point, so that
  no other font's glyph is ever shown for them.
Noto's Unicode Devanagari keeps working: its scripts and cmap stay.

The output depends only on that Noto file (its checksum is pinned), on HarfBuzz's shaping
(Debian 12: 6.0.0) and on this script; the same inputs give the same bytes.
"""

import argparse
import hashlib
import json
import math
import os
import subprocess
import sys
import tempfile
import unicodedata

from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables import otTables
from fontTools.ttLib.tables._c_m_a_p import CmapSubtable

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NOTO_DEFAULT = os.path.join(REPO, 'data', 'fonts', 'NotoSansDevanagari-Regular.ttf')
# Glyph names, lookups and anchors differ between Noto releases; another one
# could change our font unnoticed, so only this one is accepted: the copy in
# the repository (Debian 12's fonts-noto-core 20201225-1), byte for byte.
NOTO_SHA256 = '79a470365ccb210fa3c7d8d8ff2e005ef9d983cfd067f735a0caf7e15070ca9f'
NOTO_VERSION = ('Version 2.001; ttfautohint (v1.8.3) -l 8 -r 50 -G 200 -x 14 '
                '-D deva -f none -a qsq -X ""')

FAMILY = 'Tavik Devanagari'
PS_NAME = 'TavikDevanagari-Regular'
VERSION = '1.000'

VIRAMA, NUKTA, RA, YA = '\u094d', '\u093c', '\u0930', '\u092f'
SHORT_I, KA, ZWJ, DOTTED_CIRCLE = '\u093f', '\u0915', '\u200d', '\u25cc'

# The codes come from the one table of the legacy codes,
# data/hindi/legacy-codes.tsv: byte, class, the Unicode it stands for in
# logical order. Classes: spacing; mark (no width, over or under the glyph
# before); reph (typed after its syllable); prebase (the short-i sign, typed
# before its consonant cluster). Codes with no Unicode draw the box: unused
# ones, and A4 A7 DA, whose shapes stand for no known character.
TABLE_DEFAULT = os.path.join(REPO, 'data', 'hindi', 'legacy-codes.tsv')

# Vowels and sign orders written with several codes, as typists type them.
SPELLINGS = [
    ('vk', '\u0906'), ('vks', '\u0913'), ('vkS', '\u0914'), ('vkW', '\u0911'),
    ('v\x82', '\u0911'), (',s', '\u0910'), ('bZ', '\u0908'), ('b\xb1', '\u0908\u0902'),
    ('ks', '\u094b'), ('kS', '\u094c'), ('kW', '\u0949'),
    # Typists differ on whether the reph or the anusvara comes first.
    ('aZ', '\u0930\u094d\u0902'), ('\xa1Z', '\u0930\u094d\u0901'),
]
AA, RAKARS, YA_PHALAS, NUKTA_CODE = 0x6B, (0x7A, 0xAA), (0xD3, 0xEE), 0x2B
BELOW_SIGNS = (0x71, 0x77, 0x60)     # u, uu, vocalic r: some conjuncts join them

# On their own HarfBuzz would shape the rakar codes as virama + full RA and
# the ya-phala codes as virama + YA. They draw Noto's subjoined-ra mark, and
# the full YA (the ya-phala joins the letter before it by a GSUB rule).
STANDALONE_GLYPHS = {0x7A: 'vattudeva', 0xAA: 'vattudeva', 0xD3: 'yadeva', 0xEE: 'yadeva'}
BULLET_CODE = 0xDB       # Noto Sans Devanagari has no bullet: we draw a dot

# Noto's lookups that HarfBuzz applies to the whole of a Devanagari run after
# reordering (the nukta forms and the presentation forms). The other basic
# forms (reph, half, rakar) are bound to places in a syllable, which a Latin
# run does not have: our own lookups make them.
NOTO_GSUB_FEATURES = ('nukt', 'pres', 'abvs', 'blws', 'psts', 'haln')
# The features that hold every lookup for legacy text. A shaper applies a
# lookup once however many of its features are on, and an application that
# turns one of them off (ligatures, kerning) still gets the lot.
LEGACY_GSUB_FEATURES = ('ccmp', 'rlig', 'liga', 'calt')
LEGACY_GPOS_FEATURES = ('kern', 'dist', 'mark', 'mkmk')
LEGACY_SCRIPTS = ('DFLT', 'latn')

BOX, EMPTY, BULLET = 'tavik.box', 'tavik.empty', 'tavik.bullet'
# Noto's zero-width placeholder, left where its ligatures took a glyph away.
HELPER_GLYPHS = ('dummymarkdeva',)


def load_codes(path):
    """{byte: (class, Unicode text)} of the codes that draw something."""
    codes = {}
    with open(path, encoding='utf-8') as f:
        next(f)
        for line in f:
            cols = line.rstrip('\n').split('\t')
            byte, cls = int(cols[0], 16), cols[4]
            uni = ''.join(chr(int(u[2:], 16)) for u in cols[2].split())
            if cls != 'unused' and uni:
                codes[byte] = (cls, uni)
    if not codes:
        sys.exit(f'make_font: no codes in {path}')
    return codes


CODES = {}      # load_codes() of the table, set by main()


def code_points(byte):
    """The code points a text box may hold for a byte: the Latin-1 one and the
    code page 1252 one (they differ for 0x80-0x9F)."""
    points = {byte}
    try:
        points.add(ord(bytes([byte]).decode('cp1252')))
    except UnicodeDecodeError:
        pass    # undefined in cp1252: Windows passes on the Latin-1 code point
    return sorted(points)


def is_consonant(ch):
    return '\u0915' <= ch <= '\u0939'


def is_sign(ch):
    return unicodedata.category(ch) in ('Mn', 'Mc')


def is_half(uni):
    return len(uni) > 1 and uni.endswith(VIRAMA)


# ---------------------------------------------------------------------------
# Shaping with HarfBuzz
# ---------------------------------------------------------------------------

# With these off HarfBuzz stops after the basic forms: the stream that Noto's
# presentation lookups start from.
PRESENTATION_OFF = ','.join('-' + tag for tag in NOTO_GSUB_FEATURES[1:] +
                            ('abvm', 'blwm', 'dist', 'kern'))


class Shaper:
    """hb-shape on many texts at once, one process per batch."""

    def __init__(self, hb_shape, font_path):
        self.hb_shape, self.font_path = hb_shape, font_path

    def shape(self, texts, basic=False):
        """For each text a list of (glyph name, x, y, advance), x and y absolute."""
        with tempfile.NamedTemporaryFile('w', encoding='utf-8', suffix='.txt', delete=False) as f:
            f.write(''.join(t + '\n' for t in texts))
        cmd = [self.hb_shape, '--output-format=json', '--remove-default-ignorables',
               f'--font-file={self.font_path}', f'--text-file={f.name}']
        if basic:
            cmd.append('--features=' + PRESENTATION_OFF)
        try:
            lines = subprocess.run(cmd, check=True, capture_output=True, text=True).stdout.splitlines()
        except (OSError, subprocess.CalledProcessError) as e:
            sys.exit(f'make_font: cannot run hb-shape (Debian package libharfbuzz-bin): {e}')
        finally:
            os.unlink(f.name)
        if len(lines) != len(texts):
            sys.exit(f'make_font: hb-shape gave {len(lines)} results for {len(texts)} texts')
        results = []
        for line in lines:
            pen, glyphs = 0, []
            for g in json.loads(line):
                glyphs.append((g['g'], pen + g['dx'], g['dy'], g['ax']))
                pen += g['ax']
            results.append(glyphs)
        return results

    def shape_both(self, texts):
        """(fully shaped, basic forms only) for each text."""
        return zip(self.shape(texts), self.shape(texts, basic=True))


class Carried:
    """A text made shapeable on its own: a sign gets a dotted circle to sit
    on, a half form a joiner so that it stays half, a reph or short i the
    letter KA. strip() takes the helper out of the shaped result again."""

    def __init__(self, uni):
        self.helper = None
        if SHORT_I in uni:                                   # ि, र्ि, िं, र्िं
            i = uni.index(SHORT_I)
            self.text, self.helper = uni[:i] + KA + uni[i:], 'kadeva'
        elif uni.startswith(RA + VIRAMA) and (len(uni) == 2 or is_sign(uni[2])):
            self.text, self.helper = uni[:2] + KA + uni[2:], 'kadeva'    # reph
        elif is_sign(uni[0]):
            self.text, self.helper = DOTTED_CIRCLE + uni, 'uni25CC'
        elif is_half(uni):
            self.text = uni + ZWJ
        else:
            self.text = uni

    def strip(self, glyphs):
        """(the glyphs without the helper, the index where the helper stood).
        Glyphs after the helper move back by its advance, so a mark keeps its
        place on whatever comes before it."""
        kept, shift, at = [], 0, None
        for name, x, y, advance in glyphs:
            if name == self.helper and at is None:
                shift, at = advance, len(kept)
            elif name not in HELPER_GLYPHS:
                kept.append((name, x - shift, y, advance))
        return kept, at


# ---------------------------------------------------------------------------
# The base font and the glyphs we add to it
# ---------------------------------------------------------------------------

class Noto:
    """What the generator needs to know about the Noto font."""

    def __init__(self, path):
        if not os.path.exists(path):
            sys.exit(f'make_font: {path} not found (the repository keeps it in data/fonts)')
        self.path = path
        with open(path, 'rb') as f:
            digest = hashlib.sha256(f.read()).hexdigest()
        if digest != NOTO_SHA256:
            sys.exit(f'make_font: {path} is not the Noto Sans Devanagari of data/fonts '
                     f'("{NOTO_VERSION.split(";")[0]}", SHA-256 {NOTO_SHA256}): build from '
                     'that copy. For a new Noto release, compare legacy lessons in a font made '
                     'from it with Noto\'s own rendering of their Unicode, then replace '
                     'data/fonts/NotoSansDevanagari-Regular.ttf and update NOTO_VERSION and '
                     'NOTO_SHA256 in tools/make_font.py.')
        self.font = TTFont(path, recalcTimestamp=False)
        version = self.font['name'].getDebugName(5)
        if version != NOTO_VERSION:
            sys.exit(f'make_font: {path} is "{version}", not "{NOTO_VERSION}"')
        for tag in ('GSUB', 'GPOS', 'GDEF'):
            self.font[tag].table.ensureDecompiled()
        self.glyphs = set(self.font.getGlyphOrder())
        self.classes = dict(self.font['GDEF'].table.GlyphClassDef.classDefs)
        # Glyphs Noto's lookups may break up again (a conjunct before a
        # below-base sign, a vowel before a candrabindu).
        self.breakable = set()
        for lookup in self.font['GSUB'].table.LookupList.Lookup:
            if lookup.LookupType == 2:
                for sub in lookup.SubTable:
                    self.breakable.update(g for g, seq in sub.mapping.items() if len(seq) > 1)

    def is_mark(self, glyph):
        return self.classes.get(glyph) == 3


class GlyphMaker:
    """Adds glyphs to the font: composites of Noto glyphs, the box, the dot."""

    def __init__(self, font):
        self.font = font
        self.order = list(font.getGlyphOrder())
        self.glyf, self.hmtx = font['glyf'], font['hmtx']
        self.classes = font['GDEF'].table.GlyphClassDef.classDefs
        self.made = {}

    def _add(self, name, glyph, advance, mark):
        self.order.append(name)
        self.font.setGlyphOrder(self.order)
        self.glyf.setGlyphOrder(self.order)
        self.glyf[name] = glyph
        glyph.recalcBounds(self.glyf)
        self.hmtx[name] = (advance, getattr(glyph, 'xMin', 0))
        self.classes[name] = 3 if mark else 1
        return name

    def composite(self, shaped, meaning):
        """A glyph that draws the shaped glyphs at their offsets, zero width
        if they all are marks. One per drawing and meaning (the stream it
        stands for), so that no glyph ever means two things."""
        parts = tuple((n, round(x), round(y)) for n, x, y, _ in shaped)
        key = (parts, meaning)
        if key not in self.made:
            pen = TTGlyphPen(self.glyf)
            for n, x, y in parts:
                pen.addComponent(n, (1, 0, 0, 1, x, y))
            advance = sum(a for *_, a in shaped)
            self.made[key] = self._add(f'tavik.seq{len(self.made) + 1:03d}', pen.glyph(),
                                       advance, mark=advance == 0)
        return self.made[key]

    def copy(self, name):
        """A glyph drawn like name, under a name of its own (and classed as a
        mark only if it has no width)."""
        return self.composite([(name, 0, 0, self.hmtx[name][0])], ('copy', name))

    def empty(self):
        return self._add(EMPTY, TTGlyphPen(None).glyph(), 0, mark=True)

    def box(self):
        """A hollow rectangle: what the font draws for codes without a glyph."""
        pen = TTGlyphPen(None)
        for (x0, y0, x1, y1), clockwise in (((80, 0, 520, 700), True),
                                            ((140, 60, 460, 640), False)):
            corners = [(x0, y0), (x0, y1), (x1, y1), (x1, y0)]
            if not clockwise:           # the hole runs the other way round
                corners.reverse()
            pen.moveTo(corners[0])
            for p in corners[1:]:
                pen.lineTo(p)
            pen.closePath()
        return self._add(BOX, pen.glyph(), 600, mark=False)

    def bullet(self):
        """A filled dot for the bullet code: eight off-curve points on a circle
        whose implied on-curve midpoints lie on the dot's edge."""
        cx, cy, r = 230, 330, 110
        reach = r / math.cos(math.pi / 8)
        points = [(round(cx + reach * math.cos(-k * math.pi / 4)),
                   round(cy + reach * math.sin(-k * math.pi / 4))) for k in range(8)]
        pen = TTGlyphPen(None)
        pen.qCurveTo(*points, None)     # clockwise, no on-curve points
        pen.closePath()
        return self._add(BULLET, pen.glyph(), 460, mark=False)


# ---------------------------------------------------------------------------
# What each code draws, and what it stands for
# ---------------------------------------------------------------------------

class Code:
    """One code: the glyph the cmap gives it, and the Noto glyphs it stands
    for in a shaped run (for a short-i code: those before the cluster, and
    the trail of marks that follow the cluster's letter)."""

    def __init__(self, byte, cls, uni):
        self.byte, self.cls, self.uni = byte, cls, uni
        self.glyph, self.stream, self.trail = None, None, []


def shaped_codes(noto, shaper, maker):
    """{byte: Code} for every code that draws something, from HarfBuzz's
    shaping of its Unicode: once in full (what the glyph looks like), once
    with the basic forms only (what it stands for in Noto's stream)."""
    codes = {b: Code(b, cls, uni) for b, (cls, uni) in sorted(CODES.items())}
    todo = [c for c in codes.values() if c.byte not in STANDALONE_GLYPHS and c.byte != BULLET_CODE]
    carried = [Carried(c.uni) for c in todo]
    for code, k, (full, basic) in zip(todo, carried, shaper.shape_both([k.text for k in carried])):
        drawn = k.strip(full)[0]
        stream, at = k.strip(basic)
        names = [g[0] for g in stream]
        if code.uni != VIRAMA and {'uni25CC', '.notdef', 'viramadeva'} & set(names):
            sys.exit(f'make_font: Noto cannot draw code 0x{code.byte:02X}: {names}')
        if code.cls == 'prebase':
            code.stream, code.trail = names[:at], names[at:]
        else:
            code.stream = names
        # A Noto glyph that draws the code and is all it stands for is used as
        # it is. Anything else gets a glyph of its own that our GSUB replaces,
        # and so does a glyph Noto may break up (see legacy_features).
        one = drawn[0][0] if len(drawn) == 1 else None
        if code.cls == 'prebase':
            code.glyph = code.stream[0] if not code.trail else one
        elif code.stream == [one] and one not in noto.breakable:
            code.glyph = one
        else:
            code.glyph = maker.composite(drawn, tuple(names))
        if code.cls == 'spacing' and code.glyph == one and noto.is_mark(one):
            # Noto classes the visarga as a mark, though it has a width; a
            # Latin run takes the width of marks away. So it gets a copy.
            code.glyph = maker.copy(one)
            code.stream = [code.glyph]
    for byte, name in STANDALONE_GLYPHS.items():
        codes[byte].glyph, codes[byte].stream = name, [name]
    bullet = codes[BULLET_CODE]
    bullet.glyph = maker.bullet()
    bullet.stream = [bullet.glyph]
    # Codes that stand for different text need different glyphs, or a rule
    # for one would fire for the other (the ya-phala draws the YA glyph).
    owner = {}
    for code in codes.values():
        if owner.setdefault(code.glyph, code).uni != code.uni:
            code.glyph = maker.copy(code.glyph)
    return codes


# ---------------------------------------------------------------------------
# Legacy spellings: code sequences that stand for one piece of a syllable
# ---------------------------------------------------------------------------

def spellings(codes):
    """(legacy bytes, Unicode) for the sequences that may need their own
    glyphs: half form + aa = the full letter, half form + nukta, letter +
    rakar, letter + ya-phala, letter + u/uu/ri sign, and SPELLINGS."""
    rules = [(s.encode('latin-1'), u) for s, u in SPELLINGS]
    letters = []        # codes, and half + aa, that end in a full consonant
    for byte, code in codes.items():
        if code.cls != 'spacing':
            continue
        if is_half(code.uni) and is_consonant(code.uni[-2]):
            full = code.uni[:-1]
            rules.append((bytes([byte, AA]), full))                         # [k = ख
            rules.append((bytes([byte, NUKTA_CODE]), full + NUKTA + VIRAMA))  # T+ = ज़्
            rules += [(bytes([byte, r]), code.uni + RA) for r in RAKARS]    # Dz = क्र
            if len(full) == 1:
                rules += nukta_joins(bytes([byte]), full)                  # D+z = क़्र
            letters.append((bytes([byte, AA]), full))
        elif is_consonant(code.uni[-1]):
            letters.append((bytes([byte]), code.uni))
    for seq, uni in letters:
        rules += [(seq + bytes([r]), uni + VIRAMA + RA) for r in RAKARS]      # xz = ग्र
        rules += [(seq + bytes([y]), uni + VIRAMA + YA) for y in YA_PHALAS]   # Vî = ट्य
        rules += [(seq + bytes([m]), uni + CODES[m][1]) for m in BELOW_SIGNS]  # êw = ट्टू
        if len(uni) == 1:
            rules += nukta_joins(seq, uni)                                   # Q+z = फ़्र
    return rules


def nukta_joins(seq, letter):
    """A nukta letter with a rakar or a ya-phala below or after it: without
    rules of their own the nukta would stop the letter joining them (Noto
    draws फ़्र as one glyph, ज़्य with the half form of ज़)."""
    nukta = seq + bytes([NUKTA_CODE])
    return ([(nukta + bytes([r]), letter + NUKTA + VIRAMA + RA) for r in RAKARS] +
            [(nukta + bytes([y]), letter + NUKTA + VIRAMA + YA) for y in YA_PHALAS])


class Substitution:
    """Legacy glyphs (inputs) -> one glyph (output) that stands for stream,
    the Noto glyphs of the Unicode text uni."""

    def __init__(self, inputs, output, stream, uni):
        self.inputs, self.output, self.stream, self.uni = inputs, output, stream, uni


def spelling_substitutions(codes, shaper, maker):
    """A ligature for every spelling whose codes do not already give Noto's
    stream: to the stream's glyph, or to a composite that expands to it."""
    rules = spellings(codes)
    carried = [Carried(u) for _, u in rules]
    subs, seen = [], set()
    for (seq, uni), k, (full, basic) in zip(rules, carried, shaper.shape_both([k.text for k in carried])):
        inputs = tuple(codes[b].glyph for b in seq)
        stream = [g[0] for g in k.strip(basic)[0]]
        if inputs in seen or stream == [n for b in seq for n in codes[b].stream]:
            continue        # a duplicate, or right as the codes stand
        if {'uni25CC', '.notdef', 'viramadeva'} & set(stream):
            continue        # Noto has no form for it either (DDHA + rakar)
        seen.add(inputs)
        drawn = k.strip(full)[0]
        output = stream[0] if len(stream) == 1 else maker.composite(drawn, tuple(stream))
        subs.append(Substitution(inputs, output, stream, uni))
    return subs


# ---------------------------------------------------------------------------
# OpenType layout
# ---------------------------------------------------------------------------

def glyph_class(names):
    return '[' + ' '.join(sorted(set(names))) + ']'


def cluster_classes(codes, subs):
    """The glyphs of half forms, and of the letters that end a cluster, as
    the codes and spellings put them into Noto's stream."""
    halves, letters = set(), set()
    units = [(c.uni, c.stream) for c in codes.values() if c.cls == 'spacing']
    units += [(s.uni, s.stream) for s in subs]
    for uni, stream in units:
        if is_half(uni):
            halves.add(stream[-1])
        elif is_consonant(uni[-1]) or uni[-1] == NUKTA:
            letters.add(stream[-1])
    return halves, letters - halves


def legacy_features(noto, codes, subs, expansions, restart):
    """Feature file text of our GSUB lookups, in the order they must run."""
    lookups = []

    # 1. Legacy spellings: ligatures of the codes' glyphs.
    lookups.append(('legacy_spellings',
                    [f'sub {" ".join(s.inputs)} by {s.output};' for s in subs]))

    # 2. Composites stand for Noto glyphs: put those in their place.
    #    HarfBuzz hangs a mark that follows the output of a multiple
    #    substitution on that output's first glyph (the base of a decomposed
    #    letter). Ours end in the letter the marks belong to, so the last glyph
    #    comes out as a stand-in, which a second multiple substitution turns
    #    into the letter plus an empty glyph: the letter is then the first of
    #    its own output. Letters that Noto may break up again (a conjunct
    #    before u) are then joined with the empty glyph, so that they are
    #    ligatures, as in Noto's own shaping, and their parts keep the marks.
    #    The empty glyphs left are deleted.
    multi = sorted((g, s) for g, s in expansions.items() if len(s) > 1)
    single = sorted((g, s) for g, s in expansions.items() if len(s) == 1)
    lookups.append(('expand_sequences', [f'sub {g} by {" ".join(s[:-1])} {restart[s[-1]]};'
                                         for g, s in multi]))
    lookups.append(('expand_single', [f'sub {g} by {restart[s[0]]};' for g, s in single]))
    lookups.append(('restart_letters', [f'sub {r} by {g} {EMPTY};' for g, r in sorted(restart.items())]))
    lookups.append(('join_breakable', [f'sub {g} {EMPTY} by {g};' for g in sorted(restart)
                                       if g in noto.breakable]))
    lookups.append(('drop_empty', [f'sub {EMPTY} by NULL;']))

    # 3. The short-i codes that carry a reph or an anusvara: those go after
    #    the cluster's letter (past up to two half forms), where Noto's stream
    #    has them, and the code itself becomes Noto's plain short i. Without a
    #    letter after it (Qt shapes each format range of a text apart) the
    #    code keeps its glyph, which draws the reph or anusvara itself.
    halves, letters = cluster_classes(codes, subs)
    trails = {}
    for code in codes.values():
        if code.cls == 'prebase' and code.trail:
            trails.setdefault(tuple(code.trail), []).append(code)
    lookups.append(('prebase_lead', [f'sub {c.glyph} by {c.stream[0]};' for group in trails.values()
                                     for c in group]))
    moves = ['lookupflag IgnoreMarks;']
    for n, (trail, group) in enumerate(sorted(trails.items())):
        name = f'append_trail_{n}'
        lookups.append((name, [f'sub {g} by {g} {" ".join(trail)};' for g in sorted(letters)]))
        for k in range(3):
            context = ' '.join([glyph_class(c.glyph for c in group) + "' lookup prebase_lead"]
                               + ["@HALF'"] * k)
            moves.append(f"sub {context} @LETTER' lookup {name};")
    lookups.append(('prebase_trail', moves if trails else []))

    fea = [f'languagesystem {s} dflt;' for s in LEGACY_SCRIPTS]
    fea.append(f'@HALF = {glyph_class(halves)};')
    fea.append(f'@LETTER = {glyph_class(letters)};')
    used = []
    for name, lines in lookups:
        if len(lines) > (1 if name == 'prebase_trail' else 0):
            body = ''.join(f'    {line}\n' for line in lines)
            fea.append(f'lookup {name} {{\n{body}}} {name};')
            if not name.startswith(('append_trail', 'prebase_lead')):   # called by prebase_trail
                used.append(name)
    for tag in LEGACY_GSUB_FEATURES:
        body = ''.join(f'    lookup {n};\n' for n in used)
        fea.append(f'feature {tag} {{\n{body}}} {tag};')
    return '\n\n'.join(fea) + '\n'


def shift_nested_lookups(lookup, offset):
    """Moves the lookup indices that a contextual lookup calls by offset."""
    def walk(obj):
        if isinstance(obj, list):
            for item in obj:
                walk(item)
        elif isinstance(obj, (otTables.SubstLookupRecord, otTables.PosLookupRecord)):
            obj.LookupListIndex += offset
        elif isinstance(obj, otTables.BaseTable):
            for value in vars(obj).values():
                walk(value)
    walk(lookup.SubTable)


def default_lookups(table, script, tags=None):
    """The lookup indices of a script's default features (only tags if given)."""
    for record in table.ScriptList.ScriptRecord:
        if record.ScriptTag == script:
            found = set()
            for i in record.Script.DefaultLangSys.FeatureIndex:
                feature = table.FeatureList.FeatureRecord[i]
                if tags is None or feature.FeatureTag in tags:
                    found.update(feature.Feature.LookupListIndex)
            return sorted(found)
    sys.exit(f'make_font: Noto has no {script} script')


def merge_gsub(ours, noto, noto_lookups):
    """One GSUB: our lookups first, then Noto's, which so see our output. The
    legacy features get noto_lookups as well; Noto's scripts keep theirs."""
    offset = len(ours.LookupList.Lookup)
    for lookup in noto.LookupList.Lookup:
        shift_nested_lookups(lookup, offset)
    ours.LookupList.Lookup += noto.LookupList.Lookup
    ours.LookupList.LookupCount = len(ours.LookupList.Lookup)
    for record in ours.FeatureList.FeatureRecord:
        indices = set(record.Feature.LookupListIndex) | {i + offset for i in noto_lookups}
        record.Feature.LookupListIndex = sorted(indices)
        record.Feature.LookupCount = len(indices)
    for record in noto.FeatureList.FeatureRecord:
        record.Feature.LookupListIndex = [i + offset for i in record.Feature.LookupListIndex]

    # Feature records sorted by tag, the scripts' feature indices following.
    records = [(r, 0, i) for i, r in enumerate(ours.FeatureList.FeatureRecord)]
    records += [(r, 1, i) for i, r in enumerate(noto.FeatureList.FeatureRecord)]
    records.sort(key=lambda e: (e[0].FeatureTag, e[1], e[2]))
    new_index = {(src, i): n for n, (_, src, i) in enumerate(records)}
    for src, table in enumerate((ours, noto)):
        for sr in table.ScriptList.ScriptRecord:
            for ls in [sr.Script.DefaultLangSys] + [r.LangSys for r in sr.Script.LangSysRecord]:
                ls.FeatureIndex = [new_index[(src, i)] for i in ls.FeatureIndex]
                if ls.ReqFeatureIndex != 0xFFFF:
                    ls.ReqFeatureIndex = new_index[(src, ls.ReqFeatureIndex)]
    ours.FeatureList.FeatureRecord = [r for r, _, _ in records]
    ours.FeatureList.FeatureCount = len(records)
    ours.ScriptList.ScriptRecord += noto.ScriptList.ScriptRecord
    ours.ScriptList.ScriptRecord.sort(key=lambda r: r.ScriptTag)
    ours.ScriptList.ScriptCount = len(ours.ScriptList.ScriptRecord)


def add_legacy_gpos(table, lookups):
    """Registers Noto's positioning lookups for the legacy scripts (we add
    none of our own: Noto's anchors fit the glyphs our GSUB leaves)."""
    first = len(table.FeatureList.FeatureRecord)
    for tag in LEGACY_GPOS_FEATURES:
        record = otTables.FeatureRecord()
        record.FeatureTag = tag
        record.Feature = otTables.Feature()
        record.Feature.FeatureParams = None
        record.Feature.LookupListIndex = list(lookups)
        record.Feature.LookupCount = len(lookups)
        table.FeatureList.FeatureRecord.append(record)
    table.FeatureList.FeatureCount = len(table.FeatureList.FeatureRecord)
    for script in LEGACY_SCRIPTS:
        langsys = otTables.LangSys()
        langsys.LookupOrder = None
        langsys.ReqFeatureIndex = 0xFFFF
        langsys.FeatureIndex = list(range(first, first + len(LEGACY_GPOS_FEATURES)))
        langsys.FeatureCount = len(langsys.FeatureIndex)
        record = otTables.ScriptRecord()
        record.ScriptTag = script
        record.Script = otTables.Script()
        record.Script.DefaultLangSys = langsys
        record.Script.LangSysRecord = []
        record.Script.LangSysCount = 0
        table.ScriptList.ScriptRecord.append(record)
    table.ScriptList.ScriptRecord.sort(key=lambda r: r.ScriptTag)
    table.ScriptList.ScriptCount = len(table.ScriptList.ScriptRecord)


# ---------------------------------------------------------------------------
# Font-wide tables
# ---------------------------------------------------------------------------

def set_cmap(font, mapping):
    """Noto's cmap with the 8-bit code points replaced by mapping."""
    cmap = dict(font.getBestCmap())
    cmap.update(mapping)
    tables = []
    for platform, encoding in ((0, 3), (3, 1)):
        sub = CmapSubtable.newSubtable(4)
        sub.platformID, sub.platEncID, sub.language = platform, encoding, 0
        sub.cmap = {cp: g for cp, g in cmap.items() if cp <= 0xFFFF}
        tables.append(sub)
    font['cmap'].tables = tables


def set_names(font):
    """Our family name (a Modified Version must not pass for the original;
    Noto reserves no name, and no proprietary font's name is used), with
    Noto's copyright and licence notices kept."""
    name = font['name']
    noto = {r.nameID: r.toUnicode() for r in name.names if r.platformID == 3}
    name.names = []
    strings = {
        0: noto[0] + ' Modified Version for Tavik Keywright.',
        1: FAMILY,
        2: 'Regular',
        3: f'{VERSION};NONE;{PS_NAME}',
        4: f'{FAMILY} Regular',
        5: f'Version {VERSION}',
        6: PS_NAME,
        10: ('Draws the 8-bit codes of the legacy Remington-layout Devanagari '
             'typewriter encoding as Devanagari. A renamed Modified Version of '
             'Noto Sans Devanagari 2.001, whose glyphs it uses.'),
        13: noto[13],
        14: noto[14],
    }
    for name_id, text in strings.items():
        name.setName(text, name_id, 3, 1, 0x409)


def set_os2(font):
    os2 = font['OS/2']
    os2.achVendID = 'NONE'
    os2.recalcUnicodeRanges(font)
    os2.ulCodePageRange1 |= 1       # Latin 1, i.e. code page 1252


# ---------------------------------------------------------------------------

def build(noto_path, hb_shape, out_path):
    noto = Noto(noto_path)
    font = noto.font
    shaper = Shaper(hb_shape, noto_path)
    maker = GlyphMaker(font)

    codes = shaped_codes(noto, shaper, maker)
    subs = spelling_substitutions(codes, shaper, maker)
    expansions = {c.glyph: c.stream for c in codes.values()
                  if c.cls != 'prebase' and c.stream != [c.glyph]}
    expansions.update((s.output, s.stream) for s in subs if s.output not in noto.glyphs)
    restart = {s[-1]: maker.copy(s[-1]) for s in expansions.values()}
    maker.empty()

    box = maker.box()
    mapping = {}
    for byte in range(0x20, 0x100):
        if byte != 0x7F:
            for cp in code_points(byte):
                mapping[cp] = codes[byte].glyph if byte in codes else box
    set_cmap(font, mapping)

    noto_gsub, noto_gpos = font['GSUB'].table, font['GPOS'].table
    del font['GSUB']
    fea = legacy_features(noto, codes, subs, expansions, restart)
    addOpenTypeFeaturesFromString(font, fea, tables=['GSUB'])
    merge_gsub(font['GSUB'].table, noto_gsub, default_lookups(noto_gsub, 'dev2', NOTO_GSUB_FEATURES))
    add_legacy_gpos(noto_gpos, default_lookups(noto_gpos, 'dev2'))

    set_names(font)
    set_os2(font)
    font['head'].fontRevision = float(VERSION)
    del font['DSIG']                # Noto's signature does not fit any more
    os.makedirs(os.path.dirname(os.path.abspath(out_path)), exist_ok=True)
    font.save(out_path + '.tmp')
    os.replace(out_path + '.tmp', out_path)     # never a half-written font
    return fea


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--out', help='the .ttf to write')
    ap.add_argument('--noto', default=NOTO_DEFAULT, help='NotoSansDevanagari-Regular.ttf')
    ap.add_argument('--hb-shape', default='hb-shape', help="HarfBuzz's hb-shape program")
    ap.add_argument('--dump-features', metavar='FILE', help='also write our GSUB as feature code')
    ap.add_argument('--table', default=TABLE_DEFAULT, help='the table of the codes, legacy-codes.tsv')
    args = ap.parse_args()
    if not args.out:
        ap.error('--out is needed')
    CODES.update(load_codes(args.table))
    fea = build(args.noto, args.hb_shape, args.out)
    if args.dump_features:
        with open(args.dump_features, 'w', encoding='utf-8') as f:
            f.write(fea)


if __name__ == '__main__':
    main()
