// BibTeX: @type{key, field = value, ...} entries among free text, values in braces or quotes,
// numbers or @string macros joined by #, with LaTeX's accent commands decoded.

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "data/text_codec.h"
#include "import/citation.h"
#include "import/interchange.h"

namespace litdex {
namespace {

// A value that macros make grows no further than this: the longest field (the abstract's 1499
// characters) with room for the LaTeX that spells its characters. Macros that each join the one
// before to itself would otherwise double a value with every line of a file of a few hundred
// bytes until memory ran out.
constexpr size_t kExpandedMost = 4096;
// What macros bring into the values of one file, all together: four times the file's own size
// and this much more, so that many values each at kExpandedMost cannot take the memory and time
// of a file a thousand times as long either.
constexpr size_t kExpansionRoom = 1 << 20;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
// What BibTeX allows in a type, field or macro name.
bool IsNameChar(char c) {
  return IsLetter(c) || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == ':' || c == '.' ||
         c == '+' || c == '/' || c == '\'' || c == '!' || c == '?' || c == '*' || c == '&';
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// The combining mark of a LaTeX accent command.
char32_t AccentMark(std::string_view command) {
  static const std::map<std::string_view, char32_t> kMarks = {
      {"`", 0x0300}, {"'", 0x0301}, {"^", 0x0302},  {"~", 0x0303}, {"=", 0x0304},
      {"u", 0x0306}, {".", 0x0307}, {"\"", 0x0308}, {"r", 0x030A}, {"H", 0x030B},
      {"v", 0x030C}, {"d", 0x0323}, {"c", 0x0327},  {"k", 0x0328}, {"b", 0x0331}};
  const auto it = kMarks.find(command);
  return it == kMarks.end() ? 0 : it->second;
}

// Commands that stand for a character (or for nothing worth keeping).
const char* CommandText(std::string_view command) {
  static const std::map<std::string_view, const char*> kTexts = {{"ss", "\u00DF"},
                                                                 {"o", "\u00F8"},
                                                                 {"O", "\u00D8"},
                                                                 {"l", "\u0142"},
                                                                 {"L", "\u0141"},
                                                                 {"ae", "\u00E6"},
                                                                 {"AE", "\u00C6"},
                                                                 {"oe", "\u0153"},
                                                                 {"OE", "\u0152"},
                                                                 {"aa", "\u00E5"},
                                                                 {"AA", "\u00C5"},
                                                                 {"i", "\u0131"},
                                                                 {"j", "\u0237"},
                                                                 {"dh", "\u00F0"},
                                                                 {"DH", "\u00D0"},
                                                                 {"th", "\u00FE"},
                                                                 {"TH", "\u00DE"},
                                                                 {"S", "\u00A7"},
                                                                 {"P", "\u00B6"},
                                                                 {"pounds", "\u00A3"},
                                                                 {"copyright", "\u00A9"},
                                                                 {"textregistered", "\u00AE"},
                                                                 {"texttrademark", "\u2122"},
                                                                 {"textendash", "\u2013"},
                                                                 {"textemdash", "\u2014"},
                                                                 {"ldots", "\u2026"},
                                                                 {"dots", "\u2026"},
                                                                 {"textdegree", "\u00B0"},
                                                                 {"circ", "\u00B0"},
                                                                 {"textasciitilde", "~"},
                                                                 {"textasciicircum", "^"},
                                                                 {"textbackslash", "\\"},
                                                                 {"textbraceleft", "{"},
                                                                 {"textbraceright", "}"},
                                                                 {"textbar", "|"},
                                                                 {"textless", "<"},
                                                                 {"textgreater", ">"},
                                                                 {"textbullet", "\u2022"},
                                                                 {"textmu", "\u00B5"},
                                                                 {"times", "\u00D7"},
                                                                 {"pm", "\u00B1"},
                                                                 {"textpm", "\u00B1"},
                                                                 {"leq", "\u2264"},
                                                                 {"le", "\u2264"},
                                                                 {"geq", "\u2265"},
                                                                 {"ge", "\u2265"},
                                                                 {"alpha", "\u03B1"},
                                                                 {"beta", "\u03B2"},
                                                                 {"gamma", "\u03B3"},
                                                                 {"delta", "\u03B4"},
                                                                 {"epsilon", "\u03B5"},
                                                                 {"kappa", "\u03BA"},
                                                                 {"lambda", "\u03BB"},
                                                                 {"mu", "\u03BC"},
                                                                 {"pi", "\u03C0"},
                                                                 {"sigma", "\u03C3"},
                                                                 {"tau", "\u03C4"},
                                                                 {"omega", "\u03C9"},
                                                                 {"Delta", "\u0394"},
                                                                 {"Omega", "\u03A9"},
                                                                 {"quad", " "},
                                                                 {"qquad", " "},
                                                                 {"par", "\n\n"}};
  const auto it = kTexts.find(command);
  return it == kTexts.end() ? nullptr : it->second;
}

// LaTeX text as UTF-8: groups and math shifts vanish, accent commands put their mark on the
// letter (é as e and a combining acute, which the store composes again), a run of blanks
// becomes one, a blank line a paragraph break.
class LatexDecoder {
 public:
  explicit LatexDecoder(std::string_view raw) : s_(raw) {}

  std::string Decode() {
    while (p_ < s_.size()) Step();
    return std::string(Trimmed(out_));
  }

 private:
  void Blank(bool paragraph) {
    if (out_.empty()) return;
    if (paragraph) {
      while (!out_.empty() && out_.back() == ' ') out_.pop_back();
      if (!out_.empty() && out_.back() != '\n') out_ += "\n";
    } else if (out_.back() != ' ' && out_.back() != '\n') {
      out_ += ' ';
    }
  }

  void Step() {
    const char c = s_[p_];
    if (IsSpace(c)) {
      int lineEnds = 0;
      while (p_ < s_.size() && IsSpace(s_[p_])) lineEnds += s_[p_++] == '\n';
      Blank(lineEnds >= 2);
    } else if (c == '{' || c == '}') {
      ++p_;
    } else if (c == '\\') {
      Command();
    } else if (c == '$') {
      math_ = !math_;
      ++p_;
    } else if (math_ && (c == '^' || c == '_')) {
      ++p_;
    } else if (c == '~') {
      Blank(false);
      ++p_;
    } else if (c == '-' && s_.substr(p_, 3) == "---") {
      out_ += "\u2014";
      p_ += 3;
    } else if (c == '-' && s_.substr(p_, 2) == "--") {
      out_ += "\u2013";
      p_ += 2;
    } else if (c == '`' && s_.substr(p_, 2) == "``") {
      out_ += "\u201C";
      p_ += 2;
    } else if (c == '\'' && s_.substr(p_, 2) == "''") {
      out_ += "\u201D";
      p_ += 2;
    } else {
      out_ += c;
      ++p_;
    }
  }

  // The name after a backslash: letters, or one other character.
  std::string_view CommandName() {
    const size_t start = ++p_;
    if (p_ < s_.size() && IsLetter(s_[p_])) {
      while (p_ < s_.size() && IsLetter(s_[p_])) ++p_;
      const std::string_view name = s_.substr(start, p_ - start);
      while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '\t')) ++p_;  // TeX drops them
      return name;
    }
    if (p_ < s_.size()) ++p_;
    return s_.substr(start, p_ - start);
  }

