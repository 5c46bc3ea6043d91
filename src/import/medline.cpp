#include "import/medline.h"

#include <cmath>
#include <memory>

namespace litdex {
namespace {

struct Tag {
  std::string_view text;
  int code;
};

// The tag table in its order. Every tag ends in ':', so a line is looked up at its colons only.
constexpr Tag kTags[] = {
    {"AU:", kMedlineAuthors},   {"Au:", kMedlineAuthors},   {"TI:", kMedlineTitle},
    {"Ti:", kMedlineTitle},     {"FO:", kMedlineSource},    {"SO:", kMedlineSource},
    {"So:", kMedlineSource},    {"RE:", kMedlineAbstract},  {"AB:", kMedlineAbstract},
    {"Ab:", kMedlineAbstract},  {"LA:", kMedlineIgnored},   {"AN:", kMedlineIgnored},
    {"Ui:", kMedlineIgnored},   {"Ad:", kMedlineIgnored},   {"AD:", kMedlineIgnored},
    {"ISSN:", kMedlineIgnored}, {"PY:", kMedlineIgnored},   {"CP:", kMedlineIgnored},
    {"TG:", kMedlineIgnored},   {"RN:", kMedlineIgnored},   {"NM:", kMedlineIgnored},
    {"UD:", kMedlineIgnored},   {"MESH:", kMedlineIgnored}, {"SI:", kMedlineIgnored},
    {"CN:", kMedlineIgnored},
};

void AppendWithin(std::string& text, std::string_view more, size_t limit) {
  if (text.size() < limit) text.append(more.substr(0, limit - text.size()));
}

class MedlineParser {
 public:
  MedlineParser(BlockSource source, RecordSink& sink)
      : reader_(std::move(source), kMedlineLineLimit, true),
        sink_(sink),
        record_(std::make_unique<LitRecord>()) {}

  void Run() {
    do {
      Classify();
    } while (!tagged_ && more_);
    while (more_) {
      if (!ReadCitation()) return;
      sink_.Between();
    }
  }

 private:
  // The next line that is not skipped; a tagged one sets the current field code. After the
  // last line of the download comes one empty line with no more after it.
  void Classify() {
    do {
      more_ = reader_.Next(line_);
    } while (more_ && IsSkippedMedlineLine(line_));
    const int code = more_ ? MedlineFieldCode(line_) : kMedlineNone;
    tagged_ = code != kMedlineNone;
    if (tagged_) code_ = code;
    sink_.Between();
  }

  // Collects fields into one record until it is written or the download ends; false when the
  // sink wants no more.
  bool ReadCitation() {
    LitRecord& record = *record_;
    ClearRecord(record);
    do {
      const int collected = code_;
      std::string text = line_.size() > 4 ? line_.substr(4) : std::string();
      do {
        Classify();
        if (code_ == collected) AppendWithin(text, line_, kMedlineLineLimit);
      } while (more_ && (code_ == collected || code_ == kMedlineIgnored));
      text = CleanMedlineText(text);
      switch (collected) {
        case kMedlineAuthors:
          SetField(record, Field::kAuthors, text);
          break;
        case kMedlineTitle:
          SetField(record, Field::kTitle, text);
          break;
        case kMedlineSource:
          SetField(record, Field::kJournal, text);
          SetField(record, Field::kYear, MedlineYear(GetField(record, Field::kJournal)));
          break;
        case kMedlineAbstract:
          SetField(record, Field::kAbstract, text);
          break;
        default:
          break;
      }
      const bool ends = collected == kMedlineSource || collected == kMedlineAbstract;
      if (ends && (code_ == kMedlineAuthors || code_ == kMedlineTitle || !more_)) {
        return sink_.Take(record);
      }
    } while (more_);
    return true;
  }

  LineReader reader_;
  RecordSink& sink_;
  std::unique_ptr<LitRecord> record_;
  std::string line_;
  bool more_ = true;
  bool tagged_ = false;
  int code_ = kMedlineNone;
};

}  // namespace

int MedlineFieldCode(std::string_view line) {
  int code = kMedlineNone;
  for (size_t colon = line.find(':'); colon != line.npos; colon = line.find(':', colon + 1)) {
    const size_t end = colon + 1;
    for (const Tag& tag : kTags) {
      if (tag.code > code && end >= tag.text.size() &&
          line.substr(end - tag.text.size(), tag.text.size()) == tag.text) {
        code = tag.code;
      }
    }
    if (code == kMedlineIgnored) break;  // the last group: nothing can override it
  }
  return code;
}

bool IsSkippedMedlineLine(std::string_view line) {
  int blanks = 0;
  for (const char c : line) {
    blanks = c == ' ' ? blanks + 1 : 0;
    if (blanks == 7) return true;
  }
  return line.find("MDL/CD-") != line.npos;
}

std::string CleanMedlineText(std::string_view text) {
  if (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (!text.empty() && text.front() == ':') text.remove_prefix(1);
  if (text.find("  ") == text.npos && text.find_first_of("-\r\n") == text.npos) {
    return std::string(text);
  }
  // One pass: line ends become blanks and runs of blanks one blank; a '-' becomes a blank
  // afterwards, so the blanks it makes are not merged.
  std::string out;
  out.reserve(text.size());
  bool blank = false;
  for (char c : text) {
    if (c == '\r' || c == '\n') c = ' ';
    if (c == ' ') {
      if (!blank) out.push_back(' ');
      blank = true;
      continue;
    }
    blank = false;
    out.push_back(c == '-' ? ' ' : c);
  }
  return out;
}

std::string MedlineYear(std::string_view source) {
  source = source.substr(0, 255);
  size_t at = source.find(", ");
  if (at == source.npos) at = source.find('.');
  if (at == source.npos || at + 2 >= source.size()) return {};
  return std::string(source.substr(at + 2, 4));
}

void ReadMedline(BlockSource source, RecordSink& sink) {
  MedlineParser(std::move(source), sink).Run();
}

long MedlineEstimate(long long size) {
  if (size < 0) return 0;
  return std::lround(static_cast<double>(size) / kMedlineBytesPerCitation);
}

}  // namespace litdex
