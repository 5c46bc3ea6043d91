/*
 * Checks how stored records are written as RIS, BibTeX and CSL JSON and how they come back through
 * the importers. Hand-made records are compared with exact output, including escapes and the parts
 * of names. Citation keys are tested apart, since they depend on the whole set of records but not
 * on its order. The last tests export and read back, so there a fault in either the writer or the
 * reader shows. Stored text has one byte per character, while the output is UTF-8.
 */
#include "export/record_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "cli/corpus.h"
#include "export/citation_keys.h"
#include "import/interchange_fixture.h"

namespace litdex {
namespace {

// Clears the record first, so that fields not set here hold no leftover values. The types used
// below show in the output: 1 is written as JOUR and @article, 2 as @book, 4 as paper-conference,
// 5 as @misc and 9 as GEN.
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

// Holds something for many rules at once, from LaTeX's special characters to a two-line abstract.
// Tests of all three formats expect its exact output, so a change here means changing each of
// them.
const LitRecord kArticle =
    Record("M\xFCller, K.; O'Brien, J.", "1993", "Growth of cells & 50% more {fun}",
           "J Biol Chem, 268(1): 123-130", {"cell", "growth factor"},
           "First line.\r\nSecond_line ~ $5 #1 \\ ^", 1, "17");

TEST(RisWriter, WritesTheTagsOfARecord) {
  // The journal text repeats the record's year, 1993, which is left out when the text is split:
  // 341 becomes the volume and 12 the first page, with no EP line for a single page.
  const LitRecord repeated = Record("A", "1993", "", "Lancet, 1993, 341: 12", {}, "");
  EXPECT_EQ(ExportRecords(ExportFormat::kRis, {repeated}),
            "TY  - JOUR\r\nAU  - A\r\nPY  - 1993\r\nJO  - Lancet\r\nVL  - 341\r\nSP  - 12\r\n"
            "ER  - \r\n\r\n");
  // The journal text is taken apart, "268(1): 123-130" giving VL, IS, SP and EP. Authors, keywords
  // and abstract lines each repeat their tag. No ID line is written, because the record stores no
  // key.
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

TEST(BibtexWriter, EscapesAndMakesKeys) {
  // The organization gets braces so that BibTeX reads it as one name, while "et al." becomes the
  // bare word others. A book's journal text goes out as its publisher. Without a year the key is
  // just world and book, the title's leading A being passed over.
  const LitRecord book = Record("World Health Organization; de Vries, J.; et al.", "", "A book",
                                "Springer", {}, "", 2);
  const LitRecord again = Record("M\xFCller, A.", "1993", "Another", "", {}, "", 5);
  // The same record given twice would have the key muller1993another twice, so the two take the
  // letters a and b. The article's own number, 17, is not written: number is the issue here. The
  // line break in its abstract becomes a blank line, a new paragraph to LaTeX.
  EXPECT_EQ(ExportRecords(ExportFormat::kBibtex, {kArticle, book, again, again}),
            "@article{muller1993growth,\n"
            "  author = {M\xC3\xBCller, K. and O'Brien, J.},\n"
            "  title = {Growth of cells \\& 50\\% more \\textbraceleft{}fun\\textbraceright{}},\n"
            "  journal = {J Biol Chem},\n"
            "  year = {1993},\n"
            "  volume = {268},\n"
            "  number = {1},\n"
            "  pages = {123--130},\n"
            "  keywords = {cell, growth factor},\n"
            "  abstract = {First line.\n\nSecond\\_line \\textasciitilde{} \\$5 \\#1 "
            "\\textbackslash{} \\textasciicircum{}},\n"
            "}\n\n"
            "@book{worldbook,\n"
            "  author = {{World Health Organization} and de Vries, J. and others},\n"
            "  title = {A book},\n"
            "  publisher = {Springer},\n"
            "}\n\n"
            "@misc{muller1993anothera,\n"
            "  author = {M\xC3\xBC"
            "ller, A.},\n"
            "  title = {Another},\n"
            "  year = {1993},\n"
            "}\n\n"
            "@misc{muller1993anotherb,\n"
            "  author = {M\xC3\xBC"
            "ller, A.},\n"
            "  title = {Another},\n"
            "  year = {1993},\n"
            "}\n\n");
}

// What a text becomes in a BibTeX field: no brace of a text is left for a parser to count, and
// nothing can close the field or open another.
TEST(BibtexWriter, NoTextCanEndItsField) {
  // Each source character is escaped once: for "\}" the braces that \textbackslash{} brings must
  // not be escaped in turn. CR LF gives one space and other control characters one each, so
  // "bell\x07 tab" ends up with two. The byte 80 is the euro sign, as in Windows-1252.
  const struct {
    const char* title;
    const char* written;
  } kCases[] = {
      {"x}, title = {y", "x\\textbraceright{}, title = \\textbraceleft{}y"},
      {"open { only", "open \\textbraceleft{} only"},
      {"}}}", "\\textbraceright{}\\textbraceright{}\\textbraceright{}"},
      {"ends in \\", "ends in \\textbackslash{}"},
      {"\\}", "\\textbackslash{}\\textbraceright{}"},
      {"\"quoted\" @article{x,", "\"quoted\" @article\\textbraceleft{}x,"},
      {"a < b > c | d", "a \\textless{} b \\textgreater{} c \\textbar{} d"},
      {"50% & $5 #1 x_y ~ ^", "50\\% \\& \\$5 \\#1 x\\_y \\textasciitilde{} \\textasciicircum{}"},
      {"bell\x07 tab\t line\r\nend\x7F\x81", "bell  tab  line end  "},
      {"\xE9t\xE9 \x80", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC"},  // UTF-8, as the file is
  };
  for (const auto& c : kCases) {
    const std::string out =
        ExportRecords(ExportFormat::kBibtex, {Record("A", "", c.title, "", {}, "")});
    EXPECT_NE(out.find(std::string("  title = {") + c.written + "},\n"), std::string::npos)
        << c.title << "\n"
        << out;
  }
}

// Each stored form of an author list in each format's own places.
TEST(RecordWriters, PlaceEveryPartOfANameWhereTheFormatWantsIt) {
  // BibTeX wants a suffix second and RIS wants it last, so "King, Martin L, Jr" and "King, Jr,
  // Martin L" give the same output, and "Smith, Jr." leaves the place of the given name empty.
  // Braces keep BibTeX from splitting at an "and" inside a name, and tell an author called others
  // from the bare word that stands for "et al.".
  const struct {
    // Some literals below are cut after a hex escape, since a d or e that follows would be read as
    // one more hex digit.
    const char* stored;
    const char* bibtex;  // the author field
    const char* ris;     // the AU lines
    const char* csl;     // the author list
  } kCases[] = {
      {"Smith, John A", "Smith, John A", "AU  - Smith, John A\r\n",
       R"([{"family": "Smith", "given": "John A"}])"},
      {"Smith J, Jones KL", "Smith, J and Jones, KL", "AU  - Smith, J\r\nAU  - Jones, KL\r\n",
       R"([{"family": "Smith", "given": "J"}, {"family": "Jones", "given": "KL"}])"},
      {"Andersson, F, KW Klein, S Schroder", "Andersson, F and Klein, KW and Schroder, S",
       "AU  - Andersson, F\r\nAU  - Klein, KW\r\nAU  - Schroder, S\r\n",
       R"([{"family": "Andersson", "given": "F"}, {"family": "Klein", "given": "KW"}, )"
       R"({"family": "Schroder", "given": "S"}])"},
      {"van der Berg, Anna", "van der Berg, Anna", "AU  - van der Berg, Anna\r\n",
       R"([{"family": "Berg", "given": "Anna", "non-dropping-particle": "van der"}])"},
      {"King, Martin L, Jr", "King, Jr, Martin L", "AU  - King, Martin L, Jr\r\n",
       R"([{"family": "King", "given": "Martin L", "suffix": "Jr"}])"},
      {"King, Jr, Martin L", "King, Jr, Martin L", "AU  - King, Martin L, Jr\r\n",
       R"([{"family": "King", "given": "Martin L", "suffix": "Jr"}])"},
      {"Lee JA 3rd", "Lee, 3rd, JA", "AU  - Lee, JA, 3rd\r\n",
       R"([{"family": "Lee", "given": "JA", "suffix": "3rd"}])"},
      {"Smith, Jr.", "Smith, Jr.,", "AU  - Smith, , Jr.\r\n",
       R"([{"family": "Smith", "suffix": "Jr."}])"},
      {"Garcia de la Cruz, M", "{Garcia de la Cruz}, M", "AU  - Garcia de la Cruz, M\r\n",
       R"([{"family": "Garcia de la Cruz", "given": "M"}])"},
      {"\xD8"
       "degaard Hansen, A",
       "{\xC3\x98"
       "degaard Hansen}, A",
       "AU  - \xC3\x98"
       "degaard Hansen, A\r\n",
       R"([{"family": ")"
       "\xC3\x98"
       R"(degaard Hansen", "given": "A"}])"},
      {"Brand, Anders And", "Brand, {Anders And}", "AU  - Brand, Anders And\r\n",
       R"([{"family": "Brand", "given": "Anders And"}])"},
      {"World Health Organization; Smith and Sons; others",
       "{World Health Organization} and {Smith and Sons} and {others}",
       "AU  - World Health Organization\r\nAU  - Smith and Sons\r\nAU  - others\r\n",
       R"([{"literal": "World Health Organization"}, {"literal": "Smith and Sons"}, )"
       R"({"literal": "others"}])"},
      {"Department of Health, Education, and Welfare",
       "{Department of Health, Education, and Welfare}",
       "AU  - Department of Health, Education, and Welfare\r\n",
       R"([{"literal": "Department of Health, Education, and Welfare"}])"},
      {"Smith J, Jones K, et al", "Smith, J and Jones, K and others",
       "AU  - Smith, J\r\nAU  - Jones, K\r\n",
       R"([{"family": "Smith", "given": "J"}, {"family": "Jones", "given": "K"}])"},
  };
  for (const auto& c : kCases) {
    // The record holds authors alone, so the RIS output can be compared whole. In CSL JSON the
    // author list is then the last member, which is why the text searched for ends without a
    // comma.
    const std::vector<LitRecord> records = {Record(c.stored, "", "", "", {}, "")};
    const std::string bibtex = ExportRecords(ExportFormat::kBibtex, records);
    EXPECT_NE(bibtex.find(std::string("  author = {") + c.bibtex + "},\n"), std::string::npos)
        << c.stored << "\n"
        << bibtex;
    EXPECT_EQ(ExportRecords(ExportFormat::kRis, records),
              std::string("TY  - JOUR\r\n") + c.ris + "ER  - \r\n\r\n")
        << c.stored;
    const std::string csl = ExportRecords(ExportFormat::kCslJson, records);
    EXPECT_NE(csl.find(std::string("\"author\": ") + c.csl + "\n"), std::string::npos)
        << c.stored << "\n"
        << csl;
  }
  // An author list of "et al." alone names nobody.
  const std::vector<LitRecord> nobody = {Record("et al.", "", "T", "", {}, "")};
  EXPECT_EQ(ExportRecords(ExportFormat::kBibtex, nobody).find("author"), std::string::npos);
  EXPECT_EQ(ExportRecords(ExportFormat::kRis, nobody).find("AU"), std::string::npos);
  EXPECT_EQ(ExportRecords(ExportFormat::kCslJson, nobody).find("author"), std::string::npos);
}

// The identifier lines at the end of an abstract go into each format's own fields and leave the
// abstract.
TEST(RecordWriters, WriteTheIdentifiersInTheirFields) {
  // The stored key takes the place of a made one, as the RIS ID and the BibTeX entry key. ISBN and
  // ISSN share the RIS tag SN, and the PMID goes out as AN together with DB.
  const LitRecord r = Record("Smith, J", "2019", "Caffeine", "", {},
                             "The text.\r\nPMID: 31234567\r\nDOI: 10.1000/a_b%7\r\n"
                             "URL: https://x.org/a?b=1&c={2}\r\nISBN: 978-3-16-148410-0\r\n"
                             "ISSN: 1234-5678\r\nKey: Smith:2019");
  EXPECT_EQ(ExportRecords(ExportFormat::kRis, {r}),
            "TY  - JOUR\r\nID  - Smith:2019\r\nAU  - Smith, J\r\nPY  - 2019\r\nTI  - Caffeine\r\n"
            "AB  - The text.\r\nDO  - 10.1000/a_b%7\r\nUR  - https://x.org/a?b=1&c={2}\r\n"
            "SN  - 978-3-16-148410-0\r\nSN  - 1234-5678\r\nAN  - 31234567\r\nDB  - PubMed\r\n"
            "ER  - \r\n\r\n");
  // The DOI keeps its _ and % without the escapes other fields get, and the braces of the URL
  // become %7B and %7D, so that a parser has no extra brace to count.
  EXPECT_EQ(ExportRecords(ExportFormat::kBibtex, {r}),
            "@article{Smith:2019,\n  author = {Smith, J},\n  title = {Caffeine},\n"
            "  year = {2019},\n  abstract = {The text.},\n  doi = {10.1000/a_b%7},\n"
            "  url = {https://x.org/a?b=1&c=%7B2%7D},\n  isbn = {978-3-16-148410-0},\n"
            "  issn = {1234-5678},\n  pmid = {31234567},\n}\n\n");
  EXPECT_EQ(ExportRecords(ExportFormat::kCslJson, {r}),
            "[\n  {\n    \"id\": \"Smith:2019\",\n    \"type\": \"article-journal\",\n"
            "    \"author\": [{\"family\": \"Smith\", \"given\": \"J\"}],\n"
            "    \"title\": \"Caffeine\",\n    \"issued\": {\"date-parts\": [[2019]]},\n"
            "    \"abstract\": \"The text.\",\n    \"DOI\": \"10.1000/a_b%7\",\n"
            "    \"URL\": \"https://x.org/a?b=1&c={2}\",\n    \"ISBN\": \"978-3-16-148410-0\",\n"
            "    \"ISSN\": \"1234-5678\",\n    \"PMID\": \"31234567\"\n  }\n]\n");
}

TEST(CitationKeys, MadeFromTheRecordAlone) {
  // A made key joins the first author's name, the first year found and the first title word that
  // counts, in small ASCII letters. In "On the 3 ages of X-ray" the words On and the and the
  // number 3 are passed over, which leaves ages. An organization gives one word, as in
  // world2020report. A missing year or title adds nothing, but a missing name becomes anon.
  const struct {
    const char* authors;
    const char* year;
    const char* title;
    const char* key;
  } kCases[] = {
      {"M\xFCller, K.", "2019", "Caffeine and sleep", "muller2019caffeine"},
      {"Gro\xDF, A.; Smith, J", "in 1999", "The effect of a drug", "gross1999effect"},
      {"van der Berg, A", "2001", "On the 3 ages of X-ray", "vanderberg2001ages"},
      {"O'Brien J", "1993", "L'\xE9t\xE9 \xE0 Paris", "obrien1993ete"},
      {"\xC6sop; \x8Aimek, P", "", "\x9Cuvre", "aesopoeuvre"},
      {"World Health Organization", "2020", "Report", "world2020report"},
      {"The Cochrane Collaboration", "", "", "cochrane"},
      {"et al.", "1990", "", "anon1990"},
      {"", "", "", "anon"},
      {"???", "1990-1991", "!!", "anon1990"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(MadeKey(TextsOf(Record(c.authors, c.year, c.title, "", {}, ""))), c.key) << c.authors;
  }
  EXPECT_TRUE(UsableKey("Smith_2019-a:b.c/d+e'f@g!h?"));
  for (const char* key :
       {"", "a b", "a,b", "a{b", "a}b", "a%b", "a#b", "a\\b", "a~b", "a\"b", "m\xC3\xBCller", "a*"})
    EXPECT_FALSE(UsableKey(key)) << key;
}

// Makes keys for the records in the given order but returns them by original index, so results for
// different orders can be compared directly. With order {2, 0, 1}, keys[0] goes to byRecord[2]. An
// index missing from `order` would leave an empty entry.
std::vector<std::string> KeysInOrder(const std::vector<LitRecord>& records,
                                     const std::vector<size_t>& order) {
  std::vector<LitRecord> ordered;
  for (size_t i : order) ordered.push_back(records[i]);
  const std::vector<std::string> keys = CitationKeys(ordered);
  std::vector<std::string> byRecord(records.size());
  for (size_t n = 0; n < order.size(); ++n) byRecord[order[n]] = keys[n];
  return byRecord;
}

TEST(CitationKeys, OnlyCollidingKeysGetLettersWhateverTheFileOrder) {
  // The fourth record stores smith2019caffeine, so both other Smith papers need letters, and
  // "First paper." sorts before "Second paper.". The key made for Jones meets a stored one with a
  // capital J, and the letter a is stored too, so b is the next one free. Of the two Doe2000
  // records, Coffee sorts before Tea and keeps the key.
  const std::vector<LitRecord> records = {
      Record("Smith, J", "2019", "Caffeine", "", {}, "Second paper."),
      Record("Jones, K", "2019", "Caffeine", "", {}, ""),
      Record("Smith, J", "2019", "Caffeine", "", {}, "First paper."),
      Record("Smith, J", "2019", "Caffeine", "", {}, "Kept.\r\nKey: smith2019caffeine"),
      Record("Roe, A", "2000", "Tea", "", {}, "Key: Jones2019caffeine"),
      Record("Roe, A", "2000", "Tea", "", {}, "Key: jones2019caffeinea"),
      Record("Doe, A", "2000", "Tea", "", {}, "Key: not,usable"),
      Record("Doe, A", "2000", "Tea", "", {}, "Key: Doe2000"),
      Record("Doe, A", "2000", "Coffee", "", {}, "Key: Doe2000"),
  };
  const std::vector<std::string> expected = {
      "smith2019caffeineb",  // made keys that collide all get letters, in the order of their
      "jones2019caffeineb",  // texts; a letter that gives another record's key is passed over
      "smith2019caffeinea",
      "smith2019caffeine",  // a stored key stays
      "Jones2019caffeine",  // and is told apart from a made one regardless of case
      "jones2019caffeinea",
      "doe2000tea",  // a key that cannot be a BibTeX key is not used
      "Doe2000a",    // one stored key for two records stays with the first by their texts
      "Doe2000",
  };
  std::vector<size_t> order(records.size());
  std::iota(order.begin(), order.end(), 0);
  EXPECT_EQ(KeysInOrder(records, order), expected);
  std::reverse(order.begin(), order.end());
  EXPECT_EQ(KeysInOrder(records, order), expected);
  // From the reversed order, 8 down to 0, this makes 4, 3, 2, 1, 0, 8, 7, 6, 5, which is neither
  // the file order nor its reverse.
  std::rotate(order.begin(), order.begin() + 4, order.end());
  EXPECT_EQ(KeysInOrder(records, order), expected);

  // Records added or removed change no key that did not collide.
  std::vector<LitRecord> more(records.begin() + 3, records.end());
  more.push_back(Record("Zorn, Z", "2019", "Caffeine", "", {}, ""));
  // The first three records are gone, so this paper meets only the stored smith2019caffeine and
  // gets the letter a, which another paper had in the full set.
  more.push_back(Record("Smith, J", "2019", "Caffeine", "", {}, "Third paper."));
  const std::vector<std::string> keys = CitationKeys(more);
  EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 6),
            std::vector<std::string>(expected.begin() + 3, expected.end()));
  EXPECT_EQ(keys[6], "zorn2019caffeine");
  EXPECT_EQ(keys[7], "smith2019caffeinea");
}

