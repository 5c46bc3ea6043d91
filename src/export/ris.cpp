// RIS as reference managers read it: CR LF line ends, one "TAG  - value" a line, a record from
// TY to ER. A text with line breaks becomes one line of its tag per line, which the reader here
// joins again with line breaks. Names are "Last, First, Suffix" (a corporate name as it is), and
// an "et al." is left out: RIS has no mark for it.

#include "export/record_writer.h"

namespace litdex {
namespace {

class RisWriter : public RecordWriter {
 public:
  std::string Write(const LitRecord& record, const std::string&) override {
    static const char* const kTypes[] = {"JOUR", "BOOK", "RPRT", "CONF", "GEN"};
    const ExportTexts t = TextsOf(record);
    out_.clear();
    Line("TY", t.type >= 1 && t.type <= 5 ? kTypes[t.type - 1] : "GEN");
    Text("ID", t.ids.key);  // a stored key only: a made one is this file's alone
    for (const PersonName& name : t.authors.names) {
      if (!name.literal.empty()) {
        Line("AU", name.literal);
        continue;
      }
      std::string au = name.Surname();
      if (!name.given.empty() || !name.suffix.empty()) au += ", " + name.given;
      if (!name.suffix.empty()) au += ", " + name.suffix;
      Line("AU", au);
    }
    Text("PY", t.year);
    Text("TI", t.title);
    // A book's or report's source is its publisher (or institution), an article's its journal.
    Text(t.type == 2 || t.type == 3 ? "PB" : "JO", t.journal.name);
    Text("VL", t.journal.volume);
    Text("IS", t.journal.issue);
    const std::string& pages = t.journal.pages;
    const size_t dash = pages.find('-');
    Text("SP", pages.substr(0, dash));
    if (dash != std::string::npos) Text("EP", pages.substr(dash + 1));
    for (const std::string& keyword : t.keywords) Line("KW", keyword);
    Text("AB", t.abstract);
    Text("CN", t.number);
    Text("DO", t.ids.doi);
    Text("UR", t.ids.url);
    Text("SN", t.ids.isbn);
    Text("SN", t.ids.issn);
    // PubMed's accession number, as reference managers keep it.
    Text("AN", t.ids.pmid);
    if (!t.ids.pmid.empty()) Line("DB", "PubMed");
    Line("ER", "");
    out_ += "\r\n";
    return out_;
  }

 private:
  void Line(const char* tag, const std::string& value) {
    out_ += tag;
    out_ += "  - ";
    out_ += value;
    out_ += "\r\n";
  }
  void Text(const char* tag, const std::string& text) {
    if (text.empty()) return;
    for (const std::string& line : TextLines(text)) Line(tag, line);
  }

  std::string out_;
};

}  // namespace

std::unique_ptr<RecordWriter> MakeRisWriter() { return std::make_unique<RisWriter>(); }

}  // namespace litdex
