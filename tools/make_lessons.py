#!/usr/bin/env python3
"""Writes the lesson texts and the first settings files of the installation image.

    python3 tools/make_lessons.py [--out DIR] [--table TABLE] [--verify] [--show N]

The outputs live in data/image/ (a mirror of drive C:) and are committed; rerun
this after changing a text below or a prose source in data/lessons/en/ and
review the diff.

Every lesson is one paragraph of 8-bit text: no line breaks, single spaces,
no blank at either end, at least 7168 bytes (the test start refuses shorter
files). The typing test checks each word at every space, so clean spacing
matters more than anything else here.

English lessons are ASCII. The English drills (01-11) are built from the word
lists below; English prose (12-40) comes from data/lessons/en/NN.txt, one plain
text per lesson, used whole: a source under the minimum stops the run with an
error naming it. Hindi lessons are the byte codes of the legacy
Devanagari font (Devlys 010 / Kruti Dev 010, typed on the Remington layout).
The Hindi drills (01-15) are made here: the word lessons are written below in
Unicode Devanagari and converted by to_legacy(), the key drills are written as
the keys to press. The Hindi prose (16-40) is written in Unicode in
data/lessons/hi/NN.txt and converted by the build with kw-convert.

Every run reads the spellings below and every Hindi drill back to Unicode
through the one table of the legacy codes (data/hindi/legacy-codes.tsv, or
--table); --show N prints the first N words of each drill in both forms.
"""

import argparse
import re
import sys
import unicodedata
from pathlib import Path

MIN_BYTES = 7 * 1024
# Drills and Hindi prose are repeated up to about this length; such a lesson
# stops at the end of a sentence (or drill group), so it lands a little above
# it. English prose is never repeated: its source text is used whole.
TARGET_BYTES = 7400
# The longest lesson allowed, room for an English prose text of about 12 KB.
MAX_BYTES = 12 * 1024

REPO = Path(__file__).resolve().parent.parent
TEXTS_DIR = Path('Windows/Tavik Keywright/Texts')
EDIT_DIR = Path('Tavik/Edit')


# ---------------------------------------------------------------------------
# Unicode Devanagari -> legacy font codes
# ---------------------------------------------------------------------------

VIRAMA = '\u094d'
NUKTA = '\u093c'
RA = '\u0930'

# Full consonants. Where the font has no single code for a letter it is its
# half form followed by the aa key ('k'), as typists type it.
FULL = {
    'क': 'd', 'ख': '[k', 'ग': 'x', 'घ': '?k', 'ङ': '\xb3', 'च': 'p', 'छ': 'N',
    'ज': 't', 'झ': '>', 'ञ': '\xa5', 'ट': 'V', 'ठ': 'B', 'ड': 'M', 'ढ': '<',
    'ण': '.k', 'त': 'r', 'थ': 'Fk', 'द': 'n', 'ध': '/k', 'न': 'u', 'प': 'i',
    'फ': 'Q', 'ब': 'c', 'भ': 'Hk', 'म': 'e', 'य': ';', 'र': 'j', 'ल': 'y',
    'ळ': 'G', 'व': 'o', 'श': "'k", 'ष': '"k', 'स': 'l', 'ह': 'g',
}

# Half forms (a consonant with virama inside a cluster).
HALF = {
    'क': 'D', 'ख': '[', 'ग': 'X', 'घ': '?', 'च': 'P', 'ज': 'T', 'झ': '\xd6',
    'ण': '.', 'त': 'R', 'थ': 'F', 'ध': '/', 'न': 'U', 'प': 'I', 'फ': '\xb6',
    'ब': 'C', 'भ': 'H', 'म': 'E', 'य': '\xb8', 'ल': 'Y', 'व': 'O', 'श': "'",
    'ष': '"', 'स': 'L', 'ह': '\xba',
}

# Two-letter conjuncts the font draws as one glyph: (full, half or None).
CONJUNCT = {
    'कष': ('{k', '{'),      # क्ष
    'तर': ('=', '\xab'),    # त्र
    'शर': ('J', None),      # श्र
    'जञ': ('K', None),      # ज्ञ
    'दध': (')', None),      # द्ध
    'दय': ('|', None),      # द्य
    'दव': ('}', None),      # द्व
    'कर': ('Dz', None),     # क्र, the ordinary-key spelling
    # Letters without a half form double up in one glyph (Alt codes; used
    # only in the few names and words that cannot do without them).
    'टट': ('\xea', None),   # ट्ट
    'टठ': ('\xeb', None),   # ट्ठ
    'डड': ('\xec', None),   # ड्ड
    'दद': ('\xed', None),   # द्द
}

# The caret-shaped rakar goes under these letters; the others take 'z'.
CARET_RAKAR = set('टठडढछ')

MATRA = {
    'ा': 'k', 'ी': 'h', 'ु': 'q', 'ू': 'w', 'ृ': '`', 'े': 's', 'ै': 'S',
    'ो': 'ks', 'ौ': 'kS', 'ॉ': 'kW', 'ॅ': 'W',
}
SHORT_I = 'ि'

SIGN = {'ं': 'a', 'ँ': '\xa1', 'ः': '%'}

VOWEL = {
    'अ': 'v', 'आ': 'vk', 'इ': 'b', 'ई': 'bZ', 'उ': 'm', 'ऊ': '\xc5', 'ऋ': '_',
    'ए': ',', 'ऐ': ',s', 'ओ': 'vks', 'औ': 'vkS', 'ऑ': 'vkW',
}

PUNCT = {
    ' ': ' ', '।': 'A', ',': ']', '?': '\\', '-': '&', '.': '-', '!': '!',
    '/': '@', ';': '(',
}
PUNCT.update({d: d for d in '0123456789'})


def is_consonant(ch):
    return '\u0915' <= ch <= '\u0939'


class ConversionError(ValueError):
    pass


def _cluster(cons, word):
    """Legacy codes for a consonant cluster; cons is a list of letters
    (a letter may carry a nukta), joined by virama."""
    out = []
    i, n = 0, len(cons)
    while i < n:
        c = cons[i]
        base, nukta = c[0], c[1:]
        last = i == n - 1
        if i + 1 < n and not nukta:
            pair = base + cons[i + 1]
            if pair in CONJUNCT:
                full, half = CONJUNCT[pair]
                if i + 1 == n - 1:
                    out.append(full)
                elif half:
                    out.append(half)
                else:
                    raise ConversionError(f'no half form of {pair!r} in {word!r}')
                i += 2
                continue
            if cons[i + 1] == RA and i + 1 == n - 1:
                if base in CARET_RAKAR:
                    out.append(FULL[base] + '\xaa')
                else:
                    out.append(FULL[base] + 'z')
                i += 2
                continue
        if last:
            out.append(FULL[base] + ('+' if nukta else ''))
        else:
            if base not in HALF or nukta:
                raise ConversionError(f'no half form of {c!r} in {word!r}')
            out.append(HALF[base])
        i += 1
    return ''.join(out)


