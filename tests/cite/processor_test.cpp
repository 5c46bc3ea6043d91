// The processor's command: formats by extension, an argument vector no user text can add an
// option to, the program found on PATH, and a child process run with pipes.

#include "cite/processor.h"

#include <gtest/gtest.h>

#include "cite/cite_fixture.h"
#include "support/fake_progress.h"

namespace litdex {
namespace {

using testing::ScopedEnv;
using testing::TempDir;

TEST(ReferenceFormat, FollowsTheExtension) {
  // Case does not matter, and only the last path component counts: the dot in "a.b/refs" belongs
  // to the folder, so the name has no extension and means plain text.
  const std::vector<std::pair<std::string, std::optional<ReferenceFormat>>> cases = {
      {"refs.txt", ReferenceFormat::kText},
      {"refs", ReferenceFormat::kText},
      {"a.b/refs", ReferenceFormat::kText},
      {"refs.HTML", ReferenceFormat::kHtml},
      {"refs.htm", ReferenceFormat::kHtml},
      {"refs.md", ReferenceFormat::kMarkdown},
      {"refs.rtf", ReferenceFormat::kRtf},
      {"refs.odt", ReferenceFormat::kOdt},
      {"refs.docx", ReferenceFormat::kDocx},
      {"refs.tex", ReferenceFormat::kLatex},
      {"refs.pdf", std::nullopt},
      {"refs.doc", std::nullopt},
  };
  for (const auto& [path, format] : cases) EXPECT_EQ(FormatOfPath(path), format) << path;
}

TEST(ProcessorArguments, KeepEveryValueInsideItsOption) {
  // The style path holds a space and something that looks like an option. Joined to "--csl=" in
  // one element of the vector, it remains a value. The empty filter adds no argument, and the
  // locale is absent too, since it travels in the input.
  const ProcessorCall call{
      "/usr/bin/pandoc",     "/tmp/-o evil.csl", "de-DE", "/tmp/x/references.json", "",
      ReferenceFormat::kText};
  EXPECT_EQ(
      ProcessorArguments(call),
      (std::vector<std::string>{"/usr/bin/pandoc", "--from=markdown", "--to=plain", "--citeproc",
                                "--csl=/tmp/-o evil.csl", "--bibliography=/tmp/x/references.json",
                                "--wrap=none", "--output=-"}));
  ProcessorCall html = call;
  html.format = ReferenceFormat::kHtml;
  const auto args = ProcessorArguments(html);
  // Without --standalone pandoc writes an HTML fragment and not a whole page.
  EXPECT_NE(std::find(args.begin(), args.end(), "--standalone"), args.end());
  ProcessorCall clipboard = call;
  clipboard.format = ReferenceFormat::kClipboard;
  clipboard.filter = "/tmp/x/clipboard.lua";
  const auto withFilter = ProcessorArguments(clipboard);
  // The filter works on the formatted list, so it comes after --citeproc.
  const auto citeproc = std::find(withFilter.begin(), withFilter.end(), "--citeproc");
  const auto filter =
      std::find(withFilter.begin(), withFilter.end(), "--lua-filter=/tmp/x/clipboard.lua");
  ASSERT_NE(filter, withFilter.end());
  EXPECT_LT(citeproc, filter);
}

TEST(ProcessorInput, CitesEveryReferenceInTheLocale) {
  // The text itself cites nothing; nocite with '@*' is what makes the processor list every entry
  // of the bibliography.
  EXPECT_EQ(ProcessorInput("fr-FR"),
            "---\nnocite: '@*'\nlang: 'fr-FR'\npagetitle: 'References'\n...\n");
}

TEST(FindProcessor, TakesTheSettingElseThePathsAbsoluteFolders) {
  TempDir dir;
  const std::string fake = testing::WriteFakeProcessor(dir, "");
  // The search looks for the name "pandoc"; renaming keeps the execute permission the script was
  // given.
  io::Rename(fake, dir.File("pandoc"));
  {
    const ScopedEnv own("LITDEX_PANDOC", std::nullopt);
    // The relative entry is there to be skipped, and the temporary folder stands before /usr/bin
    // so that an installed pandoc cannot be found first.
    const ScopedEnv path("PATH", "relative:/nonexistent:" + dir.Path() + ":/usr/bin");
    EXPECT_EQ(FindProcessor(), dir.File("pandoc"));
    const ScopedEnv without("PATH", "/nonexistent");
    EXPECT_EQ(FindProcessor(), "");
  }
  const ScopedEnv own("LITDEX_PANDOC", dir.File("pandoc"));
  EXPECT_EQ(FindProcessor(), dir.File("pandoc"));
  // A setting that leads nowhere is final: the search does not fall back to PATH.
  const ScopedEnv missing("LITDEX_PANDOC", dir.File("gone"));
  EXPECT_EQ(FindProcessor(), "");
}

TEST(RunChild, GivesTheInputAndCollectsBothOutputsAndTheStatus) {
  testing::FakeProgress progress;
  const ChildResult cat = RunChild({"/bin/cat"}, "line one\nline two\n", progress);
  EXPECT_EQ(cat.end, ChildResult::End::kExited);
  EXPECT_EQ(cat.status, 0);
  EXPECT_EQ(cat.out, "line one\nline two\n");
  // The script writes to both streams and exits with 3, so mixing up the outputs or losing the
  // status would show.
  const ChildResult failing =
      RunChild({"/bin/sh", "-c", "echo partial; echo trouble >&2; exit 3"}, "", progress);
  EXPECT_EQ(failing.status, 3);
  EXPECT_EQ(failing.out, "partial\n");
  EXPECT_EQ(failing.err, "trouble\n");
  // A program that cannot be started is told apart from one that ran and failed: there is an error
  // code, not an exit status.
  const ChildResult missing = RunChild({"/nonexistent/pandoc"}, "x", progress);
  EXPECT_EQ(missing.end, ChildResult::End::kNotStarted);
  EXPECT_NE(missing.error, 0);
}

TEST(RunChild, AProgramThatReadsNothingEndsTheRunWithoutTakingThisProcessDown) {
  testing::FakeProgress progress;
  // Four megabytes are more than a pipe holds by default, so the writing is still under way when
  // the program ends. Writing to the closed pipe raises SIGPIPE, whose default action would end
  // the test process.
  const ChildResult r = RunChild({"/bin/true"}, std::string(4 << 20, 'x'), progress);
  EXPECT_EQ(r.end, ChildResult::End::kExited);
  EXPECT_EQ(r.status, 0);
}

// Asks to stop at the third pump.
class CancellingProgress : public NoProgress {
 public:
  void Pump() override { ++pumps; }
  // Stays true from the third pump on, so a later query gets the same answer.
  bool Cancelled() const override { return pumps >= 3; }
  int pumps = 0;
};

TEST(RunChild, PumpsWhileItWaitsAndACancelEndsTheProgram) {
  CancellingProgress progress;
  // The program prints nothing for 30 seconds, so the cancel is noticed only if the wait itself
  // keeps pumping.
  const ChildResult r = RunChild({"/bin/sleep", "30"}, "", progress);
  EXPECT_EQ(r.end, ChildResult::End::kCancelled);
  EXPECT_GE(progress.pumps, 3);
}

}  // namespace
}  // namespace litdex
