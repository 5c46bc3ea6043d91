#pragma once
// Identifiers as the sources write them, made into what a record keeps on its abstract's last
// lines: one word each (a line with a blank in it would be abstract text), in characters the
// record can hold without changing what the identifier names.

#include <string>
#include <string_view>
#include <vector>

#include "records/identifiers.h"

namespace litdex {

// Fills ids.isbn and ids.issn, each when still empty, from the first numbers of their shapes
// in a text such as RIS SN holds ("0021-9533 (Print)", "ISBN 978-0-00-000000-2"): an ISSN is
// four digits, a hyphen or none, three digits and a digit or X; an ISBN ten digits (the last
// may be X) or thirteen, with any hyphens. False when the text holds neither.
bool ReadStandardNumbers(std::string_view text, RecordIdentifiers& ids);

// The identifiers as a record keeps them, from UTF-8: a DOI without the resolver or "doi:"
// before it ("https://doi.org/10.1000/182" is 10.1000/182); in a URL and a DOI every non-ASCII
// byte percent-encoded (transliterated they would name something else); blanks and control
// characters percent-encoded in a URL and left out of the others (a wrapped line puts them
// there). Identifiers whose lines would not fit into the abstract together are left out, the
// URL first, and their tags ("URL") go into `left`.
RecordIdentifiers StorableIdentifiers(const RecordIdentifiers& ids, std::vector<std::string>& left);

}  // namespace litdex
