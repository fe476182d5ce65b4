#!/usr/bin/env python3
"""Writes the lesson texts and the first settings files of the installation image.

    python3 tools/make_lessons.py [--out DIR] [--check TABLE] [--show N]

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
The Hindi word lessons and prose are written below in Unicode Devanagari
and converted by to_legacy(); the key drills are written as the keys to press.

--check TABLE decodes every Hindi lesson back to Unicode with the byte table
(legacy-codes.tsv) and fails if it does not give the source text again;
--show N prints the first N words of each Hindi lesson in both forms.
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
# Legacy codes -> Unicode, from the byte table (for --check and --show only)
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


def en_words_drill(words, phrases, seed):
    rng = Lcg(seed)
    pieces = []
    order = list(words)
    for _ in range(3):
        shuffled = []
        while order:
            shuffled.append(order.pop(rng.next(len(order))))
        order = shuffled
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
        shuffled = []
        while order:
            shuffled.append(order.pop(rng.next(len(order))))
        order = shuffled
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


# ---------------------------------------------------------------------------
# Hindi prose (lessons 16-40), in Unicode; converted when the files are written
# ---------------------------------------------------------------------------

HN_PROSE = {
16: '''
हमारा देश भारत बहुत सुंदर है। यहां अनेक भाषाएं बोली जाती हैं। सुबह जल्दी उठना अच्छी आदत है।
मेरी मां रोज सुबह बगीचे में पौधों को पानी देती है। पिताजी कार्यालय जाने से पहले अखबार पढ़ते हैं।
छोटा भाई स्कूल की किताबें बस्ते में रखता है। हम सब मिलकर नाश्ता करते हैं। गांव के पास एक नदी
बहती है। नदी के किनारे आम और जामुन के पेड़ हैं। बरसात में खेतों में हरियाली छा जाती है। किसान
बैलों की जोड़ी से खेत जोतता है। शाम को बच्चे मैदान में फुटबॉल खेलते हैं। दादी हमें रात को
कहानियां सुनाती हैं। हमें बड़ों का आदर करना चाहिए। सच बोलना सबसे बड़ा गुण है। पुस्तकें हमारी
सच्ची मित्र होती हैं। स्वच्छता से हम कई रोगों से बच सकते हैं। समय का सही उपयोग करने वाला
व्यक्ति जीवन में सफल होता है। परिश्रम के बिना कोई भी काम पूरा नहीं होता। हमें पेड़ लगाने चाहिए
और पानी बचाना चाहिए। बाजार में फल, सब्जी और अनाज की दुकानें सजी हैं। झील के किनारे ठंडी हवा
चल रही है। घड़ी ने आठ बजाए और छुट्टी की घंटी बजी। क्या तुमने अपना गृहकार्य पूरा कर लिया है?
''',
17: '''
बैंक किसी भी देश की अर्थव्यवस्था की रीढ़ होते हैं। आजादी के बाद भारत के अधिकतर बड़े बैंक निजी
हाथों में थे। ये बैंक बड़े उद्योगों और शहरों पर अधिक ध्यान देते थे। गांव के किसानों और छोटे
व्यापारियों को आसानी से ऋण नहीं मिलता था। इस स्थिति को बदलने के लिए सरकार ने बैंकों के
राष्ट्रीयकरण का निर्णय लिया। 19 जुलाई 1969 को प्रधानमंत्री इंदिरा गांधी की सरकार ने 14 बड़े
व्यापारिक बैंकों का राष्ट्रीयकरण किया। इन बैंकों में देश की अधिकांश जमा राशि थी। 1980 में छह
और बैंकों का राष्ट्रीयकरण किया गया। राष्ट्रीयकरण के बाद गांवों और कस्बों में हजारों नई शाखाएं
खुलीं। कृषि, लघु उद्योग और स्वरोजगार को प्राथमिकता का क्षेत्र माना गया। आम लोगों में बचत की
आदत बढ़ी और साहूकारों पर उनकी निर्भरता कम हुई। बैंकों का धन देश के विकास की योजनाओं में लगने
लगा। दूसरी ओर कुछ लोग मानते हैं कि सरकारी नियंत्रण से बैंकों की कार्यकुशलता कम हुई। बढ़ते हुए
डूबे ऋण भी एक बड़ी समस्या बने। फिर भी बैंकों के राष्ट्रीयकरण को भारत के आर्थिक इतिहास का एक
महत्वपूर्ण कदम माना जाता है। इससे बैंक की सेवाएं कुछ अमीर लोगों तक सीमित न रहकर आम आदमी तक
पहुंचीं।
''',
18: '''
सड़कें किसी देश की जीवन रेखा होती हैं। राष्ट्रीय राजमार्ग देश के बड़े शहरों, बंदरगाहों और
राज्यों की राजधानियों को आपस में जोड़ते हैं। इनका निर्माण और देखभाल केंद्र सरकार करती है। इस
काम के लिए 1988 में भारतीय राष्ट्रीय राजमार्ग प्राधिकरण बनाया गया। राजमार्गों से माल और
यात्रियों का आना जाना तेज और सस्ता होता है। किसान अपनी फसल दूर की मंडियों तक कम समय में
पहुंचा सकते हैं। कारखानों को कच्चा माल समय पर मिलता है और तैयार माल बाजार तक जल्दी पहुंचता
है। स्वर्णिम चतुर्भुज योजना ने दिल्ली, मुंबई, चेन्नई और कोलकाता को चौड़ी सड़कों से जोड़ा।
उत्तर से दक्षिण और पूर्व से पश्चिम तक भी लंबे गलियारे बनाए गए। अच्छी सड़कों के किनारे नए
उद्योग, होटल, ढाबे और दुकानें खुलती हैं, जिससे रोजगार बढ़ता है। पर्यटन को भी इनसे बहुत लाभ
होता है। संकट के समय सेना और राहत सामग्री जल्दी पहुंचाने में राजमार्ग बड़ी भूमिका निभाते हैं।
परंतु तेज गति के कारण दुर्घटनाएं भी बढ़ी हैं। इसलिए यातायात के नियमों का पालन करना, सीट बेल्ट
लगाना और हेलमेट पहनना बहुत जरूरी है। राजमार्गों के साथ पेड़ लगाना और पर्यावरण की रक्षा करना भी
हमारा कर्तव्य है।
''',
19: '''
किसी देश की प्रगति उसके उद्योगों पर बहुत निर्भर करती है। आजादी के समय भारत मुख्य रूप से एक कृषि
प्रधान देश था और यहां उद्योग बहुत कम थे। 1951 में पहली पंचवर्षीय योजना शुरू हुई। दूसरी
पंचवर्षीय योजना में भारी उद्योगों पर विशेष ध्यान दिया गया। भिलाई, राउरकेला और दुर्गापुर में
इस्पात के बड़े कारखाने लगाए गए। बिजली घर, बांध, रेल के इंजन बनाने के कारखाने और खाद के कारखाने
भी बने। इन उद्योगों से लाखों लोगों को रोजगार मिला। छोटे और कुटीर उद्योगों ने गांवों में भी काम
के अवसर पैदा किए। 1991 में आर्थिक सुधारों के बाद निजी उद्योगों को आगे बढ़ने का अधिक अवसर मिला।
आज भारत कपड़ा, दवाइयां, मोटर गाड़ियां, इस्पात और कंप्यूटर सेवाओं का बड़ा उत्पादक है। उद्योगों से
देश की आय बढ़ती है और विदेशी मुद्रा भी मिलती है। परंतु औद्योगीकरण की कुछ समस्याएं भी हैं।
कारखानों के धुएं और गंदे पानी से प्रदूषण फैलता है। गांवों से शहरों की ओर पलायन के कारण शहरों
में भीड़ और झुग्गियां बढ़ती हैं। इसलिए हमें ऐसा विकास चाहिए जो पर्यावरण की रक्षा के साथ हो।
स्वच्छ ईंधन और नई तकनीक अपनाकर हम उद्योग और प्रकृति दोनों को बचा सकते हैं।
''',
20: '''
पंचायती राज गांवों में स्थानीय स्वशासन की व्यवस्था है। महात्मा गांधी का मानना था कि भारत की
आत्मा गांवों में बसती है और गांवों को अपने फैसले स्वयं लेने चाहिए। 1957 में बलवंत राय मेहता
समिति ने तीन स्तर वाली पंचायती राज व्यवस्था की सिफारिश की। 2 अक्टूबर 1959 को राजस्थान के
नागौर जिले में पंडित जवाहरलाल नेहरू ने इसकी शुरुआत की। लंबे समय तक पंचायतों को पूरे अधिकार
और धन नहीं मिल पाए। 1992 में संविधान के 73वें संशोधन ने पंचायतों को संवैधानिक दर्जा दिया। यह
संशोधन 24 अप्रैल 1993 से लागू हुआ, इसलिए इस दिन को राष्ट्रीय पंचायती राज दिवस के रूप में
मनाया जाता है। इस व्यवस्था में गांव के स्तर पर ग्राम पंचायत, खंड के स्तर पर पंचायत समिति और
जिले के स्तर पर जिला परिषद होती है। हर पांच साल में पंचायतों के चुनाव होते हैं। कुल सीटों में
से कम से कम एक तिहाई सीटें महिलाओं के लिए आरक्षित हैं। अनुसूचित जाति और अनुसूचित जनजाति के
लिए भी सीटें आरक्षित हैं। ग्राम सभा में गांव के सभी वयस्क मतदाता शामिल होते हैं। पंचायतें
सड़क, पानी, सफाई, स्कूल और स्वास्थ्य जैसे कामों की योजना बनाती हैं। पंचायती राज से गांव के
लोगों में जागरूकता बढ़ी है और अनेक महिलाएं नेतृत्व के लिए आगे आई हैं। फिर भी पंचायतों को और
अधिक धन, प्रशिक्षण और ईमानदार काम की जरूरत है।
''',
21: '''
भारत की लगभग आधी आबादी आज भी खेती पर निर्भर है, फिर भी किसान अनेक समस्याओं से घिरा रहता है।
सबसे बड़ी समस्या छोटे खेत हैं। पीढ़ी दर पीढ़ी बंटवारे के कारण अधिकतर किसानों के पास बहुत थोड़ी
जमीन रह गई है। छोटे खेत में आधुनिक मशीनों का उपयोग कठिन होता है। हमारी खेती काफी हद तक मानसून
पर टिकी है। वर्षा समय पर न हो या बहुत अधिक हो तो फसल नष्ट हो जाती है। सिंचाई की सुविधा अब भी
सब खेतों तक नहीं पहुंची है। अच्छे बीज, खाद और कीटनाशक महंगे होते हैं, इसलिए किसान को कर्ज लेना
पड़ता है। कई बार वह साहूकार के भारी ब्याज के जाल में फंस जाता है। फसल कटने के बाद भंडारण की
कमी से अनाज खराब हो जाता है। मंडी में बिचौलिये किसान को उसकी उपज का उचित मूल्य नहीं मिलने
देते। रासायनिक खादों के अधिक प्रयोग से भूमि की उर्वरता घट रही है और भूजल का स्तर नीचे जा रहा
है। इन समस्याओं के हल के लिए सिंचाई का विस्तार, सस्ता ऋण, फसल बीमा और उचित समर्थन मूल्य जरूरी
हैं। किसानों को नई तकनीक, जैविक खेती और पानी बचाने वाली टपक सिंचाई की जानकारी देनी चाहिए।
गांवों में भंडार घर और खाद्य प्रसंस्करण के उद्योग खुलें तो किसान की आय बढ़ सकती है। जब किसान
खुशहाल होगा तभी देश खुशहाल होगा।
''',
22: '''
हर व्यक्ति के जीवन में कोई न कोई आदर्श होना चाहिए। आदर्श वह दीपक है जो अंधेरे में भी सही रास्ता
दिखाता है। बचपन में हमारे माता पिता और शिक्षक हमारे पहले आदर्श होते हैं। हम उनकी बातों से
अधिक उनके व्यवहार से सीखते हैं। जब हम महान लोगों की जीवनी पढ़ते हैं तो उनके गुण अपनाने की
प्रेरणा मिलती है। महात्मा गांधी ने सत्य और अहिंसा को अपना आदर्श बनाया। स्वामी विवेकानंद ने
युवाओं को निडर और आत्मनिर्भर बनने का संदेश दिया। अब्दुल कलाम ने साधारण परिवार में जन्म लेकर भी
अपनी मेहनत से देश का मान बढ़ाया। परंतु केवल आदर्श चुन लेना काफी नहीं है। हमें स्वयं भी दूसरों के
लिए आदर्श बनना चाहिए। इसके लिए ईमानदारी, अनुशासन, परिश्रम और दया जैसे गुण जरूरी हैं। जो बात हम
दूसरों से कहते हैं, पहले उसे स्वयं करके दिखाना चाहिए। एक ईमानदार दुकानदार, समय पर आने वाला
कर्मचारी और मेहनती विद्यार्थी भी अपने आसपास के लोगों के लिए आदर्श बन सकते हैं। आदर्श बनने के लिए
बड़ा पद या धन जरूरी नहीं है। छोटे छोटे अच्छे काम ही बड़े चरित्र का निर्माण करते हैं। यदि हर
व्यक्ति आदर्श बनने का प्रयास करे तो हमारा समाज और देश अपने आप सुंदर बन जाएगा।
''',
23: '''
उत्तर प्रदेश का इलाहाबाद नगर, जिसका नाम 2018 में बदलकर प्रयागराज रखा गया, भारत के सबसे पुराने
और पवित्र नगरों में से एक है। यहां गंगा और यमुना नदियों का संगम है और मान्यता है कि अदृश्य
सरस्वती भी यहीं मिलती है। इसलिए इसे त्रिवेणी संगम कहते हैं। हर बारह साल में यहां कुंभ मेला
लगता है, जिसमें करोड़ों श्रद्धालु स्नान करने आते हैं। हर साल माघ के महीने में माघ मेला भी लगता
है। संगम के किनारे सुबह का दृश्य बहुत शांत और सुंदर होता है। इलाहाबाद का भारत के स्वतंत्रता
आंदोलन में भी बड़ा योगदान रहा है। यहां का आनंद भवन नेहरू परिवार का घर था और आज एक संग्रहालय
है। इसी नगर के एक पार्क में महान क्रांतिकारी चंद्रशेखर आजाद ने 1931 में अंग्रेजों से लड़ते हुए
अपने प्राण दिए। आज वह पार्क उन्हीं के नाम से जाना जाता है। इलाहाबाद विश्वविद्यालय की स्थापना
1887 में हुई थी और इसे कभी पूर्व का ऑक्सफोर्ड कहा जाता था। यहां का उच्च न्यायालय भी देश के
सबसे पुराने उच्च न्यायालयों में से है। हिंदी के अनेक बड़े कवि और लेखक इस नगर से जुड़े रहे हैं।
चौड़ी सड़कें, हरे भरे पार्क, पुराने भवन और शांत घाट इस नगर को एक अलग पहचान देते हैं। धर्म,
शिक्षा, साहित्य और इतिहास का यह संगम सच में शांति की नगरी है।
''',
24: '''
लोकतंत्र में जनता ही सबसे बड़ी शक्ति होती है और जनता तक सही जानकारी पहुंचाने का काम प्रेस
करता है। विधायिका, कार्यपालिका और न्यायपालिका के बाद प्रेस को लोकतंत्र का चौथा स्तंभ कहा जाता
है। समाचार पत्र, पत्रिकाएं, रेडियो, टेलीविजन और इंटरनेट सब इसके रूप हैं। प्रेस सरकार के
कामों की जानकारी जनता तक पहुंचाता है और जनता की समस्याएं सरकार तक ले जाता है। जब कहीं
भ्रष्टाचार या अन्याय होता है तो निडर पत्रकार उसे सामने लाते हैं। चुनाव के समय प्रेस
मतदाताओं को दलों और उम्मीदवारों के बारे में बताता है। भारत के संविधान के अनुच्छेद 19 में
बोलने और विचार प्रकट करने की स्वतंत्रता दी गई है, और प्रेस की स्वतंत्रता भी इसी में शामिल
मानी जाती है। प्रेस के काम पर नजर रखने के लिए 1966 में भारतीय प्रेस परिषद बनाई गई। हर साल 16
नवंबर को राष्ट्रीय प्रेस दिवस मनाया जाता है। स्वतंत्रता संग्राम के समय भी अनेक समाचार पत्रों
ने लोगों में देश प्रेम जगाया था। परंतु प्रेस की स्वतंत्रता के साथ उसकी जिम्मेदारी भी बड़ी है।
झूठी खबरें, पक्षपात और सनसनी फैलाने वाली खबरें समाज को नुकसान पहुंचाती हैं। इसलिए पत्रकारों
को तथ्यों की जांच करके निष्पक्ष खबरें देनी चाहिए। पाठकों और दर्शकों को भी सोच समझकर खबरों पर
भरोसा करना चाहिए। स्वतंत्र और जिम्मेदार प्रेस ही मजबूत लोकतंत्र की पहचान है।
''',
25: '''
हिंदी भारत की सबसे अधिक बोली जाने वाली भाषा है और करोड़ों लोगों की मातृभाषा है। यह देवनागरी
लिपि में लिखी जाती है, जो बहुत वैज्ञानिक लिपि मानी जाती है। इसमें जैसा बोला जाता है, लगभग वैसा
ही लिखा जाता है। 14 सितंबर 1949 को संविधान सभा ने देवनागरी लिपि में लिखी हिंदी को संघ की
राजभाषा के रूप में स्वीकार किया। इसी की याद में हर साल 14 सितंबर को हिंदी दिवस मनाया जाता है।
हिंदी का साहित्य बहुत समृद्ध है। कबीर, सूरदास, तुलसीदास और मीराबाई ने भक्ति के सुंदर पद लिखे।
आधुनिक काल में भारतेंदु हरिश्चंद्र, प्रेमचंद, जयशंकर प्रसाद, सूर्यकांत त्रिपाठी निराला और
महादेवी वर्मा जैसे लेखकों ने इसे नई पहचान दी। स्वतंत्रता आंदोलन में हिंदी ने देश के अलग अलग
भागों के लोगों को जोड़ने का काम किया। आज हिंदी फिल्मों, गीतों, समाचारों और इंटरनेट के माध्यम से
पूरी दुनिया में पहुंच रही है। विदेशों में रहने वाले भारतीय भी इसे प्रेम से बोलते हैं। मातृभाषा
में हम अपने विचार सबसे सरलता से प्रकट करते हैं। बच्चा सबसे पहले अपनी मां की भाषा में ही सोचना
और बोलना सीखता है। हमें दूसरी भाषाएं भी सीखनी चाहिए, पर अपनी मातृभाषा का सम्मान कभी नहीं
भूलना चाहिए। हिंदी में बात करना, पढ़ना और लिखना हमारे लिए गर्व की बात होनी चाहिए।
''',
26: '''
भारत की आत्मा गांवों में बसती है, क्योंकि देश की अधिकांश आबादी आज भी गांवों में रहती है।
इसलिए गांवों के विकास के बिना देश का विकास अधूरा है। ग्रामीण विकास का अर्थ केवल सड़कें बनाना
नहीं है, बल्कि गांव के हर व्यक्ति के जीवन को बेहतर बनाना है। इसके लिए गांवों में पक्की सड़क,
बिजली, साफ पीने का पानी, स्कूल और अस्पताल जरूरी हैं। प्रधानमंत्री ग्राम सड़क योजना से हजारों
गांव मुख्य सड़कों से जुड़े हैं। 2005 में बने ग्रामीण रोजगार कानून के अंतर्गत गांव के परिवारों को
साल में सौ दिन के काम की गारंटी दी गई। स्वयं सहायता समूहों ने गांव की महिलाओं को बचत करने और
छोटे व्यवसाय शुरू करने में मदद की है। स्वच्छ भारत अभियान से गांवों में शौचालय बने और सफाई के
प्रति जागरूकता बढ़ी। कृषि के साथ पशुपालन, मछली पालन, मधुमक्खी पालन और कुटीर उद्योग भी गांव की
आय बढ़ा सकते हैं। मोबाइल फोन और इंटरनेट से किसान मौसम और मंडी के भाव जान सकते हैं। फिर भी अनेक
गांवों में अच्छे डॉक्टरों, शिक्षकों और रोजगार की कमी है। इसी कारण बहुत से युवा काम की तलाश में
शहरों की ओर चले जाते हैं। यदि गांवों में ही शिक्षा, स्वास्थ्य और रोजगार की अच्छी सुविधाएं मिलें
तो पलायन रुक सकता है। ग्राम पंचायतों और ग्रामवासियों की भागीदारी से ही ग्रामीण विकास सफल हो
सकता है।
''',
27: '''
खेल हमारे शरीर को स्वस्थ और मन को प्रसन्न रखते हैं। भारत में प्राचीन समय से कुश्ती, कबड्डी, खो
खो, तीरंदाजी और गिल्ली डंडा जैसे खेल लोकप्रिय रहे हैं। हॉकी में भारत का इतिहास बहुत गौरवशाली
है। 1928 से 1956 तक भारतीय हॉकी टीम ने लगातार छह ओलंपिक खेलों में स्वर्ण पदक जीते। मेजर
ध्यानचंद को हॉकी का जादूगर कहा जाता है और उनके जन्मदिन 29 अगस्त को राष्ट्रीय खेल दिवस मनाया
जाता है। 1983 में कपिल देव की कप्तानी में भारत ने पहली बार क्रिकेट का विश्व कप जीता। 2011 में
भारत ने दूसरी बार यह कप अपने नाम किया। 1951 और 1982 में नई दिल्ली में एशियाई खेलों का आयोजन
हुआ। 2008 में अभिनव बिंद्रा ने निशानेबाजी में भारत के लिए पहला व्यक्तिगत ओलंपिक स्वर्ण पदक
जीता। 2021 में नीरज चोपड़ा ने भाला फेंक में स्वर्ण पदक जीतकर इतिहास रचा। बैडमिंटन, कुश्ती,
मुक्केबाजी और भारोत्तोलन में भी हमारे खिलाड़ी देश का नाम रोशन कर रहे हैं। सरकार ने खेलो इंडिया
जैसी योजनाओं से गांवों और छोटे शहरों की प्रतिभाओं को आगे लाने का प्रयास किया है। फिर भी अनेक
स्कूलों में खेल के मैदान और प्रशिक्षक नहीं हैं। खिलाड़ियों को अच्छा भोजन, उपकरण और आर्थिक
सहायता मिलनी चाहिए। माता पिता को भी बच्चों को पढ़ाई के साथ खेलने के लिए प्रोत्साहित करना
चाहिए। जब हर बच्चे को खेलने का अवसर मिलेगा तब भारत खेलों की दुनिया में और आगे बढ़ेगा।
''',
28: '''
किसी देश की आर्थिक स्थिति को मापने का एक बड़ा पैमाना सकल घरेलू उत्पाद की विकास दर है। जब यह दर
लगातार कम होने लगे तो कहा जाता है कि अर्थव्यवस्था धीमी पड़ रही है। भारत में भी समय समय पर ऐसे
दौर आए हैं जब विकास की गति घटी है। इसके कई कारण होते हैं। जब लोगों की आय नहीं बढ़ती तो वे कम
खरीदारी करते हैं और बाजार में मांग घट जाती है। मांग घटने पर कारखाने उत्पादन कम करते हैं और नई
भर्ती रोक देते हैं, जिससे बेरोजगारी बढ़ती है। कमजोर मानसून का असर खेती और गांवों की आय पर
पड़ता है। बैंकों के डूबे ऋण बढ़ने से वे नए ऋण देने में डरते हैं और निवेश रुक जाता है। महंगाई
बढ़ने से आम परिवार का बजट बिगड़ जाता है। दुनिया में मंदी हो तो हमारा निर्यात भी घट जाता है।
2020 में कोरोना महामारी के समय लगे लॉकडाउन से उद्योग, व्यापार और यातायात लगभग ठप हो गए थे,
जिससे अर्थव्यवस्था को भारी धक्का लगा। ऐसी स्थिति से निकलने के लिए सरकार सड़कों, रेल और बिजली
जैसी आधारभूत सुविधाओं पर खर्च बढ़ाती है। छोटे उद्योगों को सस्ता ऋण और करों में राहत दी जाती है।
कृषि में निवेश और ग्रामीण रोजगार से गांवों में मांग बढ़ाई जा सकती है। कौशल विकास से युवाओं को नए
काम के योग्य बनाया जा सकता है। सही नीतियों, ईमानदार प्रशासन और जनता के परिश्रम से अर्थव्यवस्था
फिर से तेज गति पकड़ सकती है।
''',
29: '''
चिपको आंदोलन भारत का एक प्रसिद्ध पर्यावरण आंदोलन है। यह 1970 के दशक में उत्तराखंड के पहाड़ी
गांवों में शुरू हुआ, जो उस समय उत्तर प्रदेश का भाग था। पहाड़ों के जंगल वहां के लोगों के जीवन का
आधार थे। इनसे उन्हें लकड़ी, चारा, फल और जड़ी बूटियां मिलती थीं। जब ठेकेदारों को बड़ी संख्या में
पेड़ काटने की अनुमति दी गई तो गांव वालों ने इसका विरोध किया। 1973 में चमोली जिले के मंडल गांव में
लोगों ने पेड़ों को कटने से बचाया। 1974 में रेणी गांव में गौरा देवी के नेतृत्व में महिलाओं ने
पेड़ों से चिपककर ठेकेदार के आदमियों को लौटने पर मजबूर कर दिया। उन्होंने कहा कि पहले हमें काटो,
फिर पेड़ों को काटना। पेड़ों से चिपकने के कारण ही इसे चिपको आंदोलन कहा गया। चंडी प्रसाद भट्ट और
सुंदरलाल बहुगुणा इस आंदोलन के प्रमुख नेता थे। सुंदरलाल बहुगुणा ने गांव गांव पैदल घूमकर लोगों को
जंगलों का महत्व समझाया। इस आंदोलन के कारण 1980 में सरकार ने हिमालय के जंगलों में पंद्रह वर्ष के
लिए पेड़ों की कटाई पर रोक लगा दी। चिपको आंदोलन ने दिखाया कि साधारण ग्रामीण महिलाएं भी पर्यावरण की
रक्षा के लिए बड़ी शक्ति बन सकती हैं। आज जब जंगल तेजी से घट रहे हैं, तब इस आंदोलन का संदेश और भी
महत्वपूर्ण हो गया है। हमें पेड़ लगाने चाहिए और जंगलों की रक्षा करनी चाहिए।
''',
30: '''
शिक्षा किसी भी समाज की नींव होती है। प्राचीन भारत में गुरुकुल की परंपरा थी, जहां विद्यार्थी गुरु
के आश्रम में रहकर पढ़ते थे। वहां वेद, गणित, आयुर्वेद, धनुर्विद्या और जीवन के व्यावहारिक कौशल
सिखाए जाते थे। तक्षशिला और नालंदा जैसे विश्वविद्यालयों में दूर दूर के देशों से विद्यार्थी पढ़ने
आते थे। मध्य काल में मदरसे और पाठशालाएं शिक्षा के केंद्र बने। अंग्रेजों के समय आधुनिक स्कूल और
विश्वविद्यालय खुले और अंग्रेजी शिक्षा का प्रसार हुआ। स्वतंत्रता के बाद सरकार ने सबके लिए शिक्षा
को अपना लक्ष्य बनाया। 1968 और 1986 में राष्ट्रीय शिक्षा नीतियां बनीं। 2009 के शिक्षा के अधिकार
कानून ने 6 से 14 वर्ष के हर बच्चे को निःशुल्क और अनिवार्य शिक्षा का अधिकार दिया। 2020 में नई
राष्ट्रीय शिक्षा नीति आई, जिसमें मातृभाषा में प्रारंभिक शिक्षा, कौशल विकास और विषय चुनने की
स्वतंत्रता पर जोर दिया गया। हमारी शिक्षा प्रणाली का आधार केवल डिग्री देना नहीं, बल्कि अच्छे
नागरिक बनाना होना चाहिए। शिक्षा से बच्चों में सोचने की शक्ति, नैतिक मूल्य और देश के प्रति प्रेम
जागना चाहिए। शिक्षक इस प्रणाली की सबसे मजबूत कड़ी हैं। अच्छे प्रशिक्षित शिक्षक, साफ सुथरे
विद्यालय और सबके लिए समान अवसर ही एक मजबूत शिक्षा व्यवस्था बना सकते हैं।
''',
31: '''
मिथिला चित्रकला बिहार के मिथिला क्षेत्र की एक प्रसिद्ध लोक कला है। मधुबनी जिले के नाम पर इसे
मधुबनी चित्रकला भी कहते हैं। सदियों से इस क्षेत्र की महिलाएं त्योहारों, विवाह और पूजा के अवसर पर
घर की दीवारों और आंगन में ये चित्र बनाती आई हैं। इन चित्रों में देवी देवताओं, रामायण और कृष्ण
लीला की कथाओं, सूर्य, चंद्रमा, मछली, मोर, हाथी, कमल और पेड़ पौधों के सुंदर रूप दिखाई देते हैं।
चित्र की पूरी जगह को रेखाओं, फूलों और आकृतियों से भर दिया जाता है और कोई भाग खाली नहीं छोड़ा
जाता। पहले रंग प्राकृतिक चीजों से बनाए जाते थे, जैसे हल्दी से पीला, पत्तियों से हरा, फूलों से
लाल और कालिख से काला रंग। ब्रश के स्थान पर उंगलियां, टहनियां और माचिस की तीलियां भी काम में
लाई जाती थीं। 1934 के बड़े भूकंप के बाद एक अंग्रेज अधिकारी विलियम आर्चर ने टूटे घरों की दीवारों
पर ये चित्र देखे और इनके बारे में लिखा। 1960 के दशक में सूखे के समय सरकार की सहायता से महिलाओं ने
इन्हें कागज पर बनाना शुरू किया, जिससे यह कला देश विदेश तक पहुंची। सीता देवी, गंगा देवी और
महासुंदरी देवी जैसी कलाकारों को इस कला के लिए बड़े सम्मान मिले। आज यह चित्रकला कपड़ों, साड़ियों,
थैलों और घर की सजावट की वस्तुओं पर भी दिखाई देती है। इससे गांव की अनेक महिलाओं को रोजगार और
पहचान मिली है। मिथिला चित्रकला हमारी संस्कृति की एक अनमोल धरोहर है।
''',
32: '''
भारतीय रेल दुनिया की सबसे बड़ी रेल व्यवस्थाओं में से एक है। भारत में पहली यात्री रेलगाड़ी 16
अप्रैल 1853 को मुंबई के बोरी बंदर से ठाणे के बीच चली थी। आज हर दिन करोड़ों लोग रेल से यात्रा
करते हैं। रेल यात्रा सस्ती और आरामदायक मानी जाती है, फिर भी यात्रियों को कई समस्याओं का सामना
करना पड़ता है। सबसे बड़ी समस्या भीड़ की है। त्योहारों और लंबे अवकाश के समय आरक्षित टिकट मिलना
बहुत कठिन हो जाता है। सामान्य डिब्बों में लोग खड़े होकर या दरवाजों पर लटककर यात्रा करते हैं, जो
खतरनाक है। कई गाड़ियां घंटों देर से चलती हैं, जिससे यात्रियों का समय और काम दोनों बिगड़ते हैं।
कुछ डिब्बों और स्टेशनों पर सफाई की कमी रहती है और शौचालय गंदे मिलते हैं। यात्रा में चोरी और सामान
खोने की घटनाएं भी होती हैं। कभी कभी खराब भोजन और पीने के पानी की कमी भी परेशान करती है। बिना
टिकट यात्रा करने वाले लोग रेलवे को भारी नुकसान पहुंचाते हैं। इन समस्याओं के हल के लिए अधिक
गाड़ियां, नई पटरियां और आधुनिक सिग्नल व्यवस्था जरूरी है। ऑनलाइन टिकट और मोबाइल सेवाओं से
यात्रियों को बहुत सुविधा मिली है। यात्रियों को भी अपनी जिम्मेदारी समझनी चाहिए। डिब्बों को साफ
रखना, रेल की संपत्ति को नुकसान न पहुंचाना और नियमों का पालन करना हर यात्री का कर्तव्य है।
''',
33: '''
राजस्थान क्षेत्रफल की दृष्टि से भारत का सबसे बड़ा राज्य है। इसकी राजधानी जयपुर है, जिसे उसकी
गुलाबी इमारतों के कारण गुलाबी नगर कहा जाता है। राज्य के पश्चिमी भाग में थार का मरुस्थल फैला है,
जहां रेत के बड़े टीले और ऊंट दिखाई देते हैं। अरावली पर्वत श्रृंखला राज्य को दो भागों में बांटती
है। अरावली का सबसे उच्च शिखर गुरु शिखर माउंट आबू में है। राजस्थान वीरों की धरती है। महाराणा
प्रताप, राणा सांगा और पृथ्वीराज चौहान की वीरता की कहानियां आज भी गाई जाती हैं। यहां चित्तौड़गढ़,
कुंभलगढ़, आमेर, मेहरानगढ़ और जैसलमेर जैसे विशाल किले हैं। उदयपुर को झीलों की नगरी कहते हैं और
जैसलमेर को स्वर्ण नगरी। जोधपुर के नीले घर उसे नीली नगरी बनाते हैं। घूमर और कालबेलिया यहां के
प्रसिद्ध लोक नृत्य हैं। रंग बिरंगे कपड़े, बंधेज की चुनरी, कठपुतली का खेल और लोक संगीत यहां की
संस्कृति की पहचान हैं। दाल बाटी चूरमा यहां का प्रिय भोजन है। पानी की कमी के कारण यहां के लोगों ने
बावड़ियां और कुंड बनाकर वर्षा का पानी बचाने की कला सीखी। इंदिरा गांधी नहर से मरुस्थल के कई भागों
में खेती होने लगी है। अजमेर के पास पुष्कर का मेला भी दुनिया भर में प्रसिद्ध है। 30 मार्च को
राजस्थान दिवस मनाया जाता है। अपनी रंगीन संस्कृति और इतिहास के कारण राजस्थान हर साल लाखों
पर्यटकों को आकर्षित करता है।
''',
34: '''
शिक्षा का लक्ष्य विद्यार्थी का पूरा विकास करना है, परंतु हमारी शिक्षा प्रणाली में अनेक दोष दिखाई
देते हैं। सबसे बड़ा दोष रटने पर जोर है। बच्चे पाठ को समझने के स्थान पर उसे याद करके परीक्षा में
लिख देते हैं और कुछ समय बाद भूल जाते हैं। पूरी पढ़ाई परीक्षा के अंकों के चारों ओर घूमती है।
अच्छे अंक लाने के दबाव में विद्यार्थी तनाव में रहते हैं और कोचिंग पर बहुत धन खर्च होता है।
हमारी शिक्षा में व्यावहारिक ज्ञान और कौशल की कमी है। डिग्री लेने के बाद भी कई युवा कोई काम करना
नहीं जानते, इसलिए बेरोजगारी बढ़ती है। गांवों के अनेक स्कूलों में शिक्षकों, कमरों, पुस्तकालय और
प्रयोगशाला की कमी है। कहीं कहीं एक ही शिक्षक कई कक्षाओं को पढ़ाता है। सरकारी और निजी स्कूलों की
सुविधाओं में बहुत अंतर है, जिससे गरीब और अमीर बच्चों को समान अवसर नहीं मिलते। खेल, कला, संगीत
और नैतिक शिक्षा को कम महत्व दिया जाता है। कई बार पढ़ाई की पुस्तकें पुरानी होती हैं और आज की दुनिया
की जरूरतों से मेल नहीं खातीं। इन दोषों को दूर करने के लिए समझ पर आधारित पढ़ाई, प्रयोग और परियोजना
का काम, व्यावसायिक शिक्षा और अच्छे प्रशिक्षित शिक्षक जरूरी हैं। परीक्षा का डर कम करके हर बच्चे
की रुचि और प्रतिभा को पहचानना चाहिए। तभी हमारी शिक्षा देश को अच्छे नागरिक और कुशल कामगार दे
सकेगी।
''',
35: '''
आचार्य चरक प्राचीन भारत के महान चिकित्सक थे। उन्हें आयुर्वेद के सबसे बड़े आचार्यों में गिना जाता
है। उनके नाम से प्रसिद्ध ग्रंथ चरक संहिता आयुर्वेद का आधार ग्रंथ माना जाता है। कहा जाता है कि
यह ग्रंथ मूल रूप से आचार्य अग्निवेश ने लिखा था, जिसे चरक ने सुधारकर नया रूप दिया। बाद में
दृढ़बल ने इसके कुछ अधूरे भागों को पूरा किया। चरक के जीवन के बारे में निश्चित जानकारी बहुत कम है।
एक परंपरा के अनुसार वे कुषाण राजा कनिष्क के राजवैद्य थे, परंतु विद्वानों में उनके समय को लेकर
मतभेद है। चरक संहिता आठ भागों में बंटी है, जिन्हें स्थान कहा जाता है। इसमें रोगों के कारण,
लक्षण, पहचान और उपचार का विस्तार से वर्णन है। चरक का मानना था कि रोग का इलाज करने से अच्छा है
रोग को होने ही न देना। इसलिए उन्होंने सही आहार, अच्छी नींद, व्यायाम और नियमित दिनचर्या पर जोर
दिया। उन्होंने शरीर में वात, पित्त और कफ के संतुलन को स्वास्थ्य का आधार बताया। चरक संहिता में
सैकड़ों औषधीय पौधों का वर्णन मिलता है। चरक ने वैद्य के लिए कड़े नैतिक नियम भी बताए। उनके अनुसार
वैद्य को धन के लोभ के बिना रोगी की सेवा करनी चाहिए और रोगी की बातें गुप्त रखनी चाहिए। आज भी
आयुर्वेद के विद्यार्थी चरक संहिता पढ़ते हैं। आचार्य चरक का ज्ञान हमारी प्राचीन विज्ञान परंपरा
का गौरव है।
''',
36: '''
15, गांधी मार्ग, भोपाल। दिनांक 10 मार्च। प्रिय मित्र राहुल, सप्रेम नमस्ते। मैं यहां कुशल से हूं
और आशा करता हूं कि तुम भी अपने परिवार के साथ सकुशल होगे। बहुत दिनों से तुम्हारा कोई पत्र नहीं
मिला, इसलिए आज मैं स्वयं तुम्हें पत्र लिख रहा हूं। पिछले सप्ताह हमारे विद्यालय में वार्षिक उत्सव
मनाया गया। मैंने उसमें एक नाटक में भाग लिया और मुझे सबसे अच्छे अभिनय का पुरस्कार मिला। हमारी
कक्षा ने विज्ञान प्रदर्शनी में सूरज की रोशनी से चलने वाली एक छोटी गाड़ी का मॉडल भी बनाया था।
अगले महीने से हमारी वार्षिक परीक्षाएं शुरू होंगी, इसलिए आजकल मैं खूब मेहनत से पढ़ाई कर रहा हूं।
गणित मुझे अच्छा लगता है, पर अंग्रेजी व्याकरण में थोड़ी कठिनाई होती है। गर्मी के अवकाश में हम सब
नैनीताल घूमने जाने वाले हैं। पिताजी ने कहा है कि तुम भी हमारे साथ चल सकते हो। अपने माता पिता से
पूछकर जल्दी उत्तर देना। अपने माता पिता को मेरा प्रणाम कहना और छोटी बहन को प्यार। शेष मिलने पर।
तुम्हारा मित्र, अमित।
''',
37: '''
सूचना। सरस्वती विद्या मंदिर, कानपुर। दिनांक 5 अगस्त। सभी विद्यार्थियों को सूचित किया जाता है कि
15 अगस्त को विद्यालय में स्वतंत्रता दिवस बड़े उत्साह से मनाया जाएगा। ध्वजारोहण ठीक सुबह 8 बजे
प्रधानाचार्य द्वारा किया जाएगा। सभी विद्यार्थी साफ और पूरी स्कूल पोशाक में सुबह साढ़े 7 बजे तक
विद्यालय के मैदान में पहुंच जाएं। ध्वजारोहण के बाद राष्ट्रगान होगा और फिर देशभक्ति गीत, भाषण और
नाटक प्रस्तुत किए जाएंगे। जो विद्यार्थी किसी कार्यक्रम में भाग लेना चाहते हैं, वे 10 अगस्त तक
अपने कक्षा अध्यापक को अपना नाम दे दें। कार्यक्रम का पूर्वाभ्यास 12 और 13 अगस्त को दोपहर 2 बजे
सभागार में होगा। सबसे अच्छे कार्यक्रम के लिए पुरस्कार भी दिए जाएंगे। कार्यक्रम के बाद सभी
विद्यार्थियों को मिठाई बांटी जाएगी। सभी विद्यार्थियों से अनुरोध है कि वे समय पर पहुंचें और
अनुशासन बनाए रखें। अधिक जानकारी के लिए सांस्कृतिक समिति के सचिव से मिलें। आज्ञा से, प्रधानाचार्य।
''',
38: '''
वृक्षों का महत्व। वृक्ष धरती का श्रृंगार हैं और मनुष्य के सच्चे मित्र हैं। ये हमें बिना कुछ मांगे
बहुत कुछ देते हैं। वृक्ष कार्बन डाइऑक्साइड लेकर ऑक्सीजन छोड़ते हैं, जिसके बिना हम जीवित नहीं रह
सकते। वे हमें फल, फूल, लकड़ी, गोंद, रबड़ और अनेक औषधियां देते हैं। गर्मी की दोपहर में पेड़ की छाया
में बैठकर जो सुख मिलता है, वह किसी पंखे से नहीं मिलता। वृक्षों की जड़ें भूमि को बांधकर रखती हैं
और वर्षा के पानी से भूमि का कटाव रोकती हैं। वृक्ष वातावरण को ठंडा रखते हैं और वर्षा लाने में भी
सहायक होते हैं। अनेक पक्षी और जीव जंतु पेड़ों पर ही अपना घर बनाते हैं। हमारी संस्कृति में पीपल,
बरगद, नीम और तुलसी जैसे पेड़ पौधों को पूजा जाता है। परंतु बढ़ती आबादी, सड़कों, कारखानों और नए
घरों के लिए जंगल तेजी से काटे जा रहे हैं। इसका परिणाम बढ़ती गर्मी, सूखा, बाढ़ और प्रदूषण के रूप
में सामने आ रहा है। इसलिए हर व्यक्ति को अपने जीवन में कुछ पेड़ अवश्य लगाने चाहिए और उनकी देखभाल
करनी चाहिए। जन्मदिन और त्योहारों पर पौधे उपहार में देना एक अच्छी परंपरा बन सकती है। हर साल
जुलाई में वन महोत्सव मनाया जाता है, जिसमें लाखों पौधे लगाए जाते हैं। यदि हम आज पेड़ बचाएंगे तो
पेड़ कल हमें बचाएंगे।
''',
39: '''
नगर में नए पुस्तकालय का शुभारंभ। जयपुर, 12 जनवरी। शहर के एक प्रमुख क्षेत्र में रविवार को नए
सार्वजनिक पुस्तकालय का शुभारंभ किया गया। कार्यक्रम में नगर निगम के महापौर मुख्य अतिथि थे। दो
मंजिला इस भवन में लगभग पंद्रह हजार पुस्तकें रखी गई हैं, जिनमें हिंदी, अंग्रेजी और राजस्थानी
भाषा की कहानियां, उपन्यास, कविताएं, इतिहास और विज्ञान की पुस्तकें शामिल हैं। बच्चों के लिए एक
अलग कक्ष बनाया गया है, जिसमें रंगीन चित्रों वाली पुस्तकें और खेल हैं। प्रतियोगी परीक्षाओं की
तैयारी करने वाले युवाओं के लिए शांत पढ़ाई कक्ष और बीस कंप्यूटरों की व्यवस्था भी की गई है।
पुस्तकालय सुबह आठ बजे से रात आठ बजे तक खुला रहेगा। महापौर ने अपने भाषण में कहा कि पुस्तकें
ज्ञान का भंडार हैं और हर मोहल्ले में ऐसा पुस्तकालय होना चाहिए। पुस्तकालय अध्यक्ष ने बताया कि
विद्यार्थियों के लिए पहले वर्ष सदस्यता निःशुल्क होगी। हर रविवार को बच्चों के लिए कहानी सुनाने का
कार्यक्रम भी होगा। इस अवसर पर स्कूली बच्चों ने कविताएं सुनाईं और एक छोटा नाटक प्रस्तुत किया।
क्षेत्र के निवासियों ने इस पहल का स्वागत किया और कहा कि इससे बच्चों और युवाओं में पढ़ने की आदत
बढ़ेगी।
''',
40: '''
मेहनत का फल। एक गांव में रामू नाम का एक किसान रहता था। उसके तीन बेटे थे, जो बहुत आलसी थे। वे दिन
भर इधर उधर घूमते रहते और खेत में काम करने से बचते थे। रामू बूढ़ा हो चला था और उसे अपने बेटों की
बहुत चिंता रहती थी। एक दिन वह बहुत बीमार पड़ गया। उसने तीनों बेटों को पास बुलाकर कहा, बेटो,
मैंने अपने खेत में एक खजाना गाड़ रखा है। मेरे बाद तुम उसे खोदकर निकाल लेना और आपस में बांट लेना।
कुछ दिनों बाद रामू की मृत्यु हो गई। तीनों बेटे खजाने की खोज में खेत पर पहुंचे और सुबह से शाम तक
पूरा खेत खोद डाला। उन्हें कहीं भी खजाना नहीं मिला और वे बहुत निराश हुए। तभी गांव के एक बूढ़े
किसान ने कहा, अब जब खेत खुद चुका है तो इसमें बीज बो दो। बेटों ने ऐसा ही किया। उस साल अच्छी वर्षा
हुई और खेत में इतनी अच्छी फसल हुई जितनी पहले कभी नहीं हुई थी। फसल बेचकर उन्हें बहुत धन मिला।
तब बड़े बेटे ने कहा, अब मैं समझ गया कि पिताजी किस खजाने की बात कर रहे थे। हमारी मेहनत ही असली
खजाना है। उस दिन से तीनों भाई मन लगाकर खेती करने लगे और उनका घर सुख से भर गया। इस कहानी से हमें
शिक्षा मिलती है कि परिश्रम ही सफलता की कुंजी है।
''',
}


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
    lessons = {}
    for number, pieces in hindi_drills().items():
        lessons[number] = pieces
    for number, text in HN_PROSE.items():
        lessons[number] = [to_legacy(s) for s in sentences(text)]
    return {n: ' '.join(fill(p)).encode('latin-1') for n, p in lessons.items()}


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
    for prefix, lessons, english in (('ENG', english_lessons(), True), ('HND', hindi_lessons(), False)):
        if sorted(lessons) != list(range(1, 41)):
            raise ValueError(f'{prefix}: lessons {sorted(set(range(1, 41)) - set(lessons))} missing')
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
    parser.add_argument('--check', type=Path, metavar='TABLE',
                        help='decode the Hindi prose back with this byte table and compare')
    parser.add_argument('--show', type=int, metavar='N', default=0,
                        help='print the first N words of every Hindi lesson, both ways (needs --check)')
    args = parser.parse_args(argv)

    try:
        files = build()
    except LessonError as err:
        print(f'make_lessons.py: {err}', file=sys.stderr)
        return 1
    for rel, data in files.items():
        target = args.out / rel
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_bytes(data)
    print(f'wrote {len(files)} files under {args.out}')

    if args.check:
        table = load_table(args.check)
        bad = 0
        for number, text in HN_PROSE.items():
            for sentence in sentences(text):
                back = from_legacy(to_legacy(sentence).encode('latin-1'), table)
                if back != unicodedata.normalize('NFC', sentence):
                    bad += 1
                    print(f'HND ({number:02d}): {sentence}\n  reads back as {back}')
        for path, data in files.items():
            if path.name.startswith('HND'):
                from_legacy(data, table)  # every code must be known and well placed
        print('Hindi check: ' + ('all sentences read back unchanged' if not bad else f'{bad} sentences differ'))
        if args.show:
            show(files, table, args.show)
        return 1 if bad else 0
    return 0


if __name__ == '__main__':
    sys.exit(main())
