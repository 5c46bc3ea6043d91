// BibTeX entries, texts in UTF-8 (as biber, pybtex and BibTeX 8-bit builds read them, and LaTeX
// since 2018), written so that no text can upset the file: every brace of a text is written as
// a command (\textbraceleft{}), since BibTeX counts a brace even after a backslash; so the only
// braces are the writer's own, always balanced, and no text can end its field or start another.

#include <algorithm>

#include "data/paths.h"
#include "export/record_writer.h"

namespace litdex {
namespace {

// A text as LaTeX prints it. Control characters are no text and become blanks.
std::string Escaped(const std::string& text, bool keepParagraphs) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const auto b = static_cast<unsigned char>(c);
    switch (c) {
      case '\\':
        out += "\\textbackslash{}";
        break;
      case '{':
        out += "\\textbraceleft{}";
        break;
      case '}':
        out += "\\textbraceright{}";
        break;
      case '&':
      case '%':
      case '$':
      case '#':
      case '_':
        out += '\\';
        out += c;
        break;
      case '~':
        out += "\\textasciitilde{}";
        break;
      case '^':
        out += "\\textasciicircum{}";
        break;
      case '<':
        out += "\\textless{}";
        break;
      case '>':
        out += "\\textgreater{}";
        break;
      case '|':
        out += "\\textbar{}";
        break;
      case '\r':
      case '\n':
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        // A blank line is a paragraph break to BibTeX readers; in a title it is only a blank.
        out += keepParagraphs ? "\n\n" : " ";
        break;
      default:
        // The C1 controls are the two bytes C2 80 to C2 9F in UTF-8.
        if (b < 0x20 || b == 0x7F) {
          out += ' ';
        } else if (b == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
          out += ' ';
          ++i;
        } else {
          out += c;
        }
    }
  }
  return out;
}

// An identifier that LaTeX's \url and biblatex take as it is: only a brace (percent-encoded,
// which means the same in a URL and a DOI link) and a control character (left out) change.
std::string Verbatim(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '{') {
      out += "%7B";
    } else if (c == '}') {
      out += "%7D";
    } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) {
      out += c;
    }
  }
  return out;
}

bool IsWordAnd(std::string_view word) {
  return word.size() == 3 && (word[0] | 0x20) == 'a' && (word[1] | 0x20) == 'n' &&
         (word[2] | 0x20) == 'd';
}

// A name part BibTeX would take apart on its own (a comma, a word "and", "others") or, for the
// family name, a word a BibTeX reader could take for a particle (one not begun by a capital
// A to Z) is braced: BibTeX keeps a braced group as one word of the part it stands in.
std::string NamePart(const std::string& text, bool family) {
  const std::string escaped = Escaped(text, false);
  bool brace = escaped.find(',') != std::string::npos || LowerAZ(escaped) == "others";
  size_t words = 0;
  bool small = false;
  for (size_t start = 0; start <= escaped.size();) {
    const size_t end = std::min(escaped.find(' ', start), escaped.size());
    if (end > start) {
      ++words;
      const std::string_view word = std::string_view(escaped).substr(start, end - start);
      brace = brace || IsWordAnd(word);
      small = small || !(word[0] >= 'A' && word[0] <= 'Z');
    }
    start = end + 1;
  }
  if (words == 0) return "{}";  // a part of control characters only: still a part
  if (family && words > 1 && small) brace = true;
  return brace ? "{" + escaped + "}" : escaped;
}

// "von Last, Jr, First", the one order that keeps every part in its place.
std::string BibtexName(const PersonName& name) {
  if (!name.literal.empty()) return "{" + Escaped(name.literal, false) + "}";
  std::string out;
  if (!name.particle.empty()) out += Escaped(name.particle, false) + " ";
  out += NamePart(name.family, true);
  if (!name.suffix.empty()) out += ", " + NamePart(name.suffix, false) + ",";
  if (!name.given.empty()) out += (name.suffix.empty() ? ", " : " ") + NamePart(name.given, false);
  return out;
}

class BibtexWriter : public RecordWriter {
 public:
  std::string Write(const LitRecord& record, const std::string& key) override {
    struct Type {
      const char* entry;
      const char* source;  // the field the journal text goes into
    };
    static const Type kTypes[] = {{"article", "journal"},
                                  {"book", "publisher"},
                                  {"techreport", "institution"},
                                  {"inproceedings", "booktitle"},
                                  {"misc", "howpublished"}};
    const ExportTexts t = TextsOf(record);
    const Type& type = t.type >= 1 && t.type <= 5 ? kTypes[t.type - 1] : kTypes[4];
    out_ = std::string("@") + type.entry + "{" + key + ",\n";
    std::string authors;
    for (const PersonName& name : t.authors.names)
      authors += (authors.empty() ? "" : " and ") + BibtexName(name);
    if (t.authors.others && !authors.empty()) authors += " and others";
    Raw("author", authors);
    Field("title", t.title);
    Field(type.source, t.journal.name);
    Field("year", t.year);
    Field("volume", t.journal.volume);
    Field("number", t.journal.issue);
    std::string pages = Escaped(t.journal.pages, false);
    if (const size_t dash = pages.find('-'); dash != std::string::npos)
      pages.replace(dash, 1, "--");
    Raw("pages", pages);
    std::string keywords;
    for (const std::string& k : t.keywords)
      keywords += (keywords.empty() ? "" : ", ") + Escaped(k, false);
    Raw("keywords", keywords);
    Raw("abstract", Escaped(t.abstract, true));
    Raw("doi", Verbatim(t.ids.doi));
    Raw("url", Verbatim(t.ids.url));
    Field("isbn", t.ids.isbn);
    Field("issn", t.ids.issn);
    Field("pmid", t.ids.pmid);
    out_ += "}\n\n";
    return out_;
  }

 private:
  void Raw(const char* name, const std::string& value) {
    if (!value.empty()) out_ += std::string("  ") + name + " = {" + value + "},\n";
  }
  void Field(const char* name, const std::string& text) { Raw(name, Escaped(text, false)); }

  std::string out_;
};

}  // namespace

std::unique_ptr<RecordWriter> MakeBibtexWriter() { return std::make_unique<BibtexWriter>(); }

}  // namespace litdex
