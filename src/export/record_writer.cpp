#include "export/record_writer.h"

#include "data/text_codec.h"
#include "import/interchange.h"
#include "import/source_lines.h"
#include "search/fold_accents.h"

namespace litdex {

std::unique_ptr<RecordWriter> MakeRecordWriter(ExportFormat format) {
  switch (format) {
    case ExportFormat::kRis:
      return MakeRisWriter();
    case ExportFormat::kBibtex:
      return MakeBibtexWriter();
    case ExportFormat::kCslJson:
      return MakeCslJsonWriter();
  }
  return MakeRisWriter();
}

std::string ExportRecords(ExportFormat format, const std::vector<LitRecord>& records) {
  const auto writer = MakeRecordWriter(format);
  std::string out = writer->Begin();
  for (const LitRecord& r : records) out += writer->Write(r);
  return out + writer->End();
}

ExportTexts TextsOf(const LitRecord& record, bool withIds) {
  ExportTexts t;
  const auto utf8 = [&record](Field field) { return Windows1252ToUtf8(GetField(record, field)); };
  for (const std::string& name : SplitAuthors(GetField(record, Field::kAuthors)))
    t.authors.push_back(Windows1252ToUtf8(name));
  t.year = std::string(Trimmed(utf8(Field::kYear)));
  t.title = utf8(Field::kTitle);
  t.journal = SplitJournal(utf8(Field::kJournal));
  // "Lancet, 1993, 341: 12" names the year twice; other programs keep it apart from the journal.
  const std::string yearPart = ", " + t.year;
  if (t.year.size() == 4 && t.journal.name.size() > yearPart.size() &&
      t.journal.name.compare(t.journal.name.size() - yearPart.size(), yearPart.size(), yearPart) ==
          0)
    t.journal.name.resize(t.journal.name.size() - yearPart.size());
  t.number = std::string(Trimmed(utf8(Field::kNumber)));
  t.abstract = utf8(Field::kAbstract);
  for (int k = 0; k < kKeywordCount; ++k) {
    const std::string keyword(Trimmed(GetKeyword(record, k)));
    if (!keyword.empty()) t.keywords.push_back(Windows1252ToUtf8(keyword));
  }
  t.type = record.publicationType;
  if (withIds) t.abstract = SplitIdentifiers(t.abstract, t.ids);
  return t;
}

std::string CitationKeys::Next(const ExportTexts& texts) {
  std::string base;
  const std::string surname =
      texts.authors.empty() || texts.authors[0] == kEtAl ? "" : SplitName(texts.authors[0]).family;
  for (char c : FoldAccents(Utf8ToWindows1252(surname))) {
    const auto b = static_cast<unsigned char>(c);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      base += c;
    } else if (b == 0xDF) {
      base += "ss";
    } else if (b == 0xE6 || b == 0xC6) {
      base += b == 0xE6 ? "ae" : "Ae";
    } else if (b == 0x9C || b == 0x8C) {
      base += b == 0x9C ? "oe" : "Oe";
    }
  }
  if (base.empty()) base = "anon";
  for (char c : texts.year) {
    if (c >= '0' && c <= '9') base += c;
  }
  std::string key = base;
  for (int n = 0; !used_.insert(key).second; ++n) {
    // a to z, then aa, ab, ...
    std::string suffix;
    for (int v = n;; v = v / 26 - 1) {
      suffix.insert(suffix.begin(), static_cast<char>('a' + v % 26));
      if (v < 26) break;
    }
    key = base + suffix;
  }
  return key;
}

std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  SourceLines source(text);
  std::string_view line;
  while (source.Next(line)) lines.emplace_back(line);
  if (lines.empty() || (!text.empty() && (text.back() == '\n' || text.back() == '\r')))
    lines.emplace_back();
  return lines;
}

}  // namespace litdex
