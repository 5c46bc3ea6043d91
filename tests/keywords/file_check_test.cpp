// Checking the keywords of a whole datafile against the list.

#include "keywords/file_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

#include "data/io.h"
#include "keywords/keyword_records.h"
#include "support/fake_progress.h"
#include "support/message_recorder.h"

namespace litdex {
namespace {

using ::testing::ElementsAre;
using testing::FakeProgress;
using testing::LoadedBooks;

using Slots = std::vector<std::string>;

Slots Ten(std::initializer_list<const char*> first) {
  Slots slots(first.begin(), first.end());
  slots.resize(kKeywordCount);
  return slots;
}

// Answers the unlisted keywords from a script and remembers what it was asked.
struct ScriptedChecker {
  std::deque<KeywordDecision> answers;
  std::vector<std::string> asked;
  KeywordList* list = nullptr;  // code 1 adds to it, as the checker does

  UnlistedKeywordRoutine Routine() {
    return [this](const std::string& keyword, size_t position) {
      asked.push_back(keyword + "@" + std::to_string(position));
      KeywordDecision d = answers.empty() ? KeywordDecision{2, ""} : answers.front();
      if (!answers.empty()) answers.pop_front();
      if (d.code == 1) list->Insert(keyword);
      return d;
    };
  }
};

TEST(FileCheckTest, StopsAtUnlistedKeywordsOnlyAndStoresReplacements) {
  // Index order: Alpha, Beta, Gamma.
  LoadedBooks books({
      {"Gamma", "3", {"Fibre", "tumour"}},
      {"Alpha", "1", {"CANCER", "fibre", "caf\xE9", "growth"}},
      {"Beta", "2", {"cell", "fibre", "Growth"}},
  });
  KeywordList list;
  for (const char* k : {"cafe", "cancer", "cell"}) list.Insert(k);
  ScriptedChecker checker;
  checker.list = &list;
  // Alpha: fibre added, café replaced by cafe, growth emptied; Beta: growth discarded.
  checker.answers = {{1, ""}, {3, "cafe"}, {3, ""}, {2, ""}};
  FakeProgress progress;
  EXPECT_EQ(CheckDatafileKeywords(books.datafile, books.index, list, progress, checker.Routine()),
            FileCheckStatus::kDone);
  // Letter case passes, an accent does not, an added keyword is not asked about again.
  EXPECT_THAT(checker.asked,
              ElementsAre("fibre@3", "caf\xE9@1", "growth@4", "growth@4", "tumour@4"));
  EXPECT_THAT(testing::KeywordsInFile(books.File()),
              ElementsAre(Ten({"Fibre", "tumour"}), Ten({"CANCER", "fibre", "cafe", ""}),
                          Ten({"cell", "fibre", "Growth"})));
  EXPECT_THAT(progress.steps, ElementsAre(33, 34));  // i / count: 0, 33, 67
  EXPECT_FALSE(books.datafile.file.IsOpen());
}

TEST(FileCheckTest, CancelStopsBeforeTheNextRecord) {
  LoadedBooks books({{"A", "1", {"x"}}, {"B", "2", {"y"}}});
  KeywordList list;
  FakeProgress progress;
  int asked = 0;
  const auto ask = [&](const std::string&, size_t) {
    ++asked;
    progress.cancelled = true;  // pressed while the first record was checked
    return KeywordDecision{2, ""};
  };
  EXPECT_EQ(CheckDatafileKeywords(books.datafile, books.index, list, progress, ask),
            FileCheckStatus::kCancelled);
  EXPECT_EQ(asked, 1);
  CloseDatafile(books.datafile);
}

TEST(FileCheckTest, FileErrorsStopTheWalkWithTheirSite) {
  struct Case {
    io::Op op;
    int nth;
    int messageId;
    int site;
    FileCheckStatus status;
  };
  for (const Case& c : {Case{io::Op::kRead, 2, 72, 51, FileCheckStatus::kReadFailed},
                        Case{io::Op::kWrite, 1, 74, 68, FileCheckStatus::kWriteFailed}}) {
    SCOPED_TRACE(c.site);
    testing::MessageRecorder recorder;
    LoadedBooks books({{"A", "1", {"x"}}, {"B", "2", {"y"}}});
    KeywordList list;
    int asked = 0;
    const auto ask = [&](const std::string&, size_t) {
      ++asked;
      return KeywordDecision{3, "z"};
    };
    io::InjectFault(c.op, c.nth, io::kDiskWrite);
    FakeProgress progress;
    EXPECT_EQ(CheckDatafileKeywords(books.datafile, books.index, list, progress, ask), c.status);
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(recorder.messages.size(), 2u);
    EXPECT_EQ(recorder.messages[0].text, testing::IoErrorText(c.messageId, io::kDiskWrite, c.site));
    EXPECT_FALSE(books.datafile.file.IsOpen());
  }
}

}  // namespace
}  // namespace litdex
