#pragma once
// A stored author list taken apart into names, whichever way it was stored: typed as
// "Surname, Given; Surname, Given", from MEDLINE ("Smith J, Jones KL"), from DSI ("Andersson, F,
// KW Klein, S Schroder"), with particles ("de Vries, J."), suffixes ("King, Martin L, Jr"),
// corporate names ("World Health Organization") and "et al.".

#include <string>
#include <string_view>
#include <vector>

namespace litdex {

// One person's name in its parts, or a name kept whole (`literal`: a corporate name, or one whose
// parts cannot be told apart). The parts hold the stored text as it is, trimmed.
struct PersonName {
  std::string family;    // "Vries" in "de Vries", "Smith" in "Smith, John, Jr"
  std::string particle;  // "de", "van der": the small words before the family name
  std::string given;     // "John A", "J.", "KL"
  std::string suffix;    // "Jr", "III", "2nd"
  std::string literal;   // the whole name when it is not taken apart; the other parts are empty

  // Particle and family as they are written: "de Vries".
  std::string Surname() const;
  bool operator==(const PersonName&) const = default;
};

struct AuthorList {
  std::vector<PersonName> names;
  bool others = false;  // an "et al." stood in the list: it goes on beyond these names

  bool operator==(const AuthorList&) const = default;
};

// The names of a stored (Windows-1252) authors text. Names are split at ";" and line breaks, and
// at commas where the text is a MEDLINE or DSI list; "et al." in any of its usual spellings is
// no name but sets `others`.
AuthorList ParseAuthors(std::string_view authors);

}  // namespace litdex