def to_legacy(text):
    """Converts Unicode Hindi to the legacy codes, in visual order: the short-i
    sign before its cluster, the reph after its syllable."""
    s = unicodedata.normalize('NFC', text)
    # NFC keeps the nukta letters decomposed (they are composition exclusions).
    s = unicodedata.normalize('NFD', s)
    out = []
    i, n = 0, len(s)
    while i < n:
        ch = s[i]
        if is_consonant(ch):
            start = i
            cons = []
            while True:
                c = s[i]
                i += 1
                if i < n and s[i] == NUKTA:
                    c += NUKTA
                    i += 1
                cons.append(c)
                if i + 1 < n and s[i] == VIRAMA and is_consonant(s[i + 1]):
                    i += 1
                    continue
                break
            final_virama = i < n and s[i] == VIRAMA
            if final_virama:
                i += 1
            matra = ''
            if i < n and (s[i] in MATRA or s[i] == SHORT_I):
                matra = s[i]
                i += 1
            signs = ''
            while i < n and s[i] in SIGN:
                signs += SIGN[s[i]]
                i += 1
            word = s[start:i]
            reph = len(cons) > 1 and cons[0] == RA
            if reph:
                cons = cons[1:]
            if final_virama and matra:
                raise ConversionError(f'virama and vowel sign in {word!r}')
            if cons == [RA] and matra in ('ु', 'ू'):
                body = '#' if matra == 'ु' else ':'
                matra_code = ''
            else:
                body = _cluster(cons, word)
                matra_code = MATRA.get(matra, '')
            piece = ('f' if matra == SHORT_I else '') + body + matra_code
            if final_virama:
                piece += '~'
            if reph:
                piece += 'Z'
            out.append(piece + signs)
        elif ch in VOWEL:
            i += 1
            piece = VOWEL[ch]
            while i < n and s[i] in SIGN:
                piece += SIGN[s[i]]
                i += 1
            out.append(piece)
        elif ch in PUNCT:
            out.append(PUNCT[ch])
            i += 1
        else:
            raise ConversionError(f'cannot convert {ch!r} (U+{ord(ch):04X}) in {text[:60]!r}')
    return ''.join(out)


# ---------------------------------------------------------------------------
# Legacy codes -> Unicode, from the table of the codes (checks and --show only)
# ---------------------------------------------------------------------------

def load_table(path):
    table = {}
    with open(path, encoding='utf-8') as f:
        next(f)
        for line in f:
            cols = line.rstrip('\n').split('\t')
            byte = int(cols[0], 16)
            uni = ''.join(chr(int(u[2:], 16)) for u in cols[2].split()) if cols[2] else None
            table[byte] = (uni, cols[4])
    return table


_MARKS = set(chr(c) for c in range(0x093E, 0x094D)) | {'\u0901', '\u0902', '\u0903', NUKTA}


def from_legacy(data, table):
    """Reads legacy bytes back into logical-order Unicode, following the rules of
    the table: multi-byte vowels, half form + 'k', short i before its cluster,
    reph after its syllable."""
    out = []
    pending_i = None
    i, n = 0, len(data)

    def settle():
        nonlocal pending_i
        # The short i goes after the cluster's last consonant, once its nukta
        # and rakar have been read.
        if pending_i is None or not out:
            return
        if i < n and data[i] in b'+z\xaa':
            return
        if is_consonant(out[-1]) or out[-1] == NUKTA:
            out.append(pending_i)
            pending_i = None

    def reph():
        p = len(out)
        while p > 0 and out[p - 1] in _MARKS:
            p -= 1
        p -= 1
        if p < 0 or not is_consonant(out[p]):
            raise ConversionError(f'reph without a syllable at byte {i}')
        while p >= 2 and out[p - 1] == VIRAMA and (is_consonant(out[p - 2]) or out[p - 2] == NUKTA):
            p -= 2
            if out[p] == NUKTA:
                p -= 1
        out[p:p] = [RA, VIRAMA]

    seqs = [(b'vks', 'ओ'), (b'vkS', 'औ'), (b'vkW', 'ऑ'), (b'vk', 'आ'), (b'bZ', 'ई'),
            (b',s', 'ऐ'), (b'ks', 'ो'), (b'kS', 'ौ'), (b'kW', 'ॉ')]
    while i < n:
        for seq, uni in seqs:
            if data.startswith(seq, i):
                out.extend(uni)
                i += len(seq)
                break
        else:
            b = data[i]
            uni, cls = table[b]
            if uni is None:
                raise ConversionError(f'byte 0x{b:02X} has no glyph (at {i})')
            i += 1
            if cls == 'prebase':
                pending_i = uni
                continue
            if cls == 'reph':
                reph()
                out.extend(uni[2:])
                continue
            if uni.endswith(VIRAMA) and len(uni) > 1 and i < n and data[i] == ord('k'):
                # A half form followed by the aa key is the full letter.
                out.extend(uni[:-1])
                i += 1
            elif uni.startswith(VIRAMA) and out and out[-1] == VIRAMA:
                # Rakar after a half form (Dz = क्र): one virama, not two.
                out.extend(uni[1:])
            else:
                out.extend(uni)
        settle()
    if pending_i is not None:
        raise ConversionError('short i without a consonant at the end')
    return unicodedata.normalize('NFC', ''.join(out))


def check_spellings(table):
    """The spelling tables above, read back through the table of the codes:
    each must stand for what it spells."""
    cases = [(code, letter) for letter, code in FULL.items()]
    cases += [(code, letter + VIRAMA) for letter, code in HALF.items()]
    for pair, (full, half) in CONJUNCT.items():
        cases.append((full, pair[0] + VIRAMA + pair[1]))
        if half:
            cases.append((half, pair[0] + VIRAMA + pair[1] + VIRAMA))
    cases += [('d' + code, 'क' + sign) for sign, code in list(MATRA.items()) + list(SIGN.items())]
    cases += [(code, ch) for ch, code in list(VOWEL.items()) + list(PUNCT.items())]
    for code, uni in cases:
        read = from_legacy(code.encode('latin-1'), table)
        if read != unicodedata.normalize('NFC', uni):
            raise ConversionError(f'{code!r} reads as {read!r} in the table of the codes, not {uni!r}')