TEST(CslJsonWriter, WritesItemsWithEscapedTexts) {
  // A year text without digits cannot be a date, so it goes out as a literal and adds nothing to
  // the key whoquote. The tab survives as an escape in JSON, where a BibTeX field would get a
  // space.
  const LitRecord pubmed =
      Record("WHO", "in press", "Quote \" and tab\t", "Lancet", {}, "Text.\r\nPMID: 123", 4);
  EXPECT_EQ(ExportRecords(ExportFormat::kCslJson, {}), "[]\n");
  EXPECT_EQ(ExportRecords(ExportFormat::kCslJson, {kArticle, pubmed}),
            "[\n"
            "  {\n"
            "    \"id\": \"muller1993growth\",\n"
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
            "    \"id\": \"whoquote\",\n"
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
  // EXPECT is used because ASSERT cannot stand in a function that returns a value. The failure
  // text is built only when there are notes, so front() is not called for a report without them.
  EXPECT_TRUE(r.report.notes.empty()) << r.report.Lines().front();
  return r.records;
}

// Every text field and the type; the number when the format carries it. Imports set status Out.
// `keyMade`: the format keeps each entry's citation key, so a record without one comes back with
// the key it was written with.
void ExpectSameRecords(const std::vector<LitRecord>& a, const std::vector<LitRecord>& b,
                       bool withNumber, bool keyMade = false) {
  // The arguments cannot be swapped: `a` holds the originals and `b` what was read back, and the
  // allowances below are each made for one side. Unequal sizes end this function before `b` is
  // indexed, but the caller carries on.
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    for (Field f : {Field::kAuthors, Field::kYear, Field::kTitle}) {
      EXPECT_EQ(GetField(a[i], f), GetField(b[i], f)) << "record " << i;
    }
    RecordIdentifiers before, after;
    // Splitting takes the identifier lines out of the abstract and fills the structs, so the
    // remaining texts are compared without them. The checks of `before` and `after` have to follow
    // these calls.
    EXPECT_EQ(SplitIdentifiers(GetField(a[i], Field::kAbstract), before),
              SplitIdentifiers(GetField(b[i], Field::kAbstract), after))
        << "record " << i;
    // The key that the export made has to be there, and is then cleared, or the comparison of the
    // structs would fail for a record that stored none.
    if (keyMade && before.key.empty()) {
      EXPECT_FALSE(after.key.empty()) << "record " << i;
      after.key.clear();
    }
    EXPECT_EQ(before, after) << "record " << i;
    // The year that the journal text repeats is written once, as the year.
    std::string journal = GetField(a[i], Field::kJournal);
    // In "Lancet, 1993, 341: 12" the text ", 1993," is found at 6. Erasing its length less one, 6
    // characters, keeps the second comma and leaves "Lancet, 341: 12".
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
  // RIS carries the number, as CN, but no made key, so a key that was not stored must not turn up.
  const std::vector<LitRecord> records = CorpusRecords(300);
  ExpectSameRecords(
      records, ReadBack(InterchangeFormat::kRis, ExportRecords(ExportFormat::kRis, records)), true);
}

TEST(RoundTrip, DatafileToBibtexAndBack) {
  // BibTeX is the other way round: the number is not written, while an entry needs a key, which
  // then comes back as a stored one.
  const std::vector<LitRecord> records = CorpusRecords(300);
  ExpectSameRecords(
      records, ReadBack(InterchangeFormat::kBibtex, ExportRecords(ExportFormat::kBibtex, records)),
      false, true);
}

TEST(RoundTrip, BibtexKeepsTheCharactersLatexHoldsSpecial) {
  std::vector<LitRecord> records;
  // Written without escapes, such titles could end their field or open another, and the reader has
  // to undo the escapes exactly for the texts to match.
  for (const char* title : {"a {b", "x}, title = {y", "ends in \\", "\\{}",
                            "50% & $5 #1 x_y ~ ^ < > |", "\"quoted\" @misc{z,"})
    records.push_back(Record("Smith, J", "", title, "", {}, ""));
  const std::vector<LitRecord> back =
      ReadBack(InterchangeFormat::kBibtex, ExportRecords(ExportFormat::kBibtex, records));
  ASSERT_EQ(back.size(), records.size());
  for (size_t i = 0; i < records.size(); ++i)
    EXPECT_EQ(GetField(back[i], Field::kTitle), GetField(records[i], Field::kTitle));
}

TEST(RoundTrip, RisToDatafileToRisKeepsEveryFieldTheRecordHolds) {
  // The text has to be in the writer's own form, down to tag order and line ends, since the result
  // is compared byte for byte. It holds what is easily lost: a title over two lines, an empty line
  // within an abstract and a page that is not a plain number.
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
