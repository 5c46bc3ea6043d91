/*
 * Takes identifier lines off the end of an abstract and builds such lines from parsed values.
 * SplitIdentifiers walks backwards line by line, and Identifier looks up in the tag table which
 * field a line fills; the first line from below that is neither identifier nor blank ends the
 * walk. IdentifierLines runs through the same table, so its order is the order of the lines
 * written.
 */
#include "records/identifiers.h"

#include <array>
#include <utility>

namespace litdex {
namespace {

using Member = std::string RecordIdentifiers::*;

constexpr std::array<std::pair<std::string_view, Member>, 6> kTags = {{
    {"PMID", &RecordIdentifiers::pmid},
    {"DOI", &RecordIdentifiers::doi},
    {"URL", &RecordIdentifiers::url},
    {"ISBN", &RecordIdentifiers::isbn},
    {"ISSN", &RecordIdentifiers::issn},
    {"Key", &RecordIdentifiers::key},
}};

// The member a line "TAG: value" fills, with the value; none for any other line.
Member Identifier(std::string_view line, std::string_view& value) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
  // The value must not be empty: "DOI: " has lost its last blank by now and matches no tag. "URL:
  // see below" is refused for its blank and so counts as text.
  for (const auto& [tag, member] : kTags) {
    if (line.size() > tag.size() + 2 && line.substr(0, tag.size()) == tag &&
        line.substr(tag.size(), 2) == ": ") {
      value = line.substr(tag.size() + 2);
      if (value.find_first_of(" \t") != std::string_view::npos) return nullptr;
      return member;
    }
  }
  return nullptr;
}

}  // namespace

std::string SplitIdentifiers(std::string_view abstract, RecordIdentifiers& ids) {
  ids = {};
  size_t end = abstract.size();
  // For "Text", CR LF, "DOI: 10.1/x" the first pass finds the LF at 5 and reads from 6; `end` then
  // becomes 5 and, past the CR, 4, which leaves "Text" as the next line.
  while (end > 0) {
    const size_t newline = abstract.find_last_of("\r\n", end - 1);
    const size_t start = newline == std::string_view::npos ? 0 : newline + 1;
    std::string_view value;
    const Member member = Identifier(abstract.substr(start, end - start), value);
    if (!member) {
      // Blank lines between the text and the identifiers are no text either.
      if (abstract.substr(start, end - start).find_first_not_of(" \r") != std::string_view::npos)
        break;
    } else if ((ids.*member).empty()) {
      ids.*member = std::string(value);
    }
    end = newline == std::string_view::npos ? 0 : newline;
    // A CR LF is one line end.
    if (end > 0 && abstract[end] == '\n' && abstract[end - 1] == '\r') --end;
  }
  // Without identifiers the abstract comes back byte for byte, blank lines at its end included.
  if (ids.Empty()) return std::string(abstract);
  std::string_view text = abstract.substr(0, end);
  while (!text.empty() && (text.back() == '\r' || text.back() == '\n' || text.back() == ' '))
    text.remove_suffix(1);
  return std::string(text);
}

std::string IdentifierLines(const RecordIdentifiers& ids) {
  std::string lines;
  for (const auto& [tag, member] : kTags) {
    if ((ids.*member).empty()) continue;
    if (!lines.empty()) lines += "\r\n";
    lines.append(tag).append(": ").append(ids.*member);
  }
  return lines;
}

}  // namespace litdex