  void Command() {
    const std::string_view name = CommandName();
    if (name.empty()) return;
    if (const char32_t mark = AccentMark(name); mark && p_ < s_.size() && s_[p_] != '}') {
      out_ += AccentBase();
      AppendUtf8(out_, mark);
      return;
    }
    if (name.size() == 1 && !IsLetter(name[0])) {
      // \& \% \$ \# \_ \{ \} stand for themselves; \\ and "\ " are blanks; \- and \/ nothing.
      if (name == "\\" || name == " " || name == "," || name == ";") {
        Blank(false);
      } else if (name != "-" && name != "/" && name != "!") {
        out_ += name;
      }
      return;
    }
    if (const char* text = CommandText(name)) {
      if (text[0] == '\n') {
        Blank(true);
      } else {
        out_ += text;
      }
    }
    // Any other command (\emph, \textit, \url) leaves its argument, which the group keeps.
  }

  // The letter an accent goes on: "u", "{u}", "{\i}", "\i". The rest of a group ("{ue}") is
  // read on as plain text.
  std::string AccentBase() {
    if (s_[p_] == '{') ++p_;
    std::string base;
    if (p_ < s_.size() && s_[p_] == '\\') {
      const std::string_view inner = CommandName();
      const char* text = CommandText(inner);
      base = inner == "i" ? "i" : inner == "j" ? "j" : text ? text : "";
    } else if (p_ < s_.size() && s_[p_] != '}') {
      do {  // one character, which may be more than one byte
        base += s_[p_++];
      } while (p_ < s_.size() && (static_cast<unsigned char>(s_[p_]) & 0xC0) == 0x80);
    }
    return base;
  }

