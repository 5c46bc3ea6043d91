#pragma once
// An INI text file read and written as the old profile routines did: [sections] of name=value
// entries, names and sections compared ignoring the case of A to Z. WIN.INI is one.

#include <string>
#include <vector>

namespace litdex {

class Profile {
 public:
  // Reads the file; a missing or unreadable file is an empty profile. One that is there but
  // could not be read whole is never saved over.
  explicit Profile(std::string path);

  const std::string& Path() const { return path_; }
  bool HasSection(const std::string& section) const;
  // The entry's value without the spaces around it; `fallback` when there is no such entry.
  std::string Read(const std::string& section, const std::string& name,
                   const std::string& fallback = {}) const;
  bool Has(const std::string& section, const std::string& name) const;
  // The names of the section's entries in file order, each once.
  std::vector<std::string> Names(const std::string& section) const;

  // Sets the entry in memory, adding the section at the end when it is missing.
  void Set(const std::string& section, const std::string& name, const std::string& value);
  // Rewrites the file through a temporary one, keeping every line it did not set as it was;
  // false when the file could not be written, or could not be read whole (the pending I/O error
  // says why; the old file stays).
  bool Save() const;
  // Set and Save.
  bool Write(const std::string& section, const std::string& name, const std::string& value);

 private:
  // Line index of the section header, or npos.
  size_t FindSection(const std::string& section) const;
  // Line index of the entry inside the section starting after `header`, or npos.
  size_t FindEntry(size_t header, const std::string& name) const;

  std::string path_;
  int readError_ = 0;               // set before lines_ is read
  std::vector<std::string> lines_;  // without their line ends
};

}  // namespace litdex
