/*
 * Holds an INI file as a list of raw lines and parses them afresh on each lookup, so comments and
 * unknown lines survive a rewrite. Lookups find the section header first, then scan to the next
 * header; the first match wins when names repeat. Set changes the lines in memory, and Save writes
 * them all out, unless the constructor recorded a read error.
 */
#include "data/profile.h"

#include <string_view>
#include <utility>

#include "data/io.h"
#include "data/paths.h"

namespace litdex {
namespace {

constexpr size_t kNone = std::string::npos;

// The result is a view into `text` and lasts no longer than it; blanks and tabs alone give an
// empty view.
std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// The section name of a "[name]" line; false for any other line.
bool SectionName(std::string_view line, std::string_view& name) {
  line = Trimmed(line);
  if (line.empty() || line.front() != '[') return false;
  // Whatever follows the first ']' is ignored: "[ Fonts ] x" names the section "Fonts".
  const size_t close = line.find(']');
  if (close == std::string_view::npos) return false;
  name = Trimmed(line.substr(1, close - 1));
  return true;
}

// The name and value of a "name=value" line; false for comments and other lines.
bool Entry(std::string_view line, std::string_view& name, std::string_view& value) {
  const std::string_view trimmed = Trimmed(line);
  if (trimmed.empty() || trimmed.front() == ';') return false;
  // Only the first '=' splits: "a = b=c" gives "a" and "b=c". A line that starts with '=' has no
  // name and is no entry.
  const size_t equals = trimmed.find('=');
  if (equals == std::string_view::npos || equals == 0) return false;
  name = Trimmed(trimmed.substr(0, equals));
  value = Trimmed(trimmed.substr(equals + 1));
  return true;
}

// The lines of the file; `readError` is the error of a file that is there but could not be read
// to its end (0 when it was read whole, or is missing).
std::vector<std::string> ReadLines(const std::string& path, int& readError) {
  std::vector<std::string> lines;
  readError = 0;
  io::TextReader reader;
  if (reader.Open(path)) {
    std::string line;
    while (reader.ReadLine(line)) lines.push_back(line);
    // The loop ends without saying why; an error pending here tells a failed read from the end of
    // the file.
    readError = io::TakeError();
    reader.Close();
  } else if (io::Exists(path)) {
    readError = io::PendingError();
  }
  // A missing file counts as empty, so no error from trying to open it may stay pending.
  io::TakeError();
  return lines;
}

}  // namespace

// Members are initialised in the order of their declaration, so `readError_` gets its 0 before
// ReadLines sets it. Declared after `lines_`, it would be put back to 0 and Save would write over
// a file read only in part.
Profile::Profile(std::string path) : path_(std::move(path)), lines_(ReadLines(path_, readError_)) {}

size_t Profile::FindSection(const std::string& section) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    std::string_view name;
    if (SectionName(lines_[i], name) && EqualsIgnoringCase(name, section)) return i;
  }
  return kNone;
}

// `header` must be a real index: kNone + 1 wraps to 0, and the search would start at the top of
// the file.
size_t Profile::FindEntry(size_t header, const std::string& wanted) const {
  for (size_t i = header + 1; i < lines_.size(); ++i) {
    std::string_view name;
    std::string_view value;
    if (SectionName(lines_[i], name)) break;
    if (Entry(lines_[i], name, value) && EqualsIgnoringCase(name, wanted)) return i;
  }
  return kNone;
}

bool Profile::HasSection(const std::string& section) const { return FindSection(section) != kNone; }

bool Profile::Has(const std::string& section, const std::string& name) const {
  const size_t header = FindSection(section);
  return header != kNone && FindEntry(header, name) != kNone;
}

std::string Profile::Read(const std::string& section, const std::string& wanted,
                          const std::string& fallback) const {
  const size_t header = FindSection(section);
  const size_t line = header == kNone ? kNone : FindEntry(header, wanted);
  if (line == kNone) return fallback;
  std::string_view name;
  std::string_view value;
  Entry(lines_[line], name, value);
  // An entry with nothing after its '=' gives an empty string, not the fallback.
  return std::string(value);
}

std::vector<std::string> Profile::Names(const std::string& section) const {
  std::vector<std::string> names;
  const size_t header = FindSection(section);
  if (header == kNone) return names;
  for (size_t i = header + 1; i < lines_.size(); ++i) {
    std::string_view name;
    std::string_view value;
    if (SectionName(lines_[i], name)) break;
    if (!Entry(lines_[i], name, value)) continue;
    bool seen = false;
    for (const std::string& earlier : names) seen = seen || EqualsIgnoringCase(earlier, name);
    if (!seen) names.emplace_back(name);
  }
  return names;
}

bool Profile::Write(const std::string& section, const std::string& name, const std::string& value) {
  Set(section, name, value);
  return Save();
}

void Profile::Set(const std::string& section, const std::string& name, const std::string& value) {
  const std::string line = name + "=" + value;
  size_t header = FindSection(section);
  if (header == kNone) {
    // A blank line sets the new section off, unless the file is empty or already ends in one.
    if (!lines_.empty() && !Trimmed(lines_.back()).empty()) lines_.emplace_back();
    lines_.push_back("[" + section + "]");
    header = lines_.size() - 1;
  }
  if (const size_t entry = FindEntry(header, name); entry != kNone) {
    lines_[entry] = line;
  } else {
    // After the section's last entry, before the blank lines that separate it from the next.
    size_t end = header + 1;
    // With "[A]", "x=1", "", "[B]" and the header at 0, `end` goes from 1 to 2 at "x=1", the blank
    // line leaves it, and "[B]" stops the scan; the new line goes in at 2. Comment lines count as
    // content.
    for (size_t i = header + 1; i < lines_.size(); ++i) {
      std::string_view other;
      if (SectionName(lines_[i], other)) break;
      if (!Trimmed(lines_[i]).empty()) end = i + 1;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(end), line);
  }
}

bool Profile::Save() const {
  // Written from what little was read, the file would lose every line that was not.
  if (readError_ != 0) {
    io::SetError(readError_);
    return false;
  }
  std::string text;
  for (const std::string& line : lines_) text += line + "\r\n";
  io::Replacement replacement;
  // Each step runs only if the one before succeeded, so the rename comes only after the new text
  // is written, synced and closed.
  if (!replacement.Begin(path_, io::Replacement::Naming::kExtensionAdded) ||
      !replacement.Temporary().Write(text.data(), text.size()) || !replacement.Sync() ||
      !replacement.Close() || !replacement.Rename()) {
    replacement.Discard();
    return false;
  }
  return true;
}

}  // namespace litdex
