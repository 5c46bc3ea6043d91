#include "keywords/index_list.h"

#include <memory>

#include "data/messages.h"
#include "keywords/keyword_matcher.h"

namespace litdex {
namespace {

constexpr size_t kWriteChunk = 64 * 1024;

}  // namespace

IndexStatus CollectKeywordHits(CurrentDatafile& datafile, const RecordIndex& index,
                               const KeywordList& list, Progress& progress, KeywordHits& hits,
                               DatafileAccess access) {
  hits = KeywordHits{};
  if (!OpenDatafile(datafile, access)) return IndexStatus::kNotOpened;
  KeywordMatcher matcher(list.Entries());
  // Every hit is noted as found, record after record, and sorted by keyword at the end: far
  // quicker than keeping a growing list per keyword.
  std::vector<uint32_t> foundKeyword;
  std::vector<uint32_t> foundRecord;
  const int n = index.Count();
  GaugeSteps gauge(progress, n);
  auto record = std::make_unique<LitRecord>();
  std::vector<std::string> fields(2 + kKeywordCount);
  std::vector<std::string_view> texts(fields.size());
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
    fields[0] = GetField(*record, Field::kTitle);
    fields[1] = GetField(*record, Field::kAbstract);
    for (int k = 0; k < kKeywordCount; ++k) fields[2 + k] = GetKeyword(*record, k);
    for (size_t f = 0; f < fields.size(); ++f) texts[f] = fields[f];
    const auto place = static_cast<uint32_t>(hits.numbers.size());
    hits.numbers.push_back(GetField(*record, Field::kNumber));
    matcher.Match(texts, [&](int keyword) {
      foundKeyword.push_back(static_cast<uint32_t>(keyword));
      foundRecord.push_back(place);
    });
  }
  CloseDatafile(datafile);
  // A counting sort by keyword keeps each keyword's records in index order.
  hits.first.assign(list.Count() + 1, 0);
  for (uint32_t keyword : foundKeyword) ++hits.first[keyword + 1];
  for (size_t j = 1; j < hits.first.size(); ++j) hits.first[j] += hits.first[j - 1];
  std::vector<uint32_t> next(hits.first.begin(), hits.first.end() - 1);
  hits.records.resize(foundRecord.size());
  for (size_t h = 0; h < foundRecord.size(); ++h) {
    hits.records[next[foundKeyword[h]]++] = foundRecord[h];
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
