#pragma once
// The one place where Windows-1252 bytes (all record, settings and file texts) meet Unicode.

#include <string>
#include <string_view>

namespace litdex {

// Every byte maps to one character; bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D, which Windows-1252
// leaves undefined, map to the C1 controls of the same value so that any byte survives a round
// trip.
std::string Windows1252ToUtf8(std::string_view bytes);

// Converts UTF-8 to Windows-1252. Returns false when a character has no Windows-1252 byte or the
// input is not valid UTF-8; `out` then holds '?' in each such place.
bool Utf8ToWindows1252(std::string_view utf8, std::string& out);

// For showing texts that hold file or directory names (titles, file lists, messages): names
// made here are UTF-8, names from the old system Windows-1252. Valid UTF-8 is shown as it is,
// anything else as Windows-1252. Only the display changes: the bytes stay as they are.
std::string NameToUtf8(std::string_view bytes);

// A name text cut to at most `size` bytes; a UTF-8 text is not cut inside a character.
std::string CutName(std::string_view bytes, size_t size);

// The strict form's text: unrepresentable characters become '?'. For texts the program made
// itself; a text that comes in from outside takes TransliterateToWindows1252.
std::string Utf8ToWindows1252(std::string_view utf8);

// How near TransliterateToWindows1252 came to a text, the worst of its characters: ordered, so
// that the larger tells more was lost.
enum class Transliteration {
  kExact,    // every character as it stands (an accent given as a combining mark included)
  kNearest,  // some character became its nearest letters (ł to l, ﬁ to fi, ≤ to <=)
  kLost,     // some character had none and became '?', or a byte was not UTF-8
};

// The nearest Windows-1252 text for any UTF-8 text: the one way every text that comes in takes
// (typed, pasted, imported, given on the command line). A character Windows-1252 has stays (é
// stays é, also when written as e and a combining accent); a Latin letter it lacks loses its
// mark (ł becomes l, ő becomes o), a few signs get a plain spelling (ﬁ becomes fi, ≤ becomes <=),
// and anything else, a Greek or CJK letter or a byte that is not UTF-8, becomes '?'.
std::string TransliterateToWindows1252(std::string_view utf8, Transliteration& how);
std::string TransliterateToWindows1252(std::string_view utf8);

// Appends a code point as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);
// True when the text is strict UTF-8 throughout: no overlong forms, no surrogates, nothing above
// U+10FFFF.
bool IsUtf8(std::string_view text);

}  // namespace litdex