# ---------------------------------------------------------------------------
# Building a lesson
# ---------------------------------------------------------------------------

def sentences(text):
    """Splits prose into sentences (after . ? ! or the danda), whitespace collapsed."""
    text = ' '.join(text.split())
    return [s for s in re.split(r'(?<=[.?!।])\s+', text) if s]


def fill(pieces, target=TARGET_BYTES, size=len):
    """Joins the pieces with single spaces, starting over from the first one
    until the text reaches target bytes."""
    if not pieces:
        raise ValueError('nothing to fill with')
    out, length, k = [], -1, 0
    while length < target:
        p = pieces[k % len(pieces)]
        out.append(p)
        length += 1 + size(p)
        k += 1
    return out


class Lcg:
    """A tiny fixed pseudo-random sequence, so drills come out the same on every
    Python version."""

    def __init__(self, seed):
        self.state = seed

    def next(self, bound):
        self.state = (self.state * 1103515245 + 12345) % 2**31
        return (self.state >> 8) % bound

    def pick(self, seq):
        return seq[self.next(len(seq))]


def check_keys(words, allowed, what):
    for w in words:
        bad = set(w) - set(allowed)
        if bad:
            raise ValueError(f'{what}: {w!r} uses keys {sorted(bad)} outside its rows')


def key_groups(keys, rng, count, lengths=(3, 4, 5)):
    return [''.join(rng.pick(keys) for _ in range(rng.pick(lengths))) for _ in range(count)]


# ---------------------------------------------------------------------------
# English drills (lessons 01-11)
# ---------------------------------------------------------------------------

EN_HOME = 'asdfghjkl;'
EN_UPPER = 'qwertyuiop'
EN_LOWER = 'zxcvbnm,.'

HOME_WORDS = '''
add ads all alas ask asks dad dads fad fads fall falls flag flags flak flash flask
flasks gag gal gala galas gall gals gas gash glad glass had hag half hall halls has
hash jag jags lad lads lag lags lash lass sad saga sagas salad salads salsa sash shad
shall slag slash dash alfalfa
'''.split()

HOME_PHRASES = [
    'a sad lad', 'a glad lass', 'dad has a flask', 'ask dad', 'all lads fall',
    'a salad has salsa', 'flash a flag', 'a hall has a flag', 'dad had a salad',
    'a lass has a sash', 'half a glass', 'a glass flask', 'all lads ask dad',
    'alas a sad gal', 'dash as a lad', 'shall dad ask', 'a flag falls', 'glad dads',
    'a gas flask', 'a lad has gas', 'all glass falls', 'a gala hall', 'sad dads ask',
]

HOME_UPPER_WORDS = '''
the that this they their there these those what with were where white write writer
wrote quite quiet quit quest request equal square squid sugar idea deal steal three
thirty tight light right fight sight high higher height eight weight freight gold hold
told old folk yolk yes yet you your yours youth joy joke jolly kite kettle kid kids
lake like liked look looked loud hour four pour our out outer outside house horse fruit
fresh first forty forest paper party pretty people purple proper post hope hoped
easy early earth heart head heard hear here fire tire tired desk dish fish wish
word world work worker story sport spread spirit spider tiger tree trees street
guitar hotel hospital title total year yellow keep sleep sheep deep deer door floor
water waiter letter ladder daughter father sister towel tower power flower
parrot potato tea sea seat heat wheat shirt skirt shoe shoes sofa quarter
'''.split()

HOME_UPPER_PHRASES = [
    'she is quite tired', 'the old house has a red door', 'we sat outside to talk',
    'put the paper where it is safe', 'they would like a hot potato', 'her father is a poet',
    'the sea is deep', 'your sister wrote a letter', 'a tiger is a wild sight',
    'the little girl likes her yellow kite', 'the tea is hot', 'eat your fruit', 'look at the sky',
    'the worker held the ladder', 'drops of water fell', 'a quiet street at first light',
]

ALL_ROW_WORDS = '''
able about above across act add after again age ago air all almost alone along already
also always among and animal another answer any apple area arm around art ask away baby
back bad bag ball bank base basket bear beat beautiful because become bed been before
begin behind believe below best better between big bird black blue board boat body book
both bottom box boy bread break bridge bright bring brother brown build burn busy but
buy cake call came camp can candle capital car card care carry case cat catch cause
center chair chance change cheap check child choose circle city class clean clear climb
clock close cloud coat cold color come common company complete cook cool copy corn
corner country course cover cow cream cross crowd cup cut dance dark daughter day dear
decide deep describe desk develop dinner direct doctor dog done down draw dream dress
drink drive drop dry during each ear early earth east easy eat edge egg end enemy enjoy
enough enter even evening event every example excite exercise face fact fair fall family
famous farm fast father favor feel few field fight fill final find fine finger finish fire
'''.split()

# A sentence of English-keyboard names and places for the shift-key lesson:
# capitals from every row, so both shift keys get used.
SHIFT_SENTENCES = [
    'Anita and Rahul met Mr. Brown in New Delhi.',
    'Quebec, Toronto and Vancouver are cities of Canada.',
    'Paris, Rome, Oslo and Zurich lie in Europe.',
    'Kenya, Ghana, Uganda and Zambia are in Africa.',
    'Mount Everest stands on the border of Nepal and China.',
    'John and Mary flew from London to Tokyo on a Monday in June.',
    'Xavier visited Yosemite, Utah and Wyoming in the USA.',
    'The River Ganga rises in the Himalaya and flows to the Bay of Bengal.',
    'Sunday, Monday, Tuesday, Wednesday, Thursday, Friday and Saturday make a week.',
    'January, February, March, April, May, June, July, August, September, October, November and December.',
    'Helen Keller, Isaac Newton and Marie Curie are famous names.',
    'Jaipur, Jodhpur and Udaipur are in Rajasthan.',
    'Lake Victoria, Lake Baikal and Lake Superior are large lakes.',
    'Oliver Twist and David Copperfield were written by Charles Dickens.',
    'Vienna is the capital of Austria and Warsaw is the capital of Poland.',
    'Dr. Gupta and Ms. Fernandes work at City Hospital, Pune.',
    'Kolkata, Chennai, Mumbai and Hyderabad are large Indian cities.',
    'Buenos Aires is in Argentina and Lima is in Peru.',
    'NASA, UNESCO and FIFA are well known short names.',
    'Zoe, Quentin, Xena and Victor joined the Bombay Book Club.',
    'Lucknow, Kanpur and Varanasi are cities of Uttar Pradesh.',
    'The Taj Mahal in Agra was built by the Mughal emperor Shah Jahan.',
    'Rabindranath Tagore wrote Gitanjali and Jana Gana Mana.',
    'Mahatma Gandhi led the Salt March from Sabarmati to Dandi.',
    'Yuri Gagarin of the USSR was the first man in space.',
    'The Amazon flows through Brazil and the Nile flows through Egypt.',
    'Queensland, Victoria and Tasmania are states of Australia.',
    'Jawaharlal Nehru and Lal Bahadur Shastri were Prime Ministers of India.',
]

