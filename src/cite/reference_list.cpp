/*
 * Turns a style request and CSL JSON into a finished reference list, or into a problem with its
 * detail. PrepareCitation checks the locale, the style and the processor first; its setup then
 * goes to FormatReferences, which writes scratch files, runs the processor once and hands back its
 * output. The caller saves those bytes with WriteReferenceFile or, for the clipboard format, takes
 * them apart with SplitClipboardOutput. Problems travel as CiteProblem values and become text only
 * in CiteProblemText.
 */
#include "cite/reference_list.h"

#include "cite/locale.h"
#include "cite/styles.h"
#include "data/io.h"
#include "data/messages.h"
#include "data/text_codec.h"

namespace litdex {
namespace {

constexpr int kNoProcessorText = 180;
constexpr int kNoStylesText = 181;
constexpr int kUnknownStyleText = 182;
constexpr int kNotAStyleText = 183;
constexpr int kParentMissingText = 184;
constexpr int kBadStyleNameText = 185;
constexpr int kUnknownLocaleText = 186;
constexpr int kTemporaryFileProblem = 187;
constexpr int kProcessorFailedText = 188;
// Goes to CheckIO, unlike the numbers above, which CiteProblemText looks up. The two sites below
// are CheckIO's second argument, so their sharing 180 and 181 with message numbers does not
// matter.
constexpr int kWritingRecordsSite = 180;
constexpr int kOpeningRecordsSite = 181;

// The processor's files, in a directory of this user's alone, gone again when the run is over.
class ScratchFiles {
 public:
  ~ScratchFiles() {
    // The files go before the directory that holds them. An error in this clean-up is taken, so
    // that it does not stay pending after the run.
    for (const std::string& file : files_) io::Erase(file);
    if (!directory_.empty()) io::RemoveDirectory(directory_);
    io::TakeError();
  }
  // The file's path; empty after the I/O check's message when it could not be written.
  std::string Write(const std::string& name, const std::string& contents) {
    // Made at the first write and shared by later ones; without a write there is nothing to
    // remove.
    if (directory_.empty() && !io::MakePrivateDirectory("litdex-cite-", directory_)) {
      CheckIO(kTemporaryFileProblem, kOpeningRecordsSite);
      return {};
    }
    // Joined without a separator, so directory_ has to end in one.
    const std::string path = directory_ + name;
    io::File file;
    if (!file.Open(path, io::File::Mode::kCreateNew)) {
      CheckIO(kTemporaryFileProblem, kOpeningRecordsSite);
      return {};
    }
    // Noted as soon as the file exists, before its contents are written, so that a half-written
    // file is erased too.
    files_.push_back(path);
    // Close is checked as well, since a write error may show up only then.
    if (!file.Write(contents.data(), contents.size()) || !file.Close()) {
      CheckIO(kTemporaryFileProblem, kWritingRecordsSite);
      return {};
    }
    return path;
  }

