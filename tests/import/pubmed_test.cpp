/*
 * Reads PubMed's tagged text through ReadInterchange and checks the records, their starting lines
 * and the report. Pubmed() wraps the shared ReadSource, whose sink collects the records and can
 * refuse further ones. Tests cover a full sample first, then single tags in tables, then damaged,
 * overlong and empty sources. Identifiers are looked for at the end of the abstract, since that is
 * where the record keeps them.
 */
#include <gtest/gtest.h>

#include "import/interchange_fixture.h"
#include "records/identifiers.h"

namespace litdex {
namespace {

using testing::Read;

// A negative limit takes all records.
Read Pubmed(const std::string& text, int limit = -1) {
  return testing::ReadSource(InterchangeFormat::kPubmed, text, limit);
}

const char kTwoRecords[] =
    "PMID- 31452104\n"
    "OWN - NLM\n"
    "STAT- MEDLINE\n"
    "VI  - 47\n"
    "IP  - 9\n"
    "DP  - 2019 Sep\n"
    "TI  - Cell growth in the cortex: a study of\n"
    "      synaptic kinetics.\n"
    "PG  - 1021-30\n"
    "AB  - We studied growth.\n"
    "      It went well.\n"
    "FAU - M\xC3\xBCller, Karl-Heinz\n"
    "AU  - M\xC3\xBCller KH\n"
    "FAU - Wa\xC5\x82\xC4\x99sa, Lech\n"
    "AU  - Wa\xC5\x82\xC4\x99sa L\n"
    "LA  - eng\n"
    "PT  - Journal Article\n"
    "TA  - J Neurosci Res\n"
    "JT  - Journal of neuroscience research\n"
    "MH  - Animals\n"
    "MH  - Cerebral Cortex/*growth & development\n"
    "MH  - Humans\n"
    "MH  - *Synapses/physiology\n"
    "OT  - Kinetics\n"
    "SO  - J Neurosci Res. 2019 Sep;47(9):1021-30.\n"
    "\n"
    "PMID- 29000001\n"
    "TI  - Second.\n"
    "JT  - Lancet\n"
    "DP  - 2017\n";

TEST(PubmedReader, ReadsEveryFieldOfARecord) {
  const Read r = Pubmed(kTwoRecords);
  ASSERT_EQ(r.records.size(), 2u);
  // The short names of AU win over the full ones of FAU, with a comma set before the initials. The
  // record's 8-bit text has a place for \xFC, while the two Polish letters become plain l and e.
  EXPECT_EQ(r.Field(0, Field::kAuthors), "M\xFCller, KH; Walesa, L");
  EXPECT_EQ(r.Field(0, Field::kYear), "2019");
  EXPECT_EQ(r.Field(0, Field::kTitle), "Cell growth in the cortex: a study of synaptic kinetics.");
  EXPECT_EQ(r.Field(0, Field::kJournal), "J Neurosci Res, 47(9): 1021-30");
  EXPECT_EQ(r.Field(0, Field::kAbstract), "We studied growth. It went well.\r\nPMID: 31452104");
  // The PMID goes to the abstract and leaves the record's own number empty.
  EXPECT_EQ(r.Field(0, Field::kNumber), "");
  // Major topics first, then the other headings and the author keywords in file order.
  EXPECT_EQ(r.Keywords(0), (std::vector<std::string>{"cerebral cortex", "synapses", "animals",
                                                     "humans", "kinetics"}));
  EXPECT_EQ(r[0].publicationType, 1);
  EXPECT_EQ(r[0].status, 2);
  EXPECT_EQ(r.lines, (std::vector<int>{1, 27}));
  // No TA: the full journal title; no AU: nothing invented.
  EXPECT_EQ(r.Field(1, Field::kJournal), "Lancet");
  EXPECT_EQ(r.Field(1, Field::kAuthors), "");
  EXPECT_EQ(r.Field(1, Field::kAbstract), "PMID: 29000001");
  EXPECT_EQ(r.report.taken, 2);
  EXPECT_TRUE(r.report.notes.empty());
}

TEST(PubmedReader, EdgeCasesOfTagsAndLayout) {
  struct Case {
    const char* name;
    std::string text;
    Field field;
    std::string expected;
  };
  // Each row needs authors, a title or a journal, or the entry would be skipped. For AU the
  // initials are found from the end: "van der Berg J" splits before J, "Smith JA Jr" keeps its
  // suffix with them, and "Plato" has none and stays as it is. A Greek letter has no place in the
  // 8-bit text and becomes a question mark.
  const Case cases[] = {
      {"FAU when there is no AU", "PMID- 1\nFAU - Smith, John A\nFAU - Doe, Jane\n",
       Field::kAuthors, "Smith, John A; Doe, Jane"},
      {"name suffix and particles",
       "PMID- 1\nAU  - Smith JA Jr\nAU  - van der Berg J\nAU  - Plato\n", Field::kAuthors,
       "Smith, JA Jr; van der Berg, J; Plato"},
      {"collective author", "PMID- 1\nAU  - Smith J\nCN  - WHO Study Group\n", Field::kAuthors,
       "Smith, J; WHO Study Group"},
      {"a repeated single tag adds nothing", "PMID- 1\nTI  - First.\nTI  - Second.\n",
       Field::kTitle, "First."},
      {"year from the electronic date", "PMID- 1\nTI  - T\nDEP - 20190315\n", Field::kYear, "2019"},
      {"year from a season", "PMID- 1\nTI  - T\nDP  - 1998 Winter\n", Field::kYear, "1998"},
      {"journal without issue", "PMID- 1\nTA  - BMJ\nVI  - 12\nPG  - e45\n", Field::kJournal,
       "BMJ, 12: e45"},
      {"journal from SO for a book", "PMID- 1\nTI  - T\nSO  - Seattle (WA): UW Press; 1993.\n",
       Field::kJournal, "Seattle (WA): UW Press; 1993."},
      {"book title", "PMID- 1\nBTI - GeneReviews\n", Field::kTitle, "GeneReviews"},
      {"CR LF line ends", "PMID- 1\r\nTI  - A long\r\n      title\r\n", Field::kTitle,
       "A long title"},
      {"an empty tag value", "PMID- 1\nTI  -\nJT  - Cell\n", Field::kTitle, ""},
      {"Windows-1252 source", "PMID- 1\nAU  - M\xFCller K\n", Field::kAuthors, "M\xFCller, K"},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFPMID- 1\nAU  - M\xC3\xBCller K\n",
       Field::kAuthors, "M\xFCller, K"},
      {"Greek letter", "PMID- 1\nTI  - TNF-\xCE\xB1 and IL-6\n", Field::kTitle, "TNF-? and IL-6"},
  };
  for (const Case& c : cases) {
    const Read r = Pubmed(c.text);
    ASSERT_EQ(r.records.size(), 1u) << c.name;
    EXPECT_EQ(r.Field(0, c.field), c.expected) << c.name;
  }
}

// The word in brackets decides: [doi] is taken, [pii] and [bookaccession] are passed over. Where
// two values of one kind come, the first stays, whichever tag it has.
TEST(PubmedReader, IdentifiersGoOnTheAbstractsLastLines) {
  const struct {
    const char* tags;
    const char* ids;  // as their lines
  } cases[] = {
      {"LID - 10.1002/jnr.24567 [doi]\n", "PMID: 1\r\nDOI: 10.1002/jnr.24567"},
      {"LID - e12 [pii]\nAID - S0140-6736(19)30001-2 [pii]\nAID - 10.1016/x.2019 [doi]\n",
       "PMID: 1\r\nDOI: 10.1016/x.2019"},
      {"AID - 10.1/first [doi]\nLID - 10.1/second [doi]\n", "PMID: 1\r\nDOI: 10.1/first"},
      {"AID - NBK1234 [bookaccession]\n", "PMID: 1"},
      {"IS  - 1097-4547 (Electronic)\nIS  - 0360-4012 (Linking)\n", "PMID: 1\r\nISSN: 1097-4547"},
      {"ISBN- 978-0-00-000000-2\n", "PMID: 1\r\nISBN: 978-0-00-000000-2"},
  };
  for (const auto& c : cases) {
    const Read r = Pubmed(std::string("PMID- 1\nTI  - T\nAB  - Text.\n") + c.tags);
    ASSERT_EQ(r.records.size(), 1u) << c.tags;
    RecordIdentifiers ids;
    // Takes the stored abstract apart again, which shows that the identifier lines can be told
    // from the text; just "Text." may remain.
    EXPECT_EQ(SplitIdentifiers(r.Field(0, Field::kAbstract), ids), "Text.") << c.tags;
    EXPECT_EQ(IdentifierLines(ids), c.ids) << c.tags;
  }
}

// Book or Book Chapter gives 2 wherever it stands among the types, and the rest give 1. Case
// counts, so "book" gives 1 as well.
TEST(PubmedReader, PublicationTypesAsATable) {
  const struct {
    const char* types;
    int type;
  } cases[] = {
      {"PT  - Journal Article\n", 1},
      {"PT  - Review\nPT  - Journal Article\n", 1},
      {"PT  - Book\n", 2},
      {"PT  - Book Chapter\n", 2},
      {"PT  - Review\nPT  - Book Chapter\n", 2},
      {"PT  - book\n", 1},
      {"", 1},
  };
  for (const auto& c : cases) {
    const Read r = Pubmed(std::string("PMID- 1\nTI  - T\n") + c.types);
    ASSERT_EQ(r.records.size(), 1u) << c.types;
    EXPECT_EQ(r[0].publicationType, c.type) << c.types;
  }
}

TEST(PubmedReader, RecordsWithoutABlankLineBetweenThemAreSplitAtPmid) {
  const Read r = Pubmed("PMID- 1\nTI  - One\nPMID- 2\nTI  - Two\n\n\n\nPMID- 3\nTI  - Three");
  ASSERT_EQ(r.records.size(), 3u);
  EXPECT_EQ(r.Field(2, Field::kTitle), "Three");
  EXPECT_EQ(r.lines, (std::vector<int>{1, 3, 8}));
}

// The stray line costs its whole entry, with the good title before it and the author after it. The
// note gives the line where the entry began and then the faulty one, both counted from the start
// of the source. An abstract alone does not make a record.
TEST(PubmedReader, ABrokenEntryIsSkippedWithItsLineAndTheRestIsRead) {
  const Read r = Pubmed(
      "PMID- 1\nTI  - One\n\n"
      "PMID- 2\nTI  - Two\nthis line is garbage\nAU  - Smith J\n\n"
      "PMID- 3\nTI  - Three\n\n"
      "PMID- 4\nAB  - Only an abstract.\n");
  ASSERT_EQ(r.records.size(), 2u);
  EXPECT_EQ(r.Field(1, Field::kTitle), "Three");
  ASSERT_EQ(r.report.notes.size(), 2u);
  EXPECT_EQ(r.report.Lines()[0], "line 4: line 6 is not a tag or continuation line, entry skipped");
  EXPECT_EQ(r.report.Lines()[1], "line 12: no authors, title or journal, entry skipped");
  EXPECT_EQ(r.report.Count(ImportNote::Kind::kSkipped), 2);
  EXPECT_EQ(r.report.Summary(), "2 records imported; 2 entries skipped");
}

TEST(PubmedReader, OverlongFieldsAreCutAndReportedAndThePmidLineSurvives) {
  std::string authors;
  // Names 0 to 9 take 11 characters each and 18 for the separators, 128 in all. The eleventh
  // brings that to 142, and a twelfth would need 156, beyond the 150.
  for (int i = 0; i < 30; ++i) authors += "AU  - Author" + std::to_string(i) + " AB\n";
  std::string mesh;
  for (int i = 0; i < 12; ++i) mesh += "MH  - Heading " + std::to_string(i) + "\n";
  const Read r = Pubmed("PMID- 12345678\nTI  - " + std::string(400, 't') + "\n" + authors +
                        "AB  - " + std::string(2000, 'a') + "\n" + mesh +
                        "OT  - an author keyword far longer than thirty characters\n");
  ASSERT_EQ(r.records.size(), 1u);
  EXPECT_EQ(r.Field(0, Field::kTitle), std::string(300, 't'));
  // Whole names only, as many as fit in 150 characters.
  const std::string stored = r.Field(0, Field::kAuthors);
  EXPECT_LE(stored.size(), 150u);
  EXPECT_EQ(stored.substr(stored.size() - 4), ", AB");
  const std::string abstract = r.Field(0, Field::kAbstract);
  // The PMID line and its break take 16 characters, which leaves 1483 for the text.
  EXPECT_EQ(abstract.size(), 1499u);
  EXPECT_EQ(abstract.substr(abstract.size() - 16), "\r\nPMID: 12345678");
  EXPECT_EQ(r.Keywords(0).size(), 10u);
  EXPECT_EQ(r.Keywords(0).back(), "heading 9");
  // One note stands for the record, however many of its fields were cut.
  ASSERT_EQ(r.report.notes.size(), 1u);
  EXPECT_EQ(r.report.notes[0].kind, ImportNote::Kind::kCut);
  EXPECT_EQ(r.report.notes[0].text,
            "authors, title, abstract, keywords beyond the tenth cut to fit");
  EXPECT_EQ(r.report.Summary(), "1 record imported; 1 record cut to fit");
}

TEST(PubmedReader, TheSinkCanStopTheReading) {
  // The second record is read and offered, but the sink refuses it: it is not counted as taken,
  // and the report says stopped.
  const Read r = Pubmed(kTwoRecords, 1);
  EXPECT_EQ(r.records.size(), 1u);
  EXPECT_EQ(r.report.taken, 1);
  EXPECT_TRUE(r.report.stopped);
}

// Blank lines or a lone byte-order mark are no entry, so there is not even a note of something
// skipped.
TEST(PubmedReader, NothingToReadGivesNothing) {
  for (const std::string text : {"", "\n\n", "\xEF\xBB\xBF"}) {
    const Read r = Pubmed(text);
    EXPECT_TRUE(r.records.empty());
    EXPECT_TRUE(r.report.notes.empty());
  }
}

}  // namespace
}  // namespace litdex
