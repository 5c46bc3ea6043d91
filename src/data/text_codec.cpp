#include "data/text_codec.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace litdex {
namespace {

// Unicode code points of the bytes 0x80 to 0x9F.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t CodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

// The byte for a code point, or -1 when Windows-1252 has none.
int ByteFor(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int i = 0; i < 32; ++i) {
    if (kHighControls[i] == cp) return 0x80 + i;
  }
  return -1;
}

// Decodes the character at `i` and moves `i` past it; false (one byte passed) for a byte that
// does not begin a well-formed sequence.
bool NextCodePoint(std::string_view utf8, size_t& i, char32_t& cp) {
  const auto lead = static_cast<unsigned char>(utf8[i]);
  const int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
  if (length == 0 || i + length > utf8.size()) {
    ++i;
    return false;
  }
  cp = length == 1 ? lead : lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    const auto cont = static_cast<unsigned char>(utf8[i + k]);
    if ((cont & 0xC0) != 0x80) {
      ++i;
      return false;
    }
    cp = (cp << 6) | (cont & 0x3F);
  }
  // An overlong form (C0 AF for '/'), a surrogate or a code point past U+10FFFF is no character.
  const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < least[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return false;
  }
  i += length;
  return true;
}

// The nearest letters for the Latin letters with marks that Windows-1252 lacks, one byte per code
// point from `first` on: the plain letter, or the letter with one of its marks where Windows-1252
// has that (ǖ becomes ü); '?' where neither serves.
struct LetterRange {
  char32_t first;
  const char* plain;
};
constexpr LetterRange kLetterRanges[] = {
    {0x0100,
     "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi??JjKkkLlLlLlLlLlNnNnNn?NnOoOoOo??RrRrRrSs"
     "SsSs\x8A\x9ATtTtTtUuUuUuUuUuUuWwYy\x9FZzZz\x8E\x9Es"},
    {0x01CD,
     "AaIiOoUu\xDC\xFC\xDC\xFC\xDC\xFC\xDC\xFC"
     "e\xC4\xE4"
     "Aa\xC6\xE6GgGgKkOoOo??j???Gg??Nn\xC5\xE5\xC6\xE6\xD8\xF8"
     "AaAaEeEeIiIiOoOoRrRrUuUuSsTt"},
    {0x1E00,
     "AaBbBbBb\xC7\xE7"
     "DdDdDdDdDdEeEeEeEeEeFfGgHhHhHhHhHhIi\xCF\xEFKkKkKkLlLlLlLlMmMmMmNnNnNnNn\xD5\xF5\xD5\xF5"
     "OoOoPpPpRrRrRrRrSsSsSs\x8A\x9ASsTtTtTtTtUuUuUuUuUuVvVvWwWwWwWwWwXxXxYyZzZzZz"},
    {0x1EA0,
     "AaAa\xC2\xE2\xC2\xE2\xC2\xE2\xC2\xE2"
     "AaAaAaAaAaAaEeEeEe\xCA\xEA\xCA\xEA\xCA\xEA\xCA\xEA"
     "EeIiIiOoOo\xD4\xF4\xD4\xF4\xD4\xF4\xD4\xF4OoOoOoOoOoOoUuUuUuUuUuUuUuYyYyYyYy"},
};

// Signs that have a plain spelling; the rest of what Windows-1252 lacks becomes '?'.
struct Spelling {
  char32_t cp;
  const char* text;
};
constexpr Spelling kSpellings[] = {
    {0x0132, "IJ"}, {0x0133, "ij"},  {0x0149, "'n"},   {0x01C4, "DZ"}, {0x01C5, "Dz"},
    {0x01C6, "dz"}, {0x01C7, "LJ"},  {0x01C8, "Lj"},   {0x01C9, "lj"}, {0x01CA, "NJ"},
    {0x01CB, "Nj"}, {0x01CC, "nj"},  {0x1E9E, "SS"},   {0x2010, "-"},  {0x2011, "-"},
    {0x2012, "-"},  {0x2015, "-"},   {0x2024, "."},    {0x2032, "'"},  {0x2033, "\""},
    {0x2044, "/"},  {0x2116, "No"},  {0x212B, "\xC5"}, {0x2190, "<-"}, {0x2192, "->"},
    {0x2212, "-"},  {0x2215, "/"},   {0x2219, "\xB7"}, {0x2248, "~"},  {0x2260, "!="},
    {0x2264, "<="}, {0x2265, ">="},  {0x22C5, "\xB7"}, {0xFB00, "ff"}, {0xFB01, "fi"},
    {0xFB02, "fl"}, {0xFB03, "ffi"}, {0xFB04, "ffl"},  {0xFB05, "st"}, {0xFB06, "st"},
};