SHORT_WORDS = '''
act add age ago aid aim air all and ant any ape arm art ask bad bag ban bat bed bee
big bit box boy bus but buy cab can cap car cat cow cry cup cut day den did dig dog
dot dry due ear eat egg end eye fan far fat few fig fit fix fly fog for fox fun fur gap
gas get gum gun guy hat hen her hid him hip his hit hot how hug ice ill ink jam jar jaw
jet job joy key kid kit lab lap law lay leg let lid lie lip log lot low mad map mat men
mix mob mud net new nod not now nut oak odd off oil old one our out owl own pad pan pay
pen pet pie pig pin pit pot put rat raw red rib rod row rub run sad saw say sea see set
she shy sit six sky son sun tab tag tap tax tea ten the tie tin tip toe top toy try two
use van vet war was way web wet who why win wit yes yet you zip
able acid aged also area army away baby back bake ball band bank barn base bath bear
beat bell belt bend bird bite blow blue boat body bold bone book boot born both bowl
busy cake calm camp card care cart case cash cave chin city clap clay club coal coat
cold cook cool copy corn cost crew crop cure dark date dawn deal dear deep desk dish
door down draw drop drum duck dust duty each earn east easy edge even ever exit face
fact fair fall farm fast fear feet fill film find fine fire fish five flag flat flow
food foot fork form four free frog fuel full game gate gift girl give glad glue goal
gold golf good grab gray grow half hall hand hard harm heat help herb hero hide
high hill hold hole home hope horn hour huge idea iron item jump just keep kind king
kite knee knot lake lamp land last late lazy leaf left lend less life lift line lion
list live load lock long look loud love luck lung
apple beach begin black blend board brave bread brick brush cabin candy chain chair
chalk cheap chest child clean clock cloud coast color cover crowd dance diary dream
dress drink eagle early earth empty enjoy equal extra faith field final flame floor
fresh fruit glass grape grass great green guard guest happy heart horse hotel house
juice knife laugh lemon level light lunch magic metal money month mouse music never
night noise north ocean offer order paint paper party peace pilot place plane plant
plate point queen quick quiet radio river robot round ruler salad scale shape share
sheep shelf shirt skill sleep smile snake solid sound south space spoon sport stair
stamp stone storm story sugar table teach thank tiger toast tooth touch tower train
'''.split()

LONG_WORDS = '''
about above action active actor admire advice afraid almost always amount animal
answer anyone appear around arrive artist asleep autumn basket beauty became become
before behind better beyond bottle branch breath bridge bright broken bucket butter
button camera candle carpet castle center change charge cheese choice circle clever
climate coffee common corner cotton county course cousin costume create credit custom
damage danger decide degree desert design dinner direct doctor dollar double dragon
driver during effort eleven engine enough escape events expect family famous farmer
father finger finish flight flower follow forest forget garden gather gentle global
golden growth guitar handle happen harbor health heaven hidden hockey honest hunger
hunter island jacket jungle kettle kitchen ladder leader letter listen little lovely
market matter medium member memory method middle minute mirror modern moment mother
motion nature nearby needle number object office orange palace parent pencil people
pepper period person planet player pocket police potato powder prince public puzzle
rabbit reason record remain report rescue result return ribbon rocket safety school
season second secret select settle shadow shower signal silver simple sister smooth
spirit spring square stable street strong studio summer supply system tablet talent
target temple thirty ticket timber travel trophy turkey twenty unique valley velvet
village visitor voyage wallet weekend welcome window winter wonder worker writer yellow
absolute accurate addition airport alphabet ambition applause argument attitude balance
bathroom birthday blanket building business calendar campaign capacity carefully
champion chemical children climbing collect complete computer consider continue
courage customer database daughter decision delivery describe discover distance
document dinosaur economy elephant emotion employer evidence exercise festival football
fortune frequent friendly geography grateful guidance hardware heritage hospital
humidity identity imagine industry innocent instance interest invention kangaroo
keyboard knowledge language learning magazine marathon material medicine midnight
mountain movement musician national neighbor notebook nineteen opposite painting
passenger patience platform pleasant position possible practice pressure princess
probably progress property purchase question railway reaction remember republic
research resource sandwich scissors sentence shoulder somebody standard strength
struggle suddenly sunshine surprise swimming teaspoon terrible thousand together
tomorrow tortoise treasure umbrella universe vacation valuable vehicle whatever
absolutely accountant adventure agreement beautiful breakfast celebrate challenge
chocolate community classroom dangerous direction education equipment excellent
furniture happiness important intention invisible microphone newspaper
operation orchestra pineapple president professor signature strawberry
telephone territory yesterday wonderful
'''.split()

# Sentences that hold every letter from a to z, written for this program.
PANGRAMS = [
    'Six jovial farmers quickly piled wet hay before the big storm hit the zone.',
    'A lazy brown dog quietly watched five jumping monkeys fix an old wagon.',
    'Jumbo quartz vases were packed by the gifted young man for export to Kolkata.',
    'The wizard quickly jinxed a gnome who brought soup and velvet from a fair.',
    'My new jewel box holds five dozen quaint gray pins and a clean silk thread.',
    'Zealous kids quietly gave fox-trot lessons to jumpy black hens in the wet barn.',
    'We quickly judged that five dozen extra pumpkins were not a big problem.',
    'Jovial Zara kept quiet while six brown frogs hopped under the damp, cold log by the bay.',
    'Grandpa quickly fixed the bent zippers of my jacket with a waxed cord and glove.',
    'The jolly cook baked five dozen squat waffles, mixing jam and grape syrup.',
    'A wise judge quickly quizzed five boxers about the late night of their jump from the van.',
    'Vexed by the quiz, Jack and Molly went to find glowing pebbles in the river.',
    'Few quiet zebras jumped over the black hedge to graze by the next park.',
    'Mix zinc powder, grab the jug, and quickly fetch a soft velvet cloth.',
    'Buzzing bees kept the quick fox away from the jam jars and lovely mixed honey cakes.',
    'Quick-thinking Vijay boxed up dozens of fragile lamps for the wedding.',
    'Zubin quickly packed six heavy jars of mango jelly for the winter fair.',
    'The explorer packed a jug of warm water, frozen yogurt and a quilt for the vast bush.',
    'Jolly Mike quizzed seven brave boys about the fox hunt in the wild green park at a cold dusk.',
    'Twelve quirky gymnasts vexed the jazz band by flipping across the dark hall.',
]

