#pragma once
// The identifiers other programs find a record by (PMID, DOI, URL, ISBN, ISSN and a citation key)
// are kept as tagged lines at the end of its abstract ("DOI: 10.1000/182"): the user sees them in
// the abstract, searches them as abstract text and types them there, and older versions of the
// program keep them as they keep any abstract.

#include <string>
#include <string_view>

namespace litdex {

struct RecordIdentifiers {
  std::string pmid, doi, url, isbn, issn, key;

  bool Empty() const {
    return pmid.empty() && doi.empty() && url.empty() && isbn.empty() && issn.empty() &&
           key.empty();
  }
  bool operator==(const RecordIdentifiers&) const = default;
};

// The abstract without its last lines that are identifiers ("TAG: value", TAG one of PMID, DOI,
// URL, ISBN, ISSN and Key, the value without blanks), which go into `ids`. Works on the bytes as
// they are (UTF-8 or Windows-1252): the tags are ASCII. A tag met twice keeps the line nearer the
// end; lines above the first line that is no identifier stay abstract text.
std::string SplitIdentifiers(std::string_view abstract, RecordIdentifiers& ids);

// The identifiers as abstract lines, in the order above, joined by CR LF; empty when there are
// none.
std::string IdentifierLines(const RecordIdentifiers& ids);

}  // namespace litdex
