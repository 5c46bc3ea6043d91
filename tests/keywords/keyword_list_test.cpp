/*
 * Checks the rules by which a KeywordList keeps its entries: lower case, unique, sorted, at most
 * 31 characters long and at most kMaxKeywords in number. Insert, Find, Contains and Remove all
 * bring a text into the same form before comparing, so they agree on which texts are the same
 * keyword. Find returns a position even for a missing text, namely the one where it would be
 * inserted. InsertAll has to give the same list as inserting one by one, also when the room runs
 * out on the way.
 */
#include "keywords/keyword_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace litdex {
namespace {

using ::testing::ElementsAre;

TEST(KeywordListTest, KeepsEntriesLowerCaseInFoldedByteOrder) {
  KeywordList list;
  // Compared as upper case, '_' sorts after the letters; a blank before them; bytes above 127
  // last, and only A to Z are folded (so \xC9 and \xE9 are two keywords).
  for (const char* text :
       {"cella", "Cell ", "zeta", "a_", "\xE9t\xE9", "cell", "AZ", "_x", "ab", "A", "\xC9T\xC9"}) {
    EXPECT_TRUE(list.Insert(text)) << text;
  }
  // "a_" follows "az" because '_' (95) is above 'Z' (90), and "cell " precedes "cella" because a
  // blank is below the letters. A text that begins another one comes first.
  EXPECT_THAT(list.Entries(), ElementsAre("a", "ab", "az", "a_", "cell", "cell ", "cella", "zeta",
                                          "_x", "\xC9t\xC9", "\xE9t\xE9"));
}

TEST(KeywordListTest, AnEqualEntryInAnyCaseIsNotInsertedAgain) {
  KeywordList list;
  EXPECT_TRUE(list.Insert("Cancer"));
  EXPECT_FALSE(list.Insert("CANCER"));
  EXPECT_FALSE(list.Insert("cancer"));
  // A trailing blank is part of the keyword and is not trimmed.
  EXPECT_TRUE(list.Insert("cancer "));
  EXPECT_THAT(list.Entries(), ElementsAre("cancer", "cancer "));
}

TEST(KeywordListTest, FindGivesThePositionOrTheInsertPosition) {
  KeywordList list;
  for (const char* text : {"cell", "abc", "cancer"}) list.Insert(text);
  struct Case {
    const char* text;
    bool found;
    size_t index;
  };
  // "cancerous" belongs behind "cancer", so 2. For "zz" the index is 3, the number of entries:
  // without `found` it must not be used to read an entry.
  for (const Case& c : {Case{"ca", false, 1}, Case{"CELL", true, 2}, Case{"abc", true, 0},
                        Case{"", false, 0}, Case{"zz", false, 3}, Case{"cancerous", false, 2}}) {
    const KeywordList::Lookup lookup = list.Find(c.text);
    EXPECT_EQ(lookup.found, c.found) << c.text;
    EXPECT_EQ(lookup.index, c.index) << c.text;
    EXPECT_EQ(list.IndexOf(c.text).has_value(), c.found) << c.text;
  }
  EXPECT_EQ(list.IndexOf("Cancer"), 1u);
}

TEST(KeywordListTest, RemovingAndChangingIntoAnExistingKeyword) {
  KeywordList list;
  for (const char* text : {"abc", "cancer", "cell"}) list.Insert(text);
  EXPECT_TRUE(list.Remove("CELL"));
  EXPECT_FALSE(list.Remove("cell"));
  // Changing "cancer" into "ABC": the old entry goes, the new text is already there.
  list.RemoveAt(*list.IndexOf("cancer"));
  // The refused insert is what merges the two: the list ends up one entry shorter.
  EXPECT_FALSE(list.Insert("ABC"));
  EXPECT_THAT(list.Entries(), ElementsAre("abc"));
  list.Clear();
  EXPECT_TRUE(list.Empty());
}

TEST(KeywordListTest, LongTextsAreCutTo31Characters) {
  KeywordList list;
  const std::string longText = "Carcinoma of the Breast, Invasive Ductal";
  EXPECT_TRUE(list.Insert(longText));
  ASSERT_EQ(list.Count(), 1u);
  EXPECT_EQ(list.At(0), "carcinoma of the breast, invasi");
  // Lookups cut the text as well, so the uncut text still finds its entry.
  EXPECT_TRUE(list.Contains(longText));
  // Another text with the same first 31 characters is the same keyword.
  EXPECT_FALSE(list.Insert("carcinoma of the breast, invasive lobular"));
}

TEST(KeywordListTest, AFullListRefusesNewKeywords) {
  KeywordList list;
  for (size_t i = 0; i < kMaxKeywords; ++i) {
    const std::string number = std::to_string(i);
    ASSERT_TRUE(list.Insert("k" + std::string(5 - number.size(), '0') + number));
  }
  EXPECT_FALSE(list.Insert("another"));
  EXPECT_EQ(list.Count(), kMaxKeywords);
  EXPECT_FALSE(list.Contains("another"));
  list.RemoveAt(0);
  // One removed entry makes room for one new keyword.
  EXPECT_TRUE(list.Insert("another"));
}

TEST(KeywordListTest, InsertAllIsInsertInTurn) {
  // The fixed seed gives the same texts in every run, so a failure can be repeated.
  std::mt19937 random(5);
  // Few pieces, some differing only in case, so that the 400 texts hold many repeats.
  const char* const pieces[] = {"a", "B", "_", "cell", "CELL", "\xE9", " ", "z"};
  std::vector<std::string> texts;
  for (int i = 0; i < 400; ++i) {
    std::string text;
    for (int k = 1 + random() % 4; k > 0; --k) text += pieces[random() % std::size(pieces)];
    texts.push_back(text);
  }
  texts.push_back(std::string(40, 'q'));
  texts.push_back(std::string(35, 'Q'));  // the same once cut
  KeywordList one;
  KeywordList all;
  // Both lists start with an entry, so InsertAll has to merge into a list that is not empty.
  for (KeywordList* list : {&one, &all}) list->Insert("cell");
  for (const std::string& text : texts) one.Insert(text);
  all.InsertAll(texts);
  EXPECT_EQ(all.Entries(), one.Entries());

  // Room for two more: the first two new ones in turn get in.
  KeywordList fullOne;
  for (size_t i = 0; i + 2 < kMaxKeywords; ++i) fullOne.Insert("k" + std::to_string(100000 + i));
  KeywordList fullAll = fullOne;
  // "k100000" is in the list already and takes no room, "Zed" takes the first free place, "zed"
  // repeats it, and "alpha" takes the second. "beta" is refused, though it sorts before "zed": the
  // order given decides, not the sorted one.
  const std::vector<std::string> late = {"k100000", "Zed", "zed", "alpha", "beta"};
  for (const std::string& text : late) fullOne.Insert(text);
  fullAll.InsertAll(late);
  EXPECT_EQ(fullAll.Entries(), fullOne.Entries());
  EXPECT_TRUE(fullAll.Contains("alpha"));
  EXPECT_FALSE(fullAll.Contains("beta"));
}

}  // namespace
}  // namespace litdex
