/*
 * Checks how a keyword file becomes a sorted, lower-case list and how the list goes back to disk.
 * The tests write raw bytes into a temporary directory, load or save through the fixture's
 * settings, and compare entries, bytes, messages and prompts. The settings work both ways: a load
 * that fails clears the file name and directory, and a save without a name fills them from the
 * user's answer. Lines the list cannot take travel with it as a tail and are written after the
 * keywords. Injected faults show that a failed save leaves the old file whole.
 */
#include "keywords/keyword_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/busy.h"
#include "data/io.h"
#include "data/messages.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace litdex {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::MessageRecorder;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// The input dialog: answers from a script, records what it was asked.
struct ScriptedPrompt {
  struct Call {
    std::string caption, prompt, initial;
    int limit;
  };
  // Used from the front, one for each call; an answer without a value stands for Cancel.
  std::deque<std::optional<std::string>> answers;
  std::vector<Call> calls;

  KeywordNamePrompt Routine() {
    // The routine holds a pointer to this object, which must therefore outlive it.
    return [this](const std::string& caption, const std::string& prompt, const std::string& initial,
                  int limit) -> std::optional<std::string> {
      calls.push_back({caption, prompt, initial, limit});
      // A script that has run out answers Cancel, so a save that asks too often ends instead of
      // asking forever.
      if (answers.empty()) return std::nullopt;
      std::optional<std::string> answer = answers.front();
      answers.pop_front();
      return answer;
    };
  }
};

// Insert folds case and sorts, so the order and the capitals of the texts given here do not
// survive into the list.
KeywordList ListOf(std::initializer_list<const char*> texts) {
  KeywordList list;
  for (const char* text : texts) list.Insert(text);
  return list;
}

class KeywordFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSettings(); }

  // A list named "kw" in the test directory.
  void ResetSettings() {
    settings_ = DefaultSettings(dir_.Path());
    settings_.keywordFileName.Set("kw");
  }

  // The directory is cleared along with the name, so that a later check can see the save filling
  // in both.
  void WithoutName() {
    settings_.keywordFileName.Set("");
    settings_.keywordFileDirectory.Set("");
  }

  // The directory passed here is where a file goes whose name the user is asked for; a name
  // already in the settings goes with the directory stored there.
  bool Save(const KeywordList& list) {
    return SaveKeywordList(settings_, dir_.Path(), list, prompt_.Routine());
  }

  TempDir dir_;
  MessageRecorder recorder_;
  ScriptedPrompt prompt_;
  Settings settings_;
};

TEST_F(KeywordFileTest, LoadFoldsCaseDropsDuplicatesAndSorts) {
  // One word three times in different case, the same word with a trailing blank, an empty
  // line, LF-only line ends and a last line without an end.
  WriteBytes(dir_.File("kw.kwl"), "Cancer\r\nCANCER\r\ncancer \r\nzeta\n\ncancer\r\nAlpha");
  const KeywordList list = LoadKeywordList(settings_);
  // Seven lines give five entries. The three spellings of cancer become one, but the trailing
  // blank is not trimmed, so "cancer " stays a keyword of its own, and the empty line counts as
  // one too.
  EXPECT_THAT(list.Entries(), ElementsAre("", "alpha", "cancer", "cancer ", "zeta"));
  EXPECT_EQ(settings_.keywordFileName.Get(), "kw");
  EXPECT_EQ(settings_.keywordFileDirectory.Get(), dir_.Path());
}

TEST_F(KeywordFileTest, LoadFindsAFileWhoseNameDiffersInCase) {
  // Name and extension both differ in case from what the settings lead to, so on a file system
  // that tells case apart, opening the exact name would not find the file.
  WriteBytes(dir_.File("BOOKS.KWL"), "Novel\r\n");
  settings_.keywordFileName.Set("books");
  EXPECT_THAT(LoadKeywordList(settings_).Entries(), ElementsAre("novel"));
}

