/*
 * Turns records into the texts that the export formats share, and picks the writer for a format.
 * TextsOf splits a record's fields into names, journal parts, keywords and identifiers in UTF-8,
 * so that the writers deal only with their own syntax. ExportRecords builds a whole export in
 * memory: keys for all records first, then the writer's Begin, a Write for each record, and End.
 */
#include "export/record_writer.h"

#include "data/text_codec.h"
#include "export/citation_keys.h"
#include "import/interchange.h"
#include "import/source_lines.h"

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
  // Reached only by a value outside the enumerators, which is then written as RIS.
  return MakeRisWriter();
}

std::string ExportRecords(ExportFormat format, const std::vector<LitRecord>& records) {
  const auto writer = MakeRecordWriter(format);
  // The keys are made from the whole list before anything is written, since records that would
  // share a key get letters to tell them apart.
  const std::vector<std::string> keys = CitationKeys(records);
  std::string out = writer->Begin();
  for (size_t i = 0; i < records.size(); ++i) out += writer->Write(records[i], keys[i]);
  return out + writer->End();
}

ExportTexts TextsOf(const LitRecord& record) {
  ExportTexts t;
  const auto utf8 = [&record](Field field) { return Windows1252ToUtf8(GetField(record, field)); };
  // `utf8` converts a whole field at once; the authors are instead parsed as stored, and each part
  // is converted afterwards.
  t.authors = ParseAuthors(GetField(record, Field::kAuthors));
  for (PersonName& name : t.authors.names) {
    for (std::string* part :
         {&name.family, &name.particle, &name.given, &name.suffix, &name.literal})
      *part = Windows1252ToUtf8(*part);
  }
  t.year = std::string(Trimmed(utf8(Field::kYear)));
  t.title = utf8(Field::kTitle);
  t.journal = SplitJournal(utf8(Field::kJournal));
  // "Lancet, 1993, 341: 12" names the year twice; other programs keep it apart from the journal.
  const std::string yearPart = ", " + t.year;
  // With the year "1993", the name "Lancet, 1993" loses its last six characters and becomes
  // "Lancet". The name must be longer than the part cut off, so it never ends up empty.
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
  // Fills `t.ids` from the abstract and keeps the text it returns as the abstract to export.
  t.abstract = SplitIdentifiers(t.abstract, t.ids);
  return t;
}

std::vector<std::string> TextLines(const std::string& text) {
  std::vector<std::string> lines;
  SourceLines source(text);
  std::string_view line;
  while (source.Next(line)) lines.emplace_back(line);
  // An empty text still gives one empty line, so callers always get at least one, and a text
  // ending in a line break gets an empty line after it.
  if (lines.empty() || (!text.empty() && (text.back() == '\n' || text.back() == '\r')))
    lines.emplace_back();
  return lines;
}

}  // namespace litdex
