// The sample exports kept beside this test: a PubMed search result, a reference manager's RIS
// file and a BibTeX library, each in its format's documented shape.

#include <gtest/gtest.h>

#include "import/interchange_fixture.h"
#include "support/temp_dir.h"

namespace litdex {
namespace {

using testing::Read;

// The name is appended directly to the directory, so LITDEX_SAMPLES_DIR has to end with a path
// separator.
Read Sample(InterchangeFormat format, const std::string& name) {
  return testing::ReadSource(format, testing::ReadBytes(std::string(LITDEX_SAMPLES_DIR) + name));
}

TEST(Samples, PubmedSearchResult) {
  const Read r = Sample(InterchangeFormat::kPubmed, "pubmed_search.nbib");
  ASSERT_EQ(r.records.size(), 3u);
  EXPECT_EQ(r.Field(0, Field::kAuthors), "M\xFCller, KH; Walesa, J; Nguy\xEAn, TH");
  EXPECT_EQ(r.Field(0, Field::kJournal), "J Neurosci Res, 100(2): 455-471");
  EXPECT_EQ(r.Field(0, Field::kYear), "2022");
  // These ten fill all the keyword slots of the record; the note checked at the end tells that
  // further ones were cut.
  EXPECT_EQ(r.Keywords(0),
            (std::vector<std::string>{"cerebral cortex", "oxidative stress", "synapses",
                                      "synaptic transmission", "animals", "hydrogen peroxide",
                                      "male", "rats", "cortex", "miniature epsc"}));
  const std::string abstract = r.Field(0, Field::kAbstract);
  EXPECT_EQ(abstract.substr(0, 60), "BACKGROUND: Oxidative stress alters synaptic transmission in");
  // The line break and "PMID: 35012345" make 2 + 14 = 16 characters, so this checks that the
  // identifier is the last line of the abstract.
  EXPECT_EQ(abstract.substr(abstract.size() - 16), "\r\nPMID: 35012345");
  EXPECT_EQ(r.Field(1, Field::kAuthors),
            "Garc\xED"
            "a-L\xF3pez, A; Grupo de Estudio Sj\xF6gren");
  EXPECT_EQ(r.Field(1, Field::kJournal), "Lancet, e12");
  EXPECT_EQ(r.Keywords(1), (std::vector<std::string>{"sj\xF6gren's syndrome", "primary care"}));
  EXPECT_EQ(r.Field(2, Field::kTitle), "Growth factors in wound healing");
  // For a book chapter the journal field takes the whole description of the book, from "In:" to
  // the chapter number.
  EXPECT_EQ(r.Field(2, Field::kJournal),
            "In: Wound Healing: A Handbook. Oslo (Norway): Example Press; 1998. Chapter 1.");
  // Cutting keywords gives a note but does not cost the record: all three are still there.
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
  // Row i belongs to record i. Row 0 only keeps the two in step, as the journal of record 0 is
  // checked above and the loop starts at 1. Pages follow the name after a comma when there is no
  // volume, as in "Handbook of Tissue Biology, 201-230".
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
}

TEST(Samples, BibtexLibraryWithAccentsAndMacros) {
  const Read r = Sample(InterchangeFormat::kBibtex, "library.bib");
  ASSERT_EQ(r.records.size(), 6u);
  EXPECT_EQ(r.Field(0, Field::kAuthors),
            "M\xFCller, Karl; Lef\xE8vre, Jean-Luc; \xC5str\xF6m, Bj\xF8rn");
  EXPECT_EQ(r.Field(0, Field::kTitle),
            "Kinetics of the ATP synthase in \xC9scherichia coli \x97 a r\xF4le for magnesium");
  EXPECT_EQ(r.Field(0, Field::kJournal), "Journal of Biological Chemistry, 268(1): 123-130");
  // The literal is split after the degree sign because the "C" that follows is a hex digit and
  // would be read as part of the escape.
  EXPECT_EQ(r.Field(0, Field::kAbstract),
            "We measured the kinetics of the enzyme at 37 \xB0"
            "C.\r\nThe r\xF4le of Mg2+ is discussed.");
  // The particle "van" stays in front of the surname, and an organization is kept whole, with no
  // comma put into its name.
  EXPECT_EQ(r.Field(1, Field::kAuthors), "van Beethoven, Ludwig; World Health Organization");
  EXPECT_EQ(r.Field(1, Field::kJournal), "Springer, New York");
  EXPECT_EQ(r.Field(2, Field::kAuthors), "Nowak, Lukasz; Sch\xF6n, Eva; et al.");
  // Windows-1252 has no C with a caron, so the town is expected with a plain C, while its accented
  // y has a code there and is kept.
  EXPECT_EQ(r.Field(2, Field::kTitle), "Stress in Cesk\xFD Krumlov: a field study");
  EXPECT_EQ(r.Field(3, Field::kAuthors),
            "Garc\xED"
            "a-L\xF3pez, Ana");
  EXPECT_EQ(r.Field(4, Field::kAuthors), "Smith, J.; Gr\xE9goire, Luc");
  // The record of type 5 has a web address where the others have a journal or publisher.
  EXPECT_EQ(r.Field(4, Field::kJournal), "https://example.org/data");
  EXPECT_EQ(r.Field(5, Field::kTitle), "The last entry");
  std::vector<int> types;
  // Collecting the types first lets one comparison cover their order too, and a failure prints the
  // whole row.
  for (const LitRecord& record : r.records) types.push_back(record.publicationType);
  EXPECT_EQ(types, (std::vector<int>{1, 2, 4, 3, 5, 1}));
  // An entry with unbalanced braces costs only itself: the six records checked above are delivered
  // all the same.
  EXPECT_EQ(r.report.Lines(),
            (std::vector<std::string>{"line 57: unbalanced braces, entry skipped"}));
}

}  // namespace
}  // namespace litdex