  std::string_view s_;
  size_t p_ = 0;
  std::string out_;
  bool math_ = false;
};

std::string Decoded(std::string_view raw) { return LatexDecoder(raw).Decode(); }

// Splits at `separator` where it stands at brace depth 0.
std::vector<std::string_view> SplitTopLevel(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      ++i;
    } else if (text[i] == '{') {
      ++depth;
    } else if (text[i] == '}') {
      --depth;
    } else if (depth == 0 && text[i] == separator) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  parts.push_back(text.substr(start));
  return parts;
}

// The words of a name part: split at blanks and ties outside braces.
std::vector<std::string_view> Words(std::string_view part) {
  std::vector<std::string_view> words;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i <= part.size(); ++i) {
    const bool end = i == part.size() || (depth == 0 && (IsSpace(part[i]) || part[i] == '~'));
    if (end) {
      if (i > start) words.push_back(part.substr(start, i - start));
      start = i + 1;
    } else if (part[i] == '{') {
      ++depth;
    } else if (part[i] == '}') {
      --depth;
    }
  }
  return words;
}

// A "von" word begins with a small letter; a word in braces counts as capital unless it is a
// special character ({\'e}) whose letter is small.
bool IsVonWord(std::string_view word) {
  size_t i = 0;
  if (i < word.size() && word[i] == '{') {
    if (i + 1 >= word.size() || word[i + 1] != '\\') return false;
    i += 2;
    while (i < word.size() && !IsLetter(word[i])) ++i;
    if (i + 1 < word.size() && IsLetter(word[i]) && AccentMark(word.substr(i, 1))) {
      ++i;
      while (i < word.size() && !IsLetter(word[i])) ++i;
    }
  }
  while (i < word.size() && !IsLetter(word[i])) {
    if (word[i] == '\\' && i + 1 < word.size()) ++i;  // \"o: the accent sign is no letter
    ++i;
  }
  return i < word.size() && word[i] >= 'a' && word[i] <= 'z';
}

std::string JoinWords(const std::vector<std::string_view>& words, size_t from, size_t to) {
  std::string out;
  for (size_t i = from; i < to; ++i) out += (out.empty() ? "" : " ") + std::string(words[i]);
  return out;
}

// One BibTeX name as "von Last, First": "First von Last", "von Last, First" and
// "von Last, Jr, First" are all understood.
std::string BibtexName(std::string_view raw) {
  const std::vector<std::string_view> parts = SplitTopLevel(Trimmed(raw), ',');
  std::string surname, given, junior;
  if (parts.size() == 1) {
    const std::vector<std::string_view> w = Words(parts[0]);
    if (w.empty()) return "";
    size_t vonStart = w.size() - 1, vonEnd = w.size() - 1;  // [vonStart, vonEnd) before the last
    for (size_t i = 0; i + 1 < w.size(); ++i) {
      if (!IsVonWord(w[i])) continue;
      if (vonStart == w.size() - 1) vonStart = i;
      vonEnd = i + 1;
    }
    if (vonStart == w.size() - 1) vonStart = vonEnd = w.size() - 1;
    surname = JoinWords(w, vonStart, w.size());
    given = JoinWords(w, 0, vonStart);
  } else {
    surname = JoinWords(Words(parts[0]), 0, Words(parts[0]).size());
    given = std::string(Trimmed(parts.back()));
    if (parts.size() > 2) junior = std::string(Trimmed(parts[1]));
  }
  std::string name = Decoded(surname);
  if (!junior.empty()) name += ", " + Decoded(junior);
  if (const std::string first = Decoded(given); !first.empty()) name += ", " + first;
  return name;
}

