/*
 * Checks how MEDLINE downloads are split into lines, assigned to fields and handed to a sink as
 * citations. Most of the behaviour is pinned by a table of small downloads held in memory, each
 * compared with the complete list of records it should give. Separate tests cover the text helpers
 * the reader builds on, and one reads a real file to exercise block borders and a failing read.
 * Fields takes authors, year, title, journal and abstract in that order, and those left out at the
 * end are empty.
 */
#include "import/medline.h"

#include <gtest/gtest.h>

#include "data/io.h"
#include "support/keeping_sink.h"
#include "support/temp_dir.h"

namespace litdex {
namespace {

using testing::Fields;
using testing::KeepingSink;
using testing::ReadRecordFields;

std::vector<ReadRecordFields> Read(const std::string& download) {
  return testing::ReadAll(ReadMedline, download);
}

struct MedlineCase {
  const char* what;
  std::string download;
  std::vector<ReadRecordFields> records;
};

class MedlineDownloads : public ::testing::TestWithParam<MedlineCase> {};

// Whole lists are compared, so a surplus or missing citation fails as well as a wrong field.
TEST_P(MedlineDownloads, GiveTheirCitations) {
  EXPECT_EQ(Read(GetParam().download), GetParam().records) << GetParam().what;
}

// Longer than both limits tested with it, the line's 1498 characters and the journal's 150.
const std::string kLong(2000, 'x');

// A citation is written only once it has a journal or an abstract; until then a new AU: or TI:
// replaces the old one, so A and T1 vanish in the merging case. A tag counts anywhere in a line,
// but the text starts after the line's first four characters: "AU: A TI: B" gives the title "A TI:
// B". The line limit includes the tag, so 1498 less the four characters of "AB: " leaves 1494.
INSTANTIATE_TEST_SUITE_P(
    Cases, MedlineDownloads,
    ::testing::Values(
        MedlineCase{"two citations, CR LF",
                    "AU: Smith J\r\nTI: A study\r\nSO: Lancet, 1993, 341: 12\r\nAB: Text\r\n\r\n"
                    "AU: Doe K\r\nTI: Other\r\nSO: Annual Report\r\n",
                    {Fields("Smith J", "1993", "A study", "Lancet, 1993, 341: 12", "Text"),
                     Fields("Doe K", "", "Other", "Annual Report")}},
        MedlineCase{"CR only",
                    "AU: Smith J\rTI: A study\rSO: Lancet, 1993, 341: 12\r",
                    {Fields("Smith J", "1993", "A study", "Lancet, 1993, 341: 12")}},
        MedlineCase{"LF only",
                    "AU: Smith J\nTI: A study\nSO: Lancet, 1993, 341: 12\n",
                    {Fields("Smith J", "1993", "A study", "Lancet, 1993, 341: 12")}},
        MedlineCase{"no line end after the last line: its field is kept",
                    "AU: A\r\nTI: T\r\nSO: J. 1990",
                    {Fields("A", "1990", "T", "J. 1990")}},
        MedlineCase{"title in the first byte",
                    "TI: First\r\nSO: J. 1990\r\n",
                    {Fields("", "1990", "First", "J. 1990")}},
        MedlineCase{"source cleaned, year after the first '.'",
                    "SO: J-Biol-Chem. 1993 Jan 5; 268(1): 123-30\r\n",
                    {Fields("", "1993", "", "J Biol Chem. 1993 Jan 5; 268(1): 123 30")}},
        MedlineCase{"continuation lines joined by single blanks",
                    "AU: Smith J;\r\n    Doe K\r\nAB: one\r\n    two  -three\r\n",
                    {Fields("Smith J; Doe K", "", "", "", "one two  three")}},
        MedlineCase{"seven blanks or MDL/CD- skip a line",
                    "AU: A\r\n       lost\r\nxx MDL/CD- yy\r\nSO: S\r\n",
                    {Fields("A", "", "", "S")}},
        MedlineCase{"ignored fields passed over, also at the end",
                    "AU: A\r\nSO: S\r\nMESH: x;\r\n    y\r\nLA: Eng\r\nAB: Abs\r\nAN: 1\r\nUD: 9",
                    {Fields("A", "", "", "S", "Abs")}},
        MedlineCase{"the end inside an ignored field",
                    "AU: A\r\nAB: x\r\nMESH: y\r\n    z",
                    {Fields("A", "", "", "", "x")}},
        MedlineCase{"a citation without journal or abstract merges into the next",
                    "AU: A\r\nTI: T1\r\nAU: B\r\nTI: T2\r\nSO: S\r\n",
                    {Fields("B", "", "T2", "S")}},
        MedlineCase{"a last citation of authors and title only is not written",
                    "AU: A\r\nSO: S\r\nAU: B\r\nTI: T\r\n",
                    {Fields("A", "", "", "S")}},
        MedlineCase{"a tag inside a line ends the abstract",
                    "AU: A\r\nAB: first\r\nmore AN: 123\r\nafter\r\n",
                    {Fields("A", "", "", "", "first")}},
        MedlineCase{"several groups on one line: the last group of the table wins",
                    "AU: A TI: B\r\nSO: S\r\n",
                    {Fields("", "", "A TI: B", "S")}},
        MedlineCase{"no tagged line", "Nothing\r\nto see\r\n", {}},
        MedlineCase{"lines cut to 1498 characters",
                    "AB: " + kLong + "\r\n",
                    {Fields("", "", "", "", std::string(1494, 'x'))}},
        MedlineCase{"a long journal is cut at 150",
                    "SO: " + kLong + "\r\n",
                    {Fields("", "", "", std::string(150, 'x'))}},
        MedlineCase{"control bytes dropped, bytes from 0x80 kept",
                    "AU: M\xFC\tller\x01 \xC5\r\nSO: S\x85\r\n",
                    {Fields("M\xFCller \xC5", "", "", "S\x85")}}));

// Runs of blanks shrink before hyphens become blanks, so "a - b" keeps three blanks in a row. Only
// one leading colon goes, which leaves ":x" from "::x", and a line break with the blanks around it
// becomes a single blank.
TEST(MedlineText, CleaningStepsInOrder) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {" :text", "text"},           {"  two", " two"}, {"a  \r\n  b", "a b"}, {"a - b", "a   b"},
      {"plain text", "plain text"}, {"::x", ":x"},
  };
  for (const auto& c : cases) EXPECT_EQ(CleanMedlineText(c.in), c.out) << c.in;
}

