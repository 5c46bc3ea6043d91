#pragma once
// The current datafile and the record-by-position access every part of the program uses.

#include <string>

#include "data/io.h"
#include "data/record.h"
#include "data/settings.h"

namespace litdex {

inline constexpr const char* kDatafileExtension = ".lxf";

// The current datafile: named by the directory and base name in the settings, plus the flag
// that one is loaded. The file is open only between OpenDatafile and CloseDatafile.
struct CurrentDatafile {
  explicit CurrentDatafile(Settings& s) : settings(s) {}

  Settings& settings;
  bool openFlag = false;
  io::File file;

  std::string Directory() const { return settings.datafileDirectory.Get(); }
  std::string BaseName() const { return settings.datafileName.Get(); }
  // Directory + base name + ".lxf", as found on disk (see ResolveName).
  std::string FullName() const;
  // Names a datafile in the settings (does not load it).
  void Name(const std::string& directory, const std::string& baseName);
  // No current datafile: the flag, the base name and the directory cleared.
  void Forget();
};

// How a datafile is opened: the program itself always asks for writing too; a tool that only
// reads (litdex-cli list, dump, format) asks for reading only, so that it works on a read-only
// file.
enum class DatafileAccess { kReadWrite, kReadOnly };

// Opens the current datafile (for reading and writing unless told otherwise). On failure reports
// message 42 (site 1), leaves no current datafile and returns false.
bool OpenDatafile(CurrentDatafile& datafile, DatafileAccess access = DatafileAccess::kReadWrite);
// Closes it; on failure reports message 41 (site 2) and returns false.
bool CloseDatafile(CurrentDatafile& datafile);

// Record access on any file of records; the caller checks the result with its own message.
bool ReadRecord(io::File& file, int position, LitRecord& record);
bool WriteRecord(io::File& file, int position, const LitRecord& record);
// ReadRecord in one call, without moving the file's position: for walks in index order, which
// jump about the file.
bool ReadRecordAt(io::File& file, int position, LitRecord& record);
// Writes the record after the last whole record and gives its position.
bool AppendRecord(io::File& file, const LitRecord& record, int& position);
// The number of whole records in an open file, or -1 with the pending error set.
int RecordCount(io::File& file);

// Creates (or empties) directory + base name + ".lxf", names it current and leaves it open for
// CloseDatafile. On failure reports message 55 (site 33) and leaves no current datafile; a name
// the settings cannot hold is refused with its own message, before anything is created.
bool CreateDatafile(CurrentDatafile& datafile, const std::string& directory,
                    const std::string& baseName);

// True when the file can be opened for reading and writing; reports nothing.
bool DatafileExists(const std::string& fullName);

}  // namespace litdex
