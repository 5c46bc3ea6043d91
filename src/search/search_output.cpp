/*
 * Delivers the records a search found to a datafile, a file in another format, a text file, the
 * clipboard text or the printer. Each output has a FoundReader open the current datafile, load one
 * found record after another into the shared record buffer and call back for each, so a callback
 * must be done with the buffer before the next read. I/O calls leave their error pending and
 * CheckIO picks it up right after, which is why calls and checks come in pairs. The outputs close
 * the reader on failure too, and a false result means the failure has been reported.
 */
#include "search/search_output.h"

#include <array>
#include <functional>

#include "data/busy.h"
#include "data/messages.h"
#include "export/export_file.h"
#include "print/line_printer.h"
#include "records/format_record.h"
#include "records/record_manager.h"
#include "search/search_run.h"

namespace litdex {
namespace {

// Indexed by the FieldChoice codes, so the order must follow that enum; kNoField (255) lies past
// the end and gets no text.
constexpr std::array<const char*, 8> kFieldTexts = {
    "(All fields) ", "(Author) ",   "(Year) ",     "(Title) ",
    "(Journal) ",    "(Keywords) ", "(Abstract) ", "(Number) ",
};
// Indexed by the KeyOperator codes 0 to 2; kNoOperator (99) lies past the end.
constexpr std::array<const char*, 3> kOperatorTexts = {"AND ", "OR ", "NOT "};

constexpr int kResultCaption = 22;
constexpr int kAsciiStored = 18;
constexpr int kAsciiCloseProblem = 50;
constexpr int kExportProblem = 78;

// The found records one after another from the current datafile.
class FoundReader {
 public:
  FoundReader(CurrentDatafile& datafile, const FoundRecords& found, LitRecord& record)
      : datafile_(datafile), found_(found), record_(record) {}

  bool Open() { return OpenDatafile(datafile_); }
  // Reads each found record into the buffer and calls `each`, which returns false when it has
  // reported a failure of its own. A read failure is reported with message 72 and `readSite`.
  bool ReadEach(int readSite, const std::function<bool()>& each) {
    // With hits, each one is an index entry whose position leads to the record. A hit outside the
    // index as it is now is skipped, not treated as a failure.
    if (found_.hits) {
      for (int hit : *found_.hits) {
        if (hit < 0 || hit >= found_.index->Count()) continue;
        if (!Read(found_.index->At(hit).position, readSite) || !each()) return false;
      }
      return true;
    }
    // The count is taken once, before the loop; a failure to get it ends the output before any
    // record is read.
    const int count = RecordCount(datafile_.file);
    if (CheckIO(42, kSearchSizeSite)) return false;
    for (int position = 0; position < count; ++position) {
      if (!Read(position, readSite) || !each()) return false;
    }
    return true;
  }
  bool Close() { return CloseDatafile(datafile_); }

 private:
  bool Read(int position, int readSite) {
    ReadRecord(datafile_.file, position, record_);
    return !CheckIO(72, readSite);
  }

