/*
 * Turns command-line words into a search query and runs it over a datafile's records.
 * ParseSearchWords fills a SearchWords, from which a Selection is built for the scan. ScanFile
 * splits a range of records among threads, lets ScanRange match each part block by block, and
 * joins the hits in file order. ForEachListed sits on top: it opens the file through a
 * RecordReader, scans it and hands out the hits in record list order. Scan errors travel back
 * inside Found and are reported after the threads are done, while RecordReader reports those of
 * opening and closing.
 */
#include "cli/search_words.h"

#include <algorithm>
#include <iostream>
#include <memory>
#include <thread>

#include "cli/console.h"
#include "data/datafile.h"
#include "data/messages.h"
#include "data/shares.h"

namespace litdex::cli {
namespace {

// The place of a name is the field number stored in the key, so "all" is 0 and "number" is 7.
// Reordering the names would change which field is searched.
const char* const kFieldNames[] = {"all",     "author",   "year",     "title",
                                   "journal", "keywords", "abstract", "number"};
// The place of a name here, and in the status names below, is the slot it sets in the query's
// filter: "book" sets typeFilter[1].
const char* const kTypeNames[] = {"article", "book", "report", "communication", "other"};
const char* const kStatusNames[] = {"in", "out"};

template <size_t N>
int IndexOf(const char* const (&names)[N], const std::string& word) {
  for (size_t i = 0; i < N; ++i) {
    if (word == names[i]) return static_cast<int>(i);
  }
  return -1;
}

bool Contains(const std::vector<std::string>& list, const std::string& word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

}  // namespace

// ParseSearchWords compares against its own literals and doesn't consult this list, so a new
// search option has to be added in both places.
const std::vector<std::string>& SearchOptionNames() {
  static const std::vector<std::string> names = {
      "--key",        "--field",          "--and",  "--or",    "--not", "--case-sensitive",
      "--whole-word", "--ignore-accents", "--type", "--status"};
  return names;
}

bool ParseSearchWords(const std::vector<std::string>& words, const std::string& subcommand,
                      const OwnOptions& own, bool keysRequired, SearchWords& out) {
  const auto usage = [&subcommand](const std::string& problem) {
    std::cerr << "litdex-cli " << subcommand << ": " << problem << "\n";
    return false;
  };
  SearchQuery& q = out.query;
  // Runs parallel to the keys. The field stored in a key can't show whether --field all was given
  // or is just the default, so a second --field is caught by this.
  std::vector<bool> fieldGiven;
  int pendingOperator = -1;  // the operator after the last key, -1 while there is none
  bool optionsEnded = false;
  for (size_t i = 0; i < words.size(); ++i) {
    std::string word = words[i];
    // A lone "-" is shorter than two characters and so counts as an argument, as does an empty
    // word.
    if (optionsEnded || word.size() < 2 || word[0] != '-') {
      out.arguments.push_back(word);
      continue;
    }
    std::optional<std::string> value;
    if (word.compare(0, 2, "--") == 0) {
      // The split is at the first '=', so --key=a=b searches for "a=b". Short options aren't
      // split: -k=a is reported as an unknown option.
      if (const size_t eq = word.find('='); eq != std::string::npos) {
        value = word.substr(eq + 1);
        word.resize(eq);
      }
    }
    const auto takeValue = [&]() -> bool {
      if (value) return true;
      if (i + 1 == words.size()) return usage("option " + word + " needs a value");
      // The next word is taken whatever it looks like, so -k --and searches for the text "--and".
      // Advancing i keeps the loop from reading that word again as an option.
      value = words[++i];
      return true;
    };
    const auto flag = [&]() -> bool {
      return value ? usage("option " + word + " takes no value") : true;
    };
    if (word == "--") {
      optionsEnded = true;
    } else if (word == "--help" || word == "-h") {
      out.help = true;
      // The remaining words and the closing checks are skipped, so the query may be half filled.
      // Callers must look at help before they use it.
      return true;
    } else if (word == "-k" || word == "--key") {
      if (!takeValue()) return false;
      // Checked before anything is stored, since the key and its operator go straight into arrays
      // of fixed size.
      if (q.keyCount == kMaxSearchKeys) return usage("at most 5 keys");
      const std::optional<std::string> given = ArgumentText(*value, "search key", "searched");
      if (!given) {
        return usage("key " + *value +
                     " holds a character that Windows-1252 has no letter for, not even a near one");
      }
      const std::string& key = *given;
      if (key.empty()) return usage("an empty key matches nothing");
      // The length is taken after conversion to Windows-1252, where a letter is one byte: "ü"
      // counts once although it takes two bytes in UTF-8.
      if (key.size() > kSearchKeyLength) return usage("key " + *value + " is over 50 characters");
      // operators[n] joins keys n and n + 1, and keyCount must not have been raised yet. For -k a
      // --and -k b -k c, key b stores kAnd in slot 0, and key c, with no operator pending, stores
      // kOr in slot 1.
      if (q.keyCount > 0)
        q.operators[q.keyCount - 1] =
            static_cast<uint8_t>(pendingOperator < 0 ? kOr : pendingOperator);
      pendingOperator = -1;
      q.keys[q.keyCount++] = {key, kAllFields};
      fieldGiven.push_back(false);
    } else if (word == "-f" || word == "--field") {
      if (!takeValue()) return false;
      if (q.keyCount == 0) return usage(word + " belongs after a key");
      // In -k a --and -f title the field would go to key a, though the user probably meant the key
      // still to come, so it is refused.
      if (pendingOperator >= 0) return usage(word + " belongs after a key, not after an operator");
      if (fieldGiven.back()) return usage("key " + std::to_string(q.keyCount) + " has two fields");
      const int field = IndexOf(kFieldNames, *value);
      if (field < 0) return usage("unknown field " + *value);
      q.keys[q.keyCount - 1].field = static_cast<uint8_t>(field);
      fieldGiven.back() = true;
    } else if (word == "--and" || word == "--or" || word == "--not") {
      if (!flag()) return false;
      // This refuses an operator before the first key as well as two in a row, such as --and
      // --not.
      if (q.keyCount == 0 || pendingOperator >= 0) return usage(word + " belongs between two keys");
      pendingOperator = word == "--and" ? kAnd : word == "--or" ? kOr : kNot;
    } else if (word == "--type" || word == "--status") {
      if (!takeValue()) return false;
      const bool type = word == "--type";
      // Repeated filters add up: --type book --type report sets slots 1 and 2.
      const int at = type ? IndexOf(kTypeNames, *value) : IndexOf(kStatusNames, *value);
      if (at < 0) return usage("unknown " + word.substr(2) + " " + *value);
      (type ? &q.typeFilter[0] : &q.statusFilter[0])[at] = true;
    } else if (word == "--case-sensitive" || word == "--whole-word" || word == "--ignore-accents") {
      if (!flag()) return false;
      if (word == "--case-sensitive") out.options.ignoreCase = false;
      if (word == "--whole-word") out.options.wholeWord = true;
      if (word == "--ignore-accents") out.options.ignoreAccents = true;
    } else if (Contains(own.valued, word)) {
      if (!takeValue()) return false;
      // A repeated option overwrites its earlier value, so the last one given counts.
      out.values[word] = *value;
    } else if (Contains(own.flags, word)) {
      if (!flag()) return false;
      out.flags.insert(word);
    } else {
      return usage("unknown option " + word);
    }
  }
  if (pendingOperator >= 0) return usage("an operator needs a key after it");
  if (keysRequired && q.keyCount == 0) return usage("no key given (-k TEXT)");
  // Fills the slots no pair of keys uses. With two keys slot 0 is taken and filling starts at 1.
  // Without keys, max keeps the start at 0 instead of -1.
  for (int i = std::max(q.keyCount - 1, 0); i < kMaxSearchKeys - 1; ++i)
    q.operators[i] = kNoOperator;
  return true;
}

bool RecordReader::Open(const std::string& path) {
  file_.Open(path, io::File::Mode::kReadOnly);
  if (CheckIO(42, 1)) return false;
  count_ = RecordCount(file_);
  // The file is already open when counting fails, so it is closed here. Close(false) then gives
  // false however the close goes.
  if (count_ < 0) {
    CheckIO(42, 1);
    return Close(false);
  }
  return true;
}

bool RecordReader::Close(bool good) {
  file_.Close();
  // CheckIO stands first so that a failed close is reported even when good is already false.
  return !CheckIO(41, 2) && good;
}

namespace {

// Records are read in blocks small enough to stay in the processor's cache while matched.
constexpr int kBlock = 64;

Found ScanRange(io::File& file, int from, int to, const SearchWords& words, bool wantRecords) {
  Found found;
  // Selects isn't const, so a Selection must not be shared between threads: one is built per
  // range.
  Selection selection(words);
  auto block = std::make_unique<LitRecord[]>(kBlock);
  for (int first = from; first < to; first += kBlock) {
    // The last block may be shorter: records 0 to 149 are read as 64, 64 and 22.
    const int n = std::min(kBlock, to - first);
    if (!file.ReadAt(int64_t{first} * int64_t{sizeof(LitRecord)}, block.get(),
                     sizeof(LitRecord) * static_cast<size_t>(n))) {
      // The error is carried back in the result instead of being reported here, since this may run
      // on one of several threads. Hits found before it stay in found.
      found.error = io::TakeError();
      return found;
    }
    for (int i = 0; i < n; ++i) {
      if (!selection.Selects(block[i])) continue;
      // The position is counted from the start of the file, not of the range, so hits from
      // different ranges can be joined without adjustment.
      found.entries.emplace_back(block[i], first + i, RecordNumber(block[i]));
      if (wantRecords) found.records.push_back(block[i]);
    }
  }
  return found;
}

}  // namespace

bool ScanFile(io::File& file, int from, int to, const SearchWords& words, bool wantRecords,
              Found& all) {
  constexpr int kRecordsPerThread = 2048;
  const int count = std::max(to - from, 0);
  // A thread is added per 2048 records, up to four: 5000 records get two at most.
  // hardware_concurrency may return 0 when it doesn't know, and the lower bound of 1 covers that
  // as well as short and empty ranges.
  const int threads = std::clamp(
      std::min(static_cast<int>(std::thread::hardware_concurrency()), count / kRecordsPerThread), 1,
      4);
  // Neighbouring shares meet without gap or overlap: 10001 records from 0 on four threads split at
  // 2500, 5000 and 7500. The product is 64-bit so that it can't overflow before the division.
  const auto bound = [from, count, threads](int t) {
    return from + static_cast<int>(int64_t{count} * t / threads);
  };
  std::vector<Found> parts(static_cast<size_t>(threads));
  // Each share writes its own slot of parts, so the results need no lock. The slots are created
  // beforehand, because growing the vector during the run would move them.
  RunShares(threads, [&](int t) {
    parts[static_cast<size_t>(t)] = ScanRange(file, bound(t), bound(t + 1), words, wantRecords);
  });
  // Joining the parts by share number restores file order, whichever thread finished first. After
  // a failure, all may already hold hits of earlier parts, so callers must drop it on false.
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

bool ForEachListed(const std::string& path, const SearchWords& words, bool wantRecords,
                   const std::function<void(const IndexEntry&, const LitRecord*)>& each) {
  RecordReader reader;
  if (!reader.Open(path)) return false;
  // The list's limit splits the file: records up to it are put in list order, those beyond are
  // scanned separately below.
  const int listed = std::min(reader.Count(), RecordIndex::kMaxEntries);
  Found found;
  if (!ScanFile(reader.File(), 0, listed, words, wantRecords, found)) return reader.Close(false);
  // Copied before the entries are moved into the index below, since the records stay in this file
  // order.
  std::vector<int> positions;  // ascending, as the hits were found
  for (const IndexEntry& e : found.entries) positions.push_back(e.position);
  // The hits alone, given in file order, fall into the order they have in the whole list.
  RecordIndex index;
  index.InsertAll(std::move(found.entries));
  for (int i = 0; i < index.Count(); ++i) {
    const IndexEntry& entry = index.At(i);
    const LitRecord* record = nullptr;
    if (wantRecords) {
      // Finds the record of an entry that the index has moved. With hits at positions 3, 8 and 20,
      // the entry at 20 gives place 2 and so records[2].
      const auto at = std::lower_bound(positions.begin(), positions.end(), entry.position);
      record = &found.records[static_cast<size_t>(at - positions.begin())];
    }
    each(entry, record);
  }
  // By now the listed hits have been handed out, so a failure in this part returns false after
  // each has already seen them.
  if (listed < reader.Count()) {
    Found tail;
    if (!ScanFile(reader.File(), listed, reader.Count(), words, wantRecords, tail))
      return reader.Close(false);
    for (size_t k = 0; k < tail.entries.size(); ++k)
      each(tail.entries[k], wantRecords ? &tail.records[k] : nullptr);
  }
  return reader.Close(true);
}

}  // namespace litdex::cli