// Names joined by "and" outside braces, in either order.
std::vector<std::string> Names(std::string_view raw) {
  std::vector<std::string> names;
  std::vector<std::string_view> words = Words(raw);
  size_t start = 0;
  for (size_t i = 0; i <= words.size(); ++i) {
    if (i < words.size() && Lower(words[i]) != "and") continue;
    if (i > start) {
      const char* from = words[start].data();
      const char* to = words[i - 1].data() + words[i - 1].size();
      const std::string_view one(from, static_cast<size_t>(to - from));
      names.push_back(Lower(one) == "others" ? kEtAl : BibtexName(one));
    }
    start = i + 1;
  }
  return names;
}

// Pages with the en and em dashes that "--" and "---" became written "-" again.
std::string PlainDashes(std::string_view pages) {
  std::string out;
  out.reserve(pages.size());
  for (size_t i = 0; i < pages.size();) {
    if (pages.compare(i, 3, "\u2013") == 0 || pages.compare(i, 3, "\u2014") == 0) {
      out += '-';
      i += 3;
    } else {
      out += pages[i++];
    }
  }
  return out;
}

uint8_t TypeCode(const std::string& type) {
  static const std::map<std::string, uint8_t> kTypes = {
      {"article", 1},    {"book", 2},       {"inbook", 2},        {"incollection", 2},
      {"booklet", 2},    {"collection", 2}, {"mvbook", 2},        {"techreport", 3},
      {"report", 3},     {"manual", 3},     {"inproceedings", 4}, {"conference", 4},
      {"proceedings", 4}};
  const auto it = kTypes.find(type);
  return it == kTypes.end() ? 5 : it->second;
}

class BibtexReader {
 public:
  BibtexReader(std::string_view text, EntryReporter& reporter)
      : s_(text), reporter_(reporter), room_(4 * text.size() + kExpansionRoom) {
    const char* const months[] = {"January",   "February", "March",    "April",
                                  "May",       "June",     "July",     "August",
                                  "September", "October",  "November", "December"};
    const char* const names[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                 "jul", "aug", "sep", "oct", "nov", "dec"};
    for (int m = 0; m < 12; ++m) macros_[names[m]] = {months[m], false};
  }

  void Run() {
    while (Seek('@')) {
      const size_t start = p_;
      const int line = Line(start);
      broken_.clear();
      std::optional<CitationTexts> texts = Item(line);
      if (!broken_.empty()) {
        reporter_.Skip(line, broken_ + ", entry skipped");
        p_ = NextItemLine(start + 1);
        continue;
      }
      if (texts && !reporter_.Deliver(*texts, line)) return;
    }
  }

 private:
  // Moves to the next `c`; false at the end.
  bool Seek(char c) {
    while (p_ < s_.size() && s_[p_] != c) ++p_;
    return p_ < s_.size();
  }
  // The line of a position: counted on from the last one asked for.
  int Line(size_t at) {
    for (; counted_ < at && counted_ < s_.size(); ++counted_) line_ += s_[counted_] == '\n';
    return line_;
  }
  // The start of the next line after `from` that begins (after blanks) with "@": where reading
  // goes on after a broken entry.
  size_t NextItemLine(size_t from) {
    for (size_t i = from; i < s_.size(); ++i) {
      if (s_[i] != '\n') continue;
      if (StartsItem(i + 1)) return s_.find('@', i + 1);
    }
    return s_.size();
  }
  // A line from `at` that opens an item: blanks, "@", a name, blanks, "{" or "(".
  bool StartsItem(size_t at) const {
    while (at < s_.size() && (s_[at] == ' ' || s_[at] == '\t')) ++at;
    if (at >= s_.size() || s_[at] != '@') return false;
    size_t i = at + 1;
    while (i < s_.size() && IsNameChar(s_[i])) ++i;
    if (i == at + 1) return false;
    while (i < s_.size() && IsSpace(s_[i])) ++i;
    return i < s_.size() && (s_[i] == '{' || s_[i] == '(');
  }

