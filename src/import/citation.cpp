/*
 * Joins a journal's name, volume, issue and pages into one text, takes such a text apart again,
 * and cuts an authors text into names. Splitting a journal is a guess that is then tested by
 * composing the pieces again, so a separator changed in one direction has to change in the other
 * too.
 */
#include "import/citation.h"

#include "import/interchange.h"

namespace litdex {
namespace {

// A volume, issue or pages text as ComposeJournal would have put it there.
bool Plausible(std::string_view piece) {
  if (piece.empty() || piece.size() > 20) return false;
  bool digit = false;
  for (char c : piece) {
    // Blanks and joining signs are refused, so no piece can hide a separator: "A, 1(2)(3)" gives
    // the issue "2)(3", which fails here.
    if (c == ' ' || c == ',' || c == '(' || c == ')' || c == ':' || c == '\r' || c == '\n')
      return false;
    digit = digit || (c >= '0' && c <= '9');
  }
  return digit;
}

}  // namespace

std::string ComposeJournal(const JournalParts& parts) {
  std::string out = parts.name;
  const bool numbered = !parts.volume.empty() || !parts.issue.empty();
  if (numbered) {
    if (!out.empty()) out += ", ";
    out += parts.volume;
    if (!parts.issue.empty()) out += "(" + parts.issue + ")";
  }
  if (!parts.pages.empty()) {
    if (!out.empty()) out += numbered ? ": " : ", ";
    out += parts.pages;
  }
  return out;
}

JournalParts SplitJournal(std::string_view journal) {
  JournalParts parts;
  std::string_view rest = journal;
  // Pages after ": " follow a volume or issue; pages after ", " stand alone.
  if (const size_t colon = rest.rfind(": "); colon != std::string_view::npos) {
    parts.pages = rest.substr(colon + 2);
    rest = rest.substr(0, colon);
  }
  // The last comma counts, so a name may hold commas itself: "Lancet, 1993, 341: 12" gives the
  // name "Lancet, 1993" and volume 341.
  const size_t comma = rest.rfind(", ");
  std::string_view numbers = comma == std::string_view::npos ? rest : rest.substr(comma + 2);
  parts.name = comma == std::string_view::npos ? "" : std::string(rest.substr(0, comma));
  if (!numbers.empty() && numbers.back() == ')') {
    if (const size_t open = numbers.find('('); open != std::string_view::npos) {
      parts.issue = numbers.substr(open + 1, numbers.size() - open - 2);
      numbers = numbers.substr(0, open);
    }
  }
  parts.volume = numbers;
  // "Nature, 5-9" comes here with "5-9" as its volume.
  if (parts.pages.empty() && parts.issue.empty() && parts.volume.find('-') != std::string::npos) {
    std::swap(parts.pages, parts.volume);
  }
  const auto fits = [](const std::string& piece) { return piece.empty() || Plausible(piece); };
  // The round trip catches what the pieces alone let through: "A, 12()" leaves volume 12 and no
  // issue, but composes to "A, 12", so it stays all name.
  const bool split = (!parts.volume.empty() || !parts.issue.empty() || !parts.pages.empty()) &&
                     fits(parts.volume) && fits(parts.issue) && fits(parts.pages) &&
                     ComposeJournal(parts) == journal;
  if (split) return parts;
  return JournalParts{std::string(journal), "", "", ""};
}

std::vector<std::string> SplitAuthors(std::string_view authors) {
  std::vector<std::string> names;
  size_t start = 0;
  // The position past the end acts as a last separator, so the final name is stored too.
  for (size_t i = 0; i <= authors.size(); ++i) {
    if (i < authors.size() && authors[i] != ';' && authors[i] != '\r' && authors[i] != '\n')
      continue;
    const std::string_view name = Trimmed(authors.substr(start, i - start));
    if (!name.empty()) names.emplace_back(name);
    start = i + 1;
  }
  return names;
}

}  // namespace litdex
