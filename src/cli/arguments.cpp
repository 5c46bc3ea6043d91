/*
 * Sorts the words of a command line in one pass from left to right into arguments, options with a
 * value and flags, and gives up at the first word that fits none, so that a caller sees either a
 * whole result or one problem.
 */
#include "cli/arguments.h"

#include <algorithm>

namespace litdex::cli {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

bool Arguments::Flag(const std::string& name) const { return Contains(flags, name); }

std::optional<std::string> Arguments::Option(const std::string& name) const {
  const auto it = options.find(name);
  if (it == options.end()) return std::nullopt;
  return it->second;
}

std::optional<Arguments> ParseArguments(const std::vector<std::string>& words,
                                        const std::vector<std::string>& valued,
                                        const std::vector<std::string>& known,
                                        std::string& problem) {
  Arguments out;
  bool optionsEnded = false;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (optionsEnded || w.size() < 2 || w[0] != '-') {
      out.positional.push_back(w);  // "-" alone is an argument, as in other tools
      continue;
    }
    if (w == "--") {
      optionsEnded = true;
      continue;
    }
    if (w[1] != '-') {  // no one-letter options: a name beginning with '-' follows "--"
      problem = "unknown option " + w;
      return std::nullopt;
    }
    std::string name = w.substr(2);
    std::optional<std::string> value;
    // Split at the first '=', so a value may hold more of them: "--template=a=b" gives template
    // the value "a=b", and "--template=" gives it an empty one.
    if (const size_t eq = name.find('='); eq != std::string::npos) {
      value = name.substr(eq + 1);
      name.resize(eq);
    }
    if (Contains(valued, name)) {
      if (!value) {
        if (i + 1 == words.size()) {
          problem = "option --" + name + " needs a value";
          return std::nullopt;
        }
        // The next word is taken whatever it looks like, even "--" or one starting with '-'. An
        // option given twice keeps its last value.
        value = words[++i];
      }
      out.options[name] = *value;
    } else if (Contains(known, name)) {
      if (value) {
        problem = "option --" + name + " takes no value";
        return std::nullopt;
      }
      out.flags.push_back(name);
    } else {
      problem = "unknown option " + w;
      return std::nullopt;
    }
  }
  return out;
}

}  // namespace litdex::cli
