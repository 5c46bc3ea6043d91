// search: the search dialog's matching from a shell, with grep's exit convention.

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "cli/commands.h"
#include "cli/console.h"
#include "data/messages.h"
#include "data/record_index.h"
#include "data/text_codec.h"
#include "records/format_record.h"
#include "search/matching.h"

namespace litdex::cli {
namespace {

constexpr int kMatched = 0;
constexpr int kNoneMatched = 1;
constexpr int kTrouble = 2;

struct SearchRequest {
  SearchQuery query;
  MatchOptions options{.ignoreCase = true};
  std::vector<std::string> files;
  bool count = false;
  bool format = false;
  std::optional<std::string> outputTemplate;
};

const char* const kFieldNames[] = {"all",     "author",   "year",     "title",
                                   "journal", "keywords", "abstract", "number"};
const char* const kTypeNames[] = {"article", "book", "report", "communication", "other"};
const char* const kStatusNames[] = {"in", "out"};

template <size_t N>
int IndexOf(const char* const (&names)[N], const std::string& word) {
  for (size_t i = 0; i < N; ++i) {
    if (word == names[i]) return static_cast<int>(i);
  }
  return -1;
}

bool Usage(const std::string& problem) {
  std::cerr << "litdex-cli: search: " << problem << "\n";
  return false;
}

// Reads the words in order: a field belongs to the key before it, an operator joins the keys
// on either side of it.
bool ParseSearch(const std::vector<std::string>& words, SearchRequest& request, bool& help) {
  SearchQuery& q = request.query;
  std::vector<bool> fieldGiven;
  int pendingOperator = -1;  // the operator after the last key, -1 while there is none
  bool optionsEnded = false;
  for (size_t i = 0; i < words.size(); ++i) {
    std::string word = words[i];
    if (optionsEnded || word.size() < 2 || word[0] != '-') {
      request.files.push_back(word);
      continue;
    }
    std::optional<std::string> value;
    if (word.compare(0, 2, "--") == 0) {
      if (const size_t eq = word.find('='); eq != std::string::npos) {
        value = word.substr(eq + 1);
        word.resize(eq);
      }
    }
    const auto takeValue = [&]() -> bool {
      if (value) return true;
      if (i + 1 == words.size()) return Usage("option " + word + " needs a value");
      value = words[++i];
      return true;
    };
    const auto flag = [&]() -> bool {
      return value ? Usage("option " + word + " takes no value") : true;
    };
    if (word == "--") {
      optionsEnded = true;
    } else if (word == "--help") {
      help = true;
      return true;
    } else if (word == "-k" || word == "--key") {
      if (!takeValue()) return false;
      if (q.keyCount == kMaxSearchKeys) return Usage("at most 5 keys");
      std::string key;
      if (!Utf8ToWindows1252(*value, key)) {
        return Usage("key " + *value + " holds a character that Windows-1252 cannot hold");
      }
      if (key.empty()) return Usage("an empty key matches nothing");
      if (key.size() > kSearchKeyLength) return Usage("key " + *value + " is over 50 characters");
      if (q.keyCount > 0)
        q.operators[q.keyCount - 1] =
            static_cast<uint8_t>(pendingOperator < 0 ? kOr : pendingOperator);
      pendingOperator = -1;
      q.keys[q.keyCount++] = {key, kAllFields};
      fieldGiven.push_back(false);
    } else if (word == "-f" || word == "--field") {
      if (!takeValue()) return false;
      if (q.keyCount == 0) return Usage(word + " belongs after a key");
      if (pendingOperator >= 0) return Usage(word + " belongs after a key, not after an operator");
      if (fieldGiven.back()) return Usage("key " + std::to_string(q.keyCount) + " has two fields");
      const int field = IndexOf(kFieldNames, *value);
      if (field < 0) return Usage("unknown field " + *value);
      q.keys[q.keyCount - 1].field = static_cast<uint8_t>(field);
      fieldGiven.back() = true;
    } else if (word == "--and" || word == "--or" || word == "--not") {
      if (!flag()) return false;
      if (q.keyCount == 0 || pendingOperator >= 0) return Usage(word + " belongs between two keys");
      pendingOperator = word == "--and" ? kAnd : word == "--or" ? kOr : kNot;
    } else if (word == "--type" || word == "--status") {
      if (!takeValue()) return false;
      const bool type = word == "--type";
      const int at = type ? IndexOf(kTypeNames, *value) : IndexOf(kStatusNames, *value);
      if (at < 0) return Usage("unknown " + word.substr(2) + " " + *value);
      (type ? &q.typeFilter[0] : &q.statusFilter[0])[at] = true;
    } else if (word == "--template") {
      if (!takeValue()) return false;
      request.outputTemplate = *value;
    } else if (word == "--case-sensitive" || word == "--whole-word" || word == "--ignore-accents" ||
               word == "--count" || word == "--format") {
      if (!flag()) return false;
      if (word == "--case-sensitive") request.options.ignoreCase = false;
      if (word == "--whole-word") request.options.wholeWord = true;
      if (word == "--ignore-accents") request.options.ignoreAccents = true;
      if (word == "--count") request.count = true;
      if (word == "--format") request.format = true;
    } else {
      return Usage("unknown option " + word);
    }
  }
  if (pendingOperator >= 0) return Usage("an operator needs a key after it");
  if (q.keyCount == 0) return Usage("no key given (-k TEXT)");
  if (request.files.empty()) return Usage("no datafile given");
  if (request.outputTemplate && !request.format) return Usage("--template goes with --format");
  if (request.count && request.format) return Usage("--count and --format exclude each other");
  for (int i = q.keyCount - 1; i < kMaxSearchKeys - 1; ++i) q.operators[i] = kNoOperator;
  return true;
}

// Prints the hits as the request asks, and counts them.
class HitPrinter {
 public:
  HitPrinter(const SearchRequest& request, std::string outputTemplate)
      : request_(request), template_(std::move(outputTemplate)) {}

