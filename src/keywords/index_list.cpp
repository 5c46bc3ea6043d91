#include "keywords/index_list.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>

#include "data/messages.h"
#include "data/shares.h"
#include "keywords/keyword_matcher.h"

namespace litdex {
namespace {

constexpr size_t kWriteChunk = 1024 * 1024;
constexpr size_t kWritebackStep =
    1024 * 1024;  // index text written before the disk is asked for it
constexpr size_t kTextBatch = 2 * 1024 * 1024;  // index text made ahead of writing, at most
constexpr size_t kHitsPerShare = 32 * 1024;
// Room for this many keywords a record is kept beforehand, which costs nothing until used;
// more are found in few records, which the room then grows for.
constexpr size_t kKeywordsPerRecord = 128;

}  // namespace

struct KeywordHitCollector::RecordHits {
  IndexNumber number;
  uint8_t share = 0;   // the share of the records it was matched in
  uint16_t count = 0;  // its keywords, in that share's list
  uint32_t begin = 0;
  int error = 0;  // the read's error; 0 when it was read
};

struct KeywordHitCollector::ShareHits {
  ShareHits(const KeywordMatcher& matcher, size_t records) : scratch(matcher.MakeScratch()) {
    keywords.reserve(records * kKeywordsPerRecord);
  }
  KeywordMatcher::Scratch scratch;
  std::vector<std::string_view> texts;
  std::vector<uint16_t> keywords;  // those found, record after record
};

KeywordHitCollector::KeywordHitCollector(const KeywordList& list, Slots slots)
    : list_(list), slots_(slots) {
  try {
    making_ = std::thread([this] { matcher_.emplace(list_.Entries()); });
  } catch (const std::system_error&) {
    matcher_.emplace(list_.Entries());
  }
}

KeywordHitCollector::~KeywordHitCollector() {
  if (making_.joinable()) making_.join();
}

void KeywordHitCollector::Start(int records, int shares) {
  if (making_.joinable()) making_.join();
  records_.assign(static_cast<size_t>(records), RecordHits{});
  shares_.clear();
  for (int t = 0; t < shares; ++t) {
    const auto [from, to] = Share(static_cast<size_t>(records), t, shares);
    shares_.emplace_back(*matcher_, to - from);
  }
}

void KeywordHitCollector::Visit(int share, int slot, const LitRecord& record) {
  ShareHits& mine = shares_[static_cast<size_t>(share)];
  RecordHits& hit = records_[static_cast<size_t>(slot)];
  std::vector<std::string_view>& texts = mine.texts;
  texts.clear();
  texts.push_back(FieldView(record, Field::kTitle));
  texts.push_back(FieldView(record, Field::kAbstract));
  for (int j = 0; j < kKeywordCount; ++j) texts.push_back(KeywordView(record, j));
  hit.share = static_cast<uint8_t>(share);
  std::vector<uint16_t>& keywords = mine.keywords;
  hit.begin = static_cast<uint32_t>(keywords.size());
  matcher_->Match(mine.scratch, texts,
                  [&keywords](int keyword) { keywords.push_back(static_cast<uint16_t>(keyword)); });
  hit.count = static_cast<uint16_t>(keywords.size() - hit.begin);
  const std::string_view number = FieldView(record, Field::kNumber);
  IndexNumber& text = hit.number;
  std::memset(text.bytes, 0, sizeof text.bytes);
  std::memcpy(text.bytes, ", ", 2);
  std::memcpy(text.bytes + 2, number.data(), number.size());
  text.size = static_cast<uint8_t>(2 + number.size());
}

void KeywordHitCollector::Unread(int slot, int error) {
  records_[static_cast<size_t>(slot)].error = error;
}

IndexStatus KeywordHitCollector::Finish(const RecordIndex& index, Progress& progress, bool slicing,
                                        KeywordHits& hits) {
  hits = KeywordHits{};
  const int n = index.Count();
  GaugeSteps gauge(progress, n);
  std::vector<const RecordHits*> read;  // the records read, in index order
  read.reserve(static_cast<size_t>(n));
  hits.numbers.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    gauge.Show(i + 1);
    hits.gaugeReached = gauge.Shown();
    if (progress.Cancelled()) return IndexStatus::kCancelled;
    const int slot = slots_ == Slots::kIndexPlace ? i : index.At(i).position;
    RecordHits& record = records_[static_cast<size_t>(slot)];
    io::SetError(record.error);
    const bool unread = CheckIO(72, 46);
    if (slicing) progress.Pump();
    if (unread) {
      ++hits.unreadRecords;
      continue;
    }
    read.push_back(&record);
    hits.numbers.push_back(record.number);
  }

