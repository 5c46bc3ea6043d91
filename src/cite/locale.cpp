/*
 * Settles the language of a reference list: locale names from file names, styles and POSIX
 * variables are brought to one spelling, then one is chosen by rank. NormalizedLocale is the
 * shared step, and its results can be compared as plain strings. No state is kept, so the
 * environment and the folder are read again at each call.
 */
#include "cite/locale.h"

#include <algorithm>

#include "data/io.h"
#include "data/paths.h"
#include "data/program_files.h"

namespace litdex {
namespace {

constexpr char kDebianLocales[] = "/usr/share/citation-style-language/locales/";

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string LocalesDirectory() {
  const std::string own = Environment("LITDEX_CSL_LOCALES");
  return own.empty() ? kDebianLocales : WithSeparator(own);
}

std::vector<std::string> InstalledLocales(const std::string& directory) {
  std::vector<io::DirEntry> entries;
  std::vector<std::string> locales;
  // A folder that cannot be listed counts as one without locales; the error is taken here so that
  // it does not stay pending.
  if (!io::ListDirectory(directory, entries)) {
    io::TakeError();
    return locales;
  }
  for (const io::DirEntry& e : entries) {
    const SplitName split = SplitPath(e.name);
    if (e.isDirectory || split.extension != ".xml" || split.baseName.rfind("locales-", 0) != 0)
      continue;
    // 8 is the length of "locales-": "locales-de-DE" leaves "de-DE".
    if (const auto locale = NormalizedLocale(split.baseName.substr(8))) locales.push_back(*locale);
  }
  return locales;
}

std::optional<std::string> NormalizedLocale(std::string_view text) {
  std::string out;
  size_t part = 0;
  size_t i = 0;
  // "<=" gives a trailing separator its own pass: "de-" ends in an empty piece and is refused, as
  // is an empty text.
  while (i <= text.size()) {
    const size_t end = std::min(text.find_first_of("-_", i), text.size());
    const std::string_view piece = text.substr(i, end - i);
    const bool language = part == 0;
    if (piece.size() < 2 || piece.size() > (language ? 3u : 8u)) return std::nullopt;
    for (const char c : piece) {
      if (!IsLetter(c) && (language || !IsDigit(c))) return std::nullopt;
    }
    if (!out.empty()) out += '-';
    // The language in small letters, a region of two letters in capitals.
    const bool region = part > 0 && piece.size() == 2 && IsLetter(piece[0]) && IsLetter(piece[1]);
    out += region ? UpperAZ(piece) : language ? LowerAZ(piece) : std::string(piece);
    ++part;
    i = end + 1;
  }
  return out;
}

std::string LocaleOfPosixValue(std::string_view value) {
  value = value.substr(0, value.find_first_of(".@"));
  if (value == "C" || value == "POSIX") return {};
  return NormalizedLocale(value).value_or("");
}

std::string EnvironmentLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string value = Environment(name);
    // The first variable that is set decides, even when it yields no locale: LC_ALL=C hides
    // LANG=de_DE.
    if (!value.empty()) return LocaleOfPosixValue(value);
  }
  return {};
}

bool IsInstalledLocale(const std::string& locale, const std::vector<std::string>& installed) {
  for (const std::string& l : installed) {
    // The added "-" makes "de" match "de-DE" but not a longer language code.
    if (l == locale || l.rfind(locale + "-", 0) == 0) return true;
  }
  return false;
}

std::string ChosenLocale(const std::string& asked, const std::string& styleDefault,
                         const std::string& environment,
                         const std::vector<std::string>& installed) {
  // Returned unchecked, so the caller normalises it first.
  if (!asked.empty()) return asked;
  if (const auto own = NormalizedLocale(styleDefault)) return *own;
  if (!environment.empty() && (installed.empty() || IsInstalledLocale(environment, installed)))
    return environment;
  return "en-US";
}

}  // namespace litdex
