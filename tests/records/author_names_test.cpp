#include "records/author_names.h"

#include <gtest/gtest.h>

namespace litdex {
namespace {

PersonName P(std::string family, std::string given, std::string particle = "",
             std::string suffix = "") {
  return {std::move(family), std::move(particle), std::move(given), std::move(suffix), ""};
}
PersonName L(std::string literal) { return {"", "", "", "", std::move(literal)}; }

std::string Show(const AuthorList& list) {
  std::string out;
  for (const PersonName& n : list.names) {
    out += n.literal.empty()
               ? "[" + n.particle + "|" + n.family + "|" + n.given + "|" + n.suffix + "]"
               : "{" + n.literal + "}";
  }
  return out + (list.others ? " et al." : "");
}

struct Case {
  const char* stored;
  AuthorList parsed;
};

TEST(ParseAuthors, EveryStoredForm) {
  const Case kCases[] = {
      // As the record input takes them, and as the PubMed, RIS and BibTeX readers store them.
      {"Smith, John A", {{P("Smith", "John A")}}},
      {"M\xFCller, K.; O'Brien, J.", {{P("M\xFCller", "K."), P("O'Brien", "J.")}}},
      {"Smith, J.;;\r\n Doe, K", {{P("Smith", "J."), P("Doe", "K")}}},
      {"smith, j", {{P("smith", "j")}}},
      {"Smith, JA Jr", {{P("Smith", "JA", "", "Jr")}}},
      {"Knuth, Donald E.", {{P("Knuth", "Donald E.")}}},
      // Particles stay with the surname, apart from it.
      {"de Vries, J.", {{P("Vries", "J.", "de")}}},
      {"van der Berg, Anna", {{P("Berg", "Anna", "van der")}}},
      {"de la Cruz, J; d'Alembert, Jean", {{P("Cruz", "J", "de la"), P("d'Alembert", "Jean")}}},
      {"Van Damme, P", {{P("Van Damme", "P")}}},
      {"Garcia Lopez, M", {{P("Garcia Lopez", "M")}}},
      // Suffixes after the given names (RIS) or before them (BibTeX's order).
      {"King, Martin L, Jr", {{P("King", "Martin L", "", "Jr")}}},
      {"King, Jr, Martin L", {{P("King", "Martin L", "", "Jr")}}},
      {"Gates, William H., III", {{P("Gates", "William H.", "", "III")}}},
      {"Smith, Jr.", {{P("Smith", "", "", "Jr.")}}},
      // MEDLINE: surname and initials, one author a name, in a list by commas or semicolons.
      {"Smith J", {{P("Smith", "J")}}},
      {"Smith J, Jones KL", {{P("Smith", "J"), P("Jones", "KL")}}},
      {"Smith J; Doe K", {{P("Smith", "J"), P("Doe", "K")}}},
      {"SMITH J, van der Berg A, Lee JA 3rd",
       {{P("SMITH", "J"), P("Berg", "A", "van der"), P("Lee", "JA", "", "3rd")}}},
      {"Garcia Lopez JM", {{P("Garcia Lopez", "JM")}}},
      {"\xD8"
       "degaard \xC5",
       {{P("\xD8"
           "degaard",
           "\xC5")}}},
      // DSI: the first author turned round, the others as downloaded.
      {"Smith, J, K Doe", {{P("Smith", "J"), P("Doe", "K")}}},
      {"Andersson, F, KW Klein, S Schroder",
       {{P("Andersson", "F"), P("Klein", "KW"), P("Schroder", "S")}}},
      {"Smith, JA", {{P("Smith", "JA")}}},
      {"Roe, J, A van der Berg", {{P("Roe", "J"), P("Berg", "A", "van der")}}},
      // Given names first, as some people type them.
      {"J. Smith", {{P("Smith", "J.")}}},
      {"Donald E. Knuth", {{P("Knuth", "Donald E.")}}},
      {"J.-P. de Gaulle Jr", {{P("Gaulle", "J.-P.", "de", "Jr")}}},
      // Corporate names and anything else that is no person's name stay whole.
      {"World Health Organization", {{L("World Health Organization")}}},
      {"WHO", {{L("WHO")}}},
      {"John Smith", {{L("John Smith")}}},
      {"Cancer Research UK", {{L("Cancer Research UK")}}},
      {"WHO Working Group", {{L("WHO Working Group")}}},
      {"Department of Health, Education, and Welfare",
       {{L("Department of Health, Education, and Welfare")}}},
      {"GBD 2019 Collaborators, Smith J", {{L("GBD 2019 Collaborators, Smith J")}}},
      {"Smith and Sons", {{L("Smith and Sons")}}},
      {"Smith J, World Health Organization", {{P("Smith", "J"), L("World Health Organization")}}},
      // "et al." in its spellings, never a name.
      {"Smith, J.; et al.", {{P("Smith", "J.")}, true}},
      {"Smith J, Jones K, et al", {{P("Smith", "J"), P("Jones", "K")}, true}},
      {"Smith J et al.", {{P("Smith", "J")}, true}},
      {"Andersson, F, KW Klein, et. al.", {{P("Andersson", "F"), P("Klein", "KW")}, true}},
      {"ET AL", {{}, true}},
      {"Knuth, D; and others", {{P("Knuth", "D")}, true}},
      {" ; ", {}},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(Show(ParseAuthors(c.stored)), Show(c.parsed)) << c.stored;
  }
}

TEST(PersonName, SurnameWithItsParticle) {
  EXPECT_EQ(P("Berg", "A", "van der").Surname(), "van der Berg");
  EXPECT_EQ(P("Smith", "A").Surname(), "Smith");
}

}  // namespace
}  // namespace litdex