NUMBER_SENTENCES = [
    'A week has 7 days and a year has 365 days.',
    'A leap year has 366 days, and February then has 29 days.',
    'The bus leaves at 8 in the morning and returns at 6 in the evening.',
    'India became free on 15 August 1947.',
    'The Constitution of India came into force on 26 January 1950.',
    'There are 60 seconds in a minute and 60 minutes in an hour.',
    'A day has 24 hours, so a week has 168 hours.',
    'Water boils at 100 degrees and freezes at 0 degrees on the Celsius scale.',
    'The shop sold 45 pens, 30 pencils and 12 notebooks on Monday.',
    'Room 204 is on the second floor and room 318 is on the third floor.',
    'The train covered 480 kilometres in 8 hours, an average of 60 kilometres an hour.',
    'Our school has 1250 pupils and 48 teachers.',
    'The first men landed on the Moon on 20 July 1969.',
    'Please call 011 2345 6789 between 10 and 5.',
    'The price of the book is 250 rupees and the bag costs 675 rupees.',
    'A cricket team has 11 players and a hockey team also has 11 players.',
    'The sum of 17 and 28 is 45, and 9 times 9 is 81.',
    'Mount Everest is about 8849 metres high.',
]


def en_key_drill(keys, pairs, seed):
    """A row drill: each key alone, the keys in order both ways, pairs of
    opposite fingers, then groups of the row's keys in a fixed mixed order."""
    left, right = keys[:len(keys) // 2], keys[len(keys) // 2:]
    pieces = [k * 3 for k in keys]
    pieces += [left + ' ' + right[::-1], left[::-1] + ' ' + right] * 3
    for a, b in pairs:
        pieces += [a + b, a + b, b + a, a + a + b + b, a + b + a, b + a + b]
    rng = Lcg(seed)
    letters = ''.join(k for k in keys if k.isalpha() or k == ';')
    marks = ''.join(k for k in keys if k in ',.')
    for group in key_groups(letters, rng, 400):
        # Comma and full stop close a group, as they close a word in text.
        pieces.append(group + marks[rng.next(len(marks))] if marks and rng.next(3) == 0 else group)
    return pieces


def shuffled(items, rng):
    """A new order of the items, drawn one by one with the generator."""
    left = list(items)
    return [left.pop(rng.next(len(left))) for _ in range(len(left))]


def en_words_drill(words, phrases, seed):
    rng = Lcg(seed)
    pieces = []
    order = list(words)
    for _ in range(3):
        order = shuffled(order, rng)
        for k, w in enumerate(order):
            pieces += [w, w] if k % 3 == 0 else [w]
            if k % 5 == 4 and phrases:
                pieces.append(rng.pick(phrases))
    return pieces


def en_number_drill():
    pieces = ['1 2 3 4 5 6 7 8 9 0', '0 9 8 7 6 5 4 3 2 1']
    pieces += [d * 3 for d in '1234567890']
    pieces += ['12 23 34 45 56 67 78 89 90', '10 20 30 40 50 60 70 80 90 100']
    pieces += ['123 456 789 0', '147 258 369 0', '111 222 333 444 555 666 777 888 999 000']
    rng = Lcg(11)
    out = []
    for k in range(len(NUMBER_SENTENCES) * 3):
        out.append(NUMBER_SENTENCES[k % len(NUMBER_SENTENCES)])
        out.append(' '.join(''.join(rng.pick('0123456789') for _ in range(rng.pick((2, 3, 4))))
                            for _ in range(6)))
    return pieces + out


def english_drills():
    check_keys(HOME_WORDS + [w for p in HOME_PHRASES for w in p.split()], EN_HOME, 'home row words')
    check_keys(HOME_UPPER_WORDS + [w for p in HOME_UPPER_PHRASES for w in p.split()],
               EN_HOME + EN_UPPER, 'home and upper row words')
    for s in PANGRAMS:
        missing = set('abcdefghijklmnopqrstuvwxyz') - set(s.lower())
        if missing:
            raise ValueError(f'pangram {s!r} lacks {sorted(missing)}')
    short = [w for w in SHORT_WORDS if not 3 <= len(w) <= 5]
    long_ = [w for w in LONG_WORDS if not 5 <= len(w) <= 10]
    if short or long_:
        raise ValueError(f'word lengths off: {short} {long_}')
    return {
        1: en_key_drill('asdf;lkj', [('f', 'j'), ('d', 'k'), ('s', 'l'), ('a', ';')], 1),
        2: en_words_drill(HOME_WORDS, HOME_PHRASES, 2),
        3: en_key_drill('qwertpoiuy', [('t', 'y'), ('r', 'u'), ('e', 'i'), ('w', 'o'), ('q', 'p')], 3),
        4: en_words_drill(HOME_UPPER_WORDS, HOME_UPPER_PHRASES, 4),
        5: en_key_drill('zxcv.,mnb', [('v', 'm'), ('c', ','), ('x', '.'), ('b', 'n')], 5),
        6: en_words_drill(ALL_ROW_WORDS, [], 6),
        7: SHIFT_SENTENCES,
        8: en_words_drill(SHORT_WORDS, [], 8),
        9: en_words_drill(LONG_WORDS, [], 9),
        10: PANGRAMS,
        11: en_number_drill(),
    }


# ---------------------------------------------------------------------------
# English prose (lessons 12-40)
# ---------------------------------------------------------------------------

# One plain ASCII file per lesson, data/lessons/en/NN.txt. Line breaks and runs
# of blanks in it are free: the lines are joined with single spaces.
EN_PROSE_DIR = REPO / 'data' / 'lessons' / 'en'
EN_PROSE_NUMBERS = range(12, 41)


class LessonError(ValueError):
    """A lesson source that cannot become a lesson as it stands."""


def english_prose():
    """Reads the prose lessons, one source file each, and returns them as one
    paragraph apiece. A text is used whole: it is never repeated to make up
    the length, nor cut short, so every file must already hold MIN_BYTES."""
    lessons, problems = {}, []
    for number in EN_PROSE_NUMBERS:
        path = EN_PROSE_DIR / f'{number:02d}.txt'
        shown = path.relative_to(REPO) if path.is_relative_to(REPO) else path
        try:
            raw = path.read_bytes()
        except OSError as err:
            problems.append(f'{shown}: cannot read it ({err.strerror})')
            continue
        bad = [(raw.count(b'\n', 0, i) + 1, byte) for i, byte in enumerate(raw)
               if byte > 0x7E or (byte < 0x20 and byte not in b'\t\n\r')]
        if bad:
            line, byte = bad[0]
            problems.append(f'{shown}: byte 0x{byte:02x} on line {line} is not printable ASCII'
                            f' ({len(bad)} such bytes in the file)')
            continue
        text = ' '.join(raw.decode('ascii').split())
        if len(text) < MIN_BYTES:
            problems.append(f'{shown}: only {len(text)} bytes once joined into one paragraph,'
                            f' at least {MIN_BYTES} needed (prose is not repeated to fill up)')
        elif len(text) > MAX_BYTES:
            problems.append(f'{shown}: {len(text)} bytes once joined, more than {MAX_BYTES}')
        elif not re.search(r'[.?!][\'")]*$', text):
            problems.append(f'{shown}: does not end at the end of a sentence')
        else:
            lessons[number] = text
    if problems:
        raise LessonError('English prose sources:\n  ' + '\n  '.join(problems))
    return lessons


# ---------------------------------------------------------------------------
# Hindi drills (lessons 01-15), on the Remington layout
# ---------------------------------------------------------------------------

# The keys of each row as legacy codes (they are the US keys themselves).
HN_NUMBER = '`1234567890-='
HN_HOME = "asdfghjkl;'"
HN_UPPER = 'qwertyuiop[]\\'
HN_LOWER = 'zxcvbnm,./'
HN_HOME_SHIFT = 'ASDFGHJKL:"'
HN_UPPER_SHIFT = 'QWERTYUIOP{}|'
HN_LOWER_SHIFT = 'ZXCVBNM<>?'
HN_UNSHIFTED = HN_NUMBER + HN_HOME + HN_UPPER + HN_LOWER

# Key drills are built from syllables (a consonant key with its vowel-sign
# key), so every group is something the font draws as Devanagari. Each list
# is what the lesson practises; the check below keeps them to their rows.
HN_SYLLABLES = {
    # 01, home row first half: the eight resting keys, क र स य with ा े ि ं
    1: ('asdfjkl;', 'd j l ; dk jk lk ;k ds js ls ;s fd fj fl dka jka lka dsa lsa jsa fda fla dkl jkd lkj ;kd'),
    # 02, home row second half: adds the stretch keys g h and the quote key, ह ी श
    2: ("asdfghjkl;'", "g gk gh gs fg gka gha gsa dh jh lh ;h 'k 'kk 'kh 'ks f'k 'kka dhl jkg ;g gk; gkj 'kkg"),
    # Upper row: म त ज ल न प व च ख with ु ू
    4: (HN_UPPER + 'k', 'e r t y u i o p eq rq tq yq uq iq oq pq ew rw tw yw uw iw ow pw '
                        'ek rk tk yk uk ik ok pk [k [kq eu ru ty iy pu oy yr tu'),
    # Lower row: ग ब द अ इ उ ए ण ध and the rakar
    6: (HN_LOWER + 'k', 'x c n v b m , xk ck nk vk .k /k xz cz nz xzk czk nzk '
                        'cn nc xc cx nx vc vcn'),
    # Shift with the home row: ै थ भ ष श्र ज्ञ स् रू ळ क् and the danda
    10: (HN_HOME + HN_HOME_SHIFT, 'gS dS lS jS ;S Fk Fkk Fkh Fks Hk Hkk Hkh Hks "k "kk "kh Jh Jk Kk '
                                  ': LFk Ld Ll LFkk Lgk D; D;k Gk gSA FkkA FkhA dSlk'),
    # Shift with the upper row: फ ॅ and the half forms म् त् ज् ल् न् प् व् च् क्ष् द्व द्य
    12: (HN_UPPER + HN_UPPER_SHIFT + HN_HOME, 'Q Qk Qh Qs Qq Qw Rr Tt Yy Uu Ii Pp Ee {k {kk {kh }k }h |k |q '
                                             'O; I; U; R; E; dkW pkW rkW ikW Rrk Ttk Yyk Uuk Iik Ppk Eek'),
    # Shift with the lower row: ट ठ छ ड ढ झ घ, the reph and the half forms ग् ब्
    14: (HN_LOWER + HN_LOWER_SHIFT + HN_HOME + HN_UPPER, 'V B N M < > ?k Vk Bk Nk Mk <k >k Vh Bh Nh Mh <h >h ?kh '
                                                        'X; C; Cc dZ eZ ;Z ?kZ rZ uZ oZ pZ'),
}


def hn_key_drill(number):
    keys, text = HN_SYLLABLES[number]
    syl = text.split()
    check_keys(syl, keys, f'Hindi drill {number}')
    rng = Lcg(100 + number)
    pieces = []
    for s in syl:
        pieces += [s, s, s]
    # The danda closes a sentence, so in mixed groups it only ever comes last.
    inner = [s for s in syl if not s.endswith('A')]
    danda = len(inner) < len(syl)
    for _ in range(600):
        group = ''.join(rng.pick(inner) for _ in range(rng.pick((2, 2, 3))))
        pieces.append(group + 'A' if danda and rng.next(4) == 0 else group)
    return pieces


# Word lessons, written in Unicode and checked against their keys after
# conversion. Each entry: (allowed keys, keys a word must use at least one
# of, words).
HN_WORDS = {
    3: (HN_HOME, '', '''
        कर सर हर यह राह काशी किया किसी सारा हार हारा हीरा राही राशि शिकार शरीर केश रेशा हाय सही
        कहीं यहीं कही रही रहे कहे सके सिर शेर हीरे सारे केसर राय साया किसकी काका कहा सारी हरा
        हरे हरी सरकार किशोर रहकर कहकर हो होकर को से के की का ही रहा रोका सोकर शोर शायर किराया
        साहस रस सरस शीशा सेर सहारा शिकारी कहां यहां शहर
    '''),
    5: (HN_HOME + HN_UPPER, HN_UPPER, '''
        कमल जल पानी नमक मकान कलम तुम हम नाम काम मन तन वन चार पास खेल खाना रात साल नल पेन लाल
        नीला पीला चलना लिखना सपना पवन मोर तोता नया पुराना मालिक पिता माता मामा चाचा नाना नानी
        मेहमान समय सच सेवा कपास सूरज जमीन महल मेज लकीर हिमालय हवा सेना वीर सितारा जानवर चूहा
        तेल नमकीन पूजा माला कमरा ताला पुल नहर लहर सुख मुख पल कल चाय चावल मेला केला
        जलना चमक नीचे पतला
    '''),
    7: (HN_UNSHIFTED, HN_LOWER, '''
        बादल गाय दूध अनार इमली एक धन गुलाब किताब दरवाजा बगीचा गमला अंगूर आम आग इनाम उपवन एकता
        धागा गणित बाण नदी बस दस बीस गाना बगुला आकाश इधर उधर अगर बचपन दिन दवा गरम नगर अमीर गरीब
        दुकान बाजार धूप बादाम गिलास अदरक उपहार इतिहास दीवार दरबार बकरी गधा बंदर दाना गुण वीणा
        प्रणाम ग्राम प्रकाश ध्यान अपना बगल गहरा उजाला
    '''),
    11: (HN_UNSHIFTED + HN_HOME_SHIFT, HN_HOME_SHIFT, '''
        है हैं था थी थे भी भारत साथ हाथ कैसा बैल पैसा मैदान स्थान स्कूल श्रम श्रीमान ज्ञान
        विज्ञान रूप भूख भैंस थाली रस्सी बस्ती सस्ता रास्ता भाषा शेष मनुष्य कैलाश थैला कथा रथ
        गैस तैयार मैला शैली भेद भोजन अभ्यास विषय पुस्तक मस्तक नमस्ते दोस्त स्नान स्वाद स्वर
        समस्या अस्पताल रूमाल साथी हाथी भूल भीतर स्थिर श्रेय
    '''),
    13: (HN_UNSHIFTED + HN_UPPER_SHIFT, HN_UPPER_SHIFT, '''
        फल फूल सफल काफी तुम्हें सम्मान पत्ता सत्य उत्तम बच्चा सच्चा कच्चा लज्जा जल्दी कल्पना
        अन्य धन्य पन्ना चप्पल व्यापार क्षमा शिक्षा रक्षा पक्षी द्वार विद्या उद्यान विद्वान
        कॉलेज उन्नति कम्पनी चम्मच फूलदान फिर साफ हल्का बल्ला दिल्ली उल्लू कुत्ता पत्नी रत्न
        प्यास प्यार प्याला क्षेत्र परीक्षा लक्ष्य विद्युत द्वीप कॉपी गुल्लक सप्ताह
    '''),
    15: (HN_UNSHIFTED + HN_LOWER_SHIFT, HN_LOWER_SHIFT, '''
        घर घास टमाटर टोपी ठीक ठंडा छत छाता छोटा डाक डर ढोल झील झंडा कार्य धर्म गर्मी सर्दी पर्वत
        दर्पण ग्यारह ब्याज डिब्बा सब्जी घंटा घूमना टीम बटन पेट ठेला ठग डंडा झरना
        झूला घटना आटा छाया पूछना ढाल डाली सूर्य मूर्ति कर्म चर्चा दर्द गर्व मार्ग दर्शन
    '''),
}


def hn_word_drill(number):
    allowed, must, text = HN_WORDS[number]
    words = text.split()
    seen = set()
    codes = []
    for w in words:
        if w in seen:
            raise ValueError(f'Hindi lesson {number}: {w} listed twice')
        seen.add(w)
        code = to_legacy(w)
        check_keys([code], allowed, f'Hindi lesson {number} word {w}')
        if must and not set(code) & set(must):
            raise ValueError(f'Hindi lesson {number}: {w} ({code}) does not use the keys it practises')
        codes.append(code)
    rng = Lcg(200 + number)
    pieces = []
    order = list(codes)
    for _ in range(4):
        order = shuffled(order, rng)
        for k, w in enumerate(order):
            pieces += [w, w] if k % 4 == 0 else [w]
    return pieces


HN_NUMBER_WORDS = '0 शून्य 1 एक 2 दो 3 तीन 4 चार 5 पांच 6 छह 7 सात 8 आठ 9 नौ 10 दस'

HN_NUMBER_SENTENCES = '''
एक सप्ताह में 7 दिन होते हैं। एक साल में 12 महीने और 365 दिन होते हैं। हमारी कक्षा में 40
विद्यार्थी हैं। भारत 15 अगस्त 1947 को स्वतंत्र हुआ। हमारा संविधान 26 जनवरी 1950 को लागू हुआ।
एक घंटे में 60 मिनट और एक मिनट में 60 सेकंड होते हैं। पानी 100 डिग्री पर उबलता है। एक दर्जन
में 12 वस्तुएं होती हैं। क्रिकेट की एक टीम में 11 खिलाड़ी होते हैं। 25 और 75 का जोड़ 100 होता
है। 9 को 9 से गुणा करने पर 81 मिलता है। मेरी कक्षा का कमरा नंबर 204 है। गाड़ी सुबह 6 बजकर 45
मिनट पर चलेगी। इस पुस्तक में 248 पृष्ठ हैं।
'''

HN_WORD_NUMBER_SENTENCES = '''
बाजार से 2 किलो आलू और 12 केले लाओ। मेरे पास 25 रुपये और 3 कलम हैं। रेलगाड़ी रात 9 बजे आएगी।
हमारे गांव में 4 तालाब और 2 विद्यालय हैं। दादाजी की आयु 78 वर्ष है। इस बाग में 150 आम के पेड़ हैं।
मैंने 5 किताबें और 10 कापियां खरीदीं। हमारी बस 8 बजकर 15 मिनट पर चलती है। परीक्षा में मुझे 100 में
से 92 अंक मिले। मेले में 3 झूले और 20 दुकानें थीं। एक कमीज का दाम 450 रुपये है। दिल्ली से आगरा की
दूरी लगभग 230 किलोमीटर है। हमारे घर में 6 कमरे हैं। मेरी बहन 7 साल की है और भाई 13 साल का।
सेना में 21 तोपों की सलामी दी गई। खेत में 35 मजदूर काम कर रहे थे। पिताजी ने 1200 रुपये का नया
पंखा खरीदा। इस वर्ष 2024 में फरवरी के 29 दिन थे।
'''


def hn_number_drill():
    pieces = ['1 2 3 4 5 6 7 8 9 0', '0 9 8 7 6 5 4 3 2 1']
    pieces += [d * 3 for d in '1234567890']
    pieces += ['12 23 34 45 56 67 78 89 90', '10 20 30 40 50 60 70 80 90 100']
    words = [to_legacy(w) for w in HN_NUMBER_WORDS.split()]
    pieces += words
    rng = Lcg(8)
    sent = [to_legacy(s) for s in sentences(HN_NUMBER_SENTENCES)]
    for k in range(len(sent) * 3):
        pieces.append(sent[k % len(sent)])
        pieces.append(' '.join(''.join(rng.pick('0123456789') for _ in range(rng.pick((2, 3, 4))))
                               for _ in range(5)))
        pieces += words[2 * (k % 11): 2 * (k % 11) + 2]
    return pieces


HN_COUNTED = 'आम केले किताबें कलम गाय बकरियां पेड़ घर कमरे कुर्सियां बच्चे रुपये दिन घंटे किलो मीटर'


def hn_word_number_drill():
    sent = [to_legacy(s) for s in sentences(HN_WORD_NUMBER_SENTENCES)]
    nouns = [to_legacy(w) for w in HN_COUNTED.split()]
    rng = Lcg(9)
    pieces = []
    for k in range(len(sent) * 3):
        pieces.append(sent[k % len(sent)])
        for _ in range(3):
            pieces.append(str(2 + rng.next(998)) + ' ' + rng.pick(nouns))
    return pieces


def hindi_drills():
    lessons = {n: hn_key_drill(n) for n in HN_SYLLABLES}
    lessons.update({n: hn_word_drill(n) for n in HN_WORDS})
    lessons[8] = hn_number_drill()
    lessons[9] = hn_word_number_drill()
    return lessons


# Hindi prose (lessons 16-40) is written in Unicode in data/lessons/hi/NN.txt
# and converted into the legacy codes by the build (kw-convert), not here.
HINDI_PROSE_DIR = REPO / 'data' / 'lessons' / 'hi'


# ---------------------------------------------------------------------------
# Writing the image
# ---------------------------------------------------------------------------

# The first contents of the settings documents: tiny RTF files whose plain
# text is the value (cc: paper mode off; pp: the initial paper-mode password;
# the name files start empty).
SETTINGS = {
    'Tavik/tavik/cc': '0',
    'Tavik/tavik/pp': 'tavik123',
    'Program Files/Tavik Keywright/firstname.rtf': '',
    'Program Files/Tavik Keywright/lastname.rtf': '',
}


def rtf_value(value):
    return ('{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Verdana;}}'
            '\\f0\\fs20 ' + value + '}').encode('ascii')


def lesson_path(prefix, number):
    folder = TEXTS_DIR if number <= 35 else EDIT_DIR
    return folder / f'{prefix} ({number:02d}).txt'


def english_lessons():
    lessons = {n: ' '.join(fill(p)) for n, p in english_drills().items()}
    lessons.update(english_prose())
    return {n: text.encode('ascii') for n, text in lessons.items()}


def hindi_lessons():
    return {n: ' '.join(fill(p)).encode('latin-1') for n, p in hindi_drills().items()}


def check_lesson(name, data, english):
    problems = []
    if len(data) < MIN_BYTES:
        problems.append(f'only {len(data)} bytes')
    if len(data) > MAX_BYTES:
        problems.append(f'{len(data)} bytes, longer than planned')
    if any(b < 0x20 or b == 0x7F for b in data):
        problems.append('control bytes (line breaks or tabs)')
    if b'  ' in data or data[:1] == b' ' or data[-1:] == b' ':
        problems.append('stray spaces')
    if english and any(b > 0x7E for b in data):
        problems.append('bytes outside ASCII')
    if problems:
        raise LessonError(f'{name}: ' + ', '.join(problems))


def build():
    files = {}
    made_here = {'ENG': range(1, 41), 'HND': range(1, 16)}
    for prefix, lessons, english in (('ENG', english_lessons(), True), ('HND', hindi_lessons(), False)):
        if sorted(lessons) != list(made_here[prefix]):
            raise ValueError(f'{prefix}: lessons {sorted(set(made_here[prefix]) - set(lessons))} missing')
        for number, data in lessons.items():
            path = lesson_path(prefix, number)
            check_lesson(str(path), data, english)
            files[path] = data
    for rel, value in SETTINGS.items():
        files[Path(rel)] = rtf_value(value)
    return files


def show(files, table, words):
    for path, data in sorted(files.items()):
        if not path.name.startswith('HND'):
            continue
        head = b' '.join(data.split(b' ')[:words])
        print(f'{path.name}:')
        print('  ' + head.decode('latin-1'))
        print('  ' + from_legacy(head, table))


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--out', type=Path, default=REPO / 'data' / 'image',
                        help='the image folder to write into (default: data/image)')
    parser.add_argument('--table', type=Path, default=REPO / 'data' / 'hindi' / 'legacy-codes.tsv',
                        help='the table of the legacy codes (default: data/hindi/legacy-codes.tsv)')
    parser.add_argument('--verify', action='store_true',
                        help='write nothing; fail when a file under --out differs from what would be written')
    parser.add_argument('--show', type=int, metavar='N', default=0,
                        help='print the first N words of every Hindi drill, both ways')
    args = parser.parse_args(argv)

    table = load_table(args.table)
    try:
        check_spellings(table)
        files = build()
    except (LessonError, ConversionError) as err:
        print(f'make_lessons.py: {err}', file=sys.stderr)
        return 1
    if args.verify:
        stale = [str(rel) for rel, data in sorted(files.items())
                 if not (args.out / rel).is_file() or (args.out / rel).read_bytes() != data]
        if stale:
            print(f'make_lessons.py: differ from {args.out}: {", ".join(stale)}', file=sys.stderr)
            return 1
        print(f'{len(files)} files under {args.out} are as this script writes them')
    else:
        for rel, data in files.items():
            target = args.out / rel
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(data)
        print(f'wrote {len(files)} files under {args.out}')

    missing = [n for n in range(16, 41) if not (HINDI_PROSE_DIR / f'{n}.txt').is_file()]
    if missing:
        print(f'make_lessons.py: no Hindi prose source for lessons {missing} in {HINDI_PROSE_DIR}', file=sys.stderr)
        return 1

    for path, data in files.items():
        if path.name.startswith('HND'):
            from_legacy(data, table)  # every code must be known and well placed
    print('Hindi check: every drill code is known')
    if args.show:
        show(files, table, args.show)
    return 0


if __name__ == '__main__':
    sys.exit(main())
