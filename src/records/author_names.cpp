#include "records/author_names.h"

#include <algorithm>
#include <iterator>

#include "data/paths.h"
#include "import/citation.h"
#include "import/interchange.h"

namespace litdex {
namespace {

using Words = std::vector<std::string_view>;

Words SplitWords(std::string_view text) {
  Words words;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != ' ' && text[i] != '\t') continue;
    if (i > start) words.push_back(text.substr(start, i - start));
    start = i + 1;
  }
  return words;
}

// The text from the first to the last of words[from, to): the stored blanks between them stay.
std::string Span(const Words& words, size_t from, size_t to) {
  if (from >= to) return "";
  const char* begin = words[from].data();
  const char* end = words[to - 1].data() + words[to - 1].size();
  return std::string(begin, static_cast<size_t>(end - begin));
}

bool IsUpper(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (c >= 'A' && c <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7) || b == 0x8A ||
         b == 0x8C || b == 0x8E || b == 0x9F;
}

bool IsParticle(std::string_view word) {
  static const std::string_view kParticles[] = {
      "van", "von", "de",  "der", "den", "del", "della", "delle", "dei", "degli", "di",
      "da",  "das", "dos", "do",  "du",  "des", "la",    "le",    "lo",  "ter",   "ten",
      "te",  "zu",  "zum", "zur", "vom", "af",  "av",    "al",    "el",  "bin",   "ibn"};
  return std::find(std::begin(kParticles), std::end(kParticles), word) != std::end(kParticles);
}

bool IsSuffix(std::string_view word) {
  static const std::string_view kSuffixes[] = {"jr", "jr.", "sr", "sr.", "2nd", "3rd", "4th"};
  if (word == "II" || word == "III" || word == "IV") return true;
  const std::string lower = LowerAZ(word);
  return std::find(std::begin(kSuffixes), std::end(kSuffixes), lower) != std::end(kSuffixes);
}

// MEDLINE's initials: "J", "KL", "JAM".
bool IsInitials(std::string_view word) {
  return !word.empty() && word.size() <= 4 && std::all_of(word.begin(), word.end(), IsUpper);
}

// An initial as people write it: "J", "J.", "J.A.", "J.-P." ("KW" only in a MEDLINE or DSI list:
// alone it may as well be an acronym).
bool IsWrittenInitial(std::string_view word) {
  if (word.size() == 1) return IsUpper(word[0]);
  if (word.size() > 6 || word.find('.') == std::string_view::npos || !IsUpper(word[0]))
    return false;
  for (size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    if (c == '.' || c == '-') continue;
    // One capital, then a dot or a dash: "Ch." is no initial but an abbreviation.
    if (!IsUpper(c) || (i + 1 < word.size() && word[i + 1] != '.' && word[i + 1] != '-'))
      return false;
  }
  return true;
}

bool IsCapitalised(std::string_view word) {
  if (IsUpper(word[0])) return true;
  // "d'Alembert", "l'Hospital"
  return word.size() > 2 && word[1] == '\'' && IsUpper(word[2]);
}

// A word that names no person but a body: "Cancer Research UK" is no Dr Research.
bool IsCorporateWord(std::string_view word) {
  static const std::string_view kWords[] = {
      "academy",    "agency",        "alliance",      "association",   "board",         "centre",
      "center",     "collaboration", "collaborators", "college",       "commission",    "committee",
      "consortium", "council",       "department",    "federation",    "foundation",    "group",
      "health",     "hospital",      "institute",     "international", "investigators", "ministry",
      "national",   "network",       "office",        "organisation",  "organization",  "panel",
      "programme",  "program",       "project",       "research",      "society",       "study",
      "team",       "trial",         "university",    "working"};
  const std::string lower = LowerAZ(word);
  return std::find(std::begin(kWords), std::end(kWords), lower) != std::end(kWords);
}

// Words that can be a person's surname: capitalised or particles (a single word may be typed
// small), no digits, at most three names ("Garcia Lopez"); "Department of Health" is none.
bool IsSurname(const Words& words) {
  if (words.empty() || IsParticle(words.back())) return false;
  int names = 0;
  for (std::string_view word : words) {
    if (word.find_first_of("0123456789&()") != std::string_view::npos) return false;
    if (IsParticle(word)) continue;
    if (!(IsCapitalised(word) || words.size() == 1) || IsCorporateWord(word) || ++names > 3)
      return false;
  }
  return true;
}

// "de la Cruz" into its particle "de la" and family "Cruz".
void SetSurname(const Words& words, size_t from, size_t to, PersonName& name) {
  size_t family = from;
  while (family + 1 < to && IsParticle(words[family])) ++family;
  name.particle = Span(words, from, family);
  name.family = Span(words, family, to);
}

PersonName Literal(std::string_view text) {
  PersonName name;
  name.literal = std::string(Trimmed(text));
  return name;
}

bool IsEtAl(std::string_view text) {
  std::string lower = LowerAZ(Trimmed(text));
  lower.erase(std::remove(lower.begin(), lower.end(), '.'), lower.end());
  for (const char* mark : {"et al", "et alii", "et alia", "and others"}) {
    if (lower == mark) return true;
  }
  return false;
}

