/*
 * Replaces accented Windows-1252 characters by plain ones through a table of 256 entries, built
 * once when the program's static objects are set up. Each byte gives exactly one byte, so
 * positions in the folded text are also positions in the original.
 */
#include "search/fold_accents.h"

#include <array>

namespace litdex {
namespace {

// Starts with each byte mapped to itself, so whatever is not listed stays unchanged. Letter case
// is kept: 0xC9 becomes E and 0xE9 becomes e.
std::array<char, 256> MakeTable() {
  std::array<char, 256> t{};
  for (int i = 0; i < 256; ++i) t[i] = static_cast<char>(i);
  const auto set = [&t](int from, int to, char plain) {
    for (int c = from; c <= to; ++c) t[c] = plain;
  };
  set(0xA1, 0xA1, '!');
  set(0xA2, 0xA2, 'C');
  set(0xC7, 0xC7, 'C');
  set(0xA3, 0xA3, 'L');
  set(0xA5, 0xA5, 'Y');
  set(0xDD, 0xDD, 'Y');
  set(0xA7, 0xA7, 'S');
  set(0xA9, 0xA9, 'c');
  set(0xE7, 0xE7, 'c');
  set(0xAA, 0xAA, 'a');
  set(0xE0, 0xE6, 'a');
  set(0xAE, 0xAE, 'R');
  set(0xB2, 0xB2, '2');
  set(0xB3, 0xB3, '3');
  set(0xBF, 0xBF, '?');
  set(0xC0, 0xC6, 'A');
  set(0xC8, 0xCB, 'E');
  set(0xCC, 0xCF, 'I');
  set(0xD0, 0xD0, 'D');
  set(0xD1, 0xD1, 'N');
  set(0xD2, 0xD6, 'O');
  set(0xD8, 0xD8, 'O');
  set(0xD7, 0xD7, 'x');
  set(0xD9, 0xDC, 'U');
  set(0xE8, 0xEB, 'e');
  set(0xEC, 0xEF, 'i');
  set(0xF0, 0xF0, 'o');
  set(0xF2, 0xF6, 'o');
  set(0xF8, 0xF8, 'o');
  set(0xF1, 0xF1, 'n');
  set(0xF9, 0xFC, 'u');
  set(0xFD, 0xFD, 'y');
  set(0xFF, 0xFF, 'y');
  return t;
}

const std::array<char, 256> kTable = MakeTable();

}  // namespace

// char may be signed: 0xE9 would then be -23, and the cast makes it index 233.
char FoldAccent(char c) { return kTable[static_cast<unsigned char>(c)]; }

std::string FoldAccents(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = FoldAccent(c);
  return out;
}

}  // namespace litdex
