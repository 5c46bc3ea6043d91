/*
 * Turns script text into command lines: ParseScript cuts it into lines and drops blank and # ones,
 * Tokenize splits the rest, and the first token becomes the verb with the others as its arguments.
 * The first malformed line stops the parse. Whether a verb exists or its arguments fit is not
 * decided here.
 */
#include "scenario/script.h"

#include <cstdlib>

namespace litdex::scenario {
namespace {

// Splits one line into tokens; false with `error` for an unterminated text or bad escape.
bool Tokenize(const std::string& line, std::vector<Token>& tokens, std::string& error) {
  // A quote opens a text only at the start of a token, and ~ marks a partial one only right before
  // that quote; elsewhere both are ordinary characters, so ab"c is one word.
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    Token token;
    if (line[i] == '~' && i + 1 < line.size() && line[i + 1] == '"') {
      token.partial = true;
      ++i;
    }
    if (line[i] == '"') {
      token.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c != '\\') {
          token.text += c;
          continue;
        }
        // A backslash at the very end of the line yields '\0' and so is refused as an unknown
        // escape.
        const char e = i < line.size() ? line[i++] : '\0';
        switch (e) {
          case '"':
            token.text += '"';
            break;
          case '\\':
            token.text += '\\';
            break;
          case 'n':
            token.text += '\n';
            break;
          case 'r':
            token.text += '\r';
            break;
          case 't':
            token.text += '\t';
            break;
          default:
            error = std::string("unknown escape \\") + e;
            return false;
        }
      }
      if (!closed) {
        error = "unterminated text";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') token.text += line[i++];
    }
    tokens.push_back(std::move(token));
  }
  return true;
}

}  // namespace

bool ScriptLine::IsWord(size_t i, const char* word) const {
  return i < args.size() && !args[i].quoted && args[i].text == word;
}

// The whole word must be used up: 12 and -3 are numbers, while 12a is not, as strtol stops at the
// a. A value out of range comes back as the nearest limit of long.
std::optional<long> ScriptLine::Number(size_t i) const {
  if (i >= args.size() || args[i].quoted || args[i].text.empty()) return std::nullopt;
  char* end = nullptr;
  const long value = std::strtol(args[i].text.c_str(), &end, 10);
  if (*end != '\0') return std::nullopt;
  return value;
}

std::optional<std::vector<ScriptLine>> ParseScript(const std::string& utf8, std::string& error) {
  std::vector<ScriptLine> lines;
  size_t start = 0;
  int number = 0;
  // The <= lets the last line end without a newline and still stops the loop: for "a\nb", of size
  // 3, start goes 0, 2, 4. Skipped lines are counted too, so error numbers match the file.
  while (start <= utf8.size()) {
    size_t end = utf8.find('\n', start);
    if (end == std::string::npos) end = utf8.size();
    std::string line = utf8.substr(start, end - start);
    start = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    std::vector<Token> tokens;
    std::string problem;
    if (!Tokenize(line, tokens, problem)) {
      error = "line " + std::to_string(number) + ": " + problem;
      return std::nullopt;
    }
    if (tokens.front().quoted) {
      error = "line " + std::to_string(number) + ": a line starts with a command word";
      return std::nullopt;
    }
    ScriptLine parsed;
    parsed.number = number;
    parsed.verb = tokens.front().text;
    parsed.args.assign(tokens.begin() + 1, tokens.end());
    lines.push_back(std::move(parsed));
  }
  return lines;
}

}  // namespace litdex::scenario
