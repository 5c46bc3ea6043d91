// A datafile of any bytes: loaded into the record index, then every record merged into a second
// datafile, as the program reads files that come from elsewhere.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/io.h"
#include "data/load_save.h"
#include "data/messages.h"
#include "import/merge.h"

namespace {

// One directory per process, made on the first call, so fuzzers running side by side don't
// overwrite each other's files. mkdtemp writes the final name over the six X's, which is why
// pattern is a writable array and not a pointer to a literal.
std::string Directory() {
  static const std::string directory = [] {
    char pattern[] = "/tmp/litdex-fuzz-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    if (!made) std::abort();
    return std::string(made) + "/";
  }();
  return directory;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace litdex;
  // Messages are answered OK at once and beeps dropped, so a run doesn't wait for a user.
  SetMessageBoxRoutine([](const std::string&, const std::string&, unsigned) { return kIdOk; });
  SetBeepRoutine([](unsigned) {});
  const std::string dir = Directory();
  {
    io::File file;
    if (!file.Open(dir + "in.lxf", io::File::Mode::kCreate) || !file.Write(data, size) ||
        !file.Close()) {
      std::abort();
    }
    io::File out;
    if (!out.Open(dir + "out.lxf", io::File::Mode::kCreate) || !out.Close()) std::abort();
  }
  Settings settings = DefaultSettings(dir);
  CurrentDatafile datafile(settings);
  datafile.Name(dir, "in");
  datafile.openFlag = true;
  RecordIndex index;
  NoProgress progress;
  LoadDatafile(datafile, index, progress);
  // Integer division drops an incomplete last record: an input of 2 * kRecordSize + 5 bytes must
  // give 2 entries.
  if (index.Count() != static_cast<int>(size / kRecordSize)) std::abort();
  for (int i = 0; i < index.Count(); ++i) {
    if (index.At(i).Key().size() > kAuthorsCapacity) std::abort();
  }
  CurrentDatafile into(settings);
  into.Name(dir, "out");
  into.openFlag = true;
  RecordIndex intoIndex;
  MergeObserver observer;
  {
    ImportTarget target(into, intoIndex);
    MergeAll(dir + "in.lxf", target, observer);
  }
  // Each whole record must arrive in the second datafile, and the incomplete tail must not: with
  // that same input, 2 entries and exactly 2 * kRecordSize bytes.
  if (intoIndex.Count() != index.Count() ||
      io::FileSize(dir + "out.lxf") != static_cast<int64_t>(size / kRecordSize * kRecordSize)) {
    std::abort();
  }
  return 0;
}
