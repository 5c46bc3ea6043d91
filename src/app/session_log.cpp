/*
 * Builds a stamped line and appends it to the log in a directory taken from the environment.
 * Errors are cleared here, so callers need only the returned bool.
 */
#include "app/session_log.h"

#include "data/io.h"
#include "data/paths.h"
#include "data/program_files.h"

namespace litdex {
namespace {

// Pads to at least two characters and never cuts: 7 gives "07", 12 stays "12".
std::string TwoDigits(int value) {
  std::string digits = std::to_string(value);
  return digits.size() < 2 ? "0" + digits : digits;
}

}  // namespace

std::string SessionLogLine(const std::string& text, const LocalTime& t) {
  // The year loses its first two characters: 1996 gives 96, 2005 gives 05.
  const std::string year = std::to_string(t.year);
  // For 5 March 1996, 9:07:02, kSessionStarted gives "Session started: 05-03-96, 09:07:02".
  return text + TwoDigits(t.day) + "-" + TwoDigits(t.month) + "-" +
         (year.size() > 2 ? year.substr(2) : "") + ", " + TwoDigits(t.hour) + ":" +
         TwoDigits(t.minute) + ":" + TwoDigits(t.second);
}

std::string SessionLogPath(const std::string& windowsDirectory) {
  return ResolveName(windowsDirectory + kSessionLogFileName);
}

bool LogSessionLine(const std::string& windowsDirectory, const std::string& text,
                    const LocalTime& now) {
  const std::string line = SessionLogLine(text, now) + "\r\n";
  io::File file;
  bool ok = file.Open(SessionLogPath(windowsDirectory), io::File::Mode::kAppend) &&
            file.Write(line.data(), line.size());
  // Close stands first in the condition so that it runs even after a failed write; either failure
  // makes the result false.
  if (file.IsOpen()) ok = file.Close() && ok;
  io::TakeError();
  return ok;
}

std::string WindowsDirectory() {
  std::string directory = Environment("LITDEX_WINDIR");
  // A variable set to an empty string counts as unset.
  if (directory.empty()) directory = XdgBaseDirectory("XDG_CONFIG_HOME", ".config") + "/litdex";
  directory = WithSeparator(directory);
  // Without the directory the log simply is not written; the program goes on.
  io::MakeDirectories(directory);
  io::TakeError();
  return directory;
}

}  // namespace litdex
