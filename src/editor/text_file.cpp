#include "editor/text_file.h"

#include "data/io.h"
#include "data/messages.h"
#include "data/paths.h"

namespace litdex {
namespace {

constexpr int kReadProblem = 110;
constexpr int kWriteProblem = 111;
constexpr int kNotText = 112;
constexpr int kErrorCaption = 33;

// Site codes of the editor's file operations.
constexpr int kOpenSite = 120;
constexpr int kReadSite = 121;
constexpr int kCreateSite = 122;
constexpr int kWriteSite = 123;
constexpr int kSyncSite = 124;
constexpr int kCloseSite = 125;
constexpr int kRenameSite = 126;

constexpr size_t kReadBlock = 65536;

bool Abandon(io::Replacement& replacement, int site) {
  CheckIOWithReason(kWriteProblem, site);
  replacement.Discard();
  io::TakeError();
  return false;
}

}  // namespace

std::string EditorTextFromBytes(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r') {
      text += bytes[i];
      continue;
    }
    text += '\n';
    if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
  }
  return text;
}

std::string FileBytesFromEditorText(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size() + text.size() / 16);
  for (const char c : text) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  return bytes;
}

bool LoadTextFile(const std::string& path, std::string& text, io::FileIdentity* identity) {
  io::File file;
  if (!file.Open(path, io::File::Mode::kReadOnly)) {
    CheckIOWithReason(kReadProblem, kOpenSite);
    return false;
  }
  // As it is before the read: a change made while it is read shows as a change later.
  const io::FileIdentity opened = file.Identity();
  std::string bytes;
  for (;;) {
    const size_t had = bytes.size();
    bytes.resize(had + kReadBlock);
    size_t got = 0;
    if (!file.ReadSome(bytes.data() + had, kReadBlock, got)) {
      CheckIOWithReason(kReadProblem, kReadSite);
      file.Close();
      io::TakeError();
      return false;
    }
    bytes.resize(had + got);
    if (got < kReadBlock) break;  // the end of the file
  }
  file.Close();
  io::TakeError();  // a read-only file's close loses nothing
  if (bytes.find('\0') != bytes.npos) {
    ShowMessage(kNotText, kErrorCaption);
    return false;
  }
  text = EditorTextFromBytes(bytes);
  if (identity) *identity = opened;
  return true;
}

bool SaveTextFile(const std::string& path, std::string_view text, io::FileIdentity* saved) {
  // A file the user may not write (made read-only, say) is not replaced behind its back: the
  // save fails as writing the file in place would.
  if (io::Exists(path)) {
    io::File existing;  // nothing is written to it: it goes with its scope
    if (!existing.Open(path, io::File::Mode::kReadWrite)) {
      CheckIOWithReason(kWriteProblem, kCreateSite);
      return false;
    }
  }
  // A file reached through a link is replaced where it really lies, and keeps its permissions.
  io::Replacement replacement;
  if (!replacement.Begin(path, io::Replacement::Naming::kHidden)) {
    CheckIOWithReason(kWriteProblem, kCreateSite);
    return false;
  }
  const std::string bytes = FileBytesFromEditorText(text);
  if (!replacement.Temporary().Write(bytes.data(), bytes.size())) {
    return Abandon(replacement, kWriteSite);
  }
  if (!replacement.Sync()) return Abandon(replacement, kSyncSite);
  if (!replacement.Close()) return Abandon(replacement, kCloseSite);
  if (!replacement.Rename()) return Abandon(replacement, kRenameSite);
  io::TakeError();
  if (saved) *saved = replacement.Replaced();
  return true;
}

size_t FindText(std::string_view text, std::string_view pattern, size_t from, bool matchCase) {
  return TextFinder(std::string(text), pattern, matchCase).Find(from);
}

TextFinder::TextFinder(std::string text, std::string_view pattern, bool matchCase)
    : text_(std::move(text)), pattern_(pattern) {
  if (matchCase) return;
  text_ = LowerAZ(text_);
  pattern_ = LowerAZ(pattern_);
}

size_t TextFinder::Find(size_t from) const {
  if (pattern_.empty() || from > text_.size() || pattern_.size() > text_.size() - from) {
    return std::string::npos;
  }
  return text_.find(pattern_, from);
}

}  // namespace litdex
