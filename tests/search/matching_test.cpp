/*
 * Checks how a record is judged against a search query, from single key comparisons up to whole
 * records. A RecordMatcher is built from a query and its options; it applies the type and status
 * filters, tests each key in its chosen field and combines the results through the operators.
 * MatchKey compares one key with one text, and MatchRecord takes the options from the settings.
 * Tables of cases fix the rules, and random tests compare the scans with a slow reference written
 * out step by step. UseWideScan is a switch shared by the tests, so those that change it set it
 * back at the end.
 */
#include "search/matching.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>

#include "search/fold_accents.h"

namespace litdex {
namespace {

// Relies on every option being off by default: case, accents and position in a word are then taken
// as they stand.
constexpr MatchOptions kExact{};
constexpr MatchOptions kNoCase{.ignoreCase = true};

// Every text empty, as in a reused buffer: the bytes after each NUL are an earlier record's.
LitRecord EmptyRecord() {
  LitRecord r;
  ClearRecord(r);
  std::memset(&r, 'x', sizeof r);
  // Only the first byte of each text is cleared, so code that reads past the NUL meets x
  // characters instead of harmless zeros.
  for (char* field : {r.authors, r.year, r.title, r.journal, r.number, r.abstract}) field[0] = 0;
  for (auto& keyword : r.keywords) keyword[0] = 0;
  // The fill also overwrote these two numbers, and the filters compare them, so they need real
  // values again.
  r.publicationType = 1;
  r.status = 2;
  return r;
}

// operators[i] stands between keys[i] and keys[i + 1]. Callers pass at most five keys and four
// operators, and may pass more operators than the keys need, to show that the surplus is ignored.
SearchQuery Query(std::vector<std::pair<std::string, uint8_t>> keys,
                  std::vector<uint8_t> operators = {}) {
  SearchQuery q;
  q.keyCount = static_cast<int>(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) q.keys[i] = {keys[i].first, keys[i].second};
  for (size_t i = 0; i < operators.size(); ++i) q.operators[i] = operators[i];
  return q;
}

// Keys k1..k5 are five words; a record holds in its title the words of the keys that are true.
const char* const kWords[] = {"alpha", "bravo", "charlie", "delta", "echo"};

// Bit i of trueKeys makes key i true: 0b101 gives the title "alpha charlie ". No word is part of
// another, so a key whose bit is clear cannot be found by chance.
bool MatchesWithKeys(const SearchQuery& q, unsigned trueKeys) {
  LitRecord r = EmptyRecord();
  std::string title;
  for (int i = 0; i < 5; ++i) {
    if (trueKeys & (1u << i)) title += std::string(kWords[i]) + " ";
  }
  SetField(r, Field::kTitle, title);
  RecordMatcher matcher(q, kNoCase);
  return matcher.Matches(r);
}

SearchQuery WordQuery(int keys, std::vector<uint8_t> operators) {
  std::vector<std::pair<std::string, uint8_t>> k;
  for (int i = 0; i < keys; ++i) k.emplace_back(kWords[i], kTitleField);
  return Query(k, std::move(operators));
}

// The operators are not simply worked off from left to right. Keys joined by OR form a group, and
// the groups and single keys are then joined by AND or NOT, so a AND b OR c means a && (b || c).
// Four keys with AND OR AND are the exception and pair up as (a && b) || (c && d): with only c and
// d true the result is true, where the usual grouping would give false.
TEST(RecordMatcher, CombinesKeysAsTheCombinationTableSays) {
  using K = std::function<bool(bool, bool, bool, bool, bool)>;
  const struct {
    int keys;
    std::vector<uint8_t> operators;
    K expected;
  } rows[] = {
      {1, {}, [](bool a, bool, bool, bool, bool) { return a; }},
      {2, {kAnd}, [](bool a, bool b, bool, bool, bool) { return a && b; }},
      {2, {kOr}, [](bool a, bool b, bool, bool, bool) { return a || b; }},
      {2, {kNot}, [](bool a, bool b, bool, bool, bool) { return a && !b; }},
      {3, {kAnd, kOr}, [](bool a, bool b, bool c, bool, bool) { return a && (b || c); }},
      {3, {kOr, kAnd}, [](bool a, bool b, bool c, bool, bool) { return (a || b) && c; }},
      {3, {kNot, kOr}, [](bool a, bool b, bool c, bool, bool) { return a && !(b || c); }},
      {3, {kOr, kNot}, [](bool a, bool b, bool c, bool, bool) { return (a || b) && !c; }},
      {3, {kNot, kNot}, [](bool a, bool b, bool c, bool, bool) { return a && !b && !c; }},
      {3, {kOr, kOr}, [](bool a, bool b, bool c, bool, bool) { return a || b || c; }},
      {3, {kAnd, kNot}, [](bool a, bool b, bool c, bool, bool) { return a && b && !c; }},
      {4,
       {kAnd, kOr, kAnd},
       [](bool a, bool b, bool c, bool d, bool) { return (a && b) || (c && d); }},
      {4,
       {kOr, kAnd, kOr},
       [](bool a, bool b, bool c, bool d, bool) { return (a || b) && (c || d); }},
      {4,
       {kAnd, kOr, kNot},
       [](bool a, bool b, bool c, bool d, bool) { return a && (b || c) && !d; }},
      {4,
       {kNot, kOr, kOr},
       [](bool a, bool b, bool c, bool d, bool) { return a && !(b || c || d); }},
      {4,
       {kOr, kAnd, kAnd},
       [](bool a, bool b, bool c, bool d, bool) { return (a || b) && c && d; }},
      {5,
       {kAnd, kOr, kAnd, kAnd},
       [](bool a, bool b, bool c, bool d, bool e) { return a && (b || c) && d && e; }},
      {5,
       {kNot, kAnd, kOr, kNot},
       [](bool a, bool b, bool c, bool d, bool e) { return a && !b && (c || d) && !e; }},
      {5,
       {kOr, kOr, kOr, kOr},
       [](bool a, bool b, bool c, bool d, bool e) { return a || b || c || d || e; }},
      // The four-key exception holds only for four keys: with five, AND OR AND is the rule.
      {5,
       {kAnd, kOr, kAnd, kOr},
       [](bool a, bool b, bool c, bool d, bool e) { return a && (b || c) && (d || e); }},
  };
  for (const auto& row : rows) {
    const SearchQuery q = WordQuery(row.keys, row.operators);
    // Tries every combination of true and false keys, 32 for five keys. Keys beyond row.keys keep
    // a zero bit and are passed as false to an expectation that ignores them.
    for (unsigned bits = 0; bits < (1u << row.keys); ++bits) {
      SCOPED_TRACE(testing::Message() << row.keys << " keys, truth " << bits);
      const auto k = [bits](int i) { return (bits & (1u << i)) != 0; };
      EXPECT_EQ(MatchesWithKeys(q, bits), row.expected(k(0), k(1), k(2), k(3), k(4)));
    }
  }
  // The two cases named on their own.
  EXPECT_TRUE(MatchesWithKeys(WordQuery(4, {kAnd, kOr, kAnd}), 0b1100));
  // Here a, c, d and e are true and b is false: the group (b || c) holds through c, and the other
  // three hold by themselves.
  EXPECT_TRUE(MatchesWithKeys(WordQuery(5, {kAnd, kOr, kAnd, kAnd}), 0b11101));
}

TEST(RecordMatcher, AnOperatorOtherThanAndOrNotMatchesNothing) {
  for (uint8_t bad : {uint8_t{kNoOperator}, uint8_t{3}}) {
    for (int keys = 2; keys <= 5; ++keys) {
      for (int at = 0; at < keys - 1; ++at) {
        // All keys are true and the other operators are OR, so the bad code alone can make the
        // result false, at whichever position it stands.
        std::vector<uint8_t> operators(keys - 1, kOr);
        operators[at] = bad;
        EXPECT_FALSE(MatchesWithKeys(WordQuery(keys, operators), 0b11111))
            << keys << " keys, code " << int{bad} << " at " << at;
      }
    }
  }
  // Codes behind the last key are not looked at.
  EXPECT_TRUE(MatchesWithKeys(WordQuery(2, {kOr, kNoOperator, kNoOperator, kNoOperator}), 0b10));
  EXPECT_TRUE(
      MatchesWithKeys(WordQuery(1, {kNoOperator, kNoOperator, kNoOperator, kNoOperator}), 1));
}

// A key that cannot be tested counts as false and is not left out of the formula. It therefore
// spoils an AND, leaves an OR to the other key, and makes a NOT succeed.
TEST(RecordMatcher, AnEmptyKeyOrAKeyWithoutFieldIsFalse) {
  LitRecord r = EmptyRecord();
  SetField(r, Field::kTitle, "alpha");
  const auto matches = [&r](const SearchQuery& q) { return RecordMatcher(q, kNoCase).Matches(r); };
  EXPECT_FALSE(matches(Query({{"alpha", kTitleField}, {"", kNoField}}, {kAnd})));
  EXPECT_TRUE(matches(Query({{"alpha", kTitleField}, {"", kNoField}}, {kOr})));
  EXPECT_TRUE(matches(Query({{"alpha", kTitleField}, {"", kAllFields}}, {kNot})));
  EXPECT_FALSE(matches(Query({{"alpha", kNoField}})));
  // The field codes end at 7, so 8 is the first one that names no field.
  EXPECT_FALSE(matches(Query({{"alpha", 8}})));
  EXPECT_FALSE(matches(Query({})));  // no key at all
}

TEST(RecordMatcher, EachFieldChoiceTestsItsOwnText) {
  LitRecord r = EmptyRecord();
  SetField(r, Field::kAuthors, "authorword");
  SetField(r, Field::kYear, "yearword");
  SetField(r, Field::kTitle, "titleword");
  SetField(r, Field::kJournal, "journalword");
  // Uses a slot other than the first, so a search that stopped at the first, empty keyword would
  // fail.
  SetKeyword(r, 3, "keywordword");
  SetField(r, Field::kAbstract, "abstractword");
  SetField(r, Field::kNumber, "numword");
  const char* const words[] = {"authorword",  "yearword",     "titleword", "journalword",
                               "keywordword", "abstractword", "numword"};
  for (int field = kAuthorField; field <= kNumberField; ++field) {
    for (int w = 0; w < 7; ++w) {
      SCOPED_TRACE(testing::Message() << "field " << field << ", word " << words[w]);
      // The query is a temporary that is gone after this statement, while Matches runs in the next
      // one. The matcher may therefore not keep references into the query it was built from.
      RecordMatcher matcher(Query({{words[w], static_cast<uint8_t>(field)}}), kNoCase);
      // The words stand in the order of the field codes, which start at 1. Field 5, for example,
      // must find words[4], the keyword, and none of the other six.
      EXPECT_EQ(matcher.Matches(r), w == field - 1);
      RecordMatcher anywhere(Query({{words[w], kAllFields}}), kNoCase);
      EXPECT_TRUE(anywhere.Matches(r));
    }
  }
}

TEST(RecordMatcher, KeywordTextJoinsTheKeywordsWithSlashes) {
  LitRecord r = EmptyRecord();
  SetKeyword(r, 0, "alpha");
  SetKeyword(r, 2, "beta");
  // Each filled slot adds its text and a slash, the last one too. The empty slot 1 adds nothing,
  // not even a slash.
  EXPECT_EQ(KeywordText(r), "alpha/beta/");
  for (int k = 0; k < kKeywordCount; ++k)
    SetKeyword(r, k, std::string(30, static_cast<char>('a' + k)));
  // With 30 characters in every slot the joined text takes 31 bytes per keyword, and that must be
  // exactly the capacity; a smaller one would cut the last keyword or its slash.
  EXPECT_EQ(KeywordText(r).size(), kKeywordTextCapacity);

  LitRecord s = EmptyRecord();
  SetKeyword(s, 0, "alpha");
  SetKeyword(s, 2, "beta");
  // Keywords are searched as one joined text, so a key may reach across a slash or include the one
  // at the end.
  for (const char* key : {"ha/be", "beta/", "alpha/beta/"}) {
    EXPECT_TRUE(RecordMatcher(Query({{key, kKeywordsField}}), kNoCase).Matches(s)) << key;
  }
  EXPECT_FALSE(RecordMatcher(Query({{"ha//be", kKeywordsField}}), kNoCase).Matches(s));
}

TEST(RecordMatcher, FieldsAreReadWithinTheirCapacity) {
  // Fields that lost their NUL: their last bytes (and the next field) are never part of them.
  LitRecord r = EmptyRecord();
  std::memset(r.authors, 'a', sizeof r.authors);
  // Index 149 is the last character that belongs to the authors and index 150 the place of the
  // NUL. So aQ is found and QZ is not, and Z1990 could only be found by running on into the year.
  r.authors[149] = 'Q';
  r.authors[150] = 'Z';
  std::memcpy(r.year, "1990", 5);
  std::memset(r.number, '7', sizeof r.number);
  // The number has eight characters, index 0 to 7: 78 lies inside, while the 9 at index 8 is
  // already outside.
  r.number[7] = '8';
  r.number[8] = '9';
  // A keyword is read up to 30 characters, then comes the slash. A run of 31 k therefore never
  // occurs, although the bytes in memory would supply it.
  for (int k = 0; k < kKeywordCount; ++k) std::memset(r.keywords[k], 'k', sizeof r.keywords[k]);
  const struct {
    std::string key;
    uint8_t field;
    bool expected;
  } cases[] = {
      {"aQ", kAuthorField, true},
      {"QZ", kAuthorField, false},
      {"Z1990", kAllFields, false},
      {"78", kNumberField, true},
      {"89", kNumberField, false},
      {"kkk/kkk", kKeywordsField, true},
      {std::string(31, 'k'), kKeywordsField, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RecordMatcher(Query({{c.key, c.field}}), kExact).Matches(r), c.expected) << c.key;
  }
}

TEST(RecordMatcher, FiltersComeBeforeTheKeys) {
  LitRecord r = EmptyRecord();
  SetField(r, Field::kTitle, "alpha");
  r.publicationType = 2;
  r.status = 1;
  // Entry i of a filter stands for the value i + 1, so a record of type 2 passes types[1] and
  // status 1 passes status[0]. With no entry set the filter is off; each entry that is set must
  // hold.
  const struct {
    std::array<bool, 5> types;
    std::array<bool, 2> status;
    bool expected;
  } cases[] = {
      {{}, {}, true},
      {{false, true}, {}, true},
      {{true}, {}, false},
      {{true, true}, {}, false},  // two types: nothing can be both
      {{}, {true, false}, true},
      {{}, {false, true}, false},
      {{}, {true, true}, false},
      {{false, true}, {true, false}, true},
  };
  for (const auto& c : cases) {
    // This key is found in the record each time, so the outcome depends on the filters alone.
    SearchQuery q = Query({{"alpha", kAllFields}});
    q.typeFilter = c.types;
    q.statusFilter = c.status;
    EXPECT_EQ(RecordMatcher(q, kNoCase).Matches(r), c.expected);
  }
}

TEST(MatchRecord, TakesTheOptionsFromTheSettings) {
  LitRecord r = EmptyRecord();
  SetField(r, Field::kYear, "1995");
  SetField(r, Field::kTitle, "M\xFCller catalog");
  Settings settings = DefaultSettings("./");
  // Switches all three options off first, so the steps below do not depend on the defaults.
  settings.ignoreCase = 0;
  settings.wholeWords = 0;
  settings.ignoreAccents = 0;
  const SearchQuery muller = Query({{"muller", kTitleField}});
  EXPECT_FALSE(MatchRecord(r, muller, settings));
  // Folding turns the title into Muller catalog, but its capital M still differs from the key;
  // only together with ignoreCase is muller found.
  settings.ignoreAccents = 1;
  EXPECT_FALSE(MatchRecord(r, muller, settings));
  settings.ignoreCase = 1;
  EXPECT_TRUE(MatchRecord(r, muller, settings));
  const SearchQuery cat = Query({{"cat", kTitleField}});
  EXPECT_TRUE(MatchRecord(r, cat, settings));
  settings.wholeWords = 1;
  EXPECT_FALSE(MatchRecord(r, cat, settings));
  // A text that consists of nothing but the key is a whole word: the start and the end of a text
  // count as borders.
  EXPECT_TRUE(MatchRecord(r, Query({{"1995", kYearField}}), settings));
}

// With wholeWord a key must pass two tests: it must occur under the chosen options, and its first
// occurrence, located without regard to case even in an exact search, must stand between
// delimiters or text ends. Later occurrences are not tried, so cat fails in "catalog cat".
TEST(MatchKey, FollowsTheOptions) {
  constexpr MatchOptions word{.wholeWord = true};
  constexpr MatchOptions noCaseWord{.ignoreCase = true, .wholeWord = true};
  constexpr MatchOptions accents{.ignoreAccents = true};
  constexpr MatchOptions noCaseAccents{.ignoreCase = true, .ignoreAccents = true};
  const struct {
    const char* key;
    const char* text;
    MatchOptions options;
    bool expected;
  } cases[] = {
      {"1995", "1995", noCaseWord, true},
      {"cat", "catalog cat", noCaseWord, false},  // only the first occurrence counts
      {"cd", "ab-cd", noCaseWord, false},         // the hyphen is no delimiter
      {"M\xFCller", "Muller", accents, true},
      {"M\xFCller", "Muller", kExact, false},
      {"M\xDCLLER", "m\xFCller", kNoCase, false},  // accented capitals are not lower-cased
      {"M\xDCLLER", "m\xFCller", noCaseAccents, true},
      {"Cat", "cat Cat,", word, true},      // the exact occurrence exists; cat at 0 is a word
      {"cat", "Catalog cat", word, false},  // exact cat is a word, the case-free first is not
      {"Cat", "cat", kExact, false},
      {"Cat", "cat", kNoCase, true},
      {"", "anything", kNoCase, false},
      {"", "", kExact, false},
      {"a", "", kNoCase, false},
      {"abc", "ab", kNoCase, false},
      {"\xC0", "a", noCaseAccents, true},  // folded to A, then lowered
      {"\xC0", "a", accents, false},
      {"ecole",
       "\xC9"
       "cole.",
       {.ignoreCase = true, .wholeWord = true, .ignoreAccents = true},
       true},
      {"\xE9", "\xC9 \xE9", word, true},  // only A..Z are lowered when the word is located
      {"word", "word", word, true},
      {"word", "word end", word, true},
      {"word", "a word", word, true},
      {"word", "swords", word, false},
      {"word", "words", word, false},
      {"word", "sword", word, false},
      {"word", "x.word,x", word, true},
      {"word", "x;word/x", word, true},
      {"word", "x/word.", word, true},
      {"word", "x-word", word, false},
      {"word", "word-x", word, false},
      {"word", "x\r\nword", word, false},  // a line break is no delimiter
      {"b c", "a b c d", noCaseWord, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchKey(c.key, c.text, c.options), c.expected)
        << "key '" << c.key << "' text '" << c.text << "'";
  }
}

// The rules as they read, step by step, on copies: the quick scan must find exactly this.
bool ReferenceMatchKey(std::string key, std::string text, const MatchOptions& o) {
  // Folding comes before lowering. The code C0 becomes A and then a; in the other order it would
  // stay a capital, because lowering leaves accented codes alone.
  if (o.ignoreAccents) {
    key = FoldAccents(key);
    text = FoldAccents(text);
  }
  const auto lower = [](std::string s) {
    for (char& c : s) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return s;
  };
  // find reports an empty key at position 0, so without this line it would match every text.
  if (key.empty()) return false;
  bool found = o.ignoreCase ? lower(text).find(lower(key)) != std::string::npos
                            : text.find(key) != std::string::npos;
  if (found && o.wholeWord) {
    // Lowers both sides even when case matters. This always finds a position, since an exact
    // occurrence is also one after lowering, but perhaps an earlier one: for Cat in "cat Cat," it
    // is 0, not 4.
    const size_t p = lower(text).find(lower(key));
    // strchr also finds the NUL that ends its string, so a zero character has to be excluded by
    // hand.
    const auto delimiter = [](char c) { return std::strchr(" .,;/", c) != nullptr && c != 0; };
    const size_t end = p + key.size();
    found = (p == 0 || delimiter(text[p - 1])) && (end == text.size() || delimiter(text[end]));
  }
  return found;
}

TEST(MatchKey, AgreesWithTheRulesOnRandomTexts) {
  // The fixed seed makes each run try the same texts.
  std::mt19937 random(7);
  // A small alphabet makes chance matches frequent. It mixes both cases, delimiters, the hyphen,
  // which is none, and accented letters that become equal once folded and lowered.
  const std::string alphabet = "aAbB .,/-\xE9\xC9\xE8";
  const auto pick = [&](size_t length) {
    std::string s;
    for (size_t i = 0; i < length; ++i) s += alphabet[random() % alphabet.size()];
    return s;
  };
  for (int round = 0; round < 40000; ++round) {
    // The lowest bit of round picks the scan and the next three bits the options, so each of the
    // eight option sets runs with both scans.
    UseWideScan(round % 2 == 0);  // both scans, where the processor has the wide one
    // Lengths from 0 to 69 cover empty and short texts; every fiftieth round uses a text of full
    // abstract length.
    const size_t textLength = round % 50 == 0 ? kAbstractCapacity : random() % 70;
    const std::string text = pick(textLength);
    std::string key = pick(1 + random() % 4);
    // The length check keeps the modulo below from dividing by zero. A key that would run past the
    // end of the text is shortened by substr.
    if (round % 3 == 0 && textLength > 0) {  // a key taken from the text, so that it occurs
      const size_t at = random() % textLength;
      key = text.substr(at, 1 + random() % 20);
    }
    const MatchOptions o{.ignoreCase = (round & 2) != 0,
                         .wholeWord = (round & 4) != 0,
                         .ignoreAccents = (round & 8) != 0};
    ASSERT_EQ(MatchKey(key, text, o), ReferenceMatchKey(key, text, o))
        << "key '" << key << "' text '" << text << "' options " << (round & 15);
  }
  UseWideScan(true);
}

// All fields: each of the seven texts is judged on its own, with its own first occurrence.
TEST(RecordMatcher, AgreesWithTheRulesForEveryTextOfRandomRecords) {
  std::mt19937 random(11);
  const std::string alphabet = "aAbB .,/-\xE9\xC9";
  const auto pick = [&](size_t length) {
    std::string s;
    for (size_t i = 0; i < length; ++i) s += alphabet[random() % alphabet.size()];
    return s;
  };
  for (int round = 0; round < 4000; ++round) {
    UseWideScan(round % 2 == 0);
    LitRecord r = EmptyRecord();
    SetField(r, Field::kAuthors, pick(random() % 40));
    SetField(r, Field::kYear, pick(random() % 9));
    SetField(r, Field::kTitle, pick(random() % 60));
    SetField(r, Field::kJournal, pick(random() % 20));
    // About a quarter of the slots get five characters and the rest stay empty, so the joined text
    // has to skip gaps at changing places.
    for (int k = 0; k < kKeywordCount; ++k) SetKeyword(r, k, pick(random() % 4 == 0 ? 5 : 0));
    SetField(r, Field::kAbstract, pick(random() % 200));
    SetField(r, Field::kNumber, pick(random() % 9));
    // The order must follow the field codes, because the loop below takes texts[t] as the text of
    // field t + 1; the joined keywords are therefore at index 4.
    const std::string texts[] = {GetField(r, Field::kAuthors),
                                 GetField(r, Field::kYear),
                                 GetField(r, Field::kTitle),
                                 GetField(r, Field::kJournal),
                                 KeywordText(r),
                                 GetField(r, Field::kAbstract),
                                 GetField(r, Field::kNumber)};
    std::string key = pick(1 + random() % 3);
    const std::string& source = texts[random() % 7];
    if (round % 2 == 0 && !source.empty())
      key = source.substr(random() % source.size(), 1 + random() % 4);
    const MatchOptions o{.ignoreCase = (round & 2) != 0,
                         .wholeWord = (round & 4) != 0,
                         .ignoreAccents = (round & 8) != 0};
    const auto field = static_cast<uint8_t>(random() % 8);
    bool expected = false;
    for (int t = 0; t < 7; ++t) {
      // The texts are judged separately and the results joined by OR. Searching them as one long
      // string would find keys across a field border and test only one first occurrence.
      if (field == kAllFields || field == t + 1) expected |= ReferenceMatchKey(key, texts[t], o);
    }
    ASSERT_EQ(RecordMatcher(Query({{key, field}}), o).Matches(r), expected)
        << "key '" << key << "' field " << int{field} << " options " << (round & 15);
  }
  UseWideScan(true);
}

// A failed word test in one text must not end the search. With authors catalog and title cat, the
// first occurrence in the authors is followed by an a, yet the title still makes the record match.
TEST(RecordMatcher, WholeWordsAreJudgedInEachTextOnItsOwn) {
  constexpr MatchOptions noCaseWord{.ignoreCase = true, .wholeWord = true};
  constexpr MatchOptions word{.wholeWord = true};
  const struct {
    const char* authors;
    const char* title;
    MatchOptions options;
    bool expected;
  } cases[] = {
      {"catalog", "cat", noCaseWord, true},  // the title's first occurrence stands alone
      {"cat", "catalog", noCaseWord, true}, {"catalog", "catalog cat", noCaseWord, false},
      {"Cat", "cat.", word, true},  // no exact occurrence in the authors; the title's is a word
      {"Catalog", "x cat", word, true},     {"cat", "Catalog", word, true},
      {"x", "Catalog cat", word, false},  // the title's case-free first occurrence decides
  };
  for (const auto& c : cases) {
    // The other five texts stay empty and cannot match, so only the authors and the title decide.
    LitRecord r = EmptyRecord();
    SetField(r, Field::kAuthors, c.authors);
    SetField(r, Field::kTitle, c.title);
    EXPECT_EQ(RecordMatcher(Query({{"cat", kAllFields}}), c.options).Matches(r), c.expected)
        << c.authors << " | " << c.title;
  }
}

}  // namespace
}  // namespace litdex
