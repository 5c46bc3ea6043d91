/*
 * Checks the sorted index of records and the key comparison that orders it. Entries are built from
 * an authors text and a position; the position tells entries with equal keys apart, so the tests
 * compare lists of positions to see the exact order. Single inserts set the rule for ties, and the
 * bulk insert is measured against them.
 */
#include "data/record_index.h"

#include <gtest/gtest.h>

#include <random>

#include "support/datafile_fixture.h"

namespace litdex {
namespace {

using testing::MakeRecord;

IndexEntry Entry(const std::string& authors, int position) {
  return IndexEntry(MakeRecord({authors, ""}), position, 0);
}

std::vector<int> Positions(const RecordIndex& index) {
  std::vector<int> out;
  for (int i = 0; i < index.Count(); ++i) out.push_back(index.At(i).position);
  return out;
}

TEST(CompareKeys, FoldsOnlyAToZAndOrdersTheRestByByte) {
  EXPECT_EQ(CompareKeys("smith, j.", "Smith, J."), 0);
  EXPECT_LT(CompareKeys("Clark", "de Vries"), 0);
  EXPECT_LT(CompareKeys("de Vries", "Evans"), 0);
  // The underscore lies between "Z" and "a" in ASCII, so this holds only if letters are folded to
  // upper case; folded to lower case, "zeta" would come after it.
  EXPECT_LT(CompareKeys("Zeta", "_anon"), 0);
  // Bytes from 0x80 up must compare as unsigned values; as signed ones they would sort before
  // ASCII.
  EXPECT_LT(CompareKeys("_anon",
                        "\xC1"
                        "bel"),
            0);
  EXPECT_LT(CompareKeys("Smith", "Smith, J."), 0);
  EXPECT_NE(CompareKeys("\xE1", "\xC1"), 0);  // accented letters keep their case
}

TEST(RecordIndex, InsertsBeforeEqualKeys) {
  RecordIndex index;
  index.Insert(Entry("Smith, J.", 0));
  index.Insert(Entry("Adams", 1));
  index.Insert(Entry("smith, j.", 2));
  // The key at position 2 folds to the same text as the one at 0 and goes in front of it, because
  // it came later.
  EXPECT_EQ(Positions(index), (std::vector<int>{1, 2, 0}));
}

TEST(RecordIndex, BulkInsertEqualsSingleInserts) {
  // The fixed seed gives the same sequence of names on each run, so a failure can be repeated.
  std::mt19937 rng(7);
  // Long keys that agree for a while, in either case, test the comparison past its first bytes.
  const char* names[] = {"Smith",
                         "smith",
                         "Adams",
                         "ADAMS",
                         "de Vries",
                         "_x",
                         "",
                         "Zeta",
                         "Andersson, A.; Meyer, H.",
                         "andersson, a.; meyer, h.",
                         "Andersson, A.; Meyer",
                         "Andersson, A.; Meyer, H.; Zeta",
                         // Keys that agree in their first eight bytes, or end within them.
                         "Anderson",
                         "ANDERSON",
                         "Andersonn",
                         "Anderso",
                         "[Anonymous]",
                         "\xC1"
                         "bel"};
  std::vector<IndexEntry> entries;
  RecordIndex single;
  // Enough entries to be sorted in several shares.
  for (int i = 0; i < 3500; ++i) {
    entries.push_back(Entry(names[rng() % std::size(names)], i));
    single.Insert(entries.back());
  }
  RecordIndex bulk;
  bulk.Insert(Entry("smith", 1000));
  // Both indexes start again from one stored "smith", so the batch also has to find its place
  // before an equal key that was there first.
  single.Clear();
  single.Insert(Entry("smith", 1000));
  for (const IndexEntry& e : entries) single.Insert(e);
  bulk.InsertAll(entries);
  // Among equal keys the last entry of the batch must come first, as repeated Insert calls would
  // leave it. Comparing keys alone would not show a wrong order of ties.
  EXPECT_EQ(Positions(bulk), Positions(single));
}

TEST(RecordIndex, RefusesInsertsWhenFull) {
  RecordIndex index;
  std::vector<IndexEntry> entries(RecordIndex::kMaxEntries, Entry("a", 0));
  index.InsertAll(entries);
  EXPECT_TRUE(index.Full());
  EXPECT_FALSE(index.Insert(Entry("b", 1)));
  EXPECT_EQ(index.Count(), RecordIndex::kMaxEntries);
  // Full is a matter of the present count: one deletion makes room for one insert.
  index.DeleteAt(0);
  EXPECT_TRUE(index.Insert(Entry("b", 1)));
}

TEST(RecordIndex, ReplaceKeepsThePlaceWithoutSorting) {
  RecordIndex index;
  index.Insert(Entry("A", 0));
  index.Insert(Entry("B", 1));
  index.ReplaceAt(0, Entry("Z", 0));
  // "Z" now stands before "B", so after a replacement that changes the key the index is no longer
  // in key order.
  EXPECT_EQ(index.At(0).Key(), "Z");
  EXPECT_EQ(index.At(1).Key(), "B");
}

}  // namespace
}  // namespace litdex
