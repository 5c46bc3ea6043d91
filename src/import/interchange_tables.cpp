/*
 * Turns the words of RIS, BibTeX, PubMed and LaTeX sources into record types, a tag order and
 * plain text by way of fixed tables. The tables are static inside their functions, so what points
 * into them stays valid after the call. Words are compared whole and by case, so callers bring
 * them trimmed and in the case the tables use. What a miss gives differs by function: type 5, an
 * empty optional, 0 or null. LatexDecoder asks the last three functions in a fixed order: accent,
 * dropped argument, text.
 */
#include "import/interchange_tables.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <map>

namespace litdex {
namespace {

// Gives the lookup as an optional, so that the caller picks its own answer for a miss: value_or(5)
// for a type, value_or(0) for a mark, the bare optional for PubMed.
template <typename Map, typename Key>
auto Find(const Map& map, Key key) {
  const auto it = map.find(key);
  return it == map.end() ? std::optional<typename Map::mapped_type>() : it->second;
}

}  // namespace

uint8_t RisType(std::string_view ty) {
  // A thesis is a report of the school it was written at, as in BibTeX below.
  static const std::map<std::string_view, uint8_t> kTypes = {
      {"JOUR", 1}, {"EJOUR", 1}, {"MGZN", 1},   {"NEWS", 1},  {"INPR", 1},
      {"BOOK", 2}, {"CHAP", 2},  {"EBOOK", 2},  {"ECHAP", 2}, {"EDBOOK", 2},
      {"RPRT", 3}, {"THES", 3},  {"GOVDOC", 3}, {"CONF", 4},  {"CPAPER", 4}};
  // "JOUR" gives 1, while "jour", or "JOUR " with a blank left on it, is not found and becomes 5.
  return Find(kTypes, ty).value_or(5);
}

std::span<const std::string_view> RisJournalTags() {
  // Static so that the span returned below still has its array after the function ends. The order
  // carries the meaning: going from the front, a reader meets JF before JA, and PB after the six
  // others.
  static constexpr std::array<std::string_view, 7> kTags = {"JF", "T2", "JO", "JA",
                                                            "J2", "J1", "PB"};
  return kTags;
}

uint8_t BibtexType(std::string_view type) {
  // The numbers agree with RisType: "phdthesis" and THES are both 3, "inproceedings" and CPAPER
  // both 4. A type changed in one table needs the same change in the other, or the same work is
  // filed differently by format.
  static const std::map<std::string_view, uint8_t> kTypes = {
      {"article", 1},       {"periodical", 1}, {"book", 2},          {"inbook", 2},
      {"incollection", 2},  {"booklet", 2},    {"collection", 2},    {"mvbook", 2},
      {"mvcollection", 2},  {"bookinbook", 2}, {"techreport", 3},    {"report", 3},
      {"manual", 3},        {"phdthesis", 3},  {"mastersthesis", 3}, {"thesis", 3},
      {"inproceedings", 4}, {"conference", 4}, {"proceedings", 4},   {"mvproceedings", 4}};
  return Find(kTypes, type).value_or(5);
}

bool CrossrefInherits(std::string_view field) {
  // A list of exceptions, so a field that is not named here is inherited: "year" is not found and
  // gives true, "doi" is found and gives false. A further field that identifies a single work has
  // to be added, or a chapter would take its book's value.
  static constexpr std::string_view kOwn[] = {"crossref", "doi",  "url",  "abstract",
                                              "note",     "pmid", "title"};
  return std::find(std::begin(kOwn), std::end(kOwn), field) == std::end(kOwn);
}

std::optional<uint8_t> PubmedType(std::string_view pt) {
  // Holds just the values that change the type. "Journal Article" gives none exactly as an unknown
  // word does, so none is not the same as type 5 (Other).
  static const std::map<std::string_view, uint8_t> kTypes = {{"Book", 2}, {"Book Chapter", 2}};
  return Find(kTypes, pt);
}

char32_t LatexAccentMark(std::string_view command) {
  // Keys are whole command names, so "c" is the cedilla while "cdot" is looked up as itself. The
  // decoder asks here before LatexCommandText, so a name put in both tables acts as an accent
  // wherever a character other than a closing brace follows.
  static const std::map<std::string_view, char32_t> kMarks = {
      {"`", 0x0300}, {"'", 0x0301}, {"^", 0x0302},  {"~", 0x0303}, {"=", 0x0304},
      {"u", 0x0306}, {".", 0x0307}, {"\"", 0x0308}, {"r", 0x030A}, {"H", 0x030B},
      {"v", 0x030C}, {"d", 0x0323}, {"c", 0x0327},  {"k", 0x0328}, {"b", 0x0331}};
  return Find(kMarks, command).value_or(0);
}

const char* LatexCommandText(std::string_view command) {
  // The decoder goes by a text's first character: one that starts with a line feed or a blank only
  // asks for a break, and anything after that character is ignored. An empty string is a known
  // command that writes nothing, unlike null. If a name is listed twice, std::map keeps the first.
  // "circ" is the degree sign because the decoder drops the dollar signs and the caret of
  // "37$^\circ$C", which leaves "37°C".
  static const std::map<std::string_view, const char*> kTexts = {
      // Letters and signs.
      {"ss", "\u00DF"},
      {"o", "\u00F8"},
      {"O", "\u00D8"},
      {"l", "\u0142"},
      {"L", "\u0141"},
      {"ae", "\u00E6"},
      {"AE", "\u00C6"},
      {"oe", "\u0153"},
      {"OE", "\u0152"},
      {"aa", "\u00E5"},
      {"AA", "\u00C5"},
      {"i", "\u0131"},
      {"j", "\u0237"},
      {"dh", "\u00F0"},
      {"DH", "\u00D0"},
      {"th", "\u00FE"},
      {"TH", "\u00DE"},
      {"S", "\u00A7"},
      {"textsection", "\u00A7"},
      {"P", "\u00B6"},
      {"textparagraph", "\u00B6"},
      {"pounds", "\u00A3"},
      {"textsterling", "\u00A3"},
      {"euro", "\u20AC"},
      {"texteuro", "\u20AC"},
      {"textcent", "\u00A2"},
      {"textyen", "\u00A5"},
      {"copyright", "\u00A9"},
      {"textcopyright", "\u00A9"},
      {"textregistered", "\u00AE"},
      {"texttrademark", "\u2122"},
      {"dag", "\u2020"},
      {"textdagger", "\u2020"},
      {"ddag", "\u2021"},
      {"textdaggerdbl", "\u2021"},
      {"textendash", "\u2013"},
      {"textemdash", "\u2014"},
      {"ldots", "\u2026"},
      {"dots", "\u2026"},
      {"textellipsis", "\u2026"},
      {"textquoteleft", "\u2018"},
      {"textquoteright", "\u2019"},
      {"textquotedblleft", "\u201C"},
      {"textquotedblright", "\u201D"},
      {"guillemotleft", "\u00AB"},
      {"guillemotright", "\u00BB"},
      {"guillemetleft", "\u00AB"},
      {"guillemetright", "\u00BB"},
      {"textexclamdown", "\u00A1"},
      {"textquestiondown", "\u00BF"},
      {"textdegree", "\u00B0"},
      {"circ", "\u00B0"},
      {"textperiodcentered", "\u00B7"},
      {"cdot", "\u00B7"},
      {"textonehalf", "\u00BD"},
      {"textonequarter", "\u00BC"},
      {"textthreequarters", "\u00BE"},
      {"textasciitilde", "~"},
      {"textasciicircum", "^"},
      {"textbackslash", "\\"},
      {"textbar", "|"},
      {"textless", "<"},
      {"textgreater", ">"},
      {"textdollar", "$"},
      {"textunderscore", "_"},
      {"textbraceleft", "{"},
      {"textbraceright", "}"},
      {"textbullet", "\u2022"},
      {"textmu", "\u00B5"},
      {"times", "\u00D7"},
      {"pm", "\u00B1"},
      {"textpm", "\u00B1"},
      {"leq", "\u2264"},
      {"le", "\u2264"},
      {"geq", "\u2265"},
      {"ge", "\u2265"},
      {"neq", "\u2260"},
      {"ne", "\u2260"},
      {"approx", "\u2248"},
      {"sim", "~"},
      {"to", "\u2192"},
      {"rightarrow", "\u2192"},
      {"leftarrow", "\u2190"},
      // Logos, as their letters.
      {"TeX", "TeX"},
      {"LaTeX", "LaTeX"},
      {"LaTeXe", "LaTeX2e"},
      {"BibTeX", "BibTeX"},
      {"AmS", "AMS"},
      {"AmSTeX", "AMS-TeX"},
      {"AmSLaTeX", "AMS-LaTeX"},
      {"SliTeX", "SliTeX"},
      {"eTeX", "e-TeX"},
      {"pdfTeX", "pdfTeX"},
      {"pdfLaTeX", "pdfLaTeX"},
      {"XeTeX", "XeTeX"},
      {"XeLaTeX", "XeLaTeX"},
      {"LuaTeX", "LuaTeX"},
      {"LuaLaTeX", "LuaLaTeX"},
      {"ConTeXt", "ConTeXt"},
      {"MF", "METAFONT"},
      {"METAFONT", "METAFONT"},
      {"MP", "MetaPost"},
      {"METAPOST", "MetaPost"},
      // Greek letters by name: the micro sign is the one a record holds.
      {"alpha", "alpha"},
      {"beta", "beta"},
      {"gamma", "gamma"},
      {"delta", "delta"},
      {"epsilon", "epsilon"},
      {"varepsilon", "epsilon"},
      {"zeta", "zeta"},
      {"eta", "eta"},
      {"theta", "theta"},
      {"vartheta", "theta"},
      {"iota", "iota"},
      {"kappa", "kappa"},
      {"lambda", "lambda"},
      {"mu", "\u00B5"},
      {"nu", "nu"},
      {"xi", "xi"},
      {"pi", "pi"},
      {"varpi", "pi"},
      {"rho", "rho"},
      {"varrho", "rho"},
      {"sigma", "sigma"},
      {"varsigma", "sigma"},
      {"tau", "tau"},
      {"upsilon", "upsilon"},
      {"phi", "phi"},
      {"varphi", "phi"},
      {"chi", "chi"},
      {"psi", "psi"},
      {"omega", "omega"},
      {"Gamma", "Gamma"},
      {"Delta", "Delta"},
      {"Theta", "Theta"},
      {"Lambda", "Lambda"},
      {"Xi", "Xi"},
      {"Pi", "Pi"},
      {"Sigma", "Sigma"},
      {"Upsilon", "Upsilon"},
      {"Phi", "Phi"},
      {"Psi", "Psi"},
      {"Omega", "Omega"},
      // Spacing and breaks.
      {"quad", " "},
      {"qquad", " "},
      {"newline", " "},
      {"linebreak", " "},
      {"par", "\n\n"},
      // Commands that only change the look of what follows.
      {"em", ""},
      {"it", ""},
      {"bf", ""},
      {"sc", ""},
      {"sl", ""},
      {"rm", ""},
      {"sf", ""},
      {"tt", ""},
      {"itshape", ""},
      {"bfseries", ""},
      {"scshape", ""},
      {"slshape", ""},
      {"upshape", ""},
      {"mdseries", ""},
      {"rmfamily", ""},
      {"sffamily", ""},
      {"ttfamily", ""},
      {"normalfont", ""},
      {"tiny", ""},
      {"scriptsize", ""},
      {"footnotesize", ""},
      {"small", ""},
      {"normalsize", ""},
      {"large", ""},
      {"Large", ""},
      {"LARGE", ""},
      {"huge", ""},
      {"Huge", ""},
      {"relax", ""},
      {"protect", ""},
      {"noindent", ""},
      {"null", ""},
      {"xspace", ""},
      {"nobreak", ""},
      {"unskip", ""},
      {"hfill", ""},
  };
  const auto it = kTexts.find(command);
  return it == kTexts.end() ? nullptr : it->second;
}

bool LatexDropsArgument(std::string_view command) {
  // Asked only when a brace follows the name, and before any text is looked up.
  // "\noopsort{1973b}1973" thus leaves "1973"; without the entry the group would be kept and give
  // "1973b1973".
  static constexpr std::string_view kCommands[] = {"noopsort", "hspace", "vspace", "label"};
  return std::find(std::begin(kCommands), std::end(kCommands), command) != std::end(kCommands);
}

}  // namespace litdex