 private:
  std::string directory_;
  std::vector<std::string> files_;
};

// What the processor said, cut to what a message can show.
std::string Complaint(const ChildResult& run) {
  std::string text = run.err;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  if (text.size() > 2000) text.resize(2000);
  // A killed run has no exit status to quote. For a run that exited with status 83 and said
  // nothing, the text is "exit status 83".
  if (run.end == ChildResult::End::kKilled) return text.empty() ? "it was killed" : text;
  if (text.empty()) return "exit status " + std::to_string(run.status);
  return text;
}

}  // namespace

// Stops at the first problem, in the order locale, style, processor, so with several things wrong
// only the first is told. Fields filled before a failure are of no use to the caller, who must
// look at `problem` first.
CiteSetup PrepareCitation(const ReferenceRequest& request) {
  CiteSetup setup;
  const auto fail = [&setup](CiteProblem problem, std::string detail) {
    setup.problem = problem;
    setup.detail = std::move(detail);
    return setup;
  };
  std::string locale;
  const std::vector<std::string> installed = InstalledLocales();
  // An empty request is not an error: `locale` stays empty and ChosenLocale falls back below.
  if (!request.locale.empty()) {
    const auto normal = NormalizedLocale(request.locale);
    // Without the locales package the form alone is checked: the processor has its own copy.
    if (!normal || (!installed.empty() && !IsInstalledLocale(*normal, installed)))
      return fail(CiteProblem::kUnknownLocale, request.locale);
    locale = *normal;
  }
  ResolvedStyle style;
  switch (ResolveStyle(request.style, style)) {
    case StyleProblem::kNone:
      break;
    case StyleProblem::kNoRepository:
      return fail(CiteProblem::kNoStyles, "");
    case StyleProblem::kUnknown:
      return fail(CiteProblem::kUnknownStyle, request.style);
    case StyleProblem::kNotAStyle:
      return fail(CiteProblem::kNotAStyle, request.style);
    case StyleProblem::kParentMissing:
      // The detail is the missing parent, not the style asked for, because the parent is what has
      // to be installed.
      return fail(CiteProblem::kParentMissing, style.parent);
    case StyleProblem::kBadName:
      return fail(CiteProblem::kBadStyleName, request.style);
  }
  setup.program = FindProcessor();
  if (setup.program.empty()) return fail(CiteProblem::kNoProcessor, "");
  setup.styleFile = style.file;
  setup.styleTitle = style.title;
  // The installed list read at the top is passed on, so the check and the choice rest on the same
  // reading of the folder.
  setup.locale = ChosenLocale(locale, style.defaultLocale, EnvironmentLocale(), installed);
  return setup;
}

ReferenceList FormatReferences(const std::string& cslJson, const CiteSetup& setup,
                               ReferenceFormat format, Progress& progress) {
  ReferenceList list;
  const auto fail = [&list](CiteProblem problem, std::string detail = {}) {
    list.problem = problem;
    list.detail = std::move(detail);
    return list;
  };
  // Must outlive RunChild, as the processor opens these files by path; they are erased on every
  // return from here on.
  ScratchFiles scratch;
  // Filled by position, so the order must follow the fields of ProcessorCall. The two empty
  // strings are the bibliography and the filter, set once their files are written.
  ProcessorCall call{setup.program, setup.styleFile, setup.locale, "", "", format};
  call.bibliography = scratch.Write("references.json", cslJson);
  if (call.bibliography.empty()) return fail(CiteProblem::kTemporaryFile);
  if (format == ReferenceFormat::kClipboard) {
    call.filter = scratch.Write("clipboard.lua", ClipboardFilter());
    if (call.filter.empty()) return fail(CiteProblem::kTemporaryFile);
  }
  // The locale reaches the processor through the input document; ProcessorArguments does not use
  // it.
  ChildResult run = RunChild(ProcessorArguments(call), ProcessorInput(setup.locale), progress);
  switch (run.end) {
    case ChildResult::End::kNotStarted:
      // Gone between the look-up and the start, or no program after all.
      return fail(CiteProblem::kNoProcessor);
    case ChildResult::End::kCancelled:
      return fail(CiteProblem::kCancelled);
    case ChildResult::End::kKilled:
      return fail(CiteProblem::kProcessorFailed, Complaint(run));
    case ChildResult::End::kExited:
      // Output that came with a non-zero status is dropped. With status 0 the list is taken, and
      // anything in run.err goes unreported.
      if (run.status != 0) return fail(CiteProblem::kProcessorFailed, Complaint(run));
      break;
  }
  list.output = std::move(run.out);
  return list;
}

bool WriteReferenceFile(const std::string& path, const std::string& bytes) {
  // The order of the chain matters: the bytes are synced and the file closed before the rename, so
  // the target's name never stands for a partly written list. The first step that fails skips the
  // rest and leads to Discard.
  io::Replacement replacement;
  if (replacement.Begin(path, io::Replacement::Naming::kHidden) &&
      replacement.Temporary().Write(bytes.data(), bytes.size()) && replacement.Sync() &&
      replacement.Close() && replacement.Rename()) {
    return true;
  }
  replacement.Discard();
  return false;
}

std::string CiteProblemText(CiteProblem problem, const std::string& detail) {
  int id = 0;
  switch (problem) {
    // An empty text means there is nothing to show, and the dialog's Tell stays silent on it.
    case CiteProblem::kNone:
    case CiteProblem::kCancelled:
    case CiteProblem::kTemporaryFile:  // told by the I/O check
      return {};
    case CiteProblem::kNoStyles:
      id = kNoStylesText;
      break;
    case CiteProblem::kUnknownStyle:
      id = kUnknownStyleText;
      break;
    case CiteProblem::kNotAStyle:
      id = kNotAStyleText;
      break;
    case CiteProblem::kParentMissing:
      id = kParentMissingText;
      break;
    case CiteProblem::kBadStyleName:
      id = kBadStyleNameText;
      break;
    case CiteProblem::kUnknownLocale:
      id = kUnknownLocaleText;
      break;
    case CiteProblem::kNoProcessor:
      id = kNoProcessorText;
      break;
    case CiteProblem::kProcessorFailed:
      id = kProcessorFailedText;
      break;
  }
  // The message is converted before the detail is joined to it, because Tell treats the whole as
  // UTF-8.
  return Windows1252ToUtf8(MessageText(id)) + detail;
}

// For example "A\n\n", a NUL and "<p>A</p>\n" give the text "A\n" and the HTML "<p>A</p>". Without
// a NUL the whole output is the text, unchanged, and the HTML is empty.
ClipboardForms SplitClipboardOutput(const std::string& output) {
  const size_t nul = output.find('\0');
  if (nul == std::string::npos) return {output, ""};
  ClipboardForms forms{output.substr(0, nul), output.substr(nul + 1)};
  // The raw block ends in the line break the plain writer puts after every block.
  while (!forms.html.empty() && forms.html.back() == '\n') forms.html.pop_back();
  while (!forms.text.empty() && forms.text.back() == '\n') forms.text.pop_back();
  forms.text += '\n';
  return forms;
}

}  // namespace litdex