// A combining mark after a letter: the letters it turns into Windows-1252 letters.
struct Composition {
  char32_t mark;
  const char* bases;
  const char* composed;
};
constexpr Composition kCompositions[] = {
    {0x0300, "AEIOUaeiou", "\xC0\xC8\xCC\xD2\xD9\xE0\xE8\xEC\xF2\xF9"},
    {0x0301, "AEIOUYaeiouy", "\xC1\xC9\xCD\xD3\xDA\xDD\xE1\xE9\xED\xF3\xFA\xFD"},
    {0x0302, "AEIOUaeiou", "\xC2\xCA\xCE\xD4\xDB\xE2\xEA\xEE\xF4\xFB"},
    {0x0303, "ANOano", "\xC3\xD1\xD5\xE3\xF1\xF5"},
    {0x0308, "AEIOUYaeiouy", "\xC4\xCB\xCF\xD6\xDC\x9F\xE4\xEB\xEF\xF6\xFC\xFF"},
    {0x030A, "Aa", "\xC5\xE5"},
    {0x030C, "SZsz", "\x8A\x8E\x9A\x9E"},
    {0x0327, "Cc", "\xC7\xE7"},
};

// Appends the nearest Windows-1252 text for a code point and tells how near it is.
Transliteration AppendNearest(std::string& out, char32_t cp) {
  if (const int byte = ByteFor(cp); byte >= 0) {
    out += static_cast<char>(byte);
    return Transliteration::kExact;
  }
  if (cp >= 0x0300 && cp <= 0x036F) {  // a mark on the letter before it: composed, else left off
    for (const Composition& c : kCompositions) {
      if (c.mark != cp || out.empty()) continue;
      if (const char* at = std::strchr(c.bases, out.back()); at && *at) {
        out.back() = c.composed[at - c.bases];
        return Transliteration::kExact;
      }
    }
    return Transliteration::kNearest;
  }
  // Zero-width signs: nothing that shows is lost.
  if ((cp >= 0x200B && cp <= 0x200F) || cp == 0xFEFF) return Transliteration::kExact;
  if (cp >= 0x2000 && cp <= 0x200A) {
    out += ' ';
    return Transliteration::kNearest;
  }
  if ((cp >= 0x2070 && cp <= 0x2079) || (cp >= 0x2080 && cp <= 0x2089)) {  // H\u2082O is H2O
    out += static_cast<char>('0' + (cp & 0xF));
    return Transliteration::kNearest;
  }
  for (const LetterRange& r : kLetterRanges) {
    const size_t n = std::strlen(r.plain);
    if (cp >= r.first && cp < r.first + n && r.plain[cp - r.first] != '?') {
      out += r.plain[cp - r.first];
      return Transliteration::kNearest;
    }
  }
  for (const Spelling& s : kSpellings) {
    if (s.cp == cp) {
      out += s.text;
      return Transliteration::kNearest;
    }
  }
  out += '?';
  return Transliteration::kLost;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view bytes) {
  size_t i = 0;
  char32_t cp = 0;
  while (i < bytes.size()) {
    if (!NextCodePoint(bytes, i, cp)) return false;
  }
  return true;
}

std::string NameToUtf8(std::string_view bytes) {
  return IsUtf8(bytes) ? std::string(bytes) : Windows1252ToUtf8(bytes);
}

std::string CutName(std::string_view bytes, size_t size) {
  if (bytes.size() <= size) return std::string(bytes);
  size_t end = size;
  if (IsUtf8(bytes)) {
    while (end > 0 && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80) --end;
  }
  return std::string(bytes.substr(0, end));
}

std::string TransliterateToWindows1252(std::string_view utf8, Transliteration& how) {
  std::string out;
  out.reserve(utf8.size());
  how = Transliteration::kExact;
  for (size_t i = 0; i < utf8.size();) {
    // Runs of plain ASCII are by far the most of any text: copied whole.
    size_t end = i;
    while (end < utf8.size() && static_cast<unsigned char>(utf8[end]) < 0x80) ++end;
    if (end > i) {
      out.append(utf8.data() + i, end - i);
      i = end;
      continue;
    }
    char32_t cp = 0;
    if (NextCodePoint(utf8, i, cp)) {
      how = std::max(how, AppendNearest(out, cp));
    } else {
      out += '?';
      how = Transliteration::kLost;
    }
  }
  return out;
}

std::string TransliterateToWindows1252(std::string_view utf8) {
  Transliteration how;
  return TransliterateToWindows1252(utf8, how);
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  // Most text is ASCII, which is copied a run at a time.
  size_t i = 0;
  while (i < bytes.size()) {
    size_t ascii = i;
    while (ascii < bytes.size() && static_cast<unsigned char>(bytes[ascii]) < 0x80) ++ascii;
    out.append(bytes.data() + i, ascii - i);
    if (ascii == bytes.size()) break;
    AppendUtf8(out, CodePoint(static_cast<unsigned char>(bytes[ascii])));
    i = ascii + 1;
  }
  return out;
}

bool Utf8ToWindows1252(std::string_view utf8, std::string& out) {
  out.clear();
  out.reserve(utf8.size());
  bool exact = true;
  size_t i = 0;
  while (i < utf8.size()) {
    char32_t cp = 0;
    const int byte = NextCodePoint(utf8, i, cp) ? ByteFor(cp) : -1;
    if (byte < 0) {
      exact = false;
      out += '?';
    } else {
      out += static_cast<char>(byte);
    }
  }
  return exact;
}

std::string Utf8ToWindows1252(std::string_view utf8) {
  std::string out;
  Utf8ToWindows1252(utf8, out);
  return out;
}

}  // namespace litdex
