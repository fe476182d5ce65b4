#pragma once
// Hindi between the legacy font's byte codes and Unicode Devanagari.
//
// Lessons, typed text and records keep Hindi as the 8-bit codes of the legacy
// Devanagari font (Devlys 010, the Kruti Dev 010 encoding, typed on the
// Remington layout), held in a QString as the code page 1252 characters of
// those bytes (see Cp1252.h). The font draws one glyph per byte from left to
// right, so the codes are in visual order: the short-i sign comes before its
// consonant cluster and the reph after its syllable. Unicode keeps logical
// order. These two functions move between the orders.
#include <QString>
#include <QStringView>

namespace kw::legacy {

// The code written in place of a character without a legacy spelling: one
// the font draws as a hollow box. Never '?', which the font draws as घ्.
inline constexpr unsigned char boxCode = 0x80;

// The legacy font's family name, which Hindi text boxes and records name.
inline const QString fontName = QStringLiteral("Devlys 010");

// Legacy text to Unicode Devanagari in NFC.
//
// Every spelling the font can draw is read, not only the canonical one: the
// Alt-code conjuncts and vowel signs (Ø, ç, ¨ ...) give the same Unicode as
// their ordinary-key spellings (Dz, iz, ks ...).
// - Codes without a glyph (unused bytes, and the unidentified 0xA4, 0xA7 and
//   0xDA) become U+FFFD, so a caller can tell that something was not read.
//   Characters outside code page 1252 become U+FFFD as well.
// - Control characters (line breaks, tabs, DEL) pass through unchanged.
// - Where the picture needs more than the letters, the joiners say so: a half
//   form that no consonant follows gets U+200D ZERO WIDTH JOINER after its
//   virama (it is drawn as a half form, not with a visible halant), and a typed
//   halant `~` between two consonants that would otherwise join gets
//   U+200C ZERO WIDTH NON-JOINER.
QString toUnicode(QStringView legacy);

// Unicode (any normalisation form) to legacy text, in the one canonical
// spelling: ordinary keys (bytes 0x20-0x7E) wherever they draw the same
// picture, otherwise the code that is needed (ट्र Vª, द्ध ), ऊ Å ...).
// A character with no legacy spelling is written as boxCode and clears ok;
// ok is set otherwise. Characters without one include Latin letters, ASCII
// quotes, the double danda and the vowels the font lacks (ऌ, ॠ, ॐ ...). The
// ASCII colon is spelled as the visarga code, which the font draws as a colon.
// ZERO WIDTH JOINER and NON-JOINER only steer the spelling of a virama and
// are otherwise dropped.
QString fromUnicode(QStringView unicode, bool *ok = nullptr);

} // namespace kw::legacy
