#pragma once
// Command-line words split into options and arguments, as common Unix tools do.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace litdex::cli {

struct Arguments {
  std::vector<std::string> positional;
  std::map<std::string, std::string> options;  // "--template T" gives {"template", "T"}
  std::vector<std::string> flags;              // "--force" gives "force"

  bool Flag(const std::string& name) const;
  std::optional<std::string> Option(const std::string& name) const;
};

// Options may stand before or after the arguments; "--" ends them. `valued` names the options
// that take a value. Returns nullopt, with `problem` told, for an unknown or incomplete option.
std::optional<Arguments> ParseArguments(const std::vector<std::string>& words,
                                        const std::vector<std::string>& valued,
                                        const std::vector<std::string>& known,
                                        std::string& problem);

}  // namespace litdex::cli
