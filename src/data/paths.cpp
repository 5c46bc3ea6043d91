/*
 * Takes file names apart, folds and compares them, and matches them to patterns, with '/' as the
 * separator and case folding kept to A to Z, so every other byte passes unchanged. ResolveName
 * chains these: it splits the path, lists its directory and compares each file name without regard
 * to case. Only ResolveName reads the file system and only CheckSettingsName shows a message box;
 * the other functions work on their arguments alone.
 */
#include "data/paths.h"

#include <vector>

#include "data/io.h"
#include "data/messages.h"
#include "data/settings.h"

namespace litdex {

SplitName SplitPath(std::string_view path) {
  SplitName out;
  const size_t slash = path.rfind('/');
  const size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  out.directory = std::string(path.substr(0, nameStart));
  const std::string_view name = path.substr(nameStart);
  // The dot is sought in the name only, so one in a directory does not count: "a.b/c.tar.gz" gives
  // "a.b/", "c.tar" and ".gz".
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) {
    out.baseName = std::string(name);
  } else {
    out.baseName = std::string(name.substr(0, dot));
    out.extension = std::string(name.substr(dot));
  }
  return out;
}

std::string WithSeparator(std::string_view directory) {
  std::string out(directory);
  if (!out.empty() && out.back() != '/') out += '/';
  return out;
}

std::string LowerAZ(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string UpperAZ(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && UpperAZ(a) == UpperAZ(b);
}

std::string ResolveName(const std::string& path) {
  if (io::FileSize(path) >= 0) return path;  // a file of exactly that name (not a directory)
  const SplitName split = SplitPath(path);
  const std::string name = split.baseName + split.extension;
  std::vector<io::DirEntry> entries;
  // The listing is only a probe, so the error pending before it is put back and a later CheckIO
  // does not report the probe's own failure.
  const int saved = io::PendingError();
  const bool listed = io::ListDirectory(split.directory.empty() ? "." : split.directory, entries);
  io::SetError(saved);
  if (!listed) return path;
  for (const io::DirEntry& e : entries) {
    if (!e.isDirectory && EqualsIgnoringCase(e.name, name)) return split.directory + e.name;
  }
  return path;
}

bool CheckSettingsName(std::string_view directory, std::string_view baseName) {
  if (ShortString::Holds(directory) && ShortString::Holds(baseName)) return true;
  const bool longDirectory = !ShortString::Holds(directory);
  std::string name(longDirectory ? directory : baseName);
  // Taken before the cut, so the box states the real length while showing 36 + 3 + 36 = 75
  // characters.
  const size_t length = name.size();
  // Its middle left out, the name fits a message box that cannot break it.
  if (length > 80) name = name.substr(0, 36) + "..." + name.substr(length - 36);
  Beep(0);
  MessageBox(std::string(longDirectory ? "The directory " : "The file name ") + name + " has " +
                 std::to_string(length) +
                 " characters, more than the 255 that Litdex can remember.\r\nPlease choose a "
                 "file with a shorter name.",
             "Name too long", kMbOk | kMbIconExclamation);
  return false;
}

bool MatchesWildcard(std::string_view name, std::string_view pattern) {
  const std::string n = UpperAZ(name);
  const std::string p = UpperAZ(pattern);
  size_t ni = 0, pi = 0, star = std::string::npos, mark = 0;
  while (ni < n.size()) {
    if (pi < p.size() && (p[pi] == '?' || p[pi] == n[ni])) {
      ++ni;
      ++pi;
    } else if (pi < p.size() && p[pi] == '*') {
      star = pi++;
      mark = ni;
    } else if (star != std::string::npos) {
      // On a mismatch the latest '*' takes one more character and matching resumes after it: for
      // "aab" and "*ab", the second 'a' fails against 'b', so the star takes the first 'a' and
      // "ab" then matches.
      pi = star + 1;
      ni = ++mark;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

}  // namespace litdex
