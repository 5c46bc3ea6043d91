/*
 * Sorts the words of a command line into ProgramArguments in one pass, and turns the file names of
 * such a result back into words. Each dashed word is tried as one of the program's own options,
 * then against the window system's table, and otherwise lands in `unknown`. Usage errors are
 * recorded and do not end the scan, so a caller has to ask Valid() afterwards. AnchoredArguments
 * writes its words in a form that ParseProgramArguments can read again.
 */
#include "data/command_line.h"

#include "data/paths.h"

namespace litdex {
namespace {

// An option that takes a file name. `target` points to the member that receives it, so one piece
// of parsing code serves every entry.
struct FileOption {
  const char* name;
  const char* extension;
  std::string ProgramArguments::*target;
};

// The parser picks up a new entry by itself, but AnchoredArguments, NamesNoFile and ProgramUsage
// name these options or their members separately and have to be extended by hand.
constexpr FileOption kFileOptions[] = {
    {"--open", ".lxf", &ProgramArguments::open},
    {"--keywords", ".kwl", &ProgramArguments::keywords},
};

// Keeps the first error only; later ones are dropped while the scan goes on.
void Fail(ProgramArguments& parsed, const std::string& error) {
  if (parsed.error.empty()) parsed.error = error;
}

// The options the window system (Qt) takes out of the command line itself.
struct ToolkitOption {
  std::string_view name;
  bool valued;
};
// Names stand without dashes. `valued` decides whether the following word is taken along as the
// option's value, so a wrong flag would misread the word after it.
constexpr ToolkitOption kToolkitOptions[] = {
    {"platform", true},     {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},       {"qmljsdebugger", true},      {"qwindowgeometry", true},
    {"qwindowicon", true},  {"qwindowtitle", true},       {"session", true},
    {"display", true},      {"geometry", true},           {"style", true},
    {"stylesheet", true},   {"reverse", false},           {"nograb", false},
    {"dograb", false},      {"widgetcount", false},       {"sync", false},
};

// The window system's option a word is ("-platform", "--style=fusion"), or none.
const ToolkitOption* ToolkitOptionOf(std::string_view word, bool& valueAttached) {
  // The word must start with a dash and be longer than that, which the parser has checked before
  // calling. "-style" and "--style" both become "style".
  word.remove_prefix(word.starts_with("--") ? 2 : 1);
  const size_t equals = word.find('=');
  valueAttached = equals != std::string_view::npos;
  // Without an equals sign `equals` is npos, and substr then gives the whole word.
  const std::string_view name = word.substr(0, equals);
  for (const ToolkitOption& option : kToolkitOptions) {
    // An option without a value does not match when one is attached: "-sync" is found, "-sync=1"
    // is not and ends up in `unknown`.
    if (option.name == name && (option.valued || !valueAttached)) return &option;
  }
  return nullptr;
}

}  // namespace

ProgramArguments ParseProgramArguments(const std::vector<std::string>& arguments) {
  ProgramArguments parsed;
  bool options = true;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    // An empty word and a lone "-" count as plain, and after "--" so does everything else, even
    // "--help".
    if (!options || word.size() < 2 || word[0] != '-') {
      parsed.plain.push_back(word);
      continue;
    }
    if (word == "--") {
      options = false;
    } else if (word == "--help" || word == "-h") {
      parsed.help = true;
    } else if (word == "--version") {
      parsed.version = true;
    } else if (word == "--desktop") {
      parsed.desktop = true;
    } else {
      const FileOption* option = nullptr;
      std::string value;
      bool hasValue = false;
      for (const FileOption& o : kFileOptions) {
        const std::string name = o.name;
        if (word == name) {
          option = &o;
          // The next word is the value even if it starts with a dash, and advancing `i` keeps it
          // from being read again as a word of its own.
          hasValue = i + 1 < arguments.size();
          if (hasValue) value = arguments[++i];
        } else if (word.starts_with(name + "=")) {
          option = &o;
          // "--open=" has a value, though an empty one, and so is an error further down, while a
          // bare "--open" at the end is accepted.
          hasValue = true;
          value = word.substr(name.size() + 1);
        }
      }
      bool valueAttached = false;
      if (const ToolkitOption* toolkit = option ? nullptr : ToolkitOptionOf(word, valueAttached)) {
        parsed.toolkit.push_back(word);
        // "-style fusion" hands on both words; "--style=fusion" already carries its value, and a
        // valued option at the very end goes on alone.
        if (toolkit->valued && !valueAttached && i + 1 < arguments.size())
          parsed.toolkit.push_back(arguments[++i]);
      } else if (!option) {
        parsed.unknown.push_back(word);
      } else if (!hasValue) {
        // The last word: a desktop's "--open %f" started without a file (from its menu).
      } else if (value.empty()) {
        Fail(parsed, std::string(option->name) + " needs a file name");
      } else if (!EqualsIgnoringCase(SplitPath(value).extension, option->extension) ||
                 SplitPath(value).baseName.empty()) {
        Fail(parsed, std::string(option->name) + " needs a file name ending in " +
                         option->extension + ": " + value);
      } else {
        // When an option is repeated, the last acceptable value replaces the earlier one.
        parsed.*(option->target) = value;
      }
    }
  }
  return parsed;
}

