#pragma once
// The language a reference list is written in: a CSL locale ("en-US", "de-DE", "fr").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace litdex {

// $LITDEX_CSL_LOCALES, else the Debian package's folder; ends in '/'.
std::string LocalesDirectory();

// The locales the folder holds (from its locales-xx-XX.xml files), sorted.
std::vector<std::string> InstalledLocales(const std::string& directory = LocalesDirectory());

// A locale in its usual spelling ("de_at" gives "de-AT"): a language of 2 or 3 letters and
// parts of 2 to 8 letters or digits, joined by '-' or '_'; nullopt for anything else (so that it
// can go into the processor's input as it is).
std::optional<std::string> NormalizedLocale(std::string_view text);

// The locale of a POSIX locale value ("de_DE.UTF-8@euro" gives "de-DE"); empty for "C", "POSIX"
// or a value of another form.
std::string LocaleOfPosixValue(std::string_view value);
// That of LC_ALL, else LC_MESSAGES, else LANG; empty when none tells.
std::string EnvironmentLocale();

// Whether the locale is one of `installed`, or a language that one of them is a region of.
bool IsInstalledLocale(const std::string& locale, const std::vector<std::string>& installed);

// The locale to write in: the one asked for, else the style's own, else the environment's when
// it is installed (or none can be told), else en-US.
std::string ChosenLocale(const std::string& asked, const std::string& styleDefault,
                         const std::string& environment, const std::vector<std::string>& installed);

}  // namespace litdex
