#pragma once
// The marks around a wrong word and its correction in the error log, the
// transcript and the record. English uses code page 1252's single angle
// quotation marks; in the legacy Hindi font those bytes are digits, so Hindi
// uses bytes 188 and 189, which that font draws as parentheses.
namespace kw::errormarks {

inline constexpr unsigned char englishOpen = 139;  // ‹
inline constexpr unsigned char englishClose = 155; // ›
inline constexpr unsigned char hindiOpen = 188;    // ( in the legacy font
inline constexpr unsigned char hindiClose = 189;   // ) in the legacy font

} // namespace kw::errormarks
