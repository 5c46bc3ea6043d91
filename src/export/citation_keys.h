#pragma once
// Citation keys that stay with their records from one export to the next.

#include <string>
#include <string_view>
#include <vector>

#include "export/record_writer.h"

namespace litdex {

// The citation keys (BibTeX's entry keys, CSL JSON's ids) of the records of one file, in their
// order: a record's stored key ("Key: ...") when it is usable as one (UsableKey), else one made
// from the record alone (MadeKey). Keys that several records would share get letters: a stored
// key stays with the first of its records, made keys all get one ("muller2019caffeinea",
// "muller2019caffeineb"); the order is that of the records' texts, never of their places, and a
// letter that would give a key another record has is passed over. So adding or removing records
// changes no key that was not shared.
std::vector<std::string> CitationKeys(const std::vector<LitRecord>& records);
// The first author's surname (or a corporate name's first significant word), the year and the
// first significant word of the title, in ASCII lower case: "muller2019caffeine"; "anon" stands
// for a missing author.
std::string MadeKey(const ExportTexts& texts);
// A key of ASCII letters, digits and - _ : . / + ' @ ! ?, which BibTeX, biber and LaTeX's \cite
// all take.
bool UsableKey(std::string_view key);

}  // namespace litdex
