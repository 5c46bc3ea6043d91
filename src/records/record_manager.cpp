/*
 * Helpers for a list of records: line texts and detail names, search while typing, deletion of
 * hits, and capped or blockwise copying. A hit is a place in the record index, so it goes stale
 * when entries are deleted or the index is rebuilt. DeleteHits renumbers the hits that stay and
 * returns the places for DeleteIndexEntries; HitPositions and HitsAt carry hits over a rebuild by
 * way of file positions.
 */
#include "records/record_manager.h"

#include <algorithm>
#include <unordered_map>

#include "data/messages.h"
#include "data/record.h"
#include "search/fold_accents.h"

namespace litdex {

std::string ManagerLineText(std::string_view authors, size_t length) {
  std::string line(authors.substr(0, length));
  // CR and LF each become a blank of their own, so the length stays the same.
  std::replace_if(
      line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return line;
}

const char* DetailTypeName(int code) {
  const char* name = PublicationTypeName(code);
  return *name ? name : "Error";
}

const char* DetailStatusName(int code) { return code == 1 ? "In" : "Out"; }

int IncrementalMatch(const std::vector<std::string>& foldedLines, std::string_view typed) {
  const std::string search = FoldAccents(typed.substr(0, kIncrementalSearchLength));
  if (search.empty()) return -1;
  for (size_t i = 0; i < foldedLines.size(); ++i) {
    // Takes the first line not below the search text, which need not begin with it: "c" among
    // "adams", "baker", "davis" gives 2. The lines must be sorted in the order of CompareKeys.
    if (CompareKeys(foldedLines[i], search) >= 0) return static_cast<int>(i);
  }
  return -1;
}

std::vector<int> DeleteHits(std::vector<int>& hits, const std::vector<int>& lines) {
  std::vector<int> deleted;
  std::vector<int> kept;
  kept.reserve(hits.size());
  size_t next = 0;
  for (size_t i = 0; i < hits.size(); ++i) {
    if (next < lines.size() && lines[next] == static_cast<int>(i)) {
      deleted.push_back(hits[i]);
      ++next;
    } else {
      kept.push_back(hits[i]);
    }
  }
  std::sort(deleted.begin(), deleted.end());
  deleted.erase(std::unique(deleted.begin(), deleted.end()), deleted.end());
  for (int& position : kept) {
    const auto before = std::lower_bound(deleted.begin(), deleted.end(), position);
    position -= static_cast<int>(before - deleted.begin());
  }
  hits = std::move(kept);
  return deleted;
}

void DeleteIndexEntries(RecordIndex& index, const std::vector<int>& places) {
  // Marking first lets all places refer to the index before the deletion; removing them singly
  // would shift the later ones.
  std::vector<bool> marked(static_cast<size_t>(index.Count()), false);
  for (int place : places) {
    if (place >= 0 && place < index.Count()) marked[static_cast<size_t>(place)] = true;
  }
  index.DeleteMarked(marked);
}

std::vector<int> HitPositions(const std::vector<int>& hits, const RecordIndex& index) {
  std::vector<int> positions;
  positions.reserve(hits.size());
  for (int hit : hits) {
    // A hit outside the index gives -1, which keeps the result in step with `hits`.
    positions.push_back(hit >= 0 && hit < index.Count() ? index.At(hit).position : -1);
  }
  return positions;
}

std::vector<int> HitsAt(const std::vector<int>& positions, const RecordIndex& index) {
  std::unordered_map<int, int> placeOf;
  placeOf.reserve(static_cast<size_t>(index.Count()));
  for (int place = 0; place < index.Count(); ++place) placeOf[index.At(place).position] = place;
  std::vector<int> hits;
  hits.reserve(positions.size());
  for (int position : positions) {
    const auto found = placeOf.find(position);
    // Positions without an entry in the index are dropped, so the result may be shorter.
    if (found != placeOf.end()) hits.push_back(found->second);
  }
  std::sort(hits.begin(), hits.end());
  return hits;
}

bool RefusedAsOwnFile(const std::string& target, const std::string& own, int textId) {
  // A hard link is the very file under another name.
  if (!io::SameFile(target, own) && io::RealPath(target) != io::RealPath(own)) return false;
  Beep(0);
  MessageBox(MessageText(textId), MessageText(23), kMbOk | kMbIconExclamation);
  return true;
}

void AppendCapped(std::string& collected, std::string_view text, size_t limit) {
  // Also keeps the unsigned subtraction below from wrapping round.
  if (collected.size() >= limit) return;
  collected.append(text.substr(0, limit - collected.size()));
}

// Copies from where both files stand. A failure midway leaves the blocks already written in `to`.
// The callback also runs before the read that finds the end.
CopyResult CopyBlocks(io::File& from, io::File& to, const std::function<void()>& beforeBlock) {
  char block[1024];
  for (;;) {
    if (beforeBlock) beforeBlock();
    size_t got = 0;
    if (!from.ReadSome(block, sizeof block, got)) return CopyResult::kReadFailed;
    if (got == 0) return CopyResult::kCopied;
    if (!to.Write(block, got)) return CopyResult::kWriteFailed;
  }
}

}  // namespace litdex