// A trailing "et al." inside one name or list ("Smith J, Jones K, et al") taken off.
bool TakeTrailingEtAl(std::string_view& text) {
  const Words words = SplitWords(text);
  if (words.size() < 3 || !IsEtAl(Span(words, words.size() - 2, words.size()))) return false;
  const char* mark = words[words.size() - 2].data();
  std::string_view rest = Trimmed(text.substr(0, static_cast<size_t>(mark - text.data())));
  while (!rest.empty() && rest.back() == ',') rest = Trimmed(rest.substr(0, rest.size() - 1));
  text = rest;
  return true;
}

// Where the surname ends in "Smith JA" or "Smith JA Jr", with the suffix; 0 when the name is not
// of that form.
size_t InitialsAt(const Words& words) {
  if (words.size() < 2) return 0;
  size_t at = words.size() - 1;
  const auto initials = [](std::string_view w) { return IsInitials(w) || IsWrittenInitial(w); };
  if (IsSuffix(words[at]) && at >= 2 && initials(words[at - 1])) --at;
  if (!initials(words[at])) return 0;
  return IsSurname(Words(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(at))) ? at : 0;
}

// A name without a comma: "Smith JA" (MEDLINE), "KW Klein" or "Donald E. Knuth" (given names
// first; in a DSI list any given names), else kept whole.
PersonName NameWithoutComma(std::string_view text, bool givenFirst) {
  const Words words = SplitWords(text);
  PersonName name;
  if (const size_t at = InitialsAt(words); at > 0) {
    SetSurname(words, 0, at, name);
    name.given = std::string(words[at]);
    if (at + 1 < words.size()) name.suffix = std::string(words[at + 1]);
    return name;
  }
  size_t end = words.size();
  if (end >= 3 && IsSuffix(words[end - 1])) --end;
  if (end < 2) return Literal(text);
  size_t surname = end - 1;  // the particles before the last word belong to the surname
  while (surname > 1 && IsParticle(words[surname - 1])) --surname;
  const Words given(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(surname));
  const bool initial = std::any_of(given.begin(), given.end(), IsWrittenInitial);
  if (!std::all_of(given.begin(), given.end(), IsCapitalised) || !(initial || givenFirst) ||
      !IsSurname(Words(words.begin() + static_cast<std::ptrdiff_t>(surname),
                       words.begin() + static_cast<std::ptrdiff_t>(end))))
    return Literal(text);
  SetSurname(words, surname, end, name);
  name.given = Span(words, 0, surname);
  if (end < words.size()) name.suffix = std::string(words.back());
  return name;
}

void Add(std::string_view text, bool givenFirst, AuthorList& list) {
  if (IsEtAl(text)) {
    list.others = true;
  } else if (!Trimmed(text).empty()) {
    list.names.push_back(NameWithoutComma(Trimmed(text), givenFirst));
  }
}

// One name or list between semicolons.
void AddSegment(std::string_view segment, AuthorList& list) {
  if (IsEtAl(segment)) {
    list.others = true;
    return;
  }
  if (TakeTrailingEtAl(segment)) list.others = true;
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t comma = segment.find(',', start);
    const std::string_view part = Trimmed(segment.substr(start, comma - start));
    if (!part.empty()) parts.push_back(part);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (parts.empty()) return;
  if (parts.size() == 1) {
    Add(parts[0], false, list);
  } else if (InitialsAt(SplitWords(parts[0])) > 0) {
    for (std::string_view part : parts) Add(part, false, list);  // "Smith J, Jones KL"
  } else if (!IsSurname(SplitWords(parts[0]))) {
    list.names.push_back(Literal(segment));
  } else {
    // "Surname, Given" as typed, with a suffix after the given names (RIS) or before them
    // (BibTeX); further parts are the DSI form's next authors ("Andersson, F, KW Klein").
    PersonName name;
    const Words surname = SplitWords(parts[0]);
    SetSurname(surname, 0, surname.size(), name);
    size_t next = 2;
    if (parts.size() >= 3 && IsSuffix(parts[2])) {
      name.given = std::string(parts[1]);
      name.suffix = std::string(parts[2]);
      next = 3;
    } else if (IsSuffix(parts[1])) {
      name.suffix = std::string(parts[1]);
      if (parts.size() >= 3) name.given = std::string(parts[2]);
      next = parts.size() >= 3 ? 3 : 2;
    } else {
      const Words given = SplitWords(parts[1]);
      const bool suffixed = given.size() >= 2 && IsSuffix(given.back());
      name.given = Span(given, 0, given.size() - (suffixed ? 1 : 0));
      if (suffixed) name.suffix = std::string(given.back());
    }
    list.names.push_back(std::move(name));
    for (size_t i = next; i < parts.size(); ++i) Add(parts[i], true, list);
  }
}

}  // namespace

std::string PersonName::Surname() const {
  return particle.empty() ? family : particle + " " + family;
}

AuthorList ParseAuthors(std::string_view authors) {
  AuthorList list;
  for (const std::string& segment : SplitAuthors(authors)) AddSegment(segment, list);
  return list;
}

}  // namespace litdex
