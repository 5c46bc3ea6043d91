/*
 * Checks how a failed file operation and a plain message number become message boxes. The tests
 * plant an error with io::SetError where one is needed, call CheckIO or ShowMessage, and read the
 * boxes and beeps back from a MessageRecorder, which has to exist before the call. The pending
 * error is state shared through the io layer, so what CheckIO leaves behind matters to the next
 * check.
 */
#include "data/messages.h"

#include <gtest/gtest.h>

#include "data/io.h"
#include "support/message_recorder.h"

namespace litdex {
namespace {

using testing::MessageRecorder;

TEST(CheckIO, NoPendingErrorShowsNothing) {
  MessageRecorder rec;
  EXPECT_FALSE(CheckIO(72, 63));
  EXPECT_TRUE(rec.messages.empty());
  EXPECT_EQ(rec.beeps, 0);
}

TEST(CheckIO, ShowsMessageNumberAndSiteThenExplanation) {
  MessageRecorder rec;
  io::SetError(100);
  EXPECT_TRUE(CheckIO(72, 63));
  ASSERT_EQ(rec.messages.size(), 2u);
  EXPECT_EQ(rec.beeps, 1);
  // The id 72 selects the leading text, the pending error 100 follows it, and the site 63 ends the
  // box as the code.
  EXPECT_EQ(rec.messages[0].text, "Problem reading datafile\nl I/O Error # 100\rCode: 63");
  EXPECT_EQ(rec.messages[0].caption, "Error");
  EXPECT_EQ(rec.messages[0].style, 0x1010u);
  EXPECT_EQ(rec.messages[1].text,
            "There was a disk read error. Run chkdsk or a similar program to avoid file problems");
  EXPECT_EQ(rec.messages[1].caption, "Explanation");
  EXPECT_EQ(rec.messages[1].style, 0x2000u);
}

TEST(CheckIO, ClearsTheErrorItReports) {
  MessageRecorder rec;
  io::SetError(5);
  EXPECT_TRUE(CheckIO(42, 1));
  // The first call has taken the error; otherwise a later check would report the same failure
  // again.
  EXPECT_FALSE(CheckIO(42, 1));
  EXPECT_EQ(io::PendingError(), 0);
}

TEST(CheckIO, ErrorsWithoutExplanationShowOneBox) {
  for (int error : {18, 152}) {
    // A new recorder for each error, so that the box count starts at zero.
    MessageRecorder rec;
    io::SetError(error);
    EXPECT_TRUE(CheckIO(41, 2));
    ASSERT_EQ(rec.messages.size(), 1u) << error;
  }
}

TEST(CheckIO, UnknownMessageIdStillShowsNumberAndSite) {
  MessageRecorder rec;
  io::SetError(2);
  CheckIO(9999, 7);
  ASSERT_EQ(rec.messages.size(), 2u);
  // An id without a text adds nothing, so the box begins with the error number.
  EXPECT_EQ(rec.messages[0].text, "2\rCode: 7");
  EXPECT_EQ(rec.messages[1].text,
            "The file to use caused a problem for handling. Possible causes:\r1. Not a LXF "
            "format file\r2. File was not found. User conflict?\r3. File is damaged");
}

TEST(ShowMessage, BeepsAndShowsTableTexts) {
  MessageRecorder rec;
  ShowMessage(4, 33);
  ASSERT_EQ(rec.messages.size(), 1u);
  EXPECT_EQ(rec.beeps, 1);
  EXPECT_EQ(rec.messages[0].text, "No file is opened yet !");
  EXPECT_EQ(rec.messages[0].caption, "Error");
  EXPECT_EQ(rec.messages[0].style, 0x2030u);
}

}  // namespace
}  // namespace litdex
