#pragma once
// The session log: "litdex36.log" in the Windows directory gets a line with the date and time
// when the program starts and when it ends. Nothing ever reads it.

#include <string>

namespace litdex {

inline constexpr const char* kSessionLogFileName = "litdex36.log";
inline constexpr const char* kSessionStarted = "Session started: ";
inline constexpr const char* kSessionClosed = "Session closed: ";

struct LocalTime {
  int year;
  int month;
  int day;
  int hour;
  int minute;
  int second;
};

// The text followed by "dd-mm-yy, hh:mm:ss", without a line end.
std::string SessionLogLine(const std::string& text, const LocalTime& t);

std::string SessionLogPath(const std::string& windowsDirectory);

// Appends one line to the log, creating the file when needed. A failure shows no message (the
// program must start and end all the same) and leaves no pending error; it returns false.
bool LogSessionLine(const std::string& windowsDirectory, const std::string& text,
                    const LocalTime& now);

// $LITDEX_WINDIR, else $XDG_CONFIG_HOME/litdex, else ~/.config/litdex; made when missing;
// ends in '/'.
std::string WindowsDirectory();

}  // namespace litdex
