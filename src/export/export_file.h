#pragma once
// Records written from the program into a file of another program's format, which the name the
// user gives asks for: RIS and BibTeX take more records at the end of an existing file, a CSL
// JSON file (one array) is written anew. Either way the file ends whole or as it was: a failure
// cuts an appended file back to its old end, and a file written anew replaces the old one only
// once it is complete.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/io.h"
#include "data/record.h"

namespace litdex {

enum class ExportFormat;
class RecordWriter;

// The format a file name asks for by its extension, in any case: ".ris", ".bib" or ".json";
// none for any other name (a datafile's, say).
std::optional<ExportFormat> ExportFormatOf(std::string_view path);

// Whether records go at the end of an existing file of the format.
bool AppendsToExistingFile(ExportFormat format);

// True when the file may be written: always for a format that appends, else when no file of
// that name exists or the user answers Yes to message 19 (after a beep).
bool MayWriteExportFile(const std::string& path, ExportFormat format);

// A message id and site code for CheckIO.
struct IoCheck {
  int message;
  int site;
};
// How the failure of each step is reported.
struct ExportChecks {
  IoCheck open;    // opening an existing file to append to
  IoCheck create;  // creating the file, or the temporary one that replaces it
  IoCheck write;
  IoCheck close;  // putting the file on disk and in its place
};

class ExportFile {
 public:
  ExportFile(ExportFormat format, const ExportChecks& checks);
  ~ExportFile();  // a file not finished is left as it was before Begin
  ExportFile(const ExportFile&) = delete;
  ExportFile& operator=(const ExportFile&) = delete;

  // Each returns false after its failure has been reported; the file is then as it was.
  bool Begin(const std::string& path);
  // Takes a record; the records are written by Finish, with their citation keys.
  bool Write(const LitRecord& record);
  bool Finish();

 private:
  bool Put(const std::string& text);
  void Abandon();

  const ExportFormat format_;
  const ExportChecks checks_;
  std::unique_ptr<RecordWriter> writer_;
  std::string path_;
  bool appending_ = false;
  io::File appended_;  // an existing file, written at its end
  int64_t oldSize_ = 0;
  io::Replacement replacement_;  // or a file written anew
  bool open_ = false;            // begun and neither finished nor abandoned
  std::vector<LitRecord> records_;
};

}  // namespace litdex