  // A counting sort by keyword, over shares of the records in index order: each share counts
  // its hits per keyword, then puts them after those of the shares before it.
  const size_t keywords = list_.Count();
  size_t total = 0;
  for (const ShareHits& share : shares_) total += share.keywords.size();
  const int sortShares = SharesFor(total, kHitsPerShare);
  std::vector<std::vector<uint32_t>> next(static_cast<size_t>(sortShares),
                                          std::vector<uint32_t>(keywords, 0));
  const auto eachHit = [&](int t, auto&& use) {
    const auto [from, to] = Share(read.size(), t, sortShares);
    for (size_t r = from; r < to; ++r) {
      const RecordHits& record = *read[r];
      const uint16_t* keyword =
          shares_[static_cast<size_t>(record.share)].keywords.data() + record.begin;
      for (uint32_t h = 0; h < record.count; ++h) use(keyword[h], static_cast<uint16_t>(r));
    }
  };
  RunShares(sortShares, [&](int t) {
    std::vector<uint32_t>& counts = next[static_cast<size_t>(t)];
    eachHit(t, [&counts](uint16_t keyword, uint16_t) { ++counts[keyword]; });
  });
  hits.first.assign(keywords + 1, 0);
  uint32_t at = 0;
  for (size_t j = 0; j < keywords; ++j) {
    hits.first[j] = at;
    for (std::vector<uint32_t>& counts : next) at += std::exchange(counts[j], at);
  }
  hits.first[keywords] = at;
  hits.records.Resize(at);
  RunShares(sortShares, [&](int t) {
    std::vector<uint32_t>& place = next[static_cast<size_t>(t)];
    eachHit(t, [&](uint16_t keyword, uint16_t r) { hits.records[place[keyword]++] = r; });
  });
  return IndexStatus::kDone;
}

IndexStatus CollectKeywordHits(CurrentDatafile& datafile, const RecordIndex& index,
                               const KeywordList& list, Progress& progress, KeywordHits& hits,
                               DatafileAccess access) {
  hits = KeywordHits{};
  KeywordHitCollector collector(list, KeywordHitCollector::Slots::kIndexPlace);
  if (!OpenDatafile(datafile, access)) return IndexStatus::kNotOpened;
  const bool slicing = datafile.settings.timeSlicing;

  // The records are read in file order, many at a time, and matched as they are read: a few
  // threads each take a stretch of the file. The walk in index order afterwards gives the
  // gauge, the cancel request and every message as if each record were read at its turn.
  const std::vector<FilePlace> inFileOrder = IndexInFileOrder(index);
  const int shares = SharesFor(inFileOrder.size(), kRecordsPerShare);
  collector.Start(index.Count(), shares);
  std::atomic<bool> stop = false;
  RunShares(shares, [&](int t) {
    const auto [from, to] = Share(inFileOrder.size(), t, shares);
    const auto take = [&](int place, const LitRecord* record) {
      if (record) {
        collector.Visit(t, place, *record);
      } else {
        collector.Unread(place, io::TakeError());
      }
    };
    // Only the calling thread may show anything: it lets events through between reads.
    const auto keepOn = [&] {
      if (t == 0) {
        if (slicing) progress.Pump();
        if (progress.Cancelled()) stop = true;
      }
      return !stop;
    };
    ReadInFileOrder(datafile.file, std::span<const FilePlace>(inFileOrder).subspan(from, to - from),
                    take, keepOn);
  });
  if (stop) return IndexStatus::kCancelled;
  const IndexStatus status = collector.Finish(index, progress, slicing, hits);
  if (status == IndexStatus::kDone) CloseDatafile(datafile);
  return status;
}

