#pragma once
// A stored journal and author text taken apart into the pieces other programs keep apart, and
// put together again, the same way for every reader and writer.

#include <string>
#include <string_view>
#include <vector>

namespace litdex {

// "Nature, 12(3): 123-130" is the journal Nature, volume 12, issue 3, pages 123-130.
struct JournalParts {
  std::string name, volume, issue, pages;
  bool operator==(const JournalParts&) const = default;
};

// name ", " volume "(" issue ")" ": " pages, each piece left out with what joins it when it is
// empty ("Nature, 12: 5", "Nature, 5-9" for pages alone, "Nature" alone).
std::string ComposeJournal(const JournalParts& parts);
// The reverse, for a text that ComposeJournal gives back exactly and whose volume, issue and
// pages are short and hold a digit and no blank; any other text is all name. A lone piece after
// the name is a volume unless it holds a dash ("Lancet, 341" is volume 341).
JournalParts SplitJournal(std::string_view journal);

// A stored authors text as names: split at ";" and line breaks, each trimmed, empty ones left out.
std::vector<std::string> SplitAuthors(std::string_view authors);

// What the readers store for an author list that goes on ("and others" in BibTeX).
inline constexpr const char* kEtAl = "et al.";

}  // namespace litdex
