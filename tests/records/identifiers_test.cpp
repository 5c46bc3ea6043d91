/*
 * Checks that identifiers kept as tagged lines at the end of an abstract are split off by
 * SplitIdentifiers and written back by IdentifierLines. A table pairs an abstract with the text
 * that should remain and the identifiers that should come out, both taken from a single call. A
 * second test joins a full set of lines to a text with CR LF and splits it again, which holds the
 * two functions to being inverses.
 */
#include "records/identifiers.h"

#include <gtest/gtest.h>

namespace litdex {
namespace {

// Identifiers with only some of them given, by tag.
RecordIdentifiers Ids(std::initializer_list<std::pair<std::string, std::string>> given) {
  RecordIdentifiers ids;
  // A tag other than the five compared here lands in key, so a misspelt tag in a case shows up as
  // a wrong key.
  for (const auto& [tag, value] : given) {
    (tag == "PMID" ? ids.pmid
     : tag == "DOI" ? ids.doi
     : tag == "URL" ? ids.url
     : tag == "ISBN" ? ids.isbn
     : tag == "ISSN" ? ids.issn
                     : ids.key) = value;
  }
  return ids;
}

TEST(Identifiers, TheAbstractsLastTaggedLinesAreTakenOff) {
  const struct {
    const char* abstract;
    const char* text;
    RecordIdentifiers ids;
  } cases[] = {
      {"Text.\r\nPMID: 123", "Text.", Ids({{"PMID", "123"}})},
      {"Text.\nDOI: 10.1/x\nURL: https://a.org/b?c=1", "Text.",
       Ids({{"DOI", "10.1/x"}, {"URL", "https://a.org/b?c=1"}})},
      {"Text.\r\n\r\nKey: muller2019caffeine\r\nISSN: 0140-6736", "Text.",
       Ids({{"ISSN", "0140-6736"}, {"Key", "muller2019caffeine"}})},
      {"PMID: 1", "", Ids({{"PMID", "1"}})},
      // Only the last lines: a tagged line inside the text, one with blanks or an unknown tag,
      // and a lower-case tag are text.
      {"DOI: 10.1/a\r\nText.\r\nISBN: 3-16", "DOI: 10.1/a\r\nText.", Ids({{"ISBN", "3-16"}})},
      {"Text.\r\nDOI: two words", "Text.\r\nDOI: two words", {}},
      {"Text.\r\nNote: x", "Text.\r\nNote: x", {}},
      {"Text.\r\ndoi: 10.1/a", "Text.\r\ndoi: 10.1/a", {}},
      {"Text.\r\nDOI: ", "Text.\r\nDOI: ", {}},
      // Twice: the line nearer the end.
      {"DOI: 10.1/old\r\nDOI: 10.1/new", "", Ids({{"DOI", "10.1/new"}})},
      {"", "", {}},
  };
  for (const auto& c : cases) {
    // Fresh for each case, so that no value carries over and fields without a line must match
    // those left unset in c.ids.
    RecordIdentifiers ids;
    EXPECT_EQ(SplitIdentifiers(c.abstract, ids), c.text) << c.abstract;
    EXPECT_EQ(ids, c.ids) << c.abstract;
  }
}

TEST(Identifiers, TheirLinesComeBackAsTheyWere) {
  const RecordIdentifiers all{"31452104", "10.1016/j.cell.2019.05.031", "https://x.org/a",
                              "978-3-16-148410-0", "0092-8674", "smith2019cell"};
  EXPECT_EQ(IdentifierLines(all),
            "PMID: 31452104\r\nDOI: 10.1016/j.cell.2019.05.031\r\nURL: https://x.org/a\r\n"
            "ISBN: 978-3-16-148410-0\r\nISSN: 0092-8674\r\nKey: smith2019cell");
  RecordIdentifiers back;
  // The CR LF that joins the text to the first tagged line must go with the lines, or the text
  // would come back longer than it was.
  EXPECT_EQ(SplitIdentifiers("An abstract.\r\n" + IdentifierLines(all), back), "An abstract.");
  EXPECT_EQ(back, all);
  EXPECT_EQ(IdentifierLines({}), "");
}

}  // namespace
}  // namespace litdex
