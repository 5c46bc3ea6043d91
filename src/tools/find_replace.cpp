/*
 * Replaces a text record by record in a datafile and then brings the in-memory index in line with
 * what was written. FindAndReplace reads each record into the caller's buffer, has ReplaceInRecord
 * run ReplaceInText over the chosen fields, and writes the record back before going on. It
 * collects the records whose index entry changed, and the caller hands that list to
 * UpdateIndexKeys after the run, even one that was cancelled or failed, because the earlier
 * records are already changed in the file.
 */
#include "tools/find_replace.h"

#include <algorithm>

#include "data/datafile.h"
#include "data/messages.h"

namespace litdex {
namespace {

constexpr int kReadProblem = 72;
constexpr int kReadSite = 76;
constexpr int kWriteProblem = 74;
constexpr int kWriteSite = 77;
// A last guard for replacement rules that would keep making new occurrences in one text.
constexpr int kMostReplacementsInText = 1000000;

char FoldAZ(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

size_t FindIn(std::string_view text, std::string_view find, size_t from, bool ignoreCase) {
  // A text cut to the work limit can end before the place where the search was to go on; without
  // this test the iterator below would run past the end.
  if (from > text.size()) return std::string_view::npos;
  if (!ignoreCase) return text.find(find, from);
  const auto at =
      std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), find.begin(),
                  find.end(), [](char a, char b) { return FoldAZ(a) == FoldAZ(b); });
  return at == text.end() ? std::string_view::npos : static_cast<size_t>(at - text.begin());
}

// Replaces in one stored text and stores it back, cut to its capacity, when it changed.
template <class Get, class Set>
int ReplaceInStored(const ReplaceRequest& request, Get get, Set set) {
  std::string text = get();
  const int count = ReplaceInText(text, request);
  if (count > 0) set(text);
  return count;
}

}  // namespace

int ReplaceInText(std::string& text, const ReplaceRequest& request) {
  const std::string_view find = request.find;
  const std::string_view replacement = request.replacement;
  if (find.empty()) return 0;
  // With 'ab' replaced by 'xabx' this is true, and the search goes on 4 characters past the match.
  // With 'abc' replaced by 'c' it is false, and after a match at 5 the search goes on at 3,
  // because an 'ab' standing there makes a new 'abc' with the inserted 'c'.
  const bool makesItsOwn = FindIn(replacement, find, 0, request.ignoreCase) != std::string::npos;
  int count = 0;
  size_t from = 0;
  for (size_t at; count < kMostReplacementsInText &&
                  (at = FindIn(text, find, from, request.ignoreCase)) != std::string::npos;) {
    text.replace(at, find.size(), replacement);
    if (text.size() > kReplaceWorkLimit) text.resize(kReplaceWorkLimit);
    ++count;
    // The text before `at` is unchanged and held no occurrence, so a new one begins at most
    // find.size() - 1 before it: searching from there is searching from the beginning.
    from = makesItsOwn ? at + replacement.size() : at + 1 > find.size() ? at + 1 - find.size() : 0;
  }
  return count;
}

int ReplaceInRecord(LitRecord& record, const ReplaceRequest& request) {
  const ReplaceFields& f = request.fields;
  int count = 0;
  const std::pair<bool, Field> fields[] = {
      {f.author, Field::kAuthors},  {f.year, Field::kYear},     {f.title, Field::kTitle},
      {f.journal, Field::kJournal}, {f.number, Field::kNumber}, {f.abstract, Field::kAbstract}};
  for (const auto& [chosen, field] : fields) {
    if (!chosen) continue;
    count += ReplaceInStored(
        request, [&] { return GetField(record, field); },
        [&](const std::string& text) { SetField(record, field, text); });
  }
  if (f.keywords) {
    for (int k = 0; k < kKeywordCount; ++k) {
      count += ReplaceInStored(
          request, [&] { return GetKeyword(record, k); },
          [&](const std::string& text) { SetKeyword(record, k, text); });
    }
  }
  return count;
}

ReplaceEnd FindAndReplace(io::File& file, LitRecord& record, Progress& progress, ReplaceRun& run) {
  const int total = RecordCount(file);
  if (total < 0) {
    CheckIO(kReadProblem, kReadSite);
    return ReplaceEnd::kFailed;
  }
  GaugeSteps gauge(progress, total);
  const bool keysMayChange = run.request.fields.author || run.request.fields.number;
  for (int i = 0; i < total; ++i) {
    if (run.timeSlicing) progress.Pump();
    gauge.Show(i + 1);
    if (progress.Cancelled()) return ReplaceEnd::kCancelled;
    ReadRecord(file, i, record);
    if (CheckIO(kReadProblem, kReadSite)) return ReplaceEnd::kFailed;
    // Taken before the replacement, which changes the record in place; afterwards the old authors
    // and number would be gone.
    const IndexEntry before(record, i, RecordNumber(record));
    const int count = ReplaceInRecord(record, run.request);
    run.replacements += count;
    if (run.counted) run.counted(run.replacements);
    if (!run.write) continue;
    WriteRecord(file, i, record);
    if (CheckIO(kWriteProblem, kWriteSite)) return ReplaceEnd::kFailed;
    if (count > 0 && keysMayChange) {
      const IndexEntry after(record, i, RecordNumber(record));
      // Noted only after a successful write, so after a cancel or a failure the list names just
      // the records that were written in changed form.
      if (after.Key() != before.Key() || after.number != before.number) {
        run.changedKeys.push_back({i, after});
      }
    }
  }
  return ReplaceEnd::kComplete;
}

void UpdateIndexKeys(RecordIndex& index, const std::vector<ChangedKey>& changed) {
  if (changed.empty()) return;
  // A table from file position to new entry, since the index has an order of its own: changes at
  // positions 2 and 5 give six slots, four of them null. The pointers lead into `changed`, and a
  // later change of the same position wins.
  std::vector<const IndexEntry*> byPosition;
  for (const ChangedKey& c : changed) {
    if (static_cast<size_t>(c.position) >= byPosition.size()) {
      byPosition.resize(static_cast<size_t>(c.position) + 1, nullptr);
    }
    byPosition[static_cast<size_t>(c.position)] = &c.entry;
  }
  bool keysChanged = false;
  for (int i = 0; i < index.Count(); ++i) {
    IndexEntry& entry = index.At(i);
    const size_t position = static_cast<size_t>(entry.position);
    if (position >= byPosition.size() || byPosition[position] == nullptr) continue;
    // Compared before the assignment below overwrites the old key. A changed number alone leaves
    // the order as it is, so no sorting follows.
    keysChanged = keysChanged || entry.Key() != byPosition[position]->Key();
    entry = *byPosition[position];
  }
  if (keysChanged) index.Resort();
}

}  // namespace litdex
