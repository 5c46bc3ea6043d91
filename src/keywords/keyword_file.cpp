#include "keywords/keyword_file.h"

#include <vector>

#include "data/busy.h"
#include "data/io.h"
#include "data/messages.h"
#include "data/paths.h"

namespace litdex {
namespace {

constexpr int kNamePromptCaption = 59;
constexpr int kNamePromptText = 58;
constexpr int kNameLimit = 8;
constexpr int kOverwriteQuestion = 19;
constexpr int kOverwriteCaption = 21;
constexpr int kCreateProblem = 34;
constexpr int kCloseProblem = 35;
constexpr int kCreateSite = 16;
constexpr int kCloseSite = 17;
// A failed write (a full disk) is reported with the create message under a code used nowhere
// else, so that a user's report tells it from a failed create.
constexpr int kWriteSite = 18;
constexpr int kRenameSite = 20;  // the new file could not take the old one's place
constexpr int kListFullWarning = 92;
constexpr int kLongLinesWarning = 94;

std::string KeywordFilePath(const std::string& directory, const std::string& name) {
  return ResolveName(directory + name + kKeywordFileExtension);
}

// Asks for a file name until one is accepted; false when the user gives none.
bool AskForName(Settings& settings, const std::string& workingDirectory,
                const KeywordNamePrompt& prompt) {
  for (;;) {
    const std::optional<std::string> name =
        prompt(MessageText(kNamePromptCaption), MessageText(kNamePromptText), "", kNameLimit);
    if (!name || name->empty()) return false;
    if (io::Exists(KeywordFilePath(workingDirectory, *name)) &&
        MessageBox(MessageText(kOverwriteQuestion), MessageText(kOverwriteCaption),
                   kMbYesNo | kMbIconQuestion) != kIdYes) {
      continue;
    }
    settings.keywordFileName.Set(*name);
    settings.keywordFileDirectory.Set(workingDirectory);
    return true;
  }
}

}  // namespace

KeywordList LoadKeywordList(Settings& settings) {
  KeywordList list;
  if (settings.keywordFileName.Empty()) return list;
  std::vector<std::string> tail;
  bool ok = false;
  bool longLines = false;
  bool beyondCapacity = false;
  {
    BusyCursor busy;
    io::TextReader reader;
    ok = reader.Open(
        KeywordFilePath(settings.keywordFileDirectory.Get(), settings.keywordFileName.Get()));
    if (ok) {
      std::string line;
      while (reader.ReadLine(line)) {
        // A line too long for a keyword, cut, would be saved back cut: it is kept aside whole,
        // as are the lines the list has no room for.
        if (line.size() > kMaxKeywordLength) {
          longLines = true;
          tail.push_back(line);
        } else if (list.Full()) {
          beyondCapacity = true;
          tail.push_back(line);
        } else {
          list.Insert(line);
        }
      }
      // A read error mid-file counts as an unreadable file: keeping the name would let the next
      // save overwrite the intact file on disk with the part that was read.
      ok = io::PendingError() == 0;
      reader.Close();
    }
    io::TakeError();
  }
  if (!ok) {
    list.Clear();
    settings.keywordFileName.Set("");
    settings.keywordFileDirectory.Set("");
  } else {
    list.SetTail(std::move(tail));
    if (longLines) ShowWarning(kLongLinesWarning);
    if (beyondCapacity) ShowWarning(kListFullWarning);
  }
  return list;
}

bool SaveKeywordList(Settings& settings, const std::string& workingDirectory,
                     const KeywordList& list, const KeywordNamePrompt& prompt) {
  if (settings.keywordFileName.Empty() && !list.Empty() &&
      !AskForName(settings, workingDirectory, prompt)) {
    return false;
  }
  if (list.Empty()) return false;  // an old file keeps its contents

  BusyCursor busy;
  std::string text;
  for (const std::string& keyword : list.Entries()) text += keyword + "\r\n";
  for (const std::string& line : list.Tail()) text += line + "\r\n";
  // Written beside the file and put in its place only when whole: a full disk or a failed step
  // leaves the old keyword file as it was, never a shorter one.
  io::Replacement replacement;
  if (!replacement.Begin(
          KeywordFilePath(settings.keywordFileDirectory.Get(), settings.keywordFileName.Get()),
          io::Replacement::Naming::kExtensionAdded)) {
    CheckIO(kCreateProblem, kCreateSite);
    return false;
  }
  // The sync makes a full disk show here rather than pass unnoticed after the close.
  if (!replacement.Temporary().Write(text.data(), text.size()) || !replacement.Sync()) {
    CheckIO(kCreateProblem, kWriteSite);
    replacement.Discard();
    return false;
  }
  if (!replacement.Close()) {
    CheckIO(kCloseProblem, kCloseSite);
    replacement.Discard();
    return false;
  }
  if (!replacement.Rename()) {
    CheckIO(kCreateProblem, kRenameSite);
    replacement.Discard();
    return false;
  }
  return true;
}

}  // namespace litdex