  void SkipBlanks() {
    for (;;) {
      while (p_ < s_.size() && IsSpace(s_[p_])) ++p_;
      if (p_ < s_.size() && s_[p_] == '%') {  // a comment line between fields
        while (p_ < s_.size() && s_[p_] != '\n') ++p_;
        continue;
      }
      return;
    }
  }
  std::string Name() {
    const size_t start = p_;
    while (p_ < s_.size() && IsNameChar(s_[p_])) ++p_;
    return Lower(s_.substr(start, p_ - start));
  }
  // Notes why the entry is broken (the first reason counts); false, for returning at once.
  bool Fail(const std::string& why) {
    if (broken_.empty()) broken_ = why;
    return false;
  }
  bool Expect(char c, const std::string& what) {
    SkipBlanks();
    if (p_ >= s_.size() || s_[p_] != c) return Fail("expected " + what);
    ++p_;
    return true;
  }

  // One "@..." item: an entry gives its texts; @string, @preamble and @comment give none.
  std::optional<CitationTexts> Item(int line) {
    ++p_;
    SkipBlanks();
    const std::string type = Name();
    if (type.empty()) return std::nullopt;
    SkipBlanks();
    if (p_ >= s_.size() || (s_[p_] != '{' && s_[p_] != '(')) {
      return std::nullopt;  // free text ("mail me at ann@example.org") between entries
    }
    const char close = s_[p_++] == '{' ? '}' : ')';
    if (type == "comment") {
      --p_;
      std::string ignored;
      Group(close == '}' ? '{' : '(', close, ignored);
      return std::nullopt;
    }
    bool cut = false;  // a value of the item got less of a macro than the macro holds
    if (type == "preamble") {
      std::string ignored;
      if (Value(line, ignored, cut)) Expect(close, std::string(1, close));
      return std::nullopt;
    }
    if (type == "string") {
      SkipBlanks();
      const std::string name = Name();
      std::string value;
      if (name.empty()) return Fail("expected a macro name"), std::nullopt;
      if (!Expect('=', "=") || !Value(line, value, cut)) return std::nullopt;
      SkipBlanks();
      if (p_ < s_.size() && s_[p_] == ',') ++p_;
      if (Expect(close, std::string(1, close))) macros_[name] = {std::move(value), cut};
      return std::nullopt;
    }
    // The key: anything up to the comma.
    SkipBlanks();
    while (p_ < s_.size() && s_[p_] != ',' && s_[p_] != close && !IsSpace(s_[p_])) ++p_;
    SkipBlanks();
    std::map<std::string, std::string> fields;
    if (p_ < s_.size() && s_[p_] == ',') {
      ++p_;
      for (;;) {
        SkipBlanks();
        if (p_ < s_.size() && s_[p_] == close) break;
        const std::string field = Name();
        if (field.empty()) return Fail("expected a field name"), std::nullopt;
        std::string value;
        if (!Expect('=', "= after " + field) || !Value(line, value, cut)) return std::nullopt;
        if (!fields.emplace(field, std::move(value)).second)
          reporter_.Warn(line, "repeated field " + field + " ignored");
        SkipBlanks();
        if (p_ < s_.size() && s_[p_] == ',') {
          ++p_;
          continue;
        }
        break;
      }
    }
    if (!Expect(close, "a comma or the end of the entry")) return std::nullopt;
    CitationTexts texts = Texts(type, fields);
    if (cut) texts.cut = "macro expansion";
    return texts;
  }

  // Pieces joined by "#": braced or quoted texts, numbers and macros, as raw LaTeX. `cut` is set
  // when a macro's text did not fit whole.
  bool Value(int line, std::string& value, bool& cut) {
    for (;;) {
      SkipBlanks();
      if (p_ >= s_.size()) return Fail("the file ends inside the entry");
      const char c = s_[p_];
      if (c == '{') {
        if (!Group('{', '}', value)) return false;
      } else if (c == '"') {
        if (!Quoted(value)) return false;
      } else if (c >= '0' && c <= '9') {
        const size_t start = p_;
        while (p_ < s_.size() && s_[p_] >= '0' && s_[p_] <= '9') ++p_;
        value += s_.substr(start, p_ - start);
      } else if (IsNameChar(c)) {
        const std::string name = Name();
        const auto it = macros_.find(name);
        if (it == macros_.end()) {
          reporter_.Warn(line, "unknown macro " + name + " taken as empty");
        } else {
          Expand(it->second, value, cut);
        }
      } else {
        return Fail("expected a value");
      }
      SkipBlanks();
      if (p_ < s_.size() && s_[p_] == '#') {
        ++p_;
        continue;
      }
      return true;
    }
  }