std::vector<std::string> AnchoredArguments(const ProgramArguments& parsed,
                                           const std::string& directory) {
  // The directory is simply put in front: "/home/u/" and "a.lxf" give "/home/u/a.lxf". An empty
  // name stays empty, as it would otherwise turn into the directory itself.
  const auto anchored = [&](const std::string& name) {
    return name.empty() || name.front() == '/' ? name : directory + name;
  };
  std::vector<std::string> out;
  if (!parsed.open.empty()) out.insert(out.end(), {"--open", anchored(parsed.open)});
  if (!parsed.keywords.empty()) out.insert(out.end(), {"--keywords", anchored(parsed.keywords)});
  // Everything after this word is read back as plain, whatever it starts with.
  if (!parsed.plain.empty()) out.push_back("--");
  for (const std::string& word : parsed.plain) out.push_back(anchored(word));
  return out;
}

std::string ProgramUsage() {
  return "usage: litdex [--desktop] [--open FILE.lxf] [--keywords FILE.kwl] [FILE.lxf]\n"
         "\n"
         "Litdex, the scientific literature manager. Without arguments it starts with the\n"
         "datafile and keyword list it had when it was last quit (kept in LITDEX36.INI of the\n"
         "working directory); where there is no LITDEX36.INI yet, with a copy of the sample\n"
         "datafile in the data directory, $XDG_DATA_HOME/litdex (else ~/.local/share/litdex).\n"
         "The working directory is the current directory, or with --desktop the data directory.\n"
         "\n"
         "  FILE.lxf            a first argument whose extension is .lxf in any letter case\n"
         "                      names the datafile to start with; any other is ignored\n"
         "  --open FILE         the datafile to start with, whatever the letter case of its\n"
         "                      .lxf (the desktop's way to open a datafile)\n"
         "  --keywords FILE     the keyword list to start with (a .kwl file)\n"
         "  --desktop           work in the data directory, made when missing (the desktop\n"
         "                      entry's way to start, which keeps the home directory clean)\n"
         "  -h, --help          print this text and exit\n"
         "  --version           print the version and exit\n"
         "\n"
         "Holding Shift while it starts ignores the settings file for this run. The session\n"
         "log litdex36.log and win.ini live in $LITDEX_WINDIR, else $XDG_CONFIG_HOME/litdex,\n"
         "else ~/.config/litdex. Exit status 0, or 1 when the --open datafile does not exist,\n"
         "2 for a usage error. See litdex(1).\n";
}

}  // namespace litdex
