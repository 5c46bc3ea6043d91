/*
 * Guards an import before its source is read: a check that passes returns true silently, one that
 * fails beeps, shows its message and returns false.
 */
#include "import/import_checks.h"

#include "data/io.h"
#include "data/messages.h"
#include "data/paths.h"

namespace litdex {

bool CheckSourceFound(const std::string& source) {
  if (io::Exists(source) && !io::IsDirectory(source)) return true;
  Beep(0);
  MessageBox("Problem accessing file...\rCheck if file exists or is not in ue by another program.",
             "Problem", kMbOk | kMbIconExclamation);
  return false;
}

bool CheckNotIntoItself(const std::string& source, const std::string& datafileName) {
  // One match is enough to refuse: the same file, the same resolved path or the same given name.
  if (!io::SameFile(source, datafileName) &&
      !EqualsIgnoringCase(io::RealPath(source), io::RealPath(datafileName)) &&
      !EqualsIgnoringCase(source, datafileName)) {
    return true;
  }
  Beep(0);
  MessageBox("You can not use your datafile to merge into itself !", "Error", kMbOk | kMbIconStop);
  return false;
}

}  // namespace litdex
