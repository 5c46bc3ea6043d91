// RIS as reference managers read it: CR LF line ends, one "TAG  - value" a line, a record from
// TY to ER. A text with line breaks becomes one line of its tag per line, which the reader here
// joins again with line breaks.

#include "export/record_writer.h"

namespace litdex {
namespace {

class RisWriter : public RecordWriter {
 public:
  std::string Write(const LitRecord& record) override {
    static const char* const kTypes[] = {"JOUR", "BOOK", "RPRT", "CONF", "GEN"};
    const ExportTexts t = TextsOf(record, false);
    out_.clear();
    Line("TY", t.type >= 1 && t.type <= 5 ? kTypes[t.type - 1] : "GEN");
    for (const std::string& name : t.authors) Line("AU", name);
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
