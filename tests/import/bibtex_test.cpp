/*
 * Feeds BibTeX source text to the reader and checks what comes out: the fields of the records, the
 * lines their entries began on, and the report. Each test goes through Bibtex, which hands the
 * text to the shared fixture, and holds the Read it gets back against expected values. Many tests
 * walk a table of cases and print the case's source on failure, so the wrong row can be told.
 * Expected fields are Windows-1252 bytes, whether the source was UTF-8 or Windows-1252.
 */
#include <gtest/gtest.h>

#include "import/interchange_fixture.h"
#include "records/identifiers.h"

namespace litdex {
namespace {

using testing::Read;

Read Bibtex(const std::string& text, int limit = -1) {
  return testing::ReadSource(InterchangeFormat::kBibtex, text, limit);
}

// The bare words jbc and vol stand for the two string macros, so four fields together make one
// journal line: name, volume 268, number 1 and pages 123--130 give "J Biol Chem, 268(1): 123-130".
TEST(BibtexReader, ReadsAnEntryWithMacrosConcatenationAndComments) {
  const Read r = Bibtex(
      "% Encoding: UTF-8\n"
      "@String{jbc = \"J Biol Chem\"}\n"
      "@string(vol = {268})\n"
      "@Comment{jabref-meta: databaseType:bibtex;}\n"
      "@preamble{ \"\\newcommand{\\noop}[1]{}\" }\n"
      "Free text between entries is a comment.\n"
      "@ARTICLE{mueller93,\n"
      "  Author = {M{\\\"u}ller, Karl and Jean-Luc Lef\\`{e}vre and others},\n"
      "  title = \"The {DNA} of {\\'E}tienne's cells -- a study\",\n"
      "  journal = jbc,\n"
      "  year = 1993,\n"
      "  month = jan,\n"
      "  volume = vol,\n"
      "  number = {1},\n"
      "  pages = {123--130},\n"
      "  keywords = {Cell growth; tumour, Kinetics},\n"
      "  abstract = {First paragraph\n   goes on.\n\n  Second \\& last.},\n"
      "}\n");
  // An ASSERT ends the test here, so the checks below never index a record that was not read.
  ASSERT_EQ(r.records.size(), 1u) << r.report.Lines().size();
  // Each name is turned to last name first, whichever way the source wrote it, and the closing
  // "and others" becomes "et al."
  EXPECT_EQ(r.Field(0, Field::kAuthors), "M\xFCller, Karl; Lef\xE8vre, Jean-Luc; et al.");
  EXPECT_EQ(r.Field(0, Field::kTitle), "The DNA of \xC9tienne's cells \x96 a study");
  EXPECT_EQ(r.Field(0, Field::kJournal), "J Biol Chem, 268(1): 123-130");
  EXPECT_EQ(r.Field(0, Field::kYear), "1993");
  // Both the semicolon and the comma separate keywords, and capitals are lowered.
  EXPECT_EQ(r.Keywords(0), (std::vector<std::string>{"cell growth", "tumour", "kinetics"}));
  // A single line break in the source folds into a space, while the blank line starts a new line
  // in the record. The citation key comes after the text.
  EXPECT_EQ(r.Field(0, Field::kAbstract),
            "First paragraph goes on.\r\nSecond & last.\r\nKey: mueller93");
  EXPECT_EQ(r[0].publicationType, 1);
  EXPECT_EQ(r.lines, (std::vector<int>{7}));
  EXPECT_EQ(r.report.Lines(),
            (std::vector<std::string>{"line 7: month not kept (no field of a record holds it)"}));
}

// An accent may stand inside or outside the braces, or have none, and gives the same character.
// Where the record's character set has no such letter the accent is dropped and the plain letter
// stays: \v{s} is stored as 9A, but \v{c} as "c".
TEST(BibtexReader, LatexAccentsAndSpecialCharacters) {
  const struct {
    const char* latex;
    // A hex escape takes in every hex digit that follows it, so a literal such as "a\x97" is
    // closed before the "b" and the two pieces are joined by the compiler.
    const char* stored;
  } cases[] = {
      {"{\\\"u}", "\xFC"},
      {"\\\"{u}", "\xFC"},
      {"\\\"u", "\xFC"},
      {"{\\'e}", "\xE9"},
      {"\\'{\\i}", "\xED"},
      {"\\`a", "\xE0"},
      {"\\^o", "\xF4"},
      {"\\~n", "\xF1"},
      {"{\\c c}", "\xE7"},
      {"{\\c{C}}", "\xC7"},
      {"\\v{s}", "\x9A"},
      {"\\v{c}", "c"},
      {"{\\l}", "l"},
      {"\\L{}", "L"},
      {"{\\ss}", "\xDF"},
      {"{\\o}", "\xF8"},
      {"\\AA{}", "\xC5"},
      {"{\\ae}", "\xE6"},
      {"\\H{o}", "o"},
      {"\\k{a}", "a"},
      {"\\r{a}", "\xE5"},
      {"\\&", "&"},
      {"\\%", "%"},
      {"\\$", "$"},
      {"\\_", "_"},
      {"\\#", "#"},
      {"\\{x\\}", "{x}"},
      {"a~b", "a b"},
      {"a---b",
       "a\x97"
       "b"},
      {"``q''", "\x93q\x94"},
      {"$\\alpha$-helix", "alpha-helix"},
      {"$^{14}$C", "14C"},
      {"\\emph{word}", "word"},
      {"\\textit {x}", "x"},
      {"a \\\\ b", "a b"},
      {"\\textbackslash{}", "\\"},
      {"  spaced \n  out  ", "spaced out"},
      {"\\quad\n\nx", "x"},
      {"d{\\\"{u}}rer", "d\xFCrer"},
  };
  for (const auto& c : cases) {
    // The outer braces only delimit the value, so the reader meets the braces of a case as nested
    // ones.
    const Read r = Bibtex(std::string("@misc{k, title = {") + c.latex + "}}");
    ASSERT_EQ(r.records.size(), 1u) << c.latex;
    EXPECT_EQ(r.Field(0, Field::kTitle), c.stored) << c.latex;
  }
}

// A name with a comma is kept in its order. Without one, the last name starts at the first
// lower-case word, so "Jean de La Fontaine" gives "de La Fontaine, Jean"; failing that it is the
// last word alone. "and" separates names in either case of letters, but not inside braces, which
// is how "Barnes and Noble" stays one name.
TEST(BibtexReader, NamesInEitherOrder) {
  const struct {
    const char* bibtex;
    const char* stored;
  } cases[] = {
      {"Donald E. Knuth", "Knuth, Donald E."},
      {"Knuth, Donald E.", "Knuth, Donald E."},
      {"Ludwig van Beethoven", "van Beethoven, Ludwig"},
      {"van Beethoven, Ludwig", "van Beethoven, Ludwig"},
      {"Jean de La Fontaine", "de La Fontaine, Jean"},
      {"Ford, Jr., Henry", "Ford, Jr., Henry"},
      {"{World Health Organization}", "World Health Organization"},
      {"Plato", "Plato"},
      {"D.~E. Knuth", "Knuth, D. E."},
      {"{\\'E}mile Zola AND Victor Hugo", "Zola, \xC9mile; Hugo, Victor"},
      {"Smith, J. and {Barnes and Noble}", "Smith, J.; Barnes and Noble"},
  };
  for (const auto& c : cases) {
    const Read r = Bibtex(std::string("@book{k, author = {") + c.bibtex + "}}");
    ASSERT_EQ(r.records.size(), 1u) << c.bibtex;
    EXPECT_EQ(r.Field(0, Field::kAuthors), c.stored) << c.bibtex;
  }
}

TEST(BibtexReader, EntryTypesAndWhereTheJournalComesFrom) {
  const struct {
    const char* entry;
    int type;
    // An article takes its journal field ahead of the publisher, and a part of a book its
    // booktitle. Other types fall back on the publisher, institution, organization, school or
    // howpublished. A number without a volume still gets its parentheses, as in "CERN, (42)", and
    // a run of two or three hyphens between pages becomes one.
    const char* journal;
  } cases[] = {
      {"@article{k, title={T}, journal={Cell}, publisher={P}}", 1, "Cell"},
      {"@book{k, title={T}, publisher={Springer}}", 2, "Springer"},
      {"@incollection{k, title={T}, booktitle={Handbook}, publisher={P}}", 2, "Handbook"},
      {"@techreport{k, title={T}, institution={CERN}, number={42}}", 3, "CERN, (42)"},
      {"@manual{k, title={T}, organization={ACME}}", 3, "ACME"},
      {"@inproceedings{k, title={T}, booktitle={Proc. X}, pages={1--9}}", 4, "Proc. X, 1-9"},
      {"@article{k, title={T}, journal={Cell}, pages={5---9}}", 1, "Cell, 5-9"},
      {"@phdthesis{k, title={T}, school={MIT}}", 3, "MIT"},
      {"@online{k, title={T}, date={2020-05-01}}", 5, ""},
      {"@misc{k, title={T}, howpublished={Web page}}", 5, "Web page"},
  };
  for (const auto& c : cases) {
    const Read r = Bibtex(c.entry);
    ASSERT_EQ(r.records.size(), 1u) << c.entry;
    EXPECT_EQ(r[0].publicationType, c.type) << c.entry;
    EXPECT_EQ(r.Field(0, Field::kJournal), c.journal) << c.entry;
  }
  EXPECT_EQ(Bibtex("@online{k, title={T}, date={2020-05-01}}").Field(0, Field::kYear), "2020");
}

TEST(BibtexReader, EntryTypesAsATable) {
  const struct {
    const char* type;
    // In this table 1 stands for articles and periodicals, 2 for books and their parts, 3 for
    // reports, manuals and theses, 4 for conference papers and proceedings, and 5 for the rest.
    // PhdThesis shows that the case of the letters does not matter.
    int code;
  } cases[] = {
      {"article", 1},       {"periodical", 1},    {"book", 2},       {"inbook", 2},
      {"incollection", 2},  {"booklet", 2},       {"collection", 2}, {"mvbook", 2},
      {"mvcollection", 2},  {"bookinbook", 2},    {"techreport", 3}, {"report", 3},
      {"manual", 3},        {"phdthesis", 3},     {"PhdThesis", 3},  {"mastersthesis", 3},
      {"thesis", 3},        {"inproceedings", 4}, {"conference", 4}, {"proceedings", 4},
      {"mvproceedings", 4}, {"misc", 5},          {"online", 5},     {"unpublished", 5},
  };
  for (const auto& c : cases) {
    // A title alone is enough for an entry to become a record.
    const Read r = Bibtex(std::string("@") + c.type + "{k, title = {T}}");
    ASSERT_EQ(r.records.size(), 1u) << c.type;
    EXPECT_EQ(r[0].publicationType, c.code) << c.type;
  }
}

TEST(BibtexReader, TexCommandsKeepTheirTextAsATable) {
  const struct {
    const char* latex;
    const char* stored;
  } cases[] = {
      {"{\\TeX}book", "TeXbook"},
      {"\\LaTeX{} and \\BibTeX", "LaTeX and BibTeX"},
      {"\\LaTeX\\ is", "LaTeX is"},
      {"\\LaTeXe", "LaTeX2e"},
      {"\\XeLaTeX, \\pdfTeX, \\ConTeXt", "XeLaTeX, pdfTeX, ConTeXt"},
      {"\\MF{} and \\MP", "METAFONT and MetaPost"},
      {"\\AmS", "AMS"},
      // Greek letters by name, which a record can hold; the micro sign it holds as itself.
      {"$\\beta$-sheet", "beta-sheet"},
      {"$\\Delta$G and $\\varepsilon$", "DeltaG and epsilon"},
      {"5~$\\mu$m", "5 \xB5m"},
      {"\\href{https://x.org/a}{Example} site", "Example site"},
      {"\\url{https://x.org/~a--b\\_c}", "https://x.org/~a--b_c"},
      {"{\\em Drosophila} genes", "Drosophila genes"},
      {"{\\bfseries Bold}", "Bold"},
      {"{\\noopsort{1973}}Title", "Title"},
      {"\\dag{} and \\ddag", "\x86 and \x87"},
      {"\\guillemotleft{}oui\\guillemotright", "\xABoui\xBB"},
      {"\\textquoteleft{}x\\textquoteright", "\x91x\x92"},
      {"\\texteuro{}5",
       "\x80"
       "5"},
      {"a\\newline b", "a b"},
  };
  for (const auto& c : cases) {
    const Read r = Bibtex(std::string("@misc{k, title = {") + c.latex + "}}");
    ASSERT_EQ(r.records.size(), 1u) << c.latex;
    EXPECT_EQ(r.Field(0, Field::kTitle), c.stored) << c.latex;
    // None of these commands may raise a note, not even \noopsort, whose argument 1973 is dropped
    // from the title.
    EXPECT_TRUE(r.report.notes.empty()) << c.latex;
  }
}

TEST(BibtexReader, ACommandThatGivesNothingIsTold) {
  // \foo occurs twice but is reported once. \baz has an argument and raises no note.
  const Read r = Bibtex("@misc{k, title = {\\foo bar \\foo}, abstract = {\\baz{x}}}");
  ASSERT_EQ(r.records.size(), 1u);
  EXPECT_EQ(r.Field(0, Field::kTitle), "bar");
  EXPECT_EQ(r.report.Lines(), (std::vector<std::string>{"line 1: LaTeX command \\foo left out"}));
}

// The identifiers come out in a fixed order, whatever their order in the entry: DOI or PMID ahead
// of ISBN, ISSN and the key. A resolver prefix is taken off a DOI and the word ISBN off a number.
// A link inside the title serves as the URL only when the entry has no url field.
TEST(BibtexReader, IdentifiersGoOnTheAbstractsLastLines) {
  // Expected only for the key whose first letter the record's character set lacks and which is
  // stored with a plain L. The u with diaeresis in the case before it fits, so that key raises no
  // note.
  const std::string changed =
      "line 1: citation key changed: a record cannot hold all its characters";
  const struct {
    std::string entry;
    const char* ids;  // as their lines
    std::vector<std::string> notes;
  } cases[] = {
      {"@article{Key:2019-a, title={T}}", "Key: Key:2019-a", {}},
      {"@article{k, title={T}, doi={10.1000/abc\\_def}}", "DOI: 10.1000/abc_def\r\nKey: k", {}},
      {"@article{k, title={T}, doi={https://doi.org/10.1000/x}}", "DOI: 10.1000/x\r\nKey: k", {}},
      {"@article{k, title={T}, url={https://x.org/~a--b}}",
       "URL: https://x.org/~a--b\r\nKey: k",
       {}},
      {"@article{k, title={\\href{https://x.org/h}{T}}}", "URL: https://x.org/h\r\nKey: k", {}},
      {"@article{k, title={\\href{https://x.org/h}{T}}, url={https://x.org/u}}",
       "URL: https://x.org/u\r\nKey: k",
       {}},
      {"@misc{k, title={T}, howpublished={\\url{https://x.org/p}}}",
       "URL: https://x.org/p\r\nKey: k",
       {}},
      {"@misc{k, title={T}, isbn={ISBN 978-3-16-148410-0}, issn={0021-9533}, pmid={12345}}",
       "PMID: 12345\r\nISBN: 978-3-16-148410-0\r\nISSN: 0021-9533\r\nKey: k",
       {}},
      {"@misc{k, title={T}, isbn={3 16 148410 X}}", "ISBN: 316148410X\r\nKey: k", {}},
      {"@misc{M\xC3\xBCller2019, title={T}}", "Key: M\xFCller2019", {}},
      {"@misc{\xC5\x81ukasz2019, title={T}}", "Key: Lukasz2019", {changed}},
  };
  for (const auto& c : cases) {
    const Read r = Bibtex(c.entry);
    ASSERT_EQ(r.records.size(), 1u) << c.entry;
    RecordIdentifiers ids;
    // The split returns what is left of the abstract once the identifier lines are taken off, so
    // the empty result shows that nothing else was written there. IdentifierLines then turns the
    // parsed values back into text for the comparison.
    EXPECT_EQ(SplitIdentifiers(r.Field(0, Field::kAbstract), ids), "") << c.entry;
    EXPECT_EQ(IdentifierLines(ids), c.ids) << c.entry;
    EXPECT_EQ(r.report.Lines(), c.notes) << c.entry;
  }
}

TEST(BibtexReader, CrossrefFillsWhatAnEntryLacksFromItsParentFurtherOn) {
  // The parent stands after its children, so the references can only be resolved once the later
  // entries are known. Child writes the key as PROC and own as proc, and both find the same
  // parent.
  const Read r = Bibtex(
      "@inproceedings{child, author = {Abel, A}, title = {Paper}, pages = {1--2},\n"     // 1
      "  crossref = {PROC}}\n"                                                           // 2
      "@inproceedings{own, title = {Own}, booktitle = {Own book}, crossref = {proc}}\n"  // 3
      "@inproceedings{orphan, title = {Alone}, crossref = {missing}}\n"                  // 4
      "@proceedings{proc, title = {Proceedings of X}, editor = {Eve, E},\n"              // 5
      "  publisher = {P}, year = {2001}, isbn = {978-0-00-000000-2}, doi = {10.1/proc},\n"
      "  url = {https://x.org/proc}, note = {Volume note}, abstract = {Volume abstract}}\n");
  ASSERT_EQ(r.records.size(), 4u);
  EXPECT_EQ(r.Field(0, Field::kTitle), "Paper");
  EXPECT_EQ(r.Field(0, Field::kAuthors), "Abel, A");
  // The parent's title serves as the child's book title, while the child keeps its own title and
  // pages.
  EXPECT_EQ(r.Field(0, Field::kJournal), "Proceedings of X, 1-2");
  EXPECT_EQ(r.Field(0, Field::kYear), "2001");
  // The book's ISBN is the paper's too; its DOI, URL, note and abstract are its own.
  EXPECT_EQ(r.Field(0, Field::kAbstract), "ISBN: 978-0-00-000000-2\r\nKey: child");
  EXPECT_EQ(r.Field(1, Field::kJournal), "Own book");
  // Own keeps its own booktitle but names no authors, so the parent's editor takes their place.
  EXPECT_EQ(r.Field(1, Field::kAuthors), "Eve, E");
  // An unresolved crossref costs only the inherited values; the entry itself is still read.
  EXPECT_EQ(r.Field(2, Field::kYear), "");
  EXPECT_EQ(r.Field(3, Field::kTitle), "Proceedings of X");
  EXPECT_EQ(r.report.Lines(),
            (std::vector<std::string>{
                "line 4: crossref names no entry of the file, nothing taken from it"}));
}

TEST(BibtexReader, NoteGoesOnTheAbstractAndMonthIsToldOnce) {
  const Read r = Bibtex(
      "@article{a, title = {A}, month = jan, note = {In press}, abstract = {Text.}}\n"  // 1
      "@article{b, title = {B}, month = {May}, note = {See \\emph{there}}}\n"           // 2
      "@article{c, title = {C}, month = 3}\n"                                           // 3
      "@article{d, title = {D}, month = {}}\n");                                        // 4
  ASSERT_EQ(r.records.size(), 4u);
  // The abstract's own text comes first, then the note, then the identifier lines.
  EXPECT_EQ(r.Field(0, Field::kAbstract), "Text.\r\nNote: In press\r\nKey: a");
  EXPECT_EQ(r.Field(1, Field::kAbstract), "Note: See there\r\nKey: b");
  // Equal notes are merged under the line of the first. Entries a, b and c each lose a month,
  // hence "2 more"; the empty month of d loses nothing and is not counted.
  EXPECT_EQ(r.report.Lines(), (std::vector<std::string>{
                                  "line 1: month not kept (no field of a record holds it), here "
                                  "and in 2 more entries"}));
}

// The year is found inside other text, as in "c2001", and the date field is tried when the year
// field holds none. Text without any year is reported, but an empty field is not.
TEST(BibtexReader, TheYearIsTheFirstPlausibleYear) {
  const struct {
    const char* fields;
    const char* year;
    std::vector<std::string> notes;
  } cases[] = {
      {"year = {c2001}", "2001", {}},
      {"year = 1993", "1993", {}},
      {"date = {2020-05-01}", "2020", {}},
      {"year = {in press}, date = {2019}", "2019", {}},
      {"year = {forthcoming}", "", {"line 1: no year in the year or date field, year left empty"}},
      {"year = {}", "", {}},
  };
  for (const auto& c : cases) {
    const Read r = Bibtex(std::string("@misc{k, title = {T}, ") + c.fields + "}");
    ASSERT_EQ(r.records.size(), 1u) << c.fields;
    EXPECT_EQ(r.Field(0, Field::kYear), c.year) << c.fields;
    EXPECT_EQ(r.report.Lines(), c.notes) << c.fields;
  }
}

TEST(BibtexReader, BrokenEntriesAreSkippedWithTheirLinesAndTheRestIsRead) {
  const Read r = Bibtex(
      "@article{a, title = {Unbalanced {braces}, year = 2000,\n"             // 1
      "\n"                                                                   // 2
      "@article{b, title = {Good one}}\n"                                    // 3
      "@article{c, title = \"Unclosed quote}\n"                              // 4
      "@article{d title = {No comma}}\n"                                     // 5
      "@article{e, title = {Fine}, journal = undefined, title = {Again}}\n"  // 6
      "@article{f, year = 2001}\n"                                           // 7
      "@article{g, title = {Missing close}\n"                                // 8
      "mail me at ann@example.org\n"                                         // 9
      "@article{h, title = {Last}}\n");                                      // 10
  ASSERT_EQ(r.records.size(), 3u);
  EXPECT_EQ(r.Field(0, Field::kTitle), "Good one");
  // Entry e survives two faults: the unknown macro leaves the journal empty, and the first of the
  // two titles is kept.
  EXPECT_EQ(r.Field(1, Field::kTitle), "Fine");
  EXPECT_EQ(r.Field(1, Field::kJournal), "");
  EXPECT_EQ(r.Field(2, Field::kTitle), "Last");
  EXPECT_EQ(r.lines, (std::vector<int>{3, 6, 10}));
  EXPECT_EQ(r.report.Lines(), (std::vector<std::string>{
                                  "line 1: unbalanced braces, entry skipped",
                                  "line 4: unclosed quote, entry skipped",
                                  "line 5: expected a comma or the end of the entry, entry skipped",
                                  "line 6: unknown macro undefined taken as empty",
                                  "line 6: repeated field title ignored",
                                  "line 7: no authors, title or journal, entry skipped",
                                  "line 8: expected a comma or the end of the entry, entry skipped",
                              }));
}

TEST(BibtexReader, MacroExpansionIsCappedAndTheEntryReportedCut) {
  // Each macro joins the one before to itself: a20 is 2 MB of "ab" when nothing caps it, and a
  // few lines more would take all memory.
  std::string chain = "@string{a0 = {ab}}\n";
  for (int i = 1; i <= 20; ++i) {
    const std::string before = "a" + std::to_string(i - 1);
    chain += "@string{a" + std::to_string(i) + " = " + before + " # " + before + "}\n";
  }
  std::string abab;
  // The 300 characters that a cut title keeps.
  for (int i = 0; i < 150; ++i) abab += "ab";
  // Longer than the 4096 bytes that macros may make of a value, so that written-out text and text
  // joined to a macro can be told apart.
  const std::string longText(5000, 'x');
  const struct {
    std::string fields;
    std::vector<std::string> notes;
    Field field;
    std::string stored;
  } cases[] = {
      {"title = a20", {"line 22: macro expansion, title cut to fit"}, Field::kTitle, abab},
      {"title = {T}, series = a20", {"line 22: macro expansion cut to fit"}, Field::kTitle, "T"},
      {"title = {T}, series = a0 # a20 # a20 # a20",
       {"line 22: macro expansion cut to fit"},
       Field::kTitle,
       "T"},
      // A macro within the cap is taken whole; the field's own cut is the only one.
      {"title = {T}, journal = a10", {"line 22: journal cut to fit"}, Field::kTitle, "T"},
      // Only what macros bring is capped: a long text written out is the source's own.
      {"title = {T}, series = {" + longText + "}", {}, Field::kTitle, "T"},
      {"title = {T}, series = {" + longText + "} # jan",
       {"line 22: macro expansion cut to fit"},
       Field::kTitle,
       "T"},
  };
  for (const auto& c : cases) {
    const Read r = Bibtex(chain + "@misc{k, " + c.fields + "}\n");
    // Only the start of the fields is printed, as one case holds 5000 characters of filler.
    ASSERT_EQ(r.records.size(), 1u) << c.fields.substr(0, 40);
    EXPECT_EQ(r.Field(0, c.field), c.stored) << c.fields.substr(0, 40);
    EXPECT_EQ(r.report.Lines(), c.notes) << c.fields.substr(0, 40);
  }
}

TEST(BibtexReader, AMacroIsCutBetweenCharacters) {
  // The cap falls on the second byte of an e with acute: the cut goes before the character.
  std::string text = std::string(4080, 'x') + ",";
  // The x's and the comma take 4081 bytes, leaving 15 below the cap of 4096. Seven characters of
  // two bytes fit, and the eighth would be split.
  for (int i = 0; i < 20; ++i) text += "\xC3\xA9";
  const Read r = Bibtex("@string{kw = {" + text + "}}\n@misc{k, title = {T}, keywords = kw}\n");
  ASSERT_EQ(r.records.size(), 1u);
  // The first keyword is shortened to 30 characters by the keyword's own limit, the second to the
  // seven characters that the cap let through. Both cuts share one note.
  EXPECT_EQ(r.Keywords(0),
            (std::vector<std::string>{std::string(30, 'x'), std::string(7, '\xE9')}));
  EXPECT_EQ(r.report.Lines(),
            (std::vector<std::string>{"line 2: macro expansion, keyword cut to fit"}));
}

TEST(BibtexReader, WhatMacrosBringIntoAFileIsBounded) {
  // Three hundred macros each as long as a macro may make a value: together more than a file of
  // this size may expand to, so the last of them, and the entries that use macros after them,
  // get less.
  std::string source = "@string{m0 = {" + std::string(4096, 'x') + "}}\n";
  source += "@misc{k, title = {First}, series = m0}\n";
  for (int i = 1; i <= 300; ++i) source += "@string{m" + std::to_string(i) + " = m0}\n";
  source += "@misc{k, title = {Last}, series = m0}\n";
  source += "@misc{k, title = m0}\n";
  const Read r = Bibtex(source);
  ASSERT_EQ(r.records.size(), 2u);
  EXPECT_EQ(r.Field(0, Field::kTitle), "First");
  EXPECT_EQ(r.Field(1, Field::kTitle), "Last");
  EXPECT_EQ(r.report.Lines(),
            (std::vector<std::string>{
                "line 303: macro expansion cut to fit",
                "line 304: no authors, title or journal (macro expansion cut), entry skipped"}));
}

TEST(BibtexReader, ParenthesesAndWindows1252) {
  // FC followed by a plain letter is not valid UTF-8, so the source must be taken as Windows-1252.
  // The parentheses inside the braced title do not close the entry.
  const Read r = Bibtex("@article(k, author = \"M\xFCller, K\", title = {A (b) c})");
  ASSERT_EQ(r.records.size(), 1u);
  EXPECT_EQ(r.Field(0, Field::kAuthors), "M\xFCller, K");
  EXPECT_EQ(r.Field(0, Field::kTitle), "A (b) c");
}

}  // namespace
}  // namespace litdex