  // `file` is empty for a single datafile.
  void Print(const std::string& file, const IndexEntry& entry, const LitRecord* record) {
    ++hits_;
    if (request_.count) return;
    if (request_.format) {
      std::cout << FormatRecord(*record, template_);
      return;
    }
    if (!file.empty()) std::cout << file << '\t';
    std::cout << entry.position << '\t' << entry.number << '\t' << EscapedText(entry.Key()) << '\n';
  }
  long Hits() const { return hits_; }

 private:
  const SearchRequest& request_;
  std::string template_;
  long hits_ = 0;
};

// A datafile opened for reading only.
class RecordReader {
 public:
  // False (after the message) when the file cannot be opened or measured.
  bool Open(const std::string& path) {
    file_.Open(path, io::File::Mode::kReadOnly);
    if (CheckIO(42, 1)) return false;
    count_ = RecordCount(file_);
    if (count_ < 0) {
      CheckIO(42, 1);
      return Close(false);
    }
    return true;
  }
  int Count() const { return count_; }
  io::File& File() { return file_; }
  // Closes the file; `good` and the close must both have gone well.
  bool Close(bool good) {
    file_.Close();
    return !CheckIO(41, 2) && good;
  }

 private:
  io::File file_;
  int count_ = 0;
};

// The hits of a range of records, in file order.
struct Found {
  std::vector<IndexEntry> entries;
  std::vector<LitRecord> records;  // theirs, when the output prints whole records
  int error = 0;                   // the I/O error that ended the scan early, 0 when none did
};

// Records are read in blocks small enough to stay in the processor's cache while matched.
constexpr int kBlock = 64;

Found ScanRange(io::File& file, int from, int to, const SearchRequest& request) {
  Found found;
  RecordMatcher matcher(request.query, request.options);
  auto block = std::make_unique<LitRecord[]>(kBlock);
  for (int first = from; first < to; first += kBlock) {
    const int n = std::min(kBlock, to - first);
    if (!file.ReadAt(int64_t{first} * int64_t{sizeof(LitRecord)}, block.get(),
                     sizeof(LitRecord) * static_cast<size_t>(n))) {
      found.error = io::TakeError();
      return found;
    }
    for (int i = 0; i < n; ++i) {
      if (!matcher.Matches(block[i])) continue;
      found.entries.emplace_back(block[i], first + i, RecordNumber(block[i]));
      if (request.format) found.records.push_back(block[i]);
    }
  }
  return found;
}

// The hits among records 0 to count − 1 of an open datafile, in file order. A large file is
// shared out among a few threads, each reading its own part with its own matcher; false after
// the message when a read fails.
bool ScanFile(io::File& file, int count, const SearchRequest& request, Found& all) {
  constexpr int kRecordsPerThread = 2048;
  const int threads = std::clamp(
      std::min(static_cast<int>(std::thread::hardware_concurrency()), count / kRecordsPerThread), 1,
      4);
  const auto bound = [count, threads](int t) {
    return static_cast<int>(int64_t{count} * t / threads);
  };
  std::vector<Found> parts(static_cast<size_t>(threads));
  std::vector<std::thread> helpers;
  for (int t = 1; t < threads; ++t) {
    helpers.emplace_back([&, t] { parts[t] = ScanRange(file, bound(t), bound(t + 1), request); });
  }
  parts[0] = ScanRange(file, 0, bound(1), request);
  for (std::thread& helper : helpers) helper.join();
  for (Found& part : parts) {
    if (part.error != 0) {
      io::SetError(part.error);
      CheckIO(72, 63);
      return false;
    }
    all.entries.insert(all.entries.end(), part.entries.begin(), part.entries.end());
    all.records.insert(all.records.end(), part.records.begin(), part.records.end());
  }
  return true;
}

// One datafile: its hits in the order of its record list, as the active file is searched.
bool SearchListed(const std::string& path, const SearchRequest& request, HitPrinter& printer) {
  RecordReader reader;
  if (!reader.Open(path)) return false;
  const int listed = std::min(reader.Count(), RecordIndex::kMaxEntries);
  Found found;
  if (!ScanFile(reader.File(), listed, request, found)) return reader.Close(false);
  if (listed < reader.Count()) {
    MessageBox(MessageText(91), MessageText(23), kMbOk | kMbIconExclamation | kMbTaskModal);
  }
  std::vector<int> positions;  // ascending, as the hits were found
  for (const IndexEntry& e : found.entries) positions.push_back(e.position);
  // The hits alone, given in file order, fall into the order they have in the whole list.
  RecordIndex index;
  index.InsertAll(std::move(found.entries));
  for (int i = 0; i < index.Count(); ++i) {
    const IndexEntry& entry = index.At(i);
    const LitRecord* record = nullptr;
    if (request.format) {
      const auto at = std::lower_bound(positions.begin(), positions.end(), entry.position);
      record = &found.records[static_cast<size_t>(at - positions.begin())];
    }
    printer.Print("", entry, record);
  }
  return reader.Close(true);
}

// Several datafiles: each in turn, every record of it, its hits in file order.
bool SearchWhole(const std::string& path, const SearchRequest& request, HitPrinter& printer) {
  RecordReader reader;
  if (!reader.Open(path)) return false;
  Found found;
  if (!ScanFile(reader.File(), reader.Count(), request, found)) return reader.Close(false);
  for (size_t k = 0; k < found.entries.size(); ++k) {
    printer.Print(path, found.entries[k], request.format ? &found.records[k] : nullptr);
  }
  return reader.Close(true);
}

}  // namespace

int RunSearch(const Command& command, const std::vector<std::string>& words) {
  SearchRequest request;
  bool help = false;
  if (!ParseSearch(words, request, help)) {
    std::cerr << "usage: litdex-cli " << command.synopsis << "\n";
    return kTrouble;
  }
  if (help) {
    PrintHelp(command);
    return kMatched;
  }
  std::string outputTemplate;
  if (request.format && !OutputTemplate(request.outputTemplate, outputTemplate)) return kTrouble;
  for (const std::string& file : request.files) {
    Settings scratch = DefaultSettings("./");  // only the form of the name is checked here
    CurrentDatafile named(scratch);
    if (!NameDatafile(file, named)) return kTrouble;
  }
  HitPrinter printer(request, outputTemplate);
  bool readAll = true;
  if (request.files.size() == 1) {
    readAll = SearchListed(request.files[0], request, printer);
  } else {
    for (const std::string& file : request.files) {
      if (!(readAll = SearchWhole(file, request, printer))) break;
    }
  }
  if (request.count && readAll) std::cout << printer.Hits() << '\n';
  // Output that could not be written is told, and made a failure, by the dispatcher.
  if (!std::cout) return kTrouble;
  if (!readAll) return kTrouble;
  return printer.Hits() > 0 ? kMatched : kNoneMatched;
}

}  // namespace litdex::cli
