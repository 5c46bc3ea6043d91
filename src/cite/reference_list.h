#pragma once
// A reference list of records in a citation style: their CSL JSON (as the export writes it)
// formatted by one run of the citation processor, whatever the number of records.

#include <string>
#include <utility>
#include <vector>

#include "cite/processor.h"
#include "data/progress.h"

namespace litdex {

struct ReferenceRequest {
  ReferenceRequest(std::string style, std::string locale = {},
                   ReferenceFormat format = ReferenceFormat::kText)
      : style(std::move(style)), locale(std::move(locale)), format(format) {}

  std::string style;   // a short name of the style repository or a path to a .csl file
  std::string locale;  // empty: the style's own, else the environment's, else en-US
  ReferenceFormat format;
};

enum class CiteProblem {
  kNone,
  kNoStyles,         // no style repository is installed
  kUnknownStyle,     // `detail`: the style asked for
  kNotAStyle,        // `detail`: the file
  kParentMissing,    // `detail`: the parent style's name
  kBadStyleName,     // a name starting with '-'
  kUnknownLocale,    // `detail`: the locale
  kNoProcessor,      // pandoc is not installed
  kTemporaryFile,    // the CSL JSON could not be written (the I/O check told why)
  kProcessorFailed,  // `detail`: what the processor said
  kCancelled,
};

struct ReferenceList {
  CiteProblem problem = CiteProblem::kNone;
  std::string detail;
  std::string output;  // the file's bytes (UTF-8 for the text formats)
};

// What a request's style and locale come to, before any record is read: the processor, the
// style file and the locale, or the problem.
struct CiteSetup {
  CiteProblem problem = CiteProblem::kNone;
  std::string detail;
  std::string program, styleFile, styleTitle, locale;
};
CiteSetup PrepareCitation(const ReferenceRequest& request);

// One processor run over the CSL JSON text (as ExportRecords writes it) with a setup that had no
// problem.
ReferenceList FormatReferences(const std::string& cslJson, const CiteSetup& setup,
                               ReferenceFormat format, Progress& progress);

// Puts the bytes in the file's place once they are whole and on disk (io::Replacement); false
// with the I/O error pending, the old file left as it was.
bool WriteReferenceFile(const std::string& path, const std::string& bytes);

// The message (UTF-8) for a problem: what went wrong and, where something is missing, what to
// install.
std::string CiteProblemText(CiteProblem problem, const std::string& detail);

// kClipboard's output taken apart: the plain text and the HTML.
struct ClipboardForms {
  std::string text, html;
};
ClipboardForms SplitClipboardOutput(const std::string& output);

}  // namespace litdex
