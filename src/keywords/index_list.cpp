#include "keywords/index_list.h"

#include <algorithm>
#include <memory>
#include <system_error>
#include <thread>

#include "data/messages.h"
#include "keywords/keyword_matcher.h"

namespace litdex {
namespace {

constexpr size_t kWriteChunk = 64 * 1024;
constexpr int kRecordsPerThread = 64;
constexpr int kMatchThreads = 4;

// The title, abstract and ten keywords of every record read, one after the other.
class SearchedTexts {
 public:
  static constexpr int kFields = 2 + kKeywordCount;

  explicit SearchedTexts(int records) {
    bytes_.reserve(static_cast<size_t>(records) * 1024);  // about what a record holds
    ends_.reserve(static_cast<size_t>(records) * kFields);
  }

  void Add(const LitRecord& record) {
    Append(GetField(record, Field::kTitle));
    Append(GetField(record, Field::kAbstract));
    for (int k = 0; k < kKeywordCount; ++k) Append(GetKeyword(record, k));
  }
  int Count() const { return static_cast<int>(ends_.size() / kFields); }
  void Fields(int r, std::vector<std::string_view>& fields) const {
    fields.clear();
    size_t begin = r == 0 ? 0 : ends_[static_cast<size_t>(r) * kFields - 1];
    for (int f = 0; f < kFields; ++f) {
      const size_t end = ends_[static_cast<size_t>(r) * kFields + f];
      fields.emplace_back(bytes_.data() + begin, end - begin);
      begin = end;
    }
  }

 private:
  void Append(const std::string& text) {
    bytes_ += text;
    ends_.push_back(bytes_.size());
  }

  std::string bytes_;
  std::vector<size_t> ends_;
};

// The hits of one thread: keyword and record, in the order found.
struct Found {
  std::vector<uint32_t> keyword;
  std::vector<uint32_t> record;
};

}  // namespace

IndexStatus CollectKeywordHits(CurrentDatafile& datafile, const RecordIndex& index,
                               const KeywordList& list, Progress& progress, KeywordHits& hits,
                               DatafileAccess access) {
  hits = KeywordHits{};
  if (!OpenDatafile(datafile, access)) return IndexStatus::kNotOpened;
  // Reading, with the gauge, the cancel request and every message, is done record by record;
  // the searched texts are kept (some 15 MB for a full datafile) and matched afterwards.
  const int n = index.Count();
  SearchedTexts texts(n);
  hits.numbers.reserve(static_cast<size_t>(n));
  GaugeSteps gauge(progress, n);
  auto record = std::make_unique<LitRecord>();
  for (int i = 1; i <= n; ++i) {
    gauge.Show(i);
    hits.gaugeReached = gauge.Shown();
    if (progress.Cancelled()) return IndexStatus::kCancelled;
    ReadRecordAt(datafile.file, index.At(i - 1).position, *record);
    const bool unread = CheckIO(72, 46);
    if (datafile.settings.timeSlicing) progress.Pump();
    if (unread) {
      ++hits.unreadRecords;
      continue;
    }
    texts.Add(*record);
    hits.numbers.push_back(GetField(*record, Field::kNumber));
  }
  CloseDatafile(datafile);

  // The records are shared out in runs among a few threads, each with its own scratch for the
  // one matcher; their hits, joined in run order, are still in index order.
  const KeywordMatcher matcher(list.Entries());
  const int records = texts.Count();
  const int threads = std::clamp(records / kRecordsPerThread, 1, kMatchThreads);
  std::vector<Found> found(static_cast<size_t>(threads));
  const auto run = [&](int t) {
    KeywordMatcher::Scratch scratch = matcher.MakeScratch();
    Found& mine = found[static_cast<size_t>(t)];
    std::vector<std::string_view> fields;
    const int from = static_cast<int>(int64_t{records} * t / threads);
    const int to = static_cast<int>(int64_t{records} * (t + 1) / threads);
    for (int r = from; r < to; ++r) {
      texts.Fields(r, fields);
      matcher.Match(scratch, fields, [&](int keyword) {
        mine.keyword.push_back(static_cast<uint32_t>(keyword));
        mine.record.push_back(static_cast<uint32_t>(r));
      });
    }
  };
  std::vector<std::thread> helpers;
  for (int t = 1; t < threads; ++t) {
    try {
      helpers.emplace_back(run, t);
    } catch (const std::system_error&) {
      run(t);  // no thread to be had: this one does the run itself
    }
  }
  run(0);
  for (std::thread& helper : helpers) helper.join();

  // A counting sort by keyword keeps each keyword's records in index order.
  hits.first.assign(list.Count() + 1, 0);
  size_t total = 0;
  for (const Found& part : found) {
    total += part.keyword.size();
    for (uint32_t keyword : part.keyword) ++hits.first[keyword + 1];
  }
  for (size_t j = 1; j < hits.first.size(); ++j) hits.first[j] += hits.first[j - 1];
  std::vector<uint32_t> next(hits.first.begin(), hits.first.end() - 1);
  hits.records.resize(total);
  for (const Found& part : found) {
    for (size_t h = 0; h < part.keyword.size(); ++h) {
      hits.records[next[part.keyword[h]]++] = part.record[h];
    }
  }
  return IndexStatus::kDone;
}

IndexStatus WriteKeywordIndex(const KeywordHits& hits, const KeywordList& list, Progress& progress,
                              const IndexSink& sink) {
  const size_t count = list.Count();
  if (hits.first.size() != count + 1) return IndexStatus::kFailed;  // not from a finished pass
  progress.StepGaugeBack(hits.gaugeReached, 1);
  GaugeSteps gauge(progress, static_cast<int>(count) - 1);
  std::string buffer;
  const auto flush = [&] {
    if (buffer.empty()) return true;
    const bool written = sink(buffer);
    buffer.clear();
    // A sink that lost the text says why; one that cannot still fails as a full disk would.
    if (!written && io::PendingError() == 0) io::SetError(io::kDiskWrite);
    return written;
  };
  for (size_t j = 0; j < count; ++j) {
    if (count > 1) gauge.Show(static_cast<int>(j) + 1);
    if (progress.Cancelled()) return IndexStatus::kCancelled;
    const uint32_t begin = hits.first[j];
    const uint32_t end = hits.first[j + 1];
    if (begin == end) continue;
    buffer += list.At(j);
    buffer += '\t';
    for (uint32_t h = begin; h < end; ++h) {
      if (h > begin) buffer += ", ";
      buffer += hits.numbers[hits.records[h]];
    }
    buffer += "\r\n";
    if (buffer.size() >= kWriteChunk && !flush()) {
      CheckIO(81, 82);
      return IndexStatus::kFailed;
    }
  }
  if (!flush()) {
    CheckIO(81, 82);
    return IndexStatus::kFailed;
  }
  return IndexStatus::kDone;
}

bool IndexFileWriter::Begin(const std::string& path) {
  replacement_.Begin(path, io::Replacement::Naming::kExtensionAdded);
  return !CheckIO(81, 83);
}

IndexSink IndexFileWriter::Sink() {
  return [this](std::string_view bytes) {
    return replacement_.Temporary().Write(bytes.data(), bytes.size());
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
