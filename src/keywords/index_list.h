#pragma once
// The keyword index of a datafile: for every keyword of the list that occurs in a record, one
// line with the keyword, a TAB and the numbers of those records joined by ", ", ending in CR LF.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "data/datafile.h"
#include "data/io.h"
#include "data/load_save.h"
#include "data/progress.h"
#include "data/record_index.h"
#include "data/unset_buffer.h"
#include "keywords/keyword_list.h"
#include "keywords/keyword_matcher.h"

namespace litdex {

// A record's number as the index writes it after another: ", " and the number, padded so that
// most can be copied in one fixed step.
struct IndexNumber {
  char bytes[2 + kNumberCapacity];
  uint8_t size;  // of ", " and the number
};

// What the first pass found, kept compactly: the number of every record read, and for every
// keyword of the list the records holding it, in index order. A list and an index hold at most
// 16,380 entries each, so a keyword or a record fits in 16 bits.
struct KeywordHits {
  std::vector<IndexNumber> numbers;  // by record, in index order
  // The records of keyword j are records[first[j]] to records[first[j + 1] - 1]: places in
  // `numbers`, in index order.
  std::vector<uint32_t> first;
  UnsetBuffer<uint16_t> records;
  int unreadRecords = 0;  // records that could not be read (reported)
  int gaugeReached = 0;   // where the first pass left gauge 1
};

enum class IndexStatus {
  kDone,
  kCancelled,  // progress.Cancelled() stopped the pass
  kNotOpened,  // the datafile could not be opened (reported)
  kFailed,     // the index could not be written (reported)
};

// The first pass: reads every indexed record once and finds every keyword of the list in its
// title, abstract and ten keyword fields at once, A..Z compared as a..z. The records are read
// and matched on a few threads; the gauge, the cancel and the messages then come record by
// record in index order, as if each were read in its turn. A record that cannot be read is
// reported (message 72, site 46) and adds no hits. The datafile is closed afterwards, except
// after a cancel, when the caller closes it.
IndexStatus CollectKeywordHits(CurrentDatafile& datafile, const RecordIndex& index,
                               const KeywordList& list, Progress& progress, KeywordHits& hits,
                               DatafileAccess access = DatafileAccess::kReadWrite);

// The matching of the first pass, record by record on several threads at once. Given to
// LoadDatafileShared, it makes the first pass of the records being loaded, which are then read
// once for both.
class KeywordHitCollector final : public RecordVisitor {
 public:
  // What a record's slot is: its place in the index, or its position in the file.
  enum class Slots { kIndexPlace, kFilePosition };

  // Makes the matcher of `list` (which must outlive the collector) on a thread of its own, which
  // takes a while for a long list: the caller meanwhile opens the datafile.
  KeywordHitCollector(const KeywordList& list, Slots slots);
  ~KeywordHitCollector() override;

  // Room for `records` slots, matched in `shares` shares (a thread each), once the matcher is
  // made.
  void Start(int records, int shares) override;
  void Visit(int share, int slot, const LitRecord& record) override;
  // A record that could not be read, with the read's error.
  void Unread(int slot, int error);
  // The walk over `index` in its order, as CollectKeywordHits reports it, then the hits sorted
  // by keyword.
  IndexStatus Finish(const RecordIndex& index, Progress& progress, bool slicing, KeywordHits& hits);

 private:
  struct RecordHits;
  struct ShareHits;

  const KeywordList& list_;
  std::optional<KeywordMatcher> matcher_;
  std::thread making_;  // while it makes the matcher
  Slots slots_;
  std::vector<RecordHits> records_;
  std::vector<ShareHits> shares_;
};

// Receives the index text piece by piece; false when it could not be written, with the I/O
// error pending.
using IndexSink = std::function<bool(std::string_view bytes)>;

// The second pass: sets gauge 1 back to 0 and writes the lines, in list order, moving the gauge
// over the keywords. A failed write is reported (message 81, site 82) and ends the pass.
IndexStatus WriteKeywordIndex(const KeywordHits& hits, const KeywordList& list, Progress& progress,
                              const IndexSink& sink);

// The intermediate file of the index list generator, in the working directory.
inline constexpr const char* kIndexTemporaryName = "INDEX.TMP";

// An index file written under its final name through a temporary file beside it, which takes
// the name only when it is whole: a failure never leaves part of an index under that name.
class IndexFileWriter {
 public:
  // Creates the temporary file; on failure reports message 81 with site 83.
  bool Begin(const std::string& path);
  // Writes to the temporary file.
  IndexSink Sink();
  // Puts the file in its place; on failure reports message 81 with site 84 and removes it.
  bool Commit();
  // Removes the temporary file (no message).
  void Discard();

 private:
  io::Replacement replacement_;
};

// Copies the finished intermediate file to the chosen name as IndexFileWriter writes; a failed
// read is reported as a failed write (message 81, site 84).
bool CopyIndexFile(const std::string& from, const std::string& to);

}  // namespace litdex