namespace {

// Index text, made ahead of writing.
using IndexText = UnsetBuffer<char>;

// Shares of keywords `from` to `to` - 1 of about the same number of hits: share t holds
// keywords bounds[t] to bounds[t + 1] - 1.
std::vector<size_t> KeywordShares(const KeywordHits& hits, size_t from, size_t to) {
  const uint32_t hitCount = hits.first[to] - hits.first[from];
  const int shares = SharesFor(hitCount, kHitsPerShare);
  std::vector<size_t> bounds{from};
  for (size_t j = from; j < to && static_cast<int>(bounds.size()) < shares; ++j) {
    const size_t t = bounds.size();
    if (hits.first[j + 1] - hits.first[from] >= hitCount * t / static_cast<size_t>(shares)) {
      bounds.push_back(j + 1);
    }
  }
  while (static_cast<int>(bounds.size()) <= shares) bounds.push_back(to);
  bounds.back() = to;
  return bounds;
}

// Runs work(j) for every keyword from `from` to `to` - 1, on a few threads.
void ForEachKeyword(const KeywordHits& hits, size_t from, size_t to,
                    const std::function<void(size_t)>& work) {
  const std::vector<size_t> bounds = KeywordShares(hits, from, to);
  RunShares(static_cast<int>(bounds.size()) - 1, [&](int t) {
    for (size_t j = bounds[static_cast<size_t>(t)]; j < bounds[static_cast<size_t>(t) + 1]; ++j) {
      work(j);
    }
  });
}

// The size of every keyword's index line: the keyword, TAB, the numbers with ", " before all
// but the first, CR LF; none for a keyword without hits.
std::vector<size_t> LineSizes(const KeywordHits& hits, const KeywordList& list) {
  std::vector<size_t> sizes(list.Count(), 0);
  ForEachKeyword(hits, 0, list.Count(), [&](size_t j) {
    const uint32_t begin = hits.first[j];
    const uint32_t stop = hits.first[j + 1];
    if (begin == stop) return;
    size_t size = list.At(j).size() + 1 - 2 + 2;
    for (uint32_t h = begin; h < stop; ++h) size += hits.numbers[hits.records[h]].size;
    sizes[j] = size;
  });
  return sizes;
}

// The index lines of keywords `from` to `to` - 1, made on a few threads after what `text`
// holds; lineEnd[j - from] is where the line of keyword j ends.
void MakeIndexLines(const KeywordHits& hits, const KeywordList& list,
                    const std::vector<size_t>& lineSize, size_t from, size_t to, IndexText& text,
                    std::vector<size_t>& lineEnd) {
  lineEnd.resize(to - from);
  const size_t base = text.size();
  size_t end = base;
  for (size_t j = from; j < to; ++j) lineEnd[j - from] = end += lineSize[j];
  text.Resize(end);
  const auto lineStart = [&](size_t j) { return j == from ? base : lineEnd[j - from - 1]; };
  ForEachKeyword(hits, from, to, [&](size_t j) {
    const uint32_t begin = hits.first[j];
    const uint32_t stop = hits.first[j + 1];
    if (begin == stop) return;
    char* out = text.data() + lineStart(j);
    const char* const lineStop = text.data() + lineEnd[j - from];
    const std::string& keyword = list.At(j);
    std::memcpy(out, keyword.data(), keyword.size());
    out += keyword.size();
    *out++ = '\t';
    // The first number without its ", ". A fixed step may write past a number, never past
    // the line: what follows is written over it.
    const auto copy = [&out, lineStop](const char* bytes, size_t size, auto step) {
      if (lineStop - out >= static_cast<std::ptrdiff_t>(step.value)) {
        std::memcpy(out, bytes, step.value);
      } else {
        std::memcpy(out, bytes, size);
      }
      out += size;
    };
    const IndexNumber& head = hits.numbers[hits.records[begin]];
    copy(head.bytes + 2, head.size - 2, std::integral_constant<size_t, kNumberCapacity>());
    for (uint32_t h = begin + 1; h < stop; ++h) {
      const IndexNumber& number = hits.numbers[hits.records[h]];
      copy(number.bytes, number.size, std::integral_constant<size_t, sizeof number.bytes>());
    }
    *out++ = '\r';
    *out++ = '\n';
  });
}

}  // namespace

