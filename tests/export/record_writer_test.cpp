#include "export/record_writer.h"

#include <gtest/gtest.h>

#include "cli/corpus.h"
#include "import/interchange_fixture.h"

namespace litdex {
namespace {

LitRecord Record(const std::string& authors, const std::string& year, const std::string& title,
                 const std::string& journal, std::vector<std::string> keywords,
                 const std::string& abstract, uint8_t type = 1, const std::string& number = "") {
  LitRecord r;
  ClearRecord(r);
  SetField(r, Field::kAuthors, authors);
  SetField(r, Field::kYear, year);
  SetField(r, Field::kTitle, title);
  SetField(r, Field::kJournal, journal);
  for (size_t k = 0; k < keywords.size(); ++k) SetKeyword(r, static_cast<int>(k), keywords[k]);
  SetField(r, Field::kAbstract, abstract);
  SetField(r, Field::kNumber, number);
  r.publicationType = type;
  return r;
}

const LitRecord kArticle =
    Record("M\xFCller, K.; O'Brien, J.", "1993", "Growth of cells & 50% more {fun}",
           "J Biol Chem, 268(1): 123-130", {"cell", "growth factor"},
           "First line.\r\nSecond_line ~ $5 #1 \\ ^", 1, "17");

TEST(RisWriter, WritesTheTagsOfARecord) {
  const LitRecord repeated = Record("A", "1993", "", "Lancet, 1993, 341: 12", {}, "");
  EXPECT_EQ(ExportRecords(ExportFormat::kRis, {repeated}),
            "TY  - JOUR\r\nAU  - A\r\nPY  - 1993\r\nJO  - Lancet\r\nVL  - 341\r\nSP  - 12\r\n"
            "ER  - \r\n\r\n");
  EXPECT_EQ(ExportRecords(ExportFormat::kRis, {kArticle}),
            "TY  - JOUR\r\n"
            "AU  - M\xC3\xBCller, K.\r\n"
            "AU  - O'Brien, J.\r\n"
            "PY  - 1993\r\n"
            "TI  - Growth of cells & 50% more {fun}\r\n"
            "JO  - J Biol Chem\r\n"
            "VL  - 268\r\n"
            "IS  - 1\r\n"
            "SP  - 123\r\n"
            "EP  - 130\r\n"
            "KW  - cell\r\n"
            "KW  - growth factor\r\n"
            "AB  - First line.\r\n"
            "AB  - Second_line ~ $5 #1 \\ ^\r\n"
            "CN  - 17\r\n"
            "ER  - \r\n"
            "\r\n");
  const LitRecord empty = Record("", "", "", "", {}, "", 9);
  EXPECT_EQ(ExportRecords(ExportFormat::kRis, {empty}), "TY  - GEN\r\nER  - \r\n\r\n");
}

TEST(BibtexWriter, EscapesAndMakesUniqueKeys) {
  const LitRecord book = Record("World Health Organization; de Vries, J.; et al.", "", "A book",
                                "Springer", {}, "", 2);
  const LitRecord again = Record("M\xFCller, A.", "1993", "Another", "", {}, "", 5);
  EXPECT_EQ(ExportRecords(ExportFormat::kBibtex, {kArticle, book, again, again}),
            "@article{Muller1993,\n"
            "  author = {M\xC3\xBCller, K. and O'Brien, J.},\n"
            "  title = {Growth of cells \\& 50\\% more \\{fun\\}},\n"
            "  journal = {J Biol Chem},\n"
            "  year = {1993},\n"
            "  volume = {268},\n"
            "  number = {1},\n"
            "  pages = {123--130},\n"
            "  keywords = {cell, growth factor},\n"
            "  abstract = {First line.\n\nSecond\\_line \\textasciitilde{} \\$5 \\#1 "
            "\\textbackslash{} \\textasciicircum{}},\n"
            "}\n\n"
            "@book{WorldHealthOrganization,\n"
            "  author = {{World Health Organization} and de Vries, J. and others},\n"
            "  title = {A book},\n"
            "  publisher = {Springer},\n"
            "}\n\n"
            "@misc{Muller1993a,\n"
            "  author = {M\xC3\xBC"
            "ller, A.},\n"
            "  title = {Another},\n"
            "  year = {1993},\n"
            "}\n\n"
            "@misc{Muller1993b,\n"
            "  author = {M\xC3\xBC"
            "ller, A.},\n"
            "  title = {Another},\n"
            "  year = {1993},\n"
            "}\n\n");
}

TEST(CitationKeys, SurnameLettersAndYearMadeUnique) {
  CitationKeys keys;
  ExportTexts t;
  t.authors = {"Gro\xC3\x9F, A."};
  t.year = "in 1999";
  EXPECT_EQ(keys.Next(t), "Gross1999");
  for (int i = 0; i < 26; ++i) keys.Next(t);
  EXPECT_EQ(keys.Next(t), "Gross1999aa");
  t.authors = {"van der Berg"};
  t.year = "";
  EXPECT_EQ(keys.Next(t), "vanderBerg");
}

TEST(CslJsonWriter, WritesItemsWithEscapedTexts) {
  const LitRecord pubmed =
      Record("WHO", "in press", "Quote \" and tab\t", "Lancet", {}, "Text.\r\nPMID: 123", 4);
  EXPECT_EQ(ExportRecords(ExportFormat::kCslJson, {}), "[]\n");
  EXPECT_EQ(ExportRecords(ExportFormat::kCslJson, {kArticle, pubmed}),
            "[\n"
            "  {\n"
            "    \"id\": \"Muller1993\",\n"
            "    \"type\": \"article-journal\",\n"
            "    \"author\": [{\"family\": \"M\xC3\xBCller\", \"given\": \"K.\"}, "
            "{\"family\": \"O'Brien\", \"given\": \"J.\"}],\n"
            "    \"title\": \"Growth of cells & 50% more {fun}\",\n"
            "    \"container-title\": \"J Biol Chem\",\n"
            "    \"volume\": \"268\",\n"
            "    \"issue\": \"1\",\n"
            "    \"page\": \"123-130\",\n"
            "    \"issued\": {\"date-parts\": [[1993]]},\n"
            "    \"keyword\": \"cell, growth factor\",\n"
            "    \"abstract\": \"First line.\\nSecond_line ~ $5 #1 \\\\ ^\",\n"
            "    \"call-number\": \"17\"\n"
            "  },\n"
            "  {\n"
            "    \"id\": \"WHO\",\n"
            "    \"type\": \"paper-conference\",\n"
            "    \"author\": [{\"literal\": \"WHO\"}],\n"
            "    \"title\": \"Quote \\\" and tab\\t\",\n"
            "    \"container-title\": \"Lancet\",\n"
            "    \"issued\": {\"literal\": \"in press\"},\n"
            "    \"abstract\": \"Text.\",\n"
            "    \"PMID\": \"123\"\n"
            "  }\n"
            "]\n");
}

// Records as a user keeps them: the project's own corpus of realistic data.
std::vector<LitRecord> CorpusRecords(int n) {
  cli::Corpus corpus(7);
  std::vector<LitRecord> records;
  for (int i = 0; i < n; ++i) records.push_back(cli::CitationRecord(corpus.Next(i)));
  return records;
}

std::vector<LitRecord> ReadBack(InterchangeFormat format, const std::string& text) {
  const testing::Read r = testing::ReadSource(format, text);
  EXPECT_TRUE(r.report.notes.empty()) << r.report.Lines().front();
  return r.records;
}

// Every text field and the type; the number when the format carries it. Imports set status Out.
// `keyMade`: the format keeps each entry's citation key, so a record without one comes back with
// the key it was written with.
void ExpectSameRecords(const std::vector<LitRecord>& a, const std::vector<LitRecord>& b,
                       bool withNumber, bool keyMade = false) {
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    for (Field f : {Field::kAuthors, Field::kYear, Field::kTitle}) {
      EXPECT_EQ(GetField(a[i], f), GetField(b[i], f)) << "record " << i;
    }
    RecordIdentifiers before, after;
    EXPECT_EQ(SplitIdentifiers(GetField(a[i], Field::kAbstract), before),
              SplitIdentifiers(GetField(b[i], Field::kAbstract), after))
        << "record " << i;
    if (keyMade && before.key.empty()) {
      EXPECT_FALSE(after.key.empty()) << "record " << i;
      after.key.clear();
    }
    EXPECT_EQ(before, after) << "record " << i;
    // The year that the journal text repeats is written once, as the year.
    std::string journal = GetField(a[i], Field::kJournal);
    const std::string year = ", " + GetField(a[i], Field::kYear) + ",";
    if (const size_t at = journal.find(year); at != std::string::npos)
      journal.erase(at, year.size() - 1);
    EXPECT_EQ(GetField(b[i], Field::kJournal), journal);
    for (int k = 0; k < kKeywordCount; ++k) EXPECT_EQ(GetKeyword(a[i], k), GetKeyword(b[i], k));
    EXPECT_EQ(a[i].publicationType, b[i].publicationType);
    if (withNumber) {
      EXPECT_EQ(GetField(a[i], Field::kNumber), GetField(b[i], Field::kNumber));
    }
    EXPECT_EQ(b[i].status, 2);
  }
}

TEST(RoundTrip, DatafileToRisAndBack) {
  const std::vector<LitRecord> records = CorpusRecords(300);
  ExpectSameRecords(
      records, ReadBack(InterchangeFormat::kRis, ExportRecords(ExportFormat::kRis, records)), true);
}

TEST(RoundTrip, DatafileToBibtexAndBack) {
  const std::vector<LitRecord> records = CorpusRecords(300);
  ExpectSameRecords(
      records, ReadBack(InterchangeFormat::kBibtex, ExportRecords(ExportFormat::kBibtex, records)),
      false, true);
}

TEST(RoundTrip, RisToDatafileToRisKeepsEveryFieldTheRecordHolds) {
  const std::string ris =
      "TY  - BOOK\r\n"
      "AU  - Nov\xC3\xA1k, Petr\r\n"
      "AU  - Smith, J.\r\n"
      "PY  - 2011\r\n"
      "TI  - A chapter\r\n"
      "TI  - over two lines\r\n"
      "PB  - The Publisher\r\n"
      "VL  - 2\r\n"
      "SP  - e17\r\n"
      "KW  - one\r\n"
      "AB  - Abstract\r\n"
      "AB  - \r\n"
      "AB  - after an empty line\r\n"
      "CN  - 42\r\n"
      "ER  - \r\n"
      "\r\n"
      "TY  - GEN\r\n"
      "TI  - Only a title\r\n"
      "ER  - \r\n"
      "\r\n";
  EXPECT_EQ(ExportRecords(ExportFormat::kRis, ReadBack(InterchangeFormat::kRis, ris)), ris);
}

}  // namespace
}  // namespace litdex
