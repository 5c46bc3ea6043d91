// search: the search dialog's matching from a shell, with grep's exit convention.

#include <iostream>
#include <memory>
#include <optional>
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

  bool WantsRecords() const { return request_.format; }
  // `file` is empty for a single datafile; `record` is needed only when WantsRecords().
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

// A datafile opened for reading only and read front to back in blocks of records.
class RecordReader {
 public:
  static constexpr int kBlock = 128;

  // False (after the message) when the file cannot be opened or measured.
  bool Open(const std::string& path) {
    file_.Open(path, io::File::Mode::kReadOnly);
    if (CheckIO(42, 1)) return false;
    count_ = RecordCount(file_);
    if (count_ < 0 || !file_.Seek(0)) {
      CheckIO(42, 1);
      file_.Close();
      return false;
    }
    return true;
  }
  int Count() const { return count_; }
  // Calls each(record, position) for records 0 to limit − 1; false after the message on a
  // read error.
  template <typename Each>
  bool ForEach(int limit, Each each) {
    for (int first = 0; first < limit; first += kBlock) {
      const int n = std::min(kBlock, limit - first);
      file_.Read(block_.get(), sizeof(LitRecord) * static_cast<size_t>(n));
      if (CheckIO(72, 63)) return false;
      for (int i = 0; i < n; ++i) each(block_[i], first + i);
    }
    return true;
  }
  bool ReadAt(int position, LitRecord& record) {
    ReadRecord(file_, position, record);
    return !CheckIO(72, 63);
  }
  // Closes the file; `good` and the close must both have gone well.
  bool Close(bool good) {
    file_.Close();
    return !CheckIO(41, 2) && good;
  }

 private:
  io::File file_;
  int count_ = 0;
  std::unique_ptr<LitRecord[]> block_ = std::make_unique<LitRecord[]>(kBlock);
};

// One datafile: its hits in the order of its record list, as the active file is searched.
bool SearchListed(const std::string& path, RecordMatcher& matcher, HitPrinter& printer) {
  RecordReader reader;
  if (!reader.Open(path)) return false;
  const int listed = std::min(reader.Count(), RecordIndex::kMaxEntries);
  std::vector<IndexEntry> entries;
  entries.reserve(static_cast<size_t>(listed));
  std::vector<bool> hit(static_cast<size_t>(listed));
  const bool read = reader.ForEach(listed, [&](const LitRecord& record, int position) {
    entries.emplace_back(record, position, RecordNumber(record));
    hit[position] = matcher.Matches(record);
  });
  if (!read) return reader.Close(false);
  if (listed < reader.Count()) {
    MessageBox(MessageText(91), MessageText(23), kMbOk | kMbIconExclamation | kMbTaskModal);
  }
  RecordIndex index;
  index.InsertAll(std::move(entries));
  auto record = std::make_unique<LitRecord>();
  for (int i = 0; i < index.Count(); ++i) {
    const IndexEntry& entry = index.At(i);
    if (!hit[entry.position]) continue;
    if (printer.WantsRecords() && !reader.ReadAt(entry.position, *record)) {
      return reader.Close(false);
    }
    printer.Print("", entry, record.get());
  }
  return reader.Close(true);
}

// Several datafiles: each in turn, every record of it, its hits in file order.
bool SearchWhole(const std::string& path, RecordMatcher& matcher, HitPrinter& printer) {
  RecordReader reader;
  if (!reader.Open(path)) return false;
  const bool read = reader.ForEach(reader.Count(), [&](const LitRecord& record, int position) {
    if (matcher.Matches(record)) {
      printer.Print(path, IndexEntry(record, position, RecordNumber(record)), &record);
    }
  });
  return reader.Close(read);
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
  RecordMatcher matcher(request.query, request.options);
  HitPrinter printer(request, outputTemplate);
  bool readAll = true;
  if (request.files.size() == 1) {
    readAll = SearchListed(request.files[0], matcher, printer);
  } else {
    for (const std::string& file : request.files) {
      if (!(readAll = SearchWhole(file, matcher, printer))) break;
    }
  }
  if (request.count && readAll) std::cout << printer.Hits() << '\n';
  // Output that could not be written is told, and made a failure, by the dispatcher.
  if (!std::cout) return kTrouble;
  if (!readAll) return kTrouble;
  return printer.Hits() > 0 ? kMatched : kNoneMatched;
}

}  // namespace litdex::cli
