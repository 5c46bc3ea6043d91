/*
 * Checks the log of session starts and closes: the text of a line, the file it is appended to, and
 * the silence kept when writing fails. Directory and time are passed in, so the expected bytes do
 * not depend on the clock. A further test covers the directory that WindowsDirectory picks from
 * the environment. Injected faults and environment variables belong to the whole process, so the
 * tests undo them after each case.
 */
#include "app/session_log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "data/io.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace litdex {
namespace {

using ::testing::IsEmpty;
using testing::MessageRecorder;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// The order is day, month, year, and the year keeps its last two digits: 1996 gives 96 and 2000
// gives 00.
TEST(SessionLogLineTest, DateAndTimeAreTwoDigitsEach) {
  struct Case {
    LocalTime time;
    const char* line;
  };
  for (const Case& c : {Case{{1996, 3, 7, 9, 5, 0}, "Session started: 07-03-96, 09:05:00"},
                        Case{{2005, 12, 31, 23, 59, 59}, "Session started: 31-12-05, 23:59:59"},
                        Case{{2000, 1, 1, 0, 0, 0}, "Session started: 01-01-00, 00:00:00"},
                        Case{{2024, 10, 10, 10, 10, 10}, "Session started: 10-10-24, 10:10:10"}}) {
    EXPECT_EQ(SessionLogLine(kSessionStarted, c.time), c.line);
  }
  EXPECT_EQ(SessionLogLine(kSessionClosed, {1996, 3, 7, 18, 0, 1}),
            "Session closed: 07-03-96, 18:00:01");
}

class SessionLogTest : public ::testing::Test {
 protected:
  TempDir dir_;
  MessageRecorder recorder_;
};

TEST_F(SessionLogTest, TheFirstLineCreatesTheLogAndLaterOnesAppend) {
  const std::string log = dir_.File("litdex36.log");
  EXPECT_EQ(SessionLogPath(dir_.Path()), log);
  EXPECT_TRUE(LogSessionLine(dir_.Path(), kSessionStarted, {1996, 3, 7, 9, 5, 0}));
  // Lines end in CR LF on this platform too, so the comparison is by bytes.
  EXPECT_EQ(ReadBytes(log), "Session started: 07-03-96, 09:05:00\r\n");
  EXPECT_TRUE(LogSessionLine(dir_.Path(), kSessionClosed, {1996, 3, 7, 17, 30, 0}));
  EXPECT_EQ(ReadBytes(log),
            "Session started: 07-03-96, 09:05:00\r\nSession closed: 07-03-96, 17:30:00\r\n");
}

TEST_F(SessionLogTest, AFailureIsSilentAndLeavesNoPendingError) {
  struct Case {
    const char* what;
    // Empty where the failure comes from the directory itself, which does not exist.
    std::optional<io::Op> fault;
    const char* directory;  // below the test directory
  };
  for (const Case& c :
       {Case{"open", io::Op::kOpen, ""}, Case{"write", io::Op::kWrite, ""},
        Case{"close", io::Op::kClose, ""}, Case{"no directory", std::nullopt, "missing/"}}) {
    SCOPED_TRACE(c.what);
    // The log is there before each case, so the injected faults strike while a line is being added
    // to an existing file.
    WriteBytes(dir_.File("litdex36.log"), "old\r\n");
    if (c.fault) io::InjectFault(*c.fault, 1, io::kDiskWrite);
    EXPECT_FALSE(LogSessionLine(dir_.Path() + c.directory, kSessionStarted, {2005, 1, 2, 3, 4, 5}));
    // Cleared before the checks, so that an unused fault cannot reach the next case.
    io::ClearFaults();
    // An error left pending would be reported by the next CheckIO as the failure of some unrelated
    // operation.
    EXPECT_EQ(io::PendingError(), 0);
    EXPECT_THAT(recorder_.messages, IsEmpty());
  }
}

// Sets or unsets environment variables for one test and restores them afterwards.
class EnvironmentGuard {
 public:
  explicit EnvironmentGuard(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      const char* value = std::getenv(name);
      // getenv gives null for an unset variable, and nullopt keeps that apart from an empty value.
      // The text is copied because a later setenv may invalidate the pointer.
      saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
  }
  ~EnvironmentGuard() {
    for (const auto& [name, value] : saved_) Set(name.c_str(), value);
  }
  // Call this only for names given to a living guard; a change to another variable would outlast
  // the test.
  static void Set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(SessionLogTest, TheWindowsDirectoryComesFromTheEnvironmentAndIsMade) {
  struct Case {
    // nullopt means unset and "" means set but empty; the expected directory is the same for both.
    std::optional<std::string> windir, xdg, home;
    std::string expected;
  };
  const std::string base = dir_.Path();
  // LITDEX_WINDIR comes first and is used as it is; XDG_CONFIG_HOME gets litdex/ added, and HOME
  // gets .config/litdex/.
  for (const Case& c : {Case{base + "win", base + "xdg", base, base + "win/"},
                        Case{std::nullopt, base + "xdg", base, base + "xdg/litdex/"},
                        Case{"", "", base + "home", base + "home/.config/litdex/"},
                        // A relative XDG_CONFIG_HOME is ignored.
                        Case{std::nullopt, "xdg", base + "home", base + "home/.config/litdex/"}}) {
    SCOPED_TRACE(c.expected);
    // Made anew in each pass, so the variables are restored before the next case sets its own.
    EnvironmentGuard guard({"LITDEX_WINDIR", "XDG_CONFIG_HOME", "HOME"});
    EnvironmentGuard::Set("LITDEX_WINDIR", c.windir);
    EnvironmentGuard::Set("XDG_CONFIG_HOME", c.xdg);
    EnvironmentGuard::Set("HOME", c.home);
    EXPECT_EQ(WindowsDirectory(), c.expected);
    // The first three directories have to be created by the call; the fourth is the third again
    // and already exists, which must do as well.
    EXPECT_TRUE(io::IsDirectory(c.expected));
  }
}

}  // namespace
}  // namespace litdex
