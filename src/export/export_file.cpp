/*
 * Gathers records and writes them to a file in one go, either at the end of an existing file or
 * into a temporary file that then takes the target's place. Begin must come first: it chooses
 * between the two ways and writes the format's opening text. Write only stores records, and Finish
 * makes their keys, formats them and puts the file on disk. Once the file is open, a failed step
 * goes through Abandon, which undoes what was written; the destructor calls it too, for an export
 * that was never finished.
 */
#include "export/export_file.h"

#include "data/messages.h"
#include "data/paths.h"  // first: the writers bring a function SplitName that hides its struct
#include "export/citation_keys.h"
#include "export/record_writer.h"

namespace litdex {
namespace {

constexpr int kOverwriteQuestion = 19;
constexpr int kOverwriteCaption = 21;

struct NamedFormat {
  const char* extension;
  ExportFormat format;
  const char* lineBreak;  // what the format's writer ends a line with
};
constexpr NamedFormat kFormats[] = {
    {".ris", ExportFormat::kRis, "\r\n"},
    {".bib", ExportFormat::kBibtex, "\n"},
    {".json", ExportFormat::kCslJson, "\n"},
};

const char* LineBreakOf(ExportFormat format) {
  for (const NamedFormat& f : kFormats) {
    if (f.format == format) return f.lineBreak;
  }
  return "\n";
}

}  // namespace

std::optional<ExportFormat> ExportFormatOf(std::string_view path) {
  const std::string extension = SplitPath(path).extension;
  for (const NamedFormat& f : kFormats) {
    if (EqualsIgnoringCase(extension, f.extension)) return f.format;
  }
  return std::nullopt;
}

bool AppendsToExistingFile(ExportFormat format) { return format != ExportFormat::kCslJson; }

bool MayWriteExportFile(const std::string& path, ExportFormat format) {
  // The order matters: the user is asked only when an existing file would be replaced.
  if (AppendsToExistingFile(format) || !io::Exists(path)) return true;
  Beep(0);
  return MessageBox(MessageText(kOverwriteQuestion), MessageText(kOverwriteCaption),
                    kMbYesNo | kMbIconQuestion) == kIdYes;
}

ExportFile::ExportFile(ExportFormat format, const ExportChecks& checks)
    : format_(format), checks_(checks), writer_(MakeRecordWriter(format)) {}

ExportFile::~ExportFile() { Abandon(); }

bool ExportFile::Begin(const std::string& path) {
  path_ = path;
  // Decided once here; Put, Finish and Abandon all go by this flag, even though the file exists
  // later on.
  appending_ = AppendsToExistingFile(format_) && io::Exists(path);
  if (!appending_) {
    replacement_.Begin(path, io::Replacement::Naming::kHidden);
    if (CheckIO(checks_.create.message, checks_.create.site)) return false;
    open_ = true;
    return Put(writer_->Begin());
  }
  appended_.Open(path, io::File::Mode::kAppend);
  // `open_` is still false on this return, so Abandon will not cut the file to an `oldSize_` that
  // was never read.
  if (CheckIO(checks_.open.message, checks_.open.site)) return false;
  oldSize_ = appended_.Size();
  // The records start on a line of their own.
  char last = '\n';
  // An empty file leaves `last` as a line break, so nothing is put before the first record.
  if (oldSize_ > 0) {
    io::File reader;
    if (reader.Open(path, io::File::Mode::kReadOnly) && reader.ReadAt(oldSize_ - 1, &last, 1)) {
      reader.Close();
    }
  }
  if (CheckIO(checks_.open.message, checks_.open.site)) {
    appended_.Close();
    io::TakeError();
    return false;
  }
  open_ = true;
  const bool onNewLine = last == '\n' || last == '\r';
  // A BibTeX file ending in "}" gets "\n" first, so that the next entry does not start on the same
  // line.
  return Put((onNewLine ? "" : LineBreakOf(format_)) + writer_->Begin());
}

bool ExportFile::Write(const LitRecord& record) {
  // Written at the end: a record's citation key depends on the others it could share it with.
  records_.push_back(record);
  return true;
}

bool ExportFile::Put(const std::string& text) {
  io::File& file = appending_ ? appended_ : replacement_.Temporary();
  if (!text.empty()) file.Write(text.data(), text.size());
  // CheckIO returns true when something failed, and has then reported it.
  if (!CheckIO(checks_.write.message, checks_.write.site)) return true;
  Abandon();
  return false;
}

bool ExportFile::Finish() {
  const std::vector<std::string> keys = CitationKeys(records_);
  for (size_t i = 0; i < records_.size(); ++i) {
    if (!Put(writer_->Write(records_[i], keys[i]))) return false;
  }
  records_.clear();
  if (!Put(writer_->End())) return false;
  if (appending_) {
    // Each chain stops at its first failing step, and the CheckIO below picks the failure up.
    // Rename comes last, so the old file gives way only to contents already synced and closed.
    appended_.Sync() && appended_.Close();
  } else {
    replacement_.Sync() && replacement_.Close() && replacement_.Rename();
  }
  if (CheckIO(checks_.close.message, checks_.close.site)) {
    Abandon();
    return false;
  }
  // From here the destructor's Abandon does nothing; otherwise it would cut off the records just
  // appended.
  open_ = false;
  return true;
}

void ExportFile::Abandon() {
  if (!open_) return;
  open_ = false;
  if (appending_) {
    // Finish may fail after the file was closed, and Truncate needs it open again.
    if (!appended_.IsOpen()) appended_.Open(path_, io::File::Mode::kAppend);
    appended_.Truncate(oldSize_);
    appended_.Close();
  } else {
    replacement_.Discard();
  }
  // The failure that led here has been told; one of the cleaning up would say nothing more.
  io::TakeError();
}

}  // namespace litdex