IndexStatus WriteKeywordIndex(const KeywordHits& hits, const KeywordList& list, Progress& progress,
                              const IndexSink& sink) {
  const size_t count = list.Count();
  if (hits.first.size() != count + 1) return IndexStatus::kFailed;  // not from a finished pass
  progress.StepGaugeBack(hits.gaugeReached, 1);
  GaugeSteps gauge(progress, static_cast<int>(count) - 1);
  // The lines are made ahead, a batch of keywords at a time, and handed on as they would be
  // written one by one into a buffer sent on whenever it holds a chunk.
  const std::vector<size_t> lineSize = LineSizes(hits, list);
  IndexText text;  // what is not sent on yet, then the batch's lines
  std::vector<size_t> lineEnd;
  size_t sent = 0;
  const auto send = [&](size_t end) {
    const bool written = sink(std::string_view(text.data() + sent, end - sent));
    sent = end;
    // A sink that lost the text says why; one that cannot still fails as a full disk would.
    if (!written && io::PendingError() == 0) io::SetError(io::kDiskWrite);
    if (!written) CheckIO(81, 82);
    return written;
  };
  for (size_t from = 0; from < count;) {
    text.DropFront(sent);
    sent = 0;
    size_t to = from;
    size_t bytes = 0;
    do {
      bytes += lineSize[to++];
    } while (to < count && bytes < kTextBatch);
    MakeIndexLines(hits, list, lineSize, from, to, text, lineEnd);
    for (size_t j = from; j < to; ++j) {
      if (count > 1) gauge.Show(static_cast<int>(j) + 1);
      if (progress.Cancelled()) return IndexStatus::kCancelled;
      const size_t end = lineEnd[j - from];
      if (end - sent >= kWriteChunk && !send(end)) return IndexStatus::kFailed;
    }
    from = to;
  }
  if (text.size() > sent && !send(text.size())) return IndexStatus::kFailed;
  return IndexStatus::kDone;
}

bool IndexFileWriter::Begin(const std::string& path) {
  replacement_.Begin(path, io::Replacement::Naming::kExtensionAdded);
  return !CheckIO(81, 83);
}

IndexSink IndexFileWriter::Sink() {
  // The disk gets the text while the rest is made, so that Commit's sync waits less.
  return [this, unstarted = size_t{0}](std::string_view bytes) mutable {
    io::File& file = replacement_.Temporary();
    if (!file.Write(bytes.data(), bytes.size())) return false;
    unstarted += bytes.size();
    if (unstarted >= kWritebackStep) {
      file.StartWriteback();
      unstarted = 0;
    }
    return true;
  };
}

bool IndexFileWriter::Commit() {
  if (!replacement_.Sync() || !replacement_.Close() || !replacement_.Rename()) {
    CheckIO(81, 84);
    Discard();
    return false;
  }
  return true;
}

void IndexFileWriter::Discard() {
  replacement_.Discard();
  io::TakeError();
}

bool CopyIndexFile(const std::string& from, const std::string& to) {
  io::File source;
  if (!source.Open(from, io::File::Mode::kReadOnly)) {
    CheckIO(81, 84);
    return false;
  }
  IndexFileWriter writer;
  if (!writer.Begin(to)) return false;
  const IndexSink sink = writer.Sink();
  std::string buffer(kWriteChunk, '\0');
  for (;;) {
    size_t got = 0;
    if (!source.ReadSome(buffer.data(), buffer.size(), got) ||
        (got > 0 && !sink(std::string_view(buffer.data(), got)))) {
      CheckIO(81, 84);
      writer.Discard();
      return false;
    }
    if (got == 0) break;
  }
  source.Close();
  io::TakeError();
  return writer.Commit();
}

}  // namespace litdex
