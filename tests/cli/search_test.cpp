/*
 * Runs litdex-cli search on small datafiles built in memory and checks its hits, its messages and
 * its exit status. Rows of Fields pass through Records, which turns them into the bytes of a
 * datafile; the fixture writes one as a.lxf, and its Search puts the subcommand's name before the
 * words of a case and runs them. As with grep, the status is 0 for a hit, 1 for none and 2 for an
 * error. The plain lines begin with a record's position in its file, so they show both what was
 * found and in which order.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "cli/cli_run.h"
#include "data/io.h"
#include "data/record.h"
#include "support/temp_dir.h"

namespace litdex::cli {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// Members left out of a row keep their defaults. Type 1 is an article and 2 a book; status 1 is in
// and 2 is out, as the cases with --type and --status show.
struct Fields {
  std::string authors, title, keyword;
  uint8_t type = 1, status = 2;
  std::string number = "";
};

std::string Records(const std::vector<Fields>& records) {
  std::string bytes;
  for (const Fields& f : records) {
    LitRecord r;
    // The record is written out as raw bytes, so it is cleared first; a byte that no later line
    // sets would otherwise be indeterminate.
    ClearRecord(r);
    SetField(r, Field::kAuthors, f.authors);
    SetField(r, Field::kTitle, f.title);
    SetField(r, Field::kNumber, f.number);
    SetKeyword(r, 0, f.keyword);
    r.publicationType = f.type;
    r.status = f.status;
    // A datafile has no header: the records' bytes, one after another, are the whole file.
    bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
  }
  return bytes;
}

class SearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // File order: Zorn, M\xFCller, Abel; list order: Abel, M\xFCller, Zorn.
    WriteBytes(dir.File("a.lxf"), Records({{"Zorn, Z.", "Cell growth", "tumour", 2, 1, "7"},
                                           {"M\xFCller, K.", "The catalog cat", "cell", 1, 2, "12"},
                                           {"Abel, A.", "Growth of Cells", "", 1, 1, ""}}));
  }
  void TearDown() override { io::ClearFaults(); }

  // The words are taken by value, so the insertion leaves the caller's vector as it was.
  CliRun Search(std::vector<std::string> words) {
    words.insert(words.begin(), "search");
    return Cli(words);
  }

  TempDir dir;
};

TEST_F(SearchTest, KeysFieldsOperatorsAndOptionsMeanWhatTheDialogMeans) {
  // A line holds position, number and authors. The text comes out in UTF-8, so the one byte FC
  // becomes C3 BC, and Abel's empty number is shown as 0.
  const std::string zorn = "0\t7\tZorn, Z.\n";
  const std::string muller = "1\t12\tM\xC3\xBCller, K.\n";
  const std::string abel = "2\t0\tAbel, A.\n";
  // The rows with three and four keys pin down the grouping. Read from the left, "abel and zorn or
  // growth" would also find Zorn, whose title has growth; Abel alone is found, as in abel and
  // (zorn or growth). Four keys give the result of (abel and x) or (zorn and cell), which is Zorn.
  const struct {
    std::vector<std::string> words;
    std::string out;
  } cases[] = {
      {{"-k", "cell"}, abel + muller + zorn},  // every field, ignoring case, in list order
      {{"-k", "cell", "--case-sensitive"}, muller},
      {{"-k", "cell", "-f", "title"}, abel + zorn},
      {{"--key", "cell", "--field", "keywords"}, muller},
      {{"--key=growth", "--field=author"}, ""},
      {{"-k", "12", "-f", "number"}, muller},
      {{"-k", "cat", "--whole-word"}, ""},  // the first occurrence is inside "catalog"
      {{"-k", "cell", "--whole-word"}, muller + zorn},
      {{"-k", "muller"}, ""},
      {{"-k", "muller", "--ignore-accents"}, muller},
      {{"-k", "M\xC3\xBCller"}, muller},            // UTF-8 keys are searched as Windows-1252
      {{"-k", "zorn", "-k", "abel"}, abel + zorn},  // OR by default
      {{"-k", "growth", "--and", "-k", "tumour"}, zorn},
      {{"-k", "growth", "--not", "-k", "tumour"}, abel},
      {{"-k", "abel", "--and", "-k", "zorn", "--or", "-k", "growth"}, abel},
      {{"-k", "abel", "--and", "-k", "x", "--or", "-k", "zorn", "--and", "-k", "cell"}, zorn},
      {{"-k", "cell", "--type", "book"}, zorn},
      {{"-k", "cell", "--type", "article", "--type", "book"}, ""},  // two types: nothing
      {{"-k", "cell", "--status", "in"}, abel + zorn},
      {{"-k", "cell", "--status", "in", "--status", "out"}, ""},
      {{"-k", "cell", "--count"}, "3\n"},
      {{"-k", "nothing", "--count"}, "0\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> words = c.words;
    words.push_back(dir.File("a.lxf"));
    const CliRun r = Search(words);
    SCOPED_TRACE(::testing::PrintToString(c.words) + " " + r.err);
    EXPECT_EQ(r.out, c.out);
    // A count of zero still prints a line, so "0\n" is told apart from a real hit; both it and
    // empty output go with status 1.
    const bool found = !c.out.empty() && c.out != "0\n";
    EXPECT_EQ(r.status, found ? 0 : 1);
  }
}

// A key comes in as every text does: "Łukasz" is searched as "Lukasz", the form an import
// stores, and says so; a key of a character with no near letter stays refused, since its '?'
// would match every such character.
TEST_F(SearchTest, AKeyIsSearchedInTheFormTheProgramStores) {
  // The second record is there to catch a wrong conversion: a key turned into "?ukasz" would find
  // it instead of the first.
  WriteBytes(dir.File("l.lxf"),
             Records({{"Lukasz, A.", "Erdos numbers", ""}, {"?ukasz, B.", "typed before", ""}}));
  const std::string l = dir.File("l.lxf");
  const struct {
    std::vector<std::string> words;
    std::string out, err;
  } cases[] = {
      {{"-k", "\xC5\x81ukasz"},
       "0\t0\tLukasz, A.\n",
       "litdex-cli: search key \"\xC5\x81ukasz\" is searched as \"Lukasz\"\n"},
      {{"-k", "Erd\xC5\x91s", "-f", "title"},
       "0\t0\tLukasz, A.\n",
       "litdex-cli: search key \"Erd\xC5\x91s\" is searched as \"Erdos\"\n"},
      {{"-k", "Lukasz"}, "0\t0\tLukasz, A.\n", ""},
      {{"-k", "M\xC3\xBCller"}, "", ""},  // in Windows-1252 as it is: no note
  };
  for (const auto& c : cases) {
    std::vector<std::string> words = c.words;
    words.push_back(l);
    const CliRun r = Search(words);
    SCOPED_TRACE(::testing::PrintToString(c.words));
    EXPECT_EQ(r.out, c.out);
    // The whole text is compared, so the rows with an empty err also prove that no note is
    // written.
    EXPECT_EQ(r.err, c.err);
  }
  const CliRun refused = Search({"-k", "\xCE\xB1", l});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "");
}

TEST_F(SearchTest, SeveralFilesGiveEachFileInTurnInFileOrder) {
  // The bytes at the end are less than a record. The two whole records before them are still
  // searched, and the run succeeds.
  WriteBytes(dir.File("b.lxf"),
             Records({{"Young, Y.", "cells", ""}, {"Old, O.", "none", ""}}) + "a partial record");
  const std::string a = dir.File("a.lxf"), b = dir.File("b.lxf");
  const CliRun r = Search({"-k", "cell", b, a});
  EXPECT_EQ(r.status, 0);
  // Each line now starts with the file's name. The files come in the order given, b before a, and
  // the hits in a.lxf are in file order: Zorn, Müller, Abel, where a search of that file alone
  // gives Abel first.
  EXPECT_EQ(r.out, b + "\t0\t0\tYoung, Y.\n" + a + "\t0\t7\tZorn, Z.\n" + a +
                       "\t1\t12\tM\xC3\xBCller, K.\n" + a + "\t2\t0\tAbel, A.\n");
  // There is one total for both files: 3 from a.lxf and 1 from b.lxf.
  EXPECT_EQ(Search({"-k", "cell", "--count", a, b}).out, "4\n");
  // Formatted records are bytes as the file holds them, in the same order.
  EXPECT_EQ(Search({"-k", "m\xC3\xBCller", "--format", "--template", "A|N", a, b}).out,
            "M\xFCller, K.|12\r\n");
  // A single file is written in list order, so the empty line for Abel's missing number comes
  // first.
  EXPECT_EQ(Search({"-k", "cell", "--format", "--template=N", a}).out, "\r\n12\r\n7\r\n");
}

TEST_F(SearchTest, UsageErrorsAndUnreadableFilesExitWithTwo) {
  const std::string a = dir.File("a.lxf");
  const std::string k51(51, 'k');
  // An operator needs a key on both sides, and -f belongs to the key before it, so it is refused
  // ahead of the first key or right after an operator. Six keys, a key of 51 characters and a
  // template of 255 are over the limits.
  const std::vector<std::vector<std::string>> usage = {
      {a},
      {"-k", "cell"},
      {"-k", "1", "-k", "2", "-k", "3", "-k", "4", "-k", "5", "-k", "6", a},
      {"-k", k51, a},
      {"-k", "", a},
      {"-k", "\xE4\xB8\xAD", a},  // no Windows-1252 character
      {"-f", "title", "-k", "cell", a},
      {"-k", "cell", "-f", "title", "-f", "author", a},
      {"-k", "cell", "-f", "colour", a},
      {"--and", "-k", "cell", a},
      {"-k", "cell", "--and", a},
      {"-k", "cell", "--and", "--or", "-k", "x", a},
      {"-k", "cell", "--and", "-f", "title", "-k", "x", a},
      {"-k", "cell", "--type", "novel", a},
      {"-k", "cell", "--status", "lent", a},
      {"-k", "cell", "--bogus", a},
      {"-k", "cell", "--or=1", "-k", "x", a},
      {"-k", "cell", "--template", "A", a},
      {"-k", "cell", "--format", "--count", a},
      {"-k", "cell", "--format", "--template", std::string(255, 'A'), a},
      {"-k", "cell", dir.File("notes.txt")},
      {"-k"},
  };
  for (const auto& words : usage) {
    const CliRun r = Search(words);
    EXPECT_EQ(r.status, 2) << ::testing::PrintToString(words);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("litdex-cli"), std::string::npos);
  }
  EXPECT_EQ(Search({"-k", std::string(50, 'k'), a}).status, 1);  // fifty is allowed

  // A missing file gives 2 here, because 1 already means that nothing was found.
  const CliRun missing = Search({"-k", "cell", dir.File("gone.lxf")});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "litdex-cli: " + dir.File("gone.lxf") + ": No such file or directory\n");

  // Even with --count a failed read prints no number, so a script cannot take a partial count for
  // the total.
  io::InjectFault(io::Op::kRead, 1, 100);
  const CliRun unread = Search({"-k", "cell", "--count", a});
  EXPECT_EQ(unread.status, 2);
  EXPECT_EQ(unread.out, "");
  EXPECT_EQ(unread.err, "litdex-cli: " + a + ": Input/output error\n");

  EXPECT_NE(Search({"--help"}).out.find("usage: litdex-cli search"), std::string::npos);
  EXPECT_NE(Cli({"--help"}).out.find("search [options]"), std::string::npos);
}

TEST_F(SearchTest, AFileGivesTheSameHitsAloneAndBesideOthers) {
  // A datafile of more records than the list holds is searched whole either way, with a
  // warning: alone, the hits of the list in its order, then those beyond it in file order;
  // beside another file, every hit in file order. A file this large is also read in parts at
  // once: the hits keep their order.
  std::vector<Fields> many(16381, Fields{"Same, S.", "plain", ""});
  // The hits are at positions 5, 9000 and 16380. The last is the first one that a list of 16380
  // records has no room for.
  many[5] = {"Late, L.", "beyond", ""};
  many[9000] = {"Early, E.", "beyond", ""};
  many.back().title = "beyond the list";
  const std::string big = dir.File("big.lxf");
  WriteBytes(big, Records(many));
  const std::string warning = "litdex-cli: " + big +
                              ": 16381 records, more than the 16380 of the record list: all are "
                              "searched, those beyond it after it, but the program lists only "
                              "the first 16380\n";
  const CliRun one = Search({"-k", "beyond", big});
  EXPECT_EQ(one.status, 0);
  // Early comes before Late by author, though it is later in the file. Same, at 16380, is beyond
  // the list and follows after the sorted hits.
  EXPECT_EQ(one.out, "9000\t0\tEarly, E.\n5\t0\tLate, L.\n16380\t0\tSame, S.\n");
  EXPECT_EQ(one.err, warning);
  const CliRun two = Search({"-k", "beyond", big, dir.File("a.lxf")});
  EXPECT_EQ(two.status, 0);
  EXPECT_EQ(two.out, big + "\t5\t0\tLate, L.\n" + big + "\t9000\t0\tEarly, E.\n" + big +
                         "\t16380\t0\tSame, S.\n");
  // The warning is about the large file alone; a.lxf adds none.
  EXPECT_EQ(two.err, warning);
  EXPECT_EQ(Search({"-k", "beyond", "--count", big}).out, "3\n");
  EXPECT_EQ(Search({"-k", "beyond", "--count", big, dir.File("a.lxf")}).out, "3\n");
  EXPECT_EQ(Search({"-k", "beyond", "--format", "--template", "A", big}).out,
            "Early, E.\r\nLate, L.\r\nSame, S.\r\n");

  io::InjectFault(io::Op::kRead, 40, 100);  // a read of some later part
  // The warning is already out when the read fails, so the error follows it. The hits counted up
  // to then are not printed.
  const CliRun failed = Search({"-k", "beyond", "--count", big});
  EXPECT_EQ(failed.status, 2);
  EXPECT_EQ(failed.out, "");
  EXPECT_EQ(failed.err, warning + "litdex-cli: " + big + ": Input/output error\n");
}

}  // namespace
}  // namespace litdex::cli