  CurrentDatafile& datafile_;
  const FoundRecords& found_;
  LitRecord& record_;
};

// The found records into a file of another program's format: the whole of them, or the file as
// it was.
bool ExportInFormat(CurrentDatafile& datafile, const FoundRecords& found, LitRecord& record,
                    const std::string& target, ExportFormat format) {
  // Not being allowed to write the file counts as handled, not as a failure, so the result is
  // true.
  if (!MayWriteExportFile(target, format)) return true;
  FoundReader reader(datafile, found, record);
  if (!reader.Open()) return false;
  ExportFile out(format, {{kExportOpenProblem, kExportOpenSite},
                          {77, 71},
                          {47, 81},
                          {kExportProblem, kExportCloseSite}});
  // The chain stops at the first failing step, so Finish is reached only when every record has
  // been written.
  const bool ok = out.Begin(target) &&
                  reader.ReadEach(kExportReadSite, [&] { return out.Write(record); }) &&
                  out.Finish();
  // Close stands first so that it runs even when ok is already false.
  return reader.Close() && ok;
}

}  // namespace

// Two keys, "smith" with field 1 and "1998" with field 2, joined by operator 1, give "Search keys:
// smith (Author) OR 1998 (Year) ". The operator after the last key is left out.
std::string SearchKeyLine(const SearchQuery& query) {
  std::string line = "Search keys: ";
  for (int k = 0; k < query.keyCount; ++k) {
    const SearchKey& key = query.keys[k];
    line += key.text + " ";
    if (key.field < kFieldTexts.size()) line += kFieldTexts[key.field];
    if (k + 1 < query.keyCount && query.operators[k] < kOperatorTexts.size()) {
      line += kOperatorTexts[query.operators[k]];
    }
  }
  return line.substr(0, kSearchKeyLineLimit);
}

bool AppendToDatafile(CurrentDatafile& datafile, const FoundRecords& found, LitRecord& record,
                      const std::string& target) {
  if (RefusedAsOwnFile(target, datafile.FullName(), kOwnDatafileRefused)) return true;
  if (const std::optional<ExportFormat> format = ExportFormatOf(target)) {
    return ExportInFormat(datafile, found, record, target, *format);
  }
  FoundReader reader(datafile, found, record);
  if (!reader.Open()) return false;
  io::File out;
  // Taken before the file is opened, since creating it would make the answer true; the clean-up
  // after a failure depends on it.
  const bool existed = io::Exists(target);
  if (existed) {
    if (!OpenForAppending(out, target, kExportOpenProblem, kExportOpenSite)) {
      reader.Close();
      return false;
    }
  } else {
    out.Open(target, io::File::Mode::kCreate);
    if (CheckIO(77, 71)) {
      reader.Close();
      return false;
    }
  }
  bool ok = reader.ReadEach(kExportReadSite, [&] {
    int position = 0;
    AppendRecord(out, record, position);
    return !CheckIO(47, 81);
  });
  out.Close();
  // The check comes before "&& ok" so that an error from Close is picked up even when a record has
  // already failed.
  ok = !CheckIO(kExportProblem, kExportCloseSite) && ok;
  // A datafile made here and not filled whole is no datafile of the user's: it goes again.
  if (!ok && !existed) {
    io::Erase(target);
    // Drops an error left by the erase, so that a later CheckIO does not report it as its own.
    io::TakeError();
  }
  return reader.Close() && ok;
}

bool WriteAsciiFile(CurrentDatafile& datafile, const FoundRecords& found, LitRecord& record,
                    std::string_view outputTemplate, const std::string& path) {
  if (RefusedAsOwnFile(path, datafile.FullName(), kOwnDatafileRefused)) return true;
  io::Replacement out;
  bool ok = false;
  {
    // The inner scope ends the busy cursor before the file is put in place and the final message
    // is shown.
    const BusyCursor busy;
    if (!out.Begin(path, io::Replacement::Naming::kExtensionAdded)) {
      CheckIO(kAsciiCreateProblem, kAsciiCreateSite);
      return false;
    }
    FoundReader reader(datafile, found, record);
    if (!reader.Open()) {
      out.Discard();
      return false;
    }
    ok = reader.ReadEach(47, [&] {
      const std::string text = FormatRecord(record, outputTemplate);
      out.Temporary().Write(text.data(), text.size());
      return !CheckIO(kAsciiWriteProblem, kAsciiWriteSite);
    });
    ok = reader.Close() && ok;
  }
  if (ok) {
    // The result of the expression is not used: a failure of either call reaches the CheckIO
    // below. Close is skipped when Sync fails.
    out.Sync() && out.Close();
    ok = !CheckIO(kAsciiCloseProblem, kAsciiCloseSite);
  }
  if (ok) {
    // Only a file that was written, synced and closed without error takes the name; until here an
    // older file is untouched.
    out.Rename();
    ok = !CheckIO(kAsciiCloseProblem, kAsciiRenameSite);
  }
  if (!ok) {
    out.Discard();
    io::TakeError();
    return false;
  }
  MessageBox(MessageText(kAsciiStored) + "\r" + path, MessageText(kResultCaption), kMbOk);
  return true;
}

// No found records gives an empty text, which differs from nullopt, the sign of a failure.
std::optional<std::string> ClipboardText(CurrentDatafile& datafile, const FoundRecords& found,
                                         LitRecord& record, std::string_view outputTemplate) {
  FoundReader reader(datafile, found, record);
  if (!reader.Open()) return std::nullopt;
  std::string text;
  bool ok = reader.ReadEach(48, [&] {
    // Past the limit the records are still read, so that every found record is checked.
    if (text.size() < kClipboardTextLimit) {
      AppendCapped(text, FormatRecord(record, outputTemplate), kClipboardTextLimit);
    }
    return true;
  });
  ok = reader.Close() && ok;
  if (!ok) return std::nullopt;
  return text;
}

bool PrintSearchResult(CurrentDatafile& datafile, const FoundRecords& found, LitRecord& record,
                       std::string_view outputTemplate, const LocalTime& now,
                       const std::vector<std::string>& searched, const SearchQuery& query) {
  // Without a job there is nothing to end, and the result is true because no read has failed.
  if (!StartPrintJob(kSearchPrintTitle)) return true;
  PrintLine(SessionLogLine("Searched files at ", now));
  for (const std::string& line : searched) PrintNameLine(line);
  PrintWrapped(SearchKeyLine(query));
  PrintLine("");
  PrintLine(std::string(20, '='));
  FoundReader reader(datafile, found, record);
  bool ok = reader.Open();
  if (ok) {
    ok = reader.ReadEach(49, [&] {
      for (const std::string& line : PrintedLines(FormatRecord(record, outputTemplate))) {
        PrintWrapped(line);
      }
      return true;
    });
    ok = reader.Close() && ok;
  }
  // Reached after a failed open or read as well, so a started job is always ended.
  EndPrintJob();
  return ok;
}

}  // namespace litdex
