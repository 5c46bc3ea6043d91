#pragma once
// What the citation tests share: records of each type, a style repository of a few files, a
// stand-in for the processor, and environment variables set for one test.

#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "cite/processor.h"
#include "data/io.h"
#include "data/record.h"
#include "support/datafile_fixture.h"
#include "support/temp_dir.h"

namespace litdex::testing {

// Sets (or, with nullopt, unsets) a variable until the end of the scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// One record of each type, in this order: article, book, report, communication, other.
inline std::vector<RecordSpec> RecordsOfEachType() {
  return {
      {"Smith, J. A.; Brown, K.", "1", "Insulin and the liver", "Diabetes Care, 12(3): 4-7",
       "DOI: 10.2337/dc95-0004", "1995"},
      {"Adams, Z.", "2", "The big book of cells", "Oxford University Press", "", "1990"},
      {"Clark, R.", "3", "Water quality in rivers", "Environment Agency", "", "2001"},
      {"Dunn, D.; Evans, E.", "4", "Fast sorting", "Proceedings of the Sorting Conference, 45-52",
       "", "1999"},
      {"Evora, E.", "5", "Notes on islands", "Geo Notes", "", "2003"},
  };
}

inline std::vector<LitRecord> Records(const std::vector<RecordSpec>& specs) {
  std::vector<LitRecord> records;
  for (size_t i = 0; i < specs.size(); ++i) {
    records.push_back(MakeRecord(specs[i]));
    records.back().publicationType = static_cast<uint8_t>(i % 5 + 1);
  }
  return records;
}

// A datafile of those records, each with its type.
inline void WriteTypedDatafile(const std::string& path, const std::vector<RecordSpec>& specs) {
  std::string bytes;
  for (const LitRecord& r : Records(specs))
    bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
  WriteBytes(path, bytes);
}

// The head of a CSL style; `extra` goes into its <info>.
inline std::string StyleText(const std::string& title, const std::string& extra = {},
                             const std::string& styleAttributes = {}) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
         "<style xmlns=\"http://purl.org/net/xbiblio/csl\" class=\"in-text\" version=\"1.0\"" +
         styleAttributes + ">\n  <info>\n    <title>" + title + "</title>\n" + extra +
         "  </info>\n</style>\n";
}

inline std::string ParentLink(const std::string& parent) {
  return "    <link href=\"http://www.zotero.org/styles/" + parent +
         "\" rel=\"independent-parent\"/>\n";
}

// A program standing in for the processor: it writes `out` (printf form) and exits with
// `status`; in its directory its arguments go to ARGS (one a line, each run's after the last),
// its input to INPUT and a copy of the bibliography to JSON.
inline std::string WriteFakeProcessor(const TempDir& dir, const std::string& out, int status = 0) {
  const std::string path = dir.File("fake-pandoc");
  WriteBytes(path,
             "#!/bin/sh\nd=$(dirname \"$0\")\nprintf '%s\\n' \"$@\" >> \"$d/ARGS\"\n"
             "for a in \"$@\"; do case \"$a\" in --bibliography=*) cp \"${a#--bibliography=}\" "
             "\"$d/JSON\";; esac; done\ncat > \"$d/INPUT\"\nprintf '" +
                 out + "'\nexit " + std::to_string(status) + "\n");
  ::chmod(path.c_str(), 0755);
  return path;
}

inline bool HavePandoc() {
  const ScopedEnv own("LITDEX_PANDOC", std::nullopt);
  return !FindProcessor().empty();
}

}  // namespace litdex::testing
