// The sample exports kept beside this test, written by the project in the shapes other programs
// give: a PubMed search result and PubMed book records, RIS files of a reference manager and of
// Zotero, BibTeX libraries of the kind JabRef keeps.

#include <gtest/gtest.h>

#include "import/interchange_fixture.h"
#include "records/identifiers.h"
#include "support/temp_dir.h"

namespace litdex {
namespace {

using testing::Read;

// The directory and the name are joined without a separator, so LITDEX_SAMPLES_DIR has to end with
// one. The sample is read as bytes because its encoding is for the reader to work out.
Read Sample(InterchangeFormat format, const std::string& name) {
  return testing::ReadSource(format, testing::ReadBytes(std::string(LITDEX_SAMPLES_DIR) + name));
}

// The expectations are tied to the content and order of the sample: record 0 is an article with
// full data, record 1 has a group among its authors, and record 2 is a chapter.
TEST(Samples, PubmedSearchResult) {
  const Read r = Sample(InterchangeFormat::kPubmed, "pubmed_search.nbib");
  ASSERT_EQ(r.records.size(), 3u);
  EXPECT_EQ(r.Field(0, Field::kAuthors), "M\xFCller, KH; Walesa, J; Nguy\xEAn, TH");
  EXPECT_EQ(r.Field(0, Field::kJournal), "J Neurosci Res, 100(2): 455-471");
  EXPECT_EQ(r.Field(0, Field::kYear), "2022");
  // Ten keywords is as many as a record holds. They are stored in lower case, and what the sample
  // has beyond the tenth is dropped with the note checked at the end of this test.
  EXPECT_EQ(r.Keywords(0),
            (std::vector<std::string>{"cerebral cortex", "oxidative stress", "synapses",
                                      "synaptic transmission", "animals", "hydrogen peroxide",
                                      "male", "rats", "cortex", "miniature epsc"}));
  const std::string abstract = r.Field(0, Field::kAbstract);
  EXPECT_EQ(abstract.substr(0, 60), "BACKGROUND: Oxidative stress alters synaptic transmission in");
  // The 56 characters are the three identifier lines with the CRLF before each: 16 for PMID, 23
  // for DOI and 17 for ISSN. Changing an identifier in the sample means changing this count too.
  EXPECT_EQ(abstract.substr(abstract.size() - 56),
            "\r\nPMID: 35012345\r\nDOI: 10.1002/lx.25012\r\nISSN: 1097-4547");
  EXPECT_EQ(r.Field(1, Field::kAuthors),
            "Garc\xED"
            "a-L\xF3pez, A; Grupo de Estudio Sj\xF6gren");
  // Without volume and issue the pages follow the journal name after a comma, with no colon, and
  // an electronic page such as e12 is kept as it is.
  EXPECT_EQ(r.Field(1, Field::kJournal), "Lancet, e12");
  EXPECT_EQ(r.Keywords(1), (std::vector<std::string>{"sj\xF6gren's syndrome", "primary care"}));
  EXPECT_EQ(r.Field(2, Field::kTitle), "Growth factors in wound healing");
  EXPECT_EQ(r[2].publicationType, 2);  // a book chapter
  // A chapter has no journal, so the field holds the source of the book it is in, place, publisher
  // and year included.
  EXPECT_EQ(r.Field(2, Field::kJournal),
            "In: Wound Healing: A Handbook. Oslo (Norway): Example Press; 1998. Chapter 1.");
  EXPECT_EQ(r.report.Lines(),
            (std::vector<std::string>{"line 1: keywords beyond the tenth cut to fit"}));
}

TEST(Samples, ReferenceManagerRis) {
  const Read r = Sample(InterchangeFormat::kRis, "reference_manager.ris");
  ASSERT_EQ(r.records.size(), 6u);
  EXPECT_TRUE(r.report.notes.empty());
  EXPECT_EQ(r.Field(0, Field::kAuthors),
            "Lef\xE8vre, Jean-Marc; \xD8ster, Kari; \xC7"
            "elik, Mehmet");
  EXPECT_EQ(r.Field(0, Field::kJournal), "Journal of Cell Science, 132(6): 1-14");
  EXPECT_EQ(r.Keywords(0), (std::vector<std::string>{"insulin", "cell cycle", "growth factor"}));
  // Row 0 only keeps the indexes in step with the records. The loop below starts at 1, because
  // record 0 has a journal of its own that is checked above.
  const struct {
    int type;
    const char* journal;
  } expected[] = {{1, ""},
                  {2, "Example Academic"},
                  {2, "Handbook of Tissue Biology, 201-230"},
                  {4, "Proceedings of the Example Symposium on Metabolism, 45-48"},
                  {3, "NHEA"},
                  {5, ""}};
  for (size_t i = 1; i < 6; ++i) {
    EXPECT_EQ(r[i].publicationType, expected[i].type) << i;
    EXPECT_EQ(r.Field(i, Field::kJournal), expected[i].journal) << i;
  }
  EXPECT_EQ(r.Field(1, Field::kAuthors), "Svensson, \xC5sa; Nowak, Lukasz");
  const std::string first = r.Field(0, Field::kAbstract);
  // Cutting at the first CRLF works because this abstract is a single line: whatever follows it
  // must be identifiers and nothing else.
  EXPECT_EQ(first.substr(first.find("\r\n")),
            "\r\nDOI: 10.1000/jcs.2019.001\r\nURL: https://example.org/jcs/132/6/1\r\n"
            "ISSN: 0021-9533");
  // Without an abstract, the identifier is the whole field and no empty line or CRLF comes before
  // it.
  EXPECT_EQ(r.Field(1, Field::kAbstract), "ISBN: 978-0-00-000000-2");
}

TEST(Samples, BibtexLibraryWithAccentsAndMacros) {
  const Read r = Sample(InterchangeFormat::kBibtex, "library.bib");
  ASSERT_EQ(r.records.size(), 6u);
  // The names are expected as "Family, Given" and separated by semicolons, with each accented
  // letter as one Windows-1252 byte, such as \xC5 for the ring over the A.
  EXPECT_EQ(r.Field(0, Field::kAuthors),
            "M\xFCller, Karl; Lef\xE8vre, Jean-Luc; \xC5str\xF6m, Bj\xF8rn");
  EXPECT_EQ(r.Field(0, Field::kTitle),
            "Kinetics of the ATP synthase in \xC9scherichia coli \x97 a r\xF4le for magnesium");
  EXPECT_EQ(r.Field(0, Field::kJournal), "Journal of Biological Chemistry, 268(1): 123-130");
  // The line break inside the abstract stays as CRLF, and the citation key of the entry is added
  // as the last line. The literal is split after \xB0 because the C that follows is a hex digit.
  EXPECT_EQ(r.Field(0, Field::kAbstract),
            "We measured the kinetics of the enzyme at 37 \xB0"
            "C.\r\nThe r\xF4le of Mg2+ is discussed.\r\nKey: Mueller1993");
  // A group is kept whole as one author, while a personal name keeps its particle in front of the
  // family name.
  EXPECT_EQ(r.Field(1, Field::kAuthors), "van Beethoven, Ludwig; World Health Organization");
  EXPECT_EQ(r.Field(1, Field::kJournal), "Springer, New York");
  EXPECT_EQ(r.Field(2, Field::kAuthors), "Nowak, Lukasz; Sch\xF6n, Eva; et al.");
  // The first letter is a plain C because Windows-1252 has no C with a caron; it does have the
  // accented y, which stays as \xFD.
  EXPECT_EQ(r.Field(2, Field::kTitle), "Stress in Cesk\xFD Krumlov: a field study");
  EXPECT_EQ(r.Field(3, Field::kAuthors),
            "Garc\xED"
            "a-L\xF3pez, Ana");
  EXPECT_EQ(r.Field(4, Field::kAuthors), "Smith, J.; Gr\xE9goire, Luc");
  // This entry has its address in place of a journal, and the same address again as the URL line
  // of its abstract.
  EXPECT_EQ(r.Field(4, Field::kJournal), "https://example.org/data");
  // The note comes before the identifiers, so that these remain the last lines of the field, where
  // SplitIdentifiers finds them.
  EXPECT_EQ(r.Field(4, Field::kAbstract),
            "Note: 100% of the data\r\nURL: https://example.org/data\r\nKey: Smith2020");
  EXPECT_EQ(r.Field(5, Field::kTitle), "The last entry");
  // The types are gathered into one vector so that a failure shows the whole sequence and not just
  // the first record that differs.
  std::vector<int> types;
  for (const LitRecord& record : r.records) types.push_back(record.publicationType);
  EXPECT_EQ(types, (std::vector<int>{1, 2, 4, 3, 5, 1}));
  // The entry with unbalanced braces is reported at its line and is not among the six records;
  // reading the rest of the library goes on without it.
  EXPECT_EQ(r.report.Lines(),
            (std::vector<std::string>{"line 10: month not kept (no field of a record holds it)",
                                      "line 57: unbalanced braces, entry skipped"}));
}

// Each record's last abstract lines, the identifiers.
std::vector<std::string> IdentifierLinesOf(const Read& r) {
  std::vector<std::string> lines;
  for (const LitRecord& record : r.records) {
    // A fresh RecordIdentifiers for each record keeps one record's identifiers from showing up in
    // the next. The text that SplitIdentifiers returns is not needed here.
    RecordIdentifiers ids;
    SplitIdentifiers(GetField(record, Field::kAbstract), ids);
    lines.push_back(IdentifierLines(ids));
  }
  return lines;
}

TEST(Samples, ZoteroRisWithIdentifiers) {
  const Read r = Sample(InterchangeFormat::kRis, "zotero.ris");
  ASSERT_EQ(r.records.size(), 6u);
  EXPECT_TRUE(r.report.notes.empty());
  EXPECT_EQ(r.Field(0, Field::kAuthors),
            "H\xE5kansson, Linnea; Ortiz-Rivera, Mateo; W\xF3jcik, Zofia");
  // T2, the full name, not J2, the abbreviation.
  EXPECT_EQ(r.Field(0, Field::kJournal), "Journal of Mountain Ecology, 37(4): 211-224");
  EXPECT_EQ(r.Field(0, Field::kYear), "2018");
  EXPECT_EQ(r.Field(2, Field::kJournal), "Pollination in a Changing Landscape, 45-67");
  EXPECT_EQ(r.Field(3, Field::kJournal),
            "Proceedings of the 9th Example Workshop on Field Computing, 88-91");
  // The title has its \xFC as one Windows-1252 byte, while the URL of the same record, checked
  // below, has the letter as %C3%BC. Text is converted to the code page, but an address must still
  // work as a link.
  EXPECT_EQ(r.Field(5, Field::kTitle), "Z\xFCrich herbarium: digitised sheets");
  std::vector<int> types;
  for (const LitRecord& record : r.records) types.push_back(record.publicationType);
  EXPECT_EQ(types, (std::vector<int>{1, 2, 2, 4, 3, 5}));
  // One string is expected per record, in the order of the file. A record has lines only for the
  // identifiers it has: the fourth has just a DOI, the fifth and sixth just a URL.
  EXPECT_EQ(IdentifierLinesOf(r),
            (std::vector<std::string>{
                "DOI: 10.5555/jme.2018.0173\r\nURL: https://journals.example.org/jme/article/"
                "2018/0173\r\nISSN: 1873-5126",
                "URL: https://press.example.org/books/field-methods\r\nISBN: 978-1-7354-0211-6",
                "DOI: 10.5555/pcl.2020.ch3\r\nISBN: 978-3-9820417-6-6",
                "DOI: 10.5555/efc.2017.12",
                "URL: https://repository.example.edu/handle/1234/5678",
                "URL: https://wiki.example.org/Herbarium_Z%C3%BCrich",
            }));
}

TEST(Samples, JabrefLibraryWithKeysCrossrefThesesAndLogos) {
  const Read r = Sample(InterchangeFormat::kBibtex, "jabref.bib");
  ASSERT_EQ(r.records.size(), 7u);
  EXPECT_EQ(r.Field(0, Field::kAuthors), "Lindqvist, Anna-Karin; Dvor\xE1k, Tom\xE1\x9A; Ng, Wei");
  // The logos are expected as plain words, also where one is part of a longer word as in TeXbook.
  // Record 2 does the same with Greek letters, which are spelled out as alpha and beta.
  EXPECT_EQ(r.Field(0, Field::kTitle),
            "Typesetting chemical formulae with LaTeX: a survey of TeXbook methods");
  EXPECT_EQ(r.Field(0, Field::kAbstract).substr(0, 88),
            "We compare six packages for chemical formulae in LaTeX and BibTeX workflows. Two of "
            "them");
  EXPECT_EQ(r.Field(1, Field::kAuthors), "Ferreira, Lu\xEDs");
  // The paper takes its proceedings, year and ISBN from the entry its crossref names.
  EXPECT_EQ(r.Field(2, Field::kTitle),
            "Measuring alpha-diversity of soil fungi with beta-tubulin primers");
  EXPECT_EQ(r.Field(2, Field::kJournal), "Proceedings of the 4th Example Ecology Symposium, 12-19");
  EXPECT_EQ(r.Field(2, Field::kYear), "2021");
  // A thesis has no journal either; its university takes the field.
  EXPECT_EQ(r.Field(3, Field::kJournal), "Example University of Science");
  EXPECT_EQ(r.Field(5, Field::kAuthors), "Example Herbarium");
  std::vector<int> types;
  for (const LitRecord& record : r.records) types.push_back(record.publicationType);
  // The proceedings named by the crossref is a record of its own, the seventh, with type 4 like
  // the paper that refers to it.
  EXPECT_EQ(types, (std::vector<int>{1, 2, 4, 3, 3, 5, 4}));
  // The third and seventh records share ISBN 978-1-4567-0989-1, which the paper inherits. Its DOI
  // ends in 2021.0012 and that of the proceedings in 2021, so what an entry states itself is not
  // overwritten by the inherited data.
  EXPECT_EQ(IdentifierLinesOf(r),
            (std::vector<std::string>{
                "DOI: 10.5555/jet.2019.12.3.201\r\nURL: https://journals.example.org/jet/2019/"
                "201\r\nISSN: 2589-0042\r\nKey: Lindqvist2019",
                "ISBN: 978-0-9994123-8-1\r\nKey: Ferreira2016",
                "DOI: 10.5555/ees.2021.0012\r\nISBN: 978-1-4567-0989-1\r\nKey: Okafor2021",
                "URL: https://repository.example.ac.jp/thesis/nakamura_2015.pdf\r\nKey: "
                "Nakamura2015",
                "URL: https://library.example.edu/brandt2012\r\nKey: Brandt2012",
                "URL: https://data.example.org/herbarium/r4\r\nKey: ExampleHerbarium2020",
                "DOI: 10.5555/ees.2021\r\nISBN: 978-1-4567-0989-1\r\nKey: EcoSymp2021",
            }));
  EXPECT_EQ(r.Field(4, Field::kAbstract).substr(0, 34), "Note: Available from the library\r\n");
  // The same remark about several entries is folded into one note at the line of the first: here
  // and in 2 more makes three entries with a month.
  EXPECT_EQ(r.report.Lines(),
            (std::vector<std::string>{"line 3: month not kept (no field of a record holds it), "
                                      "here and in 2 more entries"}));
}

TEST(Samples, PubmedBooksAndAnArticleWithItsDoi) {
  const Read r = Sample(InterchangeFormat::kPubmed, "pubmed_book.nbib");
  ASSERT_EQ(r.records.size(), 3u);
  EXPECT_TRUE(r.report.notes.empty());
  std::vector<int> types;
  for (const LitRecord& record : r.records) types.push_back(record.publicationType);
  EXPECT_EQ(types, (std::vector<int>{1, 2, 2}));
  EXPECT_EQ(r.Field(0, Field::kJournal), "Agric Ecosyst, 58(2): 301-309");
  EXPECT_EQ(r.Field(1, Field::kTitle), "Soil Fungi: A Field Guide");
  EXPECT_EQ(r.Field(1, Field::kYear), "2017");
  // The two book records carry the same ISBN and are told apart by their PMID alone, so a shared
  // ISBN must not merge them. PMID comes before the other identifiers.
  EXPECT_EQ(IdentifierLinesOf(r),
            (std::vector<std::string>{
                "PMID: 30512345\r\nDOI: 10.5555/agr.2019.58.301\r\nISSN: 1555-4317",
                "PMID: 29001234\r\nISBN: 978-1-7354-0211-6",
                "PMID: 29001240\r\nISBN: 978-1-7354-0211-6",
            }));
}

}  // namespace
}  // namespace litdex
