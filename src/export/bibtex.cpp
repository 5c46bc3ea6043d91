// BibTeX entries with a citation key each, texts in UTF-8 (as biber and BibTeX 8-bit builds
// read them) and LaTeX's special characters escaped.

#include "export/record_writer.h"

namespace litdex {
namespace {

std::string Escaped(const std::string& text, bool keepParagraphs) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      case '\\':
        out += "\\textbackslash{}";
        break;
      case '{':
      case '}':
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
      case '\r':
      case '\n':
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        // A blank line is a paragraph break to BibTeX readers; in a title it is only a blank.
        out += keepParagraphs ? "\n\n" : " ";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// A name BibTeX would take apart wrongly on its own is kept whole in braces.
std::string BibtexName(const std::string& name) {
  if (name == kEtAl) return "others";
  const std::string escaped = Escaped(name, false);
  const bool hasComma = name.find(',') != std::string::npos;
  const bool hasAnd = (" " + name + " ").find(" and ") != std::string::npos;
  return hasComma && !hasAnd ? escaped : "{" + escaped + "}";
}

class BibtexWriter : public RecordWriter {
 public:
  std::string Write(const LitRecord& record) override {
    struct Type {
      const char* entry;
      const char* source;  // the field the journal text goes into
    };
    static const Type kTypes[] = {{"article", "journal"},
                                  {"book", "publisher"},
                                  {"techreport", "institution"},
                                  {"inproceedings", "booktitle"},
                                  {"misc", "howpublished"}};
    const ExportTexts t = TextsOf(record, false);
    const Type& type = t.type >= 1 && t.type <= 5 ? kTypes[t.type - 1] : kTypes[4];
    out_ = std::string("@") + type.entry + "{" + keys_.Next(t) + ",\n";
    std::string authors;
    for (const std::string& name : t.authors)
      authors += (authors.empty() ? "" : " and ") + BibtexName(name);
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
    out_ += "}\n\n";
    return out_;
  }

 private:
  void Raw(const char* name, const std::string& value) {
    if (!value.empty()) out_ += std::string("  ") + name + " = {" + value + "},\n";
  }
  void Field(const char* name, const std::string& text) { Raw(name, Escaped(text, false)); }

  CitationKeys keys_;
  std::string out_;
};

}  // namespace

std::unique_ptr<RecordWriter> MakeBibtexWriter() { return std::make_unique<BibtexWriter>(); }

}  // namespace litdex
