#pragma once
// The one place where Windows-1252 bytes (all record, settings and file texts) meet Unicode.

#include <string>
#include <string_view>

namespace litdex {

// Every byte maps to one character; bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D, which Windows-1252
// leaves undefined, map to the C1 controls of the same value so that any byte survives a round trip.
std::string Windows1252ToUtf8(std::string_view bytes);

// Converts UTF-8 to Windows-1252. Returns false when a character has no Windows-1252 byte or the
// input is not valid UTF-8; `out` then holds '?' in each such place.
bool Utf8ToWindows1252(std::string_view utf8, std::string& out);

// The lossy form for texts typed into widgets: unrepresentable characters become '?'.
std::string Utf8ToWindows1252(std::string_view utf8);

}  // namespace litdex