TEST(MedlineText, YearAndFieldCodes) {
  EXPECT_EQ(MedlineYear("Lancet, 1993, 341: 12"), "1993");
  // At most four characters are taken after the separator, and fewer when the text ends early.
  // Without a '.' or ',' there is no year.
  EXPECT_EQ(MedlineYear("Nature. 19"), "19");
  EXPECT_EQ(MedlineYear("Annual Report"), "");
  EXPECT_EQ(MedlineFieldCode("xx AU: y"), kMedlineAuthors);
  // The line starts as an abstract, but a later group of the table also matches in its text and
  // wins.
  EXPECT_EQ(MedlineFieldCode("AB: see ISSN: 1"), kMedlineIgnored);
  EXPECT_EQ(MedlineFieldCode("ti: lower case is no tag"), kMedlineNone);
  // The argument is divided by 1046 and rounded to the nearest whole number; a negative one gives
  // 0.
  EXPECT_EQ(MedlineEstimate(3 * 1046), 3);
  EXPECT_EQ(MedlineEstimate(1569), 2);  // 1.5 rounds up
  EXPECT_EQ(MedlineEstimate(-1), 0);
}

TEST(MedlineText, RecordsStartAsArticlesWithStatusOut) {
  KeepingSink sink;
  ReadMedline(MemoryBlocks("AU: A\r\nSO: S\r\n"), sink);
  EXPECT_EQ(sink.typesAndStatus, std::vector<int>{12});
}

TEST(MedlineFile, ReadsAcrossBlocksAndEndsAtAReadError) {
  testing::TempDir dir;
  // The CR LF of the first line straddles the first block's end.
  std::string first = "AU: ";
  // Filled to one byte short of a block, so that the CR is the block's last byte and the LF the
  // first of the next. A reader that forgot the CR between blocks would see two line ends.
  first += std::string(LineReader::kBlockSize - 1 - first.size(), 'a');
  const std::string bytes = first + "\r\nSO: S\r\n";
  ASSERT_EQ(bytes[LineReader::kBlockSize], '\n');
  testing::WriteBytes(dir.File("m.doc"), bytes);
  // Opens the file anew for every call, so both runs start at the first byte and the fault below
  // meets the same sequence of reads.
  const auto read = [&] {
    io::File file;
    EXPECT_TRUE(file.Open(dir.File("m.doc"), io::File::Mode::kReadOnly));
    KeepingSink sink;
    ReadMedline(FileBlocks(file), sink);
    return sink.records;
  };
  const std::vector<ReadRecordFields> whole = read();
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_EQ(whole[0].journal, "S");
  // The line is nearly a block long, yet the authors field keeps 150 characters.
  EXPECT_EQ(whole[0].authors, std::string(150, 'a'));
  // The second block cannot be read: the download ends after the first, without a source.
  io::InjectFault(io::Op::kRead, 2, io::kDiskRead);
  // Only the authors came through, and a citation without journal or abstract is not written.
  EXPECT_TRUE(read().empty());
  // The reader has taken the error with it; left pending, it could be mistaken for the failure of
  // a later operation.
  EXPECT_EQ(io::PendingError(), 0);
  io::ClearFaults();
}

}  // namespace
}  // namespace litdex
