// BibTeX: @type{key, field = value, ...} entries among free text, values in braces or quotes,
// numbers or @string macros joined by #, as LaTeX made plain text; crossref followed.

#include <algorithm>
#include <map>
#include <vector>

#include "data/text_codec.h"
#include "import/citation.h"
#include "import/interchange.h"
#include "import/interchange_tables.h"
#include "import/latex_text.h"
#include "import/source_identifiers.h"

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

// Plain ASCII tests, free of the locale and of the undefined results the <cctype> functions have
// for negative char values, which UTF-8 bytes can be.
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

// Splits at `separator` where it stands at brace depth 0.
std::vector<std::string_view> SplitTopLevel(std::string_view text, char separator) {
  // The parts are untrimmed views into `text`. At least one comes back, the whole text where there
  // is no separator, so a caller may read parts[0] without a test. "Smith, {A, B}" split at ','
  // gives two parts.
  std::vector<std::string_view> parts;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // The character after a backslash is passed over, so \{ does not change the depth and an
    // escaped separator does not split.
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
  // The words are views into `part` with their braces still on, and a run of blanks gives no empty
  // words. "{World Health} Office" is two words.
  std::vector<std::string_view> words;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i <= part.size(); ++i) {
    // The extra step at part.size() closes the last word. The size test comes first, so part[i] is
    // not read there.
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
    if (i + 1 < word.size() && IsLetter(word[i]) && LatexAccentMark(word.substr(i, 1))) {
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
  std::string name = LatexText(surname);
  if (!junior.empty()) name += ", " + LatexText(junior);
  if (const std::string first = LatexText(given); !first.empty()) name += ", " + first;
  return name;
}

// Names joined by "and" outside braces, in either order.
std::vector<std::string> Names(std::string_view raw) {
  std::vector<std::string> names;
  std::vector<std::string_view> words = Words(raw);
  size_t start = 0;
  for (size_t i = 0; i <= words.size(); ++i) {
    // The test ignores case. A braced "{Health and Safety Office}" is one word to Words, so its
    // inner "and" does not split it.
    if (i < words.size() && Lower(words[i]) != "and") continue;
    // False for an empty name, as between the two separators of "A and and B", which is passed
    // over.
    if (i > start) {
      // The words are views into `raw`, so the span from the first one's start to the last one's
      // end is the name just as written, with the commas and blanks that BibtexName needs.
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

  // Reads every item first, since an entry can take fields from one further on (crossref), then
  // stores the entries in file order, each with what its reading noted.
  void Run() {
    while (Seek('@')) {
      const size_t start = p_;
      item_ = &items_.emplace_back();
      item_->line = Line(start);
      ReadItem();
      if (!item_->broken.empty()) p_ = NextItemLine(start + 1);
      if (!item_->entry && item_->broken.empty() && item_->warnings.empty()) items_.pop_back();
    }
    std::map<std::string, const Item*> keys;  // lower-cased, as BibTeX matches them
    for (const Item& item : items_) {
      if (item.entry && item.broken.empty()) keys.emplace(Lower(item.key), &item);
    }
    for (const Item& item : items_) {
      for (const std::string& warning : item.warnings) reporter_.Warn(item.line, warning);
      if (!item.broken.empty()) {
        reporter_.Skip(item.line, item.broken + ", entry skipped");
      } else if (item.entry && !reporter_.Deliver(Texts(item, keys), item.line)) {
        return;
      }
    }
  }

 private:
  // One "@..." item as read.
  struct Item {
    int line = 0;
    std::vector<std::string> warnings;  // about the reading ("repeated field title ignored")
    std::string broken;  // why the entry is skipped (the first reason counts); empty when it is not
    bool entry = false;  // not a @string, @preamble or @comment
    std::string type, key;
    std::map<std::string, std::string> fields;  // raw LaTeX
    bool cut = false;                           // a value got less of a macro than the macro holds
  };

  // Moves to the next `c`; false at the end.
  bool Seek(char c) {
    while (p_ < s_.size() && s_[p_] != c) ++p_;
    return p_ < s_.size();
  }
  // The line of a position: counted on from the last one asked for.
  int Line(size_t at) {
    // Counts forward only, so positions must not go down from call to call. Run asks about the
    // starts of items, which rise even after a broken entry, while p_ may already have run ahead.
    // Each byte is looked at once over the whole file.
    for (; counted_ < at && counted_ < s_.size(); ++counted_) line_ += s_[counted_] == '\n';
    return line_;
  }
  // The start of the next line after `from` that begins (after blanks) with "@": where reading
  // goes on after a broken entry.
  size_t NextItemLine(size_t from) {
    for (size_t i = from; i < s_.size(); ++i) {
      if (s_[i] != '\n') continue;
      // Gives the "@" itself, so the next Seek stops there at once. Without a further item the
      // result is the end of the text, which ends Run.
      if (StartsItem(i + 1)) return s_.find('@', i + 1);
    }
    return s_.size();
  }
  // A line from `at` that opens an item: blanks, "@", a name, blanks, "{" or "(".
  bool StartsItem(size_t at) const {
    while (at < s_.size() && (s_[at] == ' ' || s_[at] == '\t')) ++at;
    if (at >= s_.size() || s_[at] != '@') return false;
    // A name and an opening bracket are required as well, so a line of an abstract that begins
    // with "@home" does not cut its entry off.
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
    if (item_->broken.empty()) item_->broken = why;
    return false;
  }
  bool Expect(char c, const std::string& what) {
    SkipBlanks();
    if (p_ >= s_.size() || s_[p_] != c) return Fail("expected " + what);
    ++p_;
    return true;
  }

  // Reads the item at "@" into `item_`: an entry, a @string (which defines its macro), a
  // @preamble or @comment (which give nothing), or free text between them.
  void ReadItem() {
    ++p_;
    SkipBlanks();
    const std::string type = Name();
    if (type.empty()) return;
    SkipBlanks();
    if (p_ >= s_.size() || (s_[p_] != '{' && s_[p_] != '(')) {
      return;  // free text ("mail me at ann@example.org") between entries
    }
    const char close = s_[p_++] == '{' ? '}' : ')';
    if (type == "comment") {
      --p_;
      std::string ignored;
      Group(close == '}' ? '{' : '(', close, ignored);
      return;
    }
    bool& cut = item_->cut;
    if (type == "preamble") {
      std::string ignored;
      if (Value(ignored, cut)) Expect(close, std::string(1, close));
      return;
    }
    if (type == "string") {
      SkipBlanks();
      const std::string name = Name();
      std::string value;
      if (name.empty()) {
        Fail("expected a macro name");
        return;
      }
      if (!Expect('=', "=") || !Value(value, cut)) return;
      SkipBlanks();
      if (p_ < s_.size() && s_[p_] == ',') ++p_;
      if (Expect(close, std::string(1, close))) macros_[name] = {std::move(value), cut};
      return;
    }
    // The key: anything up to the comma.
    SkipBlanks();
    const size_t key = p_;
    while (p_ < s_.size() && s_[p_] != ',' && s_[p_] != close && !IsSpace(s_[p_])) ++p_;
    item_->key = s_.substr(key, p_ - key);
    SkipBlanks();
    if (p_ < s_.size() && s_[p_] == ',') {
      ++p_;
      for (;;) {
        SkipBlanks();
        if (p_ < s_.size() && s_[p_] == close) break;
        const std::string field = Name();
        if (field.empty()) {
          Fail("expected a field name");
          return;
        }
        std::string value;
        if (!Expect('=', "= after " + field) || !Value(value, cut)) return;
        if (!item_->fields.emplace(field, std::move(value)).second)
          item_->warnings.push_back("repeated field " + field + " ignored");
        SkipBlanks();
        if (p_ < s_.size() && s_[p_] == ',') {
          ++p_;
          continue;
        }
        break;
      }
    }
    if (!Expect(close, "a comma or the end of the entry")) return;
    item_->type = type;
    item_->entry = true;
  }

  // Pieces joined by "#": braced or quoted texts, numbers and macros, as raw LaTeX. `cut` is set
  // when a macro's text did not fit whole.
  bool Value(std::string& value, bool& cut) {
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
          item_->warnings.push_back("unknown macro " + name + " taken as empty");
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
    // On entry p_ is on the opening character, on success just past the matching close. Inner
    // groups keep their braces, so "{a {B} c}" gives "a {B} c". On failure `value` is left as it
    // was.
    const size_t start = ++p_;
    int depth = 1;
    while (p_ < s_.size()) {
      const char c = s_[p_];
      // The character after a backslash is passed over, so \} does not close the group. Between
      // parentheses, as in @comment(...), a backslash is an ordinary character.
      if (c == '\\' && p_ + 1 < s_.size() && close == '}') {
        p_ += 2;
        continue;
      }
      if (c == '\n' && StartsItem(p_ + 1)) break;
      if (c == open) ++depth;
      if (c == close && --depth == 0) {
        // The length is worked out with p_ still on the closing character; the increment then
        // steps past it.
        value += s_.substr(start, p_++ - start);
        return true;
      }
      ++p_;
    }
    return Fail("unbalanced braces");
  }

  bool Quoted(std::string& value) {
    const size_t start = ++p_;
    // Braces are counted because a quote inside them belongs to the text: "say {"}yes{"} now" ends
    // at its last quote and not at the second.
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

  // An entry's texts, with the fields it lacks from the entry its crossref names, which is
  // read as it stands (its own crossref is not followed).
  CitationTexts Texts(const Item& item, const std::map<std::string, const Item*>& keys) const {
    CitationTexts t;
    std::map<std::string, std::string> f = item.fields;
    bool cut = item.cut;
    if (const auto ref = f.find("crossref"); ref != f.end() && !Trimmed(ref->second).empty()) {
      const auto parent = keys.find(Lower(LatexVerbatim(ref->second)));
      if (parent == keys.end()) {
        t.notes.push_back("crossref names no entry of the file, nothing taken from it");
      } else {
        for (const auto& [name, value] : parent->second->fields) {
          const bool title = name == "title";
          if (!title && !CrossrefInherits(name)) continue;
          std::string& own = f[title ? "booktitle" : name];
          if (!Trimmed(own).empty()) continue;
          own = value;
          cut = cut || parent->second->cut;
        }
      }
    }
    const auto first = [&f](std::initializer_list<const char*> names) -> std::string {
      for (const char* name : names) {
        if (const auto it = f.find(name); it != f.end() && !Trimmed(it->second).empty())
          return it->second;
      }
      return "";
    };
    LatexFinds finds;
    const auto text = [&](std::initializer_list<const char*> names) {
      return LatexText(first(names), &finds);
    };
    t.type = BibtexType(item.type);
    t.authors = Names(first({"author", "editor"}));
    bool dated = false;
    for (const char* name : {"year", "date"}) {
      const std::string date = first({name});
      if (t.year.empty()) t.year = FirstYear(LatexText(date));
      dated = dated || !Trimmed(date).empty();
    }
    if (t.year.empty() && dated)
      t.notes.push_back("no year in the year or date field, year left empty");
    JournalParts journal;
    journal.name = text({"journal", "journaltitle", "booktitle", "publisher", "institution",
                         "school", "organization", "howpublished"});
    journal.volume = text({"volume"});
    journal.issue = text({"number", "issue"});
    journal.pages = PlainDashes(text({"pages"}));
    t.journal = ComposeJournal(journal);
    const std::string note = text({"note"});
    t.title = text({"title"});
    const std::string keywords = text({"keywords"});
    size_t start = 0;
    for (size_t i = 0; i <= keywords.size(); ++i) {
      if (i < keywords.size() && keywords[i] != ',' && keywords[i] != ';') continue;
      t.keywords.emplace_back(Trimmed(std::string_view(keywords).substr(start, i - start)));
      start = i + 1;
    }
    // The note has no field of its own: it goes on as the abstract's last paragraph.
    t.abstract = text({"abstract"});
    if (!note.empty()) t.abstract += (t.abstract.empty() ? "" : "\n") + ("Note: " + note);
    if (!Trimmed(first({"month"})).empty()) t.dropped.push_back("month");
    for (const std::string& name : finds.unknowns)
      t.notes.push_back("LaTeX command \\" + name + " left out");
    Identifiers(item.key, first, finds, t);
    if (cut) t.cut = "macro expansion";
    return t;
  }

  // The entry's key as written, its doi, url (else the first link of its texts), pmid, isbn and
  // issn fields.
  template <typename First>
  static void Identifiers(const std::string& key, const First& first, const LatexFinds& finds,
                          CitationTexts& t) {
    t.ids.key = key;
    if (std::string stored; !Utf8ToWindows1252(key, stored))
      t.notes.push_back("citation key changed: a record cannot hold all its characters");
    t.ids.doi = LatexVerbatim(first({"doi"}));
    t.ids.url = LatexVerbatim(first({"url"}));
    if (t.ids.url.empty() && !finds.links.empty()) t.ids.url = finds.links.front();
    t.ids.pmid = LatexVerbatim(first({"pmid"}));
    // The number of the field's shape when it holds one ("ISBN 978-..."), else as written.
    RecordIdentifiers isbn, issn;
    const std::string isbnText = LatexVerbatim(first({"isbn"}));
    const std::string issnText = LatexVerbatim(first({"issn"}));
    ReadStandardNumbers(isbnText, isbn);
    ReadStandardNumbers(issnText, issn);
    t.ids.isbn = isbn.isbn.empty() ? isbnText : isbn.isbn;
    t.ids.issn = issn.issn.empty() ? issnText : issn.issn;
  }

  std::string_view s_;
  EntryReporter& reporter_;
  size_t p_ = 0;
  size_t counted_ = 0;
  int line_ = 1;
  std::map<std::string, Macro> macros_;
  size_t room_;  // what macros may still bring into the file's values
  std::vector<Item> items_;
  Item* item_ = nullptr;  // the one being read
};

}  // namespace

ImportReport ReadBibtex(std::string_view bytes, const CitationSink& sink) {
  // Held in a local because the reader keeps just a view of it, and a reference to the reporter;
  // both must last until Run returns.
  const std::string text = SourceText(bytes);
  EntryReporter reporter(sink);
  BibtexReader(text, reporter).Run();
  return reporter.Take();
}

}  // namespace litdex