TEST_F(KeywordFileTest, LoadShowsTheHourglassWhileReading) {
  WriteBytes(dir_.File("kw.kwl"), "a\r\n");
  std::vector<bool> hourglass;
  SetHourglassRoutine([&](bool busy) { hourglass.push_back(busy); });
  LoadKeywordList(settings_);
  // The routine refers to a local vector, so it has to be taken out before the test ends.
  SetHourglassRoutine(nullptr);
  EXPECT_THAT(hourglass, ElementsAre(true, false));
}

TEST_F(KeywordFileTest, AFileThatCannotBeReadGivesAnEmptyListAndForgetsTheName) {
  // The missing file has to be the first case, because the other two leave kw.kwl behind in the
  // shared directory.
  struct Case {
    const char* what;
    bool fileExists;
    io::Op faultOp;  // kList: no fault
  };
  for (const Case& c :
       {Case{"missing", false, io::Op::kList}, Case{"open fails", true, io::Op::kOpen},
        Case{"read fails", true, io::Op::kRead}}) {
    SCOPED_TRACE(c.what);
    // The case before has cleared the name and directory, so they are set again.
    ResetSettings();
    if (c.fileExists) WriteBytes(dir_.File("kw.kwl"), "alpha\r\nbeta\r\n");
    if (c.faultOp != io::Op::kList) io::InjectFault(c.faultOp, 1, io::kDiskRead);
    const KeywordList list = LoadKeywordList(settings_);
    // Faults are cleared before the file is read back, so that none can hit the check itself.
    io::ClearFaults();
    EXPECT_TRUE(list.Empty());
    EXPECT_TRUE(settings_.keywordFileName.Empty());
    EXPECT_TRUE(settings_.keywordFileDirectory.Empty());
    EXPECT_THAT(recorder_.messages, IsEmpty());
    // The error is used up by the load; left pending, it could be taken for the failure of a later
    // step.
    EXPECT_EQ(io::PendingError(), 0);
    if (c.fileExists) {
      EXPECT_EQ(ReadBytes(dir_.File("kw.kwl")), "alpha\r\nbeta\r\n");
    }
  }
}

TEST_F(KeywordFileTest, SaveWritesTheSortedLinesThatLoadBack) {
  const KeywordList list = ListOf({"Cell", "abc", "cancer", "a_b", "azure"});
  EXPECT_TRUE(Save(list));
  // The underscore sorts after z, so a_b follows azure. In plain byte order of the lower-case
  // texts it would come first, as the underscore lies below the small letters in ASCII, though
  // above the capitals.
  EXPECT_EQ(ReadBytes(dir_.File("kw.kwl")), "abc\r\nazure\r\na_b\r\ncancer\r\ncell\r\n");
  EXPECT_EQ(LoadKeywordList(settings_).Entries(), list.Entries());
  EXPECT_THAT(prompt_.calls, IsEmpty());
  EXPECT_THAT(recorder_.messages, IsEmpty());
}

// "kw00000\r\n" to "kw<count - 1>\r\n": distinct keywords in list order.
std::string NumberedKeywords(size_t count) {
  std::string text;
  char line[16];
  // Padding to five digits keeps the order of the texts the same as that of the numbers, so the
  // file is already in list order up to kw99999. A line then takes nine characters and the closing
  // zero, well within the buffer.
  for (size_t i = 0; i < count; ++i) {
    std::snprintf(line, sizeof line, "kw%05zu\r\n", i);
    text += line;
  }
  return text;
}

// The lines of a text whose every line ends in CR LF.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  // Each step skips the two characters of the line end. Text after the last CR LF would be left
  // out.
  for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
    lines.push_back(text.substr(at, end - at));
  }
  return lines;
}

