#pragma once
// Scenario scripts: one command a line, words and double-quoted texts.

#include <optional>
#include <string>
#include <vector>

#include "ui/quoted.h"

namespace litdex::scenario {

struct Token {
  std::string text;      // unescaped, UTF-8
  bool quoted = false;
  bool partial = false;  // written ~"..." : the text is a part to look for
};

struct ScriptLine {
  int number = 0;  // the line's number in the file, from 1
  std::string verb;
  std::vector<Token> args;

  bool IsWord(size_t i, const char* word) const;
  // The argument as a number, or nullopt when it is no unquoted integer.
  std::optional<long> Number(size_t i) const;
};

// Reads a script; nullopt with `error` ("line N: ...") for a malformed line.
std::optional<std::vector<ScriptLine>> ParseScript(const std::string& utf8, std::string& error);

using ui::Quoted;

}  // namespace litdex::scenario
