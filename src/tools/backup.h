#pragma once
// The copy of a datafile that the bulk tools make before they change it, so that a wrong bulk
// change can be undone by hand: NAME.lxf.bak beside NAME.lxf.

#include <string>

namespace litdex {

inline constexpr const char* kBackupExtension = ".bak";

// The backup's name for a datafile's full name.
std::string BackupName(const std::string& datafilePath);

// Copies the datafile to its backup. The copy is written beside it as NAME.lxf.bak.tmp and
// replaces an older backup only once it is complete and on disk, so a failed copy leaves the
// older backup as it was. A failure is reported with message 93 and a site code (110 reading
// the datafile, 111 writing the copy, 112 putting it in place) and gives false.
bool BackUpDatafile(const std::string& datafilePath);

}  // namespace litdex