TEST_F(KeywordFileTest, AFileBeyondTheListsCapacityKeepsItsRestAndWarns) {
  // A list exactly full loads without a word.
  WriteBytes(dir_.File("kw.kwl"), NumberedKeywords(kMaxKeywords));
  EXPECT_EQ(LoadKeywordList(settings_).Count(), kMaxKeywords);
  EXPECT_THAT(recorder_.messages, IsEmpty());

  // Beyond it the rest stays as it was read (its case too) and follows the list on every save.
  const std::string text = NumberedKeywords(kMaxKeywords + 3) + "Tail Word\r\nkw00001\r\n";
  WriteBytes(dir_.File("kw.kwl"), text);
  KeywordList list = LoadKeywordList(settings_);
  EXPECT_EQ(list.Count(), kMaxKeywords);
  EXPECT_FALSE(list.Contains("kw16380"));
  ASSERT_EQ(recorder_.messages.size(), 1u);
  EXPECT_EQ(recorder_.messages[0].text, MessageText(92));
  EXPECT_EQ(recorder_.messages[0].caption, "Warning");
  EXPECT_EQ(recorder_.messages[0].style, kMbOk | kMbIconExclamation | kMbTaskModal);
  EXPECT_EQ(recorder_.beeps, 1);
  // Being too full is a warning and not a failed load, so the name is kept.
  EXPECT_EQ(settings_.keywordFileName.Get(), "kw");

  ASSERT_TRUE(Save(list));
  EXPECT_EQ(ReadBytes(dir_.File("kw.kwl")), text);
  list.Remove("kw00000");  // room in the list: the tail still follows
  ASSERT_TRUE(Save(list));
  // Only the removed line is gone; no line of the tail has moved up into the free place.
  EXPECT_EQ(ReadBytes(dir_.File("kw.kwl")), text.substr(std::string("kw00000\r\n").size()));
  // Clearing drops the tail too, so lines from the old file cannot follow a list filled anew.
  list.Clear();
  EXPECT_THAT(list.Tail(), IsEmpty());
}

