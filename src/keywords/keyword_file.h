#pragma once
// Keyword files: directory + name + ".kwl", one keyword per line ended by CR LF, in list order.
// The directory and base name live in the settings.

#include <functional>
#include <optional>
#include <string>

#include "data/settings.h"
#include "keywords/keyword_list.h"

namespace litdex {

inline constexpr const char* kKeywordFileExtension = ".kwl";

// The standard input dialog: caption, prompt, preset text and length limit; nullopt when
// cancelled.
using KeywordNamePrompt = std::function<std::optional<std::string>(
    const std::string& caption, const std::string& prompt, const std::string& initial, int limit)>;

// Reads the keyword file named in the settings; an empty list when there is no name. A file that
// cannot be opened or read clears the name and directory in the settings, without a message.
KeywordList LoadKeywordList(Settings& settings);

// Writes the list to its keyword file, first asking for a name (stored in the settings with the
// working directory) when the list has none. An empty list writes nothing. Failures are
// reported to the user. True when the file was written.
bool SaveKeywordList(Settings& settings, const std::string& workingDirectory,
                     const KeywordList& list, const KeywordNamePrompt& prompt);

}  // namespace litdex
