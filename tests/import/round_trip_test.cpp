// Files as Zotero, JabRef and PubMed give them, written by the project in their shapes: read
// into records, written out by the exporters, read again. Whatever the exporter's layout, the
// records read the second time are the records read the first.

#include <gtest/gtest.h>

#include "export/record_writer.h"
#include "import/interchange_fixture.h"
#include "records/identifiers.h"
#include "support/temp_dir.h"  // ReadBytes

namespace litdex {
namespace {

using testing::Read;

Read Sample(InterchangeFormat format, const std::string& name) {
  return testing::ReadSource(format, testing::ReadBytes(std::string(LITDEX_SAMPLES_DIR) + name));
}

// `keyMade`: a record without a citation key has the one the export made for it (BibTeX
// keeps the key of each entry it reads).
void ExpectSameRecords(const Read& first, const Read& second, bool keyMade) {
  ASSERT_EQ(first.records.size(), second.records.size());
  for (size_t i = 0; i < first.records.size(); ++i) {
    for (Field f : {Field::kAuthors, Field::kYear, Field::kTitle, Field::kJournal, Field::kNumber})
      EXPECT_EQ(first.Field(i, f), second.Field(i, f)) << "record " << i;
    RecordIdentifiers before, after;
    EXPECT_EQ(SplitIdentifiers(first.Field(i, Field::kAbstract), before),
              SplitIdentifiers(second.Field(i, Field::kAbstract), after))
        << "record " << i;
    if (keyMade && before.key.empty()) {
      EXPECT_FALSE(after.key.empty()) << "record " << i;
      after.key.clear();
    }
    EXPECT_EQ(IdentifierLines(before), IdentifierLines(after)) << "record " << i;
    EXPECT_EQ(first.Keywords(i), second.Keywords(i)) << "record " << i;
    EXPECT_EQ(first[i].publicationType, second[i].publicationType) << "record " << i;
  }
  // Nothing the first reading kept was cut or skipped on the second.
  for (const ImportNote& note : second.report.notes)
    EXPECT_EQ(note.kind, ImportNote::Kind::kWarning) << note.text;
}

TEST(RoundTrip, RealShapedFilesToDatafileToTheirFormatAndBack) {
  const struct {
    const char* file;
    InterchangeFormat format;
    ExportFormat writer;
    size_t records;
  } cases[] = {
      {"zotero.ris", InterchangeFormat::kRis, ExportFormat::kRis, 6},
      {"jabref.bib", InterchangeFormat::kBibtex, ExportFormat::kBibtex, 7},
      // PubMed has no writer: its records go out as RIS and as BibTeX.
      {"pubmed_book.nbib", InterchangeFormat::kPubmed, ExportFormat::kRis, 3},
      {"pubmed_book.nbib", InterchangeFormat::kPubmed, ExportFormat::kBibtex, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const Read first = Sample(c.format, c.file);
    ASSERT_EQ(first.records.size(), c.records);
    const InterchangeFormat back =
        c.writer == ExportFormat::kRis ? InterchangeFormat::kRis : InterchangeFormat::kBibtex;
    const Read second = testing::ReadSource(back, ExportRecords(c.writer, first.records));
    ExpectSameRecords(first, second, c.writer == ExportFormat::kBibtex);
    // From then on nothing changes, a made key neither.
    ExpectSameRecords(second, testing::ReadSource(back, ExportRecords(c.writer, second.records)),
                      false);
  }
}

}  // namespace
}  // namespace litdex
