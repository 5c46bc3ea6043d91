/*
 * Checks the make-corpus command and the Corpus generator behind it by running the command into a
 * temporary directory and examining the bytes it wrote. The fixture's Make does the run and hands
 * back the file, which the tests then take apart as fixed-size records, split into CR LF lines, or
 * feed to the importers. The counts asked for are statistical where the content is random and
 * exact where the layout is fixed. One test also runs a generator of its own beside the files, so
 * its seed has to agree with the one Make uses by default.
 */
#include "cli/corpus.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "cli/cli_run.h"
#include "data/text_codec.h"
#include "import/dsi.h"
#include "import/medline.h"
#include "keywords/keyword_list.h"
#include "search/matching.h"
#include "support/keeping_sink.h"
#include "support/temp_dir.h"

namespace litdex::cli {
namespace {

using testing::KeepingSink;
using testing::ReadBytes;
using testing::TempDir;

// Blank lines are kept as empty strings, and the last line needs its CR LF as well. Without the
// break, a missing CR LF would add 2 to npos, wrap round to 1 and read the text again from near
// its start.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < bytes.size()) {
    const size_t end = bytes.find("\r\n", at);
    EXPECT_NE(end, std::string::npos) << "a line without CR LF";
    if (end == std::string::npos) break;
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

class CorpusTest : public ::testing::Test {
 protected:
  // The path is built from kind, count and seed, so a second call with the same three writes over
  // the first file. The bytes come back as a string of their own, which is what lets a caller
  // compare two such runs.
  std::string Make(const std::string& kind, int n, const std::string& seed = "1") {
    const std::string path = dir.File(kind + std::to_string(n) + "-" + seed);
    const CliRun r = Cli({"make-corpus", "--seed", seed, kind, std::to_string(n), path});
    EXPECT_EQ(r.status, 0) << r.err;
    return ReadBytes(path);
  }
  TempDir dir;
};

TEST_F(CorpusTest, TheSameSeedGivesTheSameBytes) {
  for (const char* kind : {"lxf", "medline", "dsi", "ris", "kwl"}) {
    SCOPED_TRACE(kind);
    const std::string first = Make(kind, 40);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(Make(kind, 40), first);
    // Guards against a generator that ignores its seed, which would pass the comparison above.
    EXPECT_NE(Make(kind, 40, "2"), first);
  }
}

TEST_F(CorpusTest, DatafileRecordsAreWholeAndRealistic) {
  const int n = 2000;
  const std::string bytes = Make("lxf", n);
  // The file is nothing but records, with no header or trailer. This has to be fatal, because the
  // loop copies n records out of bytes without checking bounds again.
  ASSERT_EQ(bytes.size(), n * kRecordSize);
  int accented = 0, withKeywords = 0, withAbstract = 0, withLineBreak = 0;
  std::set<int> types;
  for (int i = 0; i < n; ++i) {
    LitRecord r;
    // Copying into a local record avoids reading a LitRecord at an address in the string that may
    // not be aligned for it.
    std::memcpy(&r, bytes.data() + i * kRecordSize, kRecordSize);
    // Every text ends inside its capacity, as every writer of the program keeps it.
    EXPECT_LT(strnlen(r.authors, sizeof r.authors), kAuthorsCapacity + 1);
    // strnlen gives the size of the array when there is no terminating zero, so an unterminated
    // text fails here and is not read past its end.
    EXPECT_LT(strnlen(r.title, sizeof r.title), kTitleCapacity + 1);
    EXPECT_LT(strnlen(r.abstract, sizeof r.abstract), kAbstractCapacity + 1);
    for (const auto& keyword : r.keywords)
      EXPECT_LE(strnlen(keyword, sizeof keyword), kKeywordCapacity);
    EXPECT_EQ(strnlen(r.year, sizeof r.year), 4u);
    ASSERT_GE(r.publicationType, 1);
    ASSERT_LE(r.publicationType, 5);
    ASSERT_TRUE(r.status == 1 || r.status == 2);
    types.insert(r.publicationType);
    const std::string authors = GetField(r, Field::kAuthors);
    // Any byte with the high bit set counts as accented. The result is a bool, so a record adds at
    // most 1 however many such letters its authors have.
    accented += std::any_of(authors.begin(), authors.end(), [](char c) { return c & 0x80; });
    withKeywords += r.keywords[0][0] != 0;
    const std::string abstract = GetField(r, Field::kAbstract);
    withAbstract += abstract.size() > 100;
    withLineBreak += abstract.find("\r\n") != std::string::npos;
  }
  // The types were held to 1 to 5 above, so five distinct values mean that each of them turned up.
  EXPECT_EQ(types.size(), 5u);
  // Of 2000 records, more than 200 need an accented author and more than 1000 a first keyword,
  // while an abstract of over 100 bytes is required in all of them.
  EXPECT_GT(accented, n / 10);
  EXPECT_GT(withKeywords, n / 2);
  EXPECT_EQ(withAbstract, n);
  EXPECT_GT(withLineBreak, 0);
}

TEST_F(CorpusTest, EachKeyFindsAFewRecordsInAHundred) {
  const int n = 3000;
  const std::string bytes = Make("lxf", n);
  const std::vector<std::string> keys = CorpusKeys();
  ASSERT_EQ(keys.size(), 5u);
  for (const std::string& utf8 : keys) {
    std::string key;
    // The keys are UTF-8 but the record texts are Windows-1252, so an accented key would not match
    // byte for byte without this step.
    ASSERT_TRUE(Utf8ToWindows1252(utf8, key));
    SearchQuery q;
    q.keyCount = 1;
    q.keys[0] = {key, kAllFields};
    RecordMatcher matcher(q, {.ignoreCase = true});
    int hits = 0;
    for (int i = 0; i < n; ++i) {
      LitRecord r;
      std::memcpy(&r, bytes.data() + i * kRecordSize, kRecordSize);
      hits += matcher.Matches(r);
    }
    // With 3000 records the bounds are 15 and 300, both excluded: a key must hit between 16 and
    // 299 records to be a useful search.
    EXPECT_GT(hits, n / 200) << utf8;
    EXPECT_LT(hits, n / 10) << utf8;
  }
  std::string printed;
  for (const std::string& key : keys) printed += key + "\n";
  // The command prints the keys in UTF-8, unconverted, one to a line with a bare LF.
  EXPECT_EQ(Cli({"make-corpus", "keys"}).out, printed);
}

TEST_F(CorpusTest, MedlineAndDsiDownloadsHaveTheirTaggedLayouts) {
  const int n = 200;
  const std::vector<std::string> medline = Lines(Make("medline", n));
  int citations = 0, sources = 0;
  for (const std::string& line : medline) {
    // rfind with position 0 can only match at the start of the line, so this is a test for a
    // prefix.
    citations += line.rfind("AU: ", 0) == 0;
    sources += line.rfind("SO: ", 0) == 0 && line.find(". 19") != std::string::npos;
    // Seven blanks in a row would make the importer skip the line.
    EXPECT_EQ(line.find("       "), std::string::npos) << line;
    EXPECT_LE(line.size(), 80u);
  }
  EXPECT_EQ(citations, n);
  EXPECT_EQ(sources, n);

  const std::vector<std::string> dsi = Lines(Make("dsi", n));
  int feeds = 0, authors = 0, years = 0;
  for (const std::string& line : dsi) {
    // A form feed stands alone on its line, once for each citation.
    feeds += line == "\f";
    // The tag and its blanks take 8 characters, so line[8] is the first one of the name; a ninth
    // blank there would mean the column has moved.
    authors += line.rfind(" Au:    ", 0) == 0 && line[8] != ' ';
    years += line.rfind(" So:    ", 0) == 0 && line.back() == ')';
    EXPECT_LE(line.size(), 255u);
  }
  EXPECT_EQ(feeds, n);
  EXPECT_EQ(authors, n);
  EXPECT_EQ(years, n);
}

// The downloads read back through the importers give each citation's authors, year and (for
// DSI) keywords, so benchmarks import what they are meant to.
TEST_F(CorpusTest, DownloadsReadBackThroughTheImporters) {
  const int n = 60;
  KeepingSink medline, dsi;
  ReadMedline(MemoryBlocks(Make("medline", n)), medline);
  ReadDsi(MemoryBlocks(Make("dsi", n)), dsi);
  ASSERT_EQ(medline.records.size(), static_cast<size_t>(n));
  ASSERT_EQ(dsi.records.size(), static_cast<size_t>(n));
  // Seed 1 is Make's default, so citation i from this generator is the one behind record i of both
  // files.
  Corpus corpus(1);
  for (int i = 0; i < n; ++i) {
    const Citation c = corpus.Next(i);
    EXPECT_EQ(medline.records[i].year, c.year) << i;
    EXPECT_EQ(medline.records[i].authors.substr(0, c.surnames[0].size()), c.surnames[0]) << i;
    EXPECT_FALSE(medline.records[i].abstract.empty()) << i;
    EXPECT_EQ(dsi.records[i].year, c.year) << i;
    // The DSI importer puts the surname first with a comma after it, so the prefix compared is two
    // characters longer than for MEDLINE.
    EXPECT_EQ(dsi.records[i].authors.substr(0, c.surnames[0].size() + 2), c.surnames[0] + ", ")
        << i;
    // No more than ten keywords are expected back: a citation with 12 is compared by its first
    // ten, in their order.
    std::vector<std::string> keywords(c.keywords.begin(),
                                      c.keywords.begin() + std::min<size_t>(c.keywords.size(), 10));
    EXPECT_EQ(dsi.records[i].keywords, keywords) << i;
  }
}

TEST_F(CorpusTest, KeywordListsHoldDistinctSortedLowerCaseKeywords) {
  const int n = 20000;  // more than a keyword list can hold
  const std::vector<std::string> keywords = Lines(Make("kwl", n));
  ASSERT_EQ(keywords.size(), static_cast<size_t>(n));
  for (size_t i = 0; i < keywords.size(); ++i) {
    EXPECT_LE(keywords[i].size(), kKeywordCapacity);
    EXPECT_EQ(keywords[i].find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos);
    if (i > 0) {
      // Strictly less rules out duplicates as well as disorder, and comparing neighbours is enough
      // to cover the whole list.
      ASSERT_LT(CompareKeywords(keywords[i - 1], keywords[i]), 0) << keywords[i];
    }
  }
}

TEST_F(CorpusTest, BadRequestsAreUsageErrors) {
  // In turn: nothing asked for, no output path, an unknown kind, a count that is no number, and a
  // negative seed.
  for (const auto& words :
       std::vector<std::vector<std::string>>{{"make-corpus"},
                                             {"make-corpus", "lxf", "10"},
                                             {"make-corpus", "pdf", "1", "x"},
                                             {"make-corpus", "lxf", "ten", "x"},
                                             {"make-corpus", "--seed", "-1", "keys"}}) {
    EXPECT_EQ(Cli(words).status, 2) << ::testing::PrintToString(words);
  }
  EXPECT_EQ(Cli({"--help"}).out.find("make-corpus"), std::string::npos);  // a helper's tool
  EXPECT_NE(Cli({"make-corpus", "--help"}).out.find("usage"), std::string::npos);
}

}  // namespace
}  // namespace litdex::cli
