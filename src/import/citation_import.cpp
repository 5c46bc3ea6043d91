/*
 * Loads a citation file whole into memory, passes its parsed records to a sink and words the
 * resulting report.
 */
#include "import/citation_import.h"

#include <algorithm>

#include "data/io.h"
#include "data/messages.h"

namespace litdex {

bool ReadCitationFile(const std::string& path, std::string& bytes) {
  io::File file;
  file.Open(path, io::File::Mode::kReadOnly);
  if (CheckIO(kCitationReadMessage, kCitationOpenSite)) return false;
  const int64_t size = file.Size();
  bytes.assign(size > 0 ? static_cast<size_t>(size) : 0, '\0');
  // With a negative size the buffer stays empty and the read is skipped, leaving the result to the
  // error check below.
  if (size >= 0) file.Read(bytes.data(), bytes.size());
  const bool read = !CheckIO(kCitationReadMessage, kCitationReadSite);
  file.Close();
  io::TakeError();  // a file only read from loses nothing when its close fails
  return read;
}

ImportReport ImportCitations(InterchangeFormat format, std::string_view bytes, RecordSink& sink,
                             const std::function<void(int line, int lines)>& line) {
  // The added one counts a last line that has no line break: "a\nb" has one break and two lines.
  const int lines = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
  return ReadInterchange(format, bytes, [&](const LitRecord& record, int at) {
    sink.Between();
    if (line) line(at, lines);
    // The sink's answer goes back to the reader, which is how a refusal ends the import.
    return sink.Take(record);
  });
}

std::string ImportReportText(const ImportReport& report, size_t most) {
  std::string text = report.Summary() + ".\n";
  const std::vector<std::string> lines = report.Lines();
  for (size_t i = 0; i < lines.size() && i < most; ++i) text += lines[i] + "\n";
  // With 15 notes and a `most` of 12 this adds "and 3 more".
  if (lines.size() > most) text += "and " + std::to_string(lines.size() - most) + " more\n";
  return text;
}

}  // namespace litdex