TEST_F(KeywordFileTest, LinesTooLongForAKeywordAreKeptWholeAfterTheListAndWarned) {
  const std::string longest = "Carcinoma of the breast, ductal";        // 31: still a keyword
  const std::string longLine = "Carcinoma of the Breast, Ductal \xC9";  // 33, as written
  const std::string veryLong(300, 'W');
  // Long lines and lines beyond the capacity share one tail, in file order. In the last case the
  // long first line takes no place in the list, so all the numbered keywords still fit, and the
  // tail is the long line, the very long one and "late". Each kind of warning comes once, however
  // many lines it concerns: two long lines give a single 94.
  const struct {
    const char* what;
    std::string file;
    std::vector<std::string> entries;
    std::string saved;  // the file after a save; written again by a save after loading it
    std::vector<int> warnings;
  } cases[] = {
      {"31 characters",
       "zeta\r\n" + longest + "\r\n",
       {"carcinoma of the breast, ductal", "zeta"},
       "carcinoma of the breast, ductal\r\nzeta\r\n",
       {}},
      {"longer lines",
       "zeta\r\n" + longLine + "\r\nAlpha\n" + veryLong + "\r\nbeta",
       {"alpha", "beta", "zeta"},
       "alpha\r\nbeta\r\nzeta\r\n" + longLine + "\r\n" + veryLong + "\r\n",
       {94}},
      {"and beyond the capacity",
       longLine + "\r\n" + NumberedKeywords(kMaxKeywords) + veryLong + "\r\nlate\r\n",
       LinesOf(NumberedKeywords(kMaxKeywords)),
       NumberedKeywords(kMaxKeywords) + longLine + "\r\n" + veryLong + "\r\nlate\r\n",
       {94, 92}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(dir_.File("kw.kwl"), c.file);
    recorder_.messages.clear();
    KeywordList list = LoadKeywordList(settings_);
    EXPECT_EQ(list.Entries(), c.entries);
    std::vector<int> warnings;
    for (const testing::ShownMessage& m : recorder_.messages) {
      // A 0 stands for any other message and makes the comparison fail.
      warnings.push_back(m.text == MessageText(94) ? 94 : m.text == MessageText(92) ? 92 : 0);
      EXPECT_EQ(m.caption, "Warning");
    }
    EXPECT_EQ(warnings, c.warnings);

    ASSERT_TRUE(Save(list));
    EXPECT_EQ(ReadBytes(dir_.File("kw.kwl")), c.saved);
    // The saved form is stable: loading it and saving again must neither lose a tail line nor
    // write one twice.
    ASSERT_TRUE(Save(LoadKeywordList(settings_)));
    EXPECT_EQ(ReadBytes(dir_.File("kw.kwl")), c.saved);
  }
}

TEST_F(KeywordFileTest, AFileOfNoKeywordsButLongLinesIsLeftAsItIs) {
  const std::string text = std::string(40, 'x') + "\r\n";
  WriteBytes(dir_.File("kw.kwl"), text);
  const KeywordList list = LoadKeywordList(settings_);
  EXPECT_TRUE(list.Empty());
  ASSERT_EQ(recorder_.messages.size(), 1u);
  EXPECT_EQ(recorder_.messages[0].text, MessageText(94));
  // The list has a tail but no entries, and a list without entries is not written. The file keeps
  // its long line because it is not touched at all.
  EXPECT_FALSE(Save(list));
  EXPECT_EQ(ReadBytes(dir_.File("kw.kwl")), text);
}

TEST_F(KeywordFileTest, SaveReplacesALinkedFileWhereItLiesAndKeepsItsPermissions) {
  namespace fs = std::filesystem;
  fs::create_directory(dir_.File("lists"));
  WriteBytes(dir_.File("lists/real.kwl"), "old\r\n");
  // Access for the owner alone usually differs from what a newly created file gets, so a save that
  // did not carry the permissions over would show.
  fs::permissions(dir_.File("lists/real.kwl"), fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink(dir_.File("lists/real.kwl"), dir_.File("kw.kwl"));
  ASSERT_TRUE(Save(ListOf({"cell"})));
  // Renaming the new file onto the link itself would have put a plain file in its place and left
  // the real one old.
  EXPECT_TRUE(fs::is_symlink(dir_.File("kw.kwl")));
  EXPECT_EQ(ReadBytes(dir_.File("lists/real.kwl")), "cell\r\n");
  EXPECT_EQ(fs::status(dir_.File("lists/real.kwl")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  // The temporary file is looked for beside the real file, where the replacement takes place.
  EXPECT_FALSE(io::Exists(dir_.File("lists/real.kwl.tmp")));
}

TEST_F(KeywordFileTest, AnEmptyListWritesNothing) {
  WriteBytes(dir_.File("kw.kwl"), "old\r\n");
  EXPECT_FALSE(Save(KeywordList()));
  EXPECT_EQ(ReadBytes(dir_.File("kw.kwl")), "old\r\n");

  WithoutName();
  EXPECT_FALSE(Save(KeywordList()));
  // Emptiness is found before the name is asked for, so the user is not troubled for a list that
  // will not be written.
  EXPECT_THAT(prompt_.calls, IsEmpty());
}

TEST_F(KeywordFileTest, WithoutANameTheUserIsAskedAndCancellingSavesNothing) {
  // An empty answer has to act just like Cancel.
  for (const std::optional<std::string>& answer :
       {std::optional<std::string>(), std::optional<std::string>("")}) {
    WithoutName();
    prompt_.calls.clear();
    prompt_.answers = {answer};
    EXPECT_FALSE(Save(ListOf({"abc"})));
    ASSERT_EQ(prompt_.calls.size(), 1u);
    EXPECT_EQ(prompt_.calls[0].caption, MessageText(59));
    EXPECT_EQ(prompt_.calls[0].prompt, MessageText(58));
    EXPECT_EQ(prompt_.calls[0].initial, "");
    EXPECT_EQ(prompt_.calls[0].limit, 8);
    EXPECT_TRUE(settings_.keywordFileName.Empty());
    // An empty answer taken as a name would have made a file of the bare extension.
    EXPECT_FALSE(io::Exists(dir_.File(".kwl")));
    EXPECT_THAT(recorder_.messages, IsEmpty());
  }
}

TEST_F(KeywordFileTest, ANameOfAnExistingFileIsTakenOnlyAfterYes) {
  // The names answer the prompt and the answers go to the overwrite question, which comes up only
  // for a name that exists. In "no asks again", old exists and gets No, the prompt returns, and
  // new is free, so it is saved without a second question.
  struct Case {
    const char* what;
    std::deque<std::optional<std::string>> names;
    std::vector<int> answers;  // to the overwrite question
    const char* savedName;     // nullptr: nothing saved
    const char* oldFileAfter;
  };
  const std::vector<Case> cases = {
      {"yes overwrites", {"old"}, {kIdYes}, "old", "abc\r\n"},
      {"no asks again", {"old", "new"}, {kIdNo}, "new", "x\r\n"},
      {"no, then yes", {"old", "old"}, {kIdNo, kIdYes}, "old", "abc\r\n"},
      {"no, then cancel", {"old", std::nullopt}, {kIdNo}, nullptr, "x\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh directory for each case keeps a file saved by one from being found as existing by
    // the next.
    TempDir work;
    WriteBytes(work.File("old.kwl"), "x\r\n");
    WithoutName();
    recorder_.messages.clear();
    for (int answer : c.answers) recorder_.Answer(answer);
    prompt_.answers = c.names;
    prompt_.calls.clear();

    EXPECT_EQ(SaveKeywordList(settings_, work.Path(), ListOf({"ABC"}), prompt_.Routine()),
              c.savedName != nullptr);
    // Each name was asked for exactly once; a refused name leads back to the prompt and does not
    // end the save.
    EXPECT_EQ(prompt_.calls.size(), c.names.size());
    ASSERT_EQ(recorder_.messages.size(), c.answers.size());
    for (const testing::ShownMessage& m : recorder_.messages) {
      EXPECT_EQ(m.text, MessageText(19));
      EXPECT_EQ(m.caption, MessageText(21));
      EXPECT_EQ(m.style, 0x24u);
    }
    EXPECT_EQ(ReadBytes(work.File("old.kwl")), c.oldFileAfter);
    if (c.savedName) {
      EXPECT_EQ(settings_.keywordFileName.Get(), c.savedName);
      // The save stores the directory it was given, so the next save needs no prompt.
      EXPECT_EQ(settings_.keywordFileDirectory.Get(), work.Path());
      EXPECT_EQ(ReadBytes(work.File(std::string(c.savedName) + ".kwl")), "abc\r\n");
    } else {
      EXPECT_TRUE(settings_.keywordFileName.Empty());
    }
  }
}

TEST_F(KeywordFileTest, FileErrorsAreReportedWithTheirSite) {
  // The rows follow the steps of a save: create, write, sync, close, rename. Writing and syncing
  // share site 18, and closing alone has message 35. The new text goes to a temporary file, so the
  // old one is intact until the rename.
  struct Case {
    io::Op op;
    int error;
    int messageId;
    int siteCode;
    const char* fileAfter;
  };
  // Whatever step fails, the old file stays whole: a save never leaves it shorter.
  for (const Case& c : {Case{io::Op::kCreate, io::kAccessDenied, 34, 16, "old\r\n"},
                        Case{io::Op::kWrite, io::kDiskWrite, 34, 18, "old\r\n"},
                        Case{io::Op::kSync, io::kDiskWrite, 34, 18, "old\r\n"},
                        Case{io::Op::kClose, io::kDiskWrite, 35, 17, "old\r\n"},
                        Case{io::Op::kRename, io::kAccessDenied, 34, 20, "old\r\n"}}) {
    SCOPED_TRACE(c.siteCode);
    WriteBytes(dir_.File("kw.kwl"), "old\r\n");
    recorder_.messages.clear();
    // The first operation of this kind fails, whichever step of the save that is.
    io::InjectFault(c.op, 1, c.error);

    EXPECT_FALSE(Save(ListOf({"cell", "abc"})));
    io::ClearFaults();
    ASSERT_EQ(recorder_.messages.size(), 2u);  // the error and its explanation
    EXPECT_EQ(recorder_.messages[0].text, testing::IoErrorText(c.messageId, c.error, c.siteCode));
    EXPECT_EQ(recorder_.messages[0].style, kMbOk | kMbIconStop | kMbSystemModal);
    EXPECT_EQ(ReadBytes(dir_.File("kw.kwl")), c.fileAfter);
    // The half-made file is removed again after a failure at any of the five steps.
    EXPECT_FALSE(io::Exists(dir_.File("kw.kwl.tmp")));
    // Unlike a failed load, a failed save keeps the name, so the user can try again without being
    // asked for it.
    EXPECT_EQ(settings_.keywordFileName.Get(), "kw");
    EXPECT_EQ(io::PendingError(), 0);
  }
}

}  // namespace
}  // namespace litdex
