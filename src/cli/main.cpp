// litdex-cli: the command-line companion of Litdex.

#include <string>
#include <vector>

#include "cli/commands.h"

int main(int argc, char** argv) {
  return litdex::cli::RunCli(std::vector<std::string>(argv + 1, argv + argc));
}