  struct Macro {
    std::string text;
    bool cut;  // its value got less of another macro than that held: whatever uses it is cut too
  };

  // Appends a macro's text as far as the value stays within kExpandedMost and the file's macros
  // within their room; sets `cut` when some of it is left out (or was already).
  void Expand(const Macro& macro, std::string& value, bool& cut) {
    const std::string& text = macro.text;
    size_t n =
        std::min({text.size(), room_, kExpandedMost - std::min(value.size(), kExpandedMost)});
    // Not inside a UTF-8 character, which has at most three bytes after its first.
    const auto inside = [&text](size_t at) {
      return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
    };
    for (int back = 0; back < 3 && n > 0 && inside(n); ++back) --n;
    value.append(text, 0, n);
    room_ -= n;
    cut = cut || macro.cut || n < text.size();
  }

  // A group from its opening to its matching close; gives what is inside. An entry that never
  // closes its braces would swallow the entries after it: a line that opens another entry
  // inside a group makes this one broken instead.
  bool Group(char open, char close, std::string& value) {
    const size_t start = ++p_;
    int depth = 1;
    while (p_ < s_.size()) {
      const char c = s_[p_];
      if (c == '\\' && p_ + 1 < s_.size() && close == '}') {
        p_ += 2;
        continue;
      }
      if (c == '\n' && StartsItem(p_ + 1)) break;
      if (c == open) ++depth;
      if (c == close && --depth == 0) {
        value += s_.substr(start, p_++ - start);
        return true;
      }
      ++p_;
    }
    return Fail("unbalanced braces");
  }

  bool Quoted(std::string& value) {
    const size_t start = ++p_;
    int depth = 0;
    while (p_ < s_.size()) {
      const char c = s_[p_];
      if (c == '\\' && p_ + 1 < s_.size()) {
        p_ += 2;
        continue;
      }
      if (c == '\n' && StartsItem(p_ + 1)) break;
      if (c == '{') ++depth;
      if (c == '}') --depth;
      if (c == '"' && depth == 0) {
        value += s_.substr(start, p_++ - start);
        return true;
      }
      ++p_;
    }
    return Fail("unclosed quote");
  }

  CitationTexts Texts(const std::string& type, const std::map<std::string, std::string>& f) {
    const auto first = [&f](std::initializer_list<const char*> names) -> std::string {
      for (const char* name : names) {
        if (const auto it = f.find(name); it != f.end() && !Trimmed(it->second).empty())
          return it->second;
      }
      return "";
    };
    CitationTexts t;
    t.type = TypeCode(type);
    t.authors = Names(first({"author", "editor"}));
    const std::string year = Decoded(first({"year", "date"}));
    t.year = FirstYear(year).empty() ? year : FirstYear(year);
    t.title = Decoded(first({"title"}));
    JournalParts journal;
    journal.name = Decoded(first({"journal", "journaltitle", "booktitle", "publisher",
                                  "institution", "school", "organization", "howpublished"}));
    journal.volume = Decoded(first({"volume"}));
    journal.issue = Decoded(first({"number", "issue"}));
    journal.pages = PlainDashes(Decoded(first({"pages"})));
    t.journal = ComposeJournal(journal);
    const std::string keywords = Decoded(first({"keywords"}));
    size_t start = 0;
    for (size_t i = 0; i <= keywords.size(); ++i) {
      if (i < keywords.size() && keywords[i] != ',' && keywords[i] != ';') continue;
      t.keywords.emplace_back(Trimmed(std::string_view(keywords).substr(start, i - start)));
      start = i + 1;
    }
    t.abstract = Decoded(first({"abstract"}));
    return t;
  }

  std::string_view s_;
  EntryReporter& reporter_;
  size_t p_ = 0;
  size_t counted_ = 0;
  int line_ = 1;
  std::map<std::string, Macro> macros_;
  size_t room_;         // what macros may still bring into the file's values
  std::string broken_;  // why the entry being read is broken; empty while it is not
};

}  // namespace

ImportReport ReadBibtex(std::string_view bytes, const CitationSink& sink) {
  const std::string text = SourceText(bytes);
  EntryReporter reporter(sink);
  BibtexReader(text, reporter).Run();
  return reporter.Take();
}

}  // namespace litdex
