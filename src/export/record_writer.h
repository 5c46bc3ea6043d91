#pragma once
// Stored records written in the formats other programs read (RIS, BibTeX, CSL JSON), as UTF-8.

#include <memory>
#include <string>
#include <vector>

#include "data/record.h"
#include "import/citation.h"
#include "records/author_names.h"
#include "records/identifiers.h"

namespace litdex {

enum class ExportFormat { kRis, kBibtex, kCslJson };

// Writes records one after another; what Begin, each Write and End give, in that order, is the
// whole file. `key` is the record's citation key in this file (CitationKeys).
class RecordWriter {
 public:
  virtual ~RecordWriter() = default;
  virtual std::string Begin() { return ""; }
  virtual std::string Write(const LitRecord& record, const std::string& key) = 0;
  virtual std::string End() { return ""; }
};

std::unique_ptr<RecordWriter> MakeRisWriter();
std::unique_ptr<RecordWriter> MakeBibtexWriter();
std::unique_ptr<RecordWriter> MakeCslJsonWriter();
std::unique_ptr<RecordWriter> MakeRecordWriter(ExportFormat format);
// The whole file for a list of records.
std::string ExportRecords(ExportFormat format, const std::vector<LitRecord>& records);

// A record's texts in UTF-8, taken apart the way the formats keep them. A journal text that
// repeats the year after the journal's name ("Lancet, 1993, 341: 12") gives the name without it.
// Every format has a place for the identifiers, so they are taken out of the abstract.
struct ExportTexts {
  AuthorList authors;
  std::string year, title, number, abstract;
  JournalParts journal;
  std::vector<std::string> keywords;
  int type = 1;
  RecordIdentifiers ids;  // from the abstract's last lines ("PMID: 12345678")
};
ExportTexts TextsOf(const LitRecord& record);

// The lines of a text (split at CR LF, LF or CR); one empty line for an empty text.
std::vector<std::string> TextLines(const std::string& text);

}  // namespace litdex
