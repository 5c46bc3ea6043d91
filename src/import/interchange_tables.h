#pragma once
// What the PubMed, RIS and BibTeX readers map from the sources' words to the record's: entry
// types to publication types, tags in the order they are preferred, and LaTeX commands to text.
// Every such mapping is a table in interchange_tables.cpp.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace litdex {

// The publication type (1 Article, 2 Book, 3 Report, 4 Communication, 5 Other) of a RIS TY
// value; Other for one not in the table.
uint8_t RisType(std::string_view ty);
// The tags a RIS record's journal text comes from, the one to take first first: the full
// journal name before its abbreviations, a book's publisher last.
std::span<const std::string_view> RisJournalTags();

// The publication type of a BibTeX entry type (lower case, "article"); Other for one not in
// the table.
uint8_t BibtexType(std::string_view type);
// False for the fields a BibTeX entry does not take from the entry its crossref names: those
// that belong to one work alone (its DOI, URL, abstract, note) and the crossref itself. The
// parent's title becomes a missing booktitle instead (the title of the book a chapter is in).
bool CrossrefInherits(std::string_view field);

// The publication type a PubMed PT value gives ("Book"); none for the types that leave a record
// an article.
std::optional<uint8_t> PubmedType(std::string_view pt);

// The combining mark of a LaTeX accent command ("'" gives U+0301); 0 for any other command.
char32_t LatexAccentMark(std::string_view command);
// What an argument-less LaTeX command stands for, in UTF-8: a character ("ss"), a logo's
// letters ("TeX"), a Greek letter's name ("alpha": a record cannot hold Greek letters), or
// nothing for a command that only changes the look ("em", "relax"); null for a command not in
// the table. "\n\n" is a paragraph break.
const char* LatexCommandText(std::string_view command);
// True for a command whose braced argument is not text to keep ("noopsort{1973}" only sorts).
bool LatexDropsArgument(std::string_view command);

}  // namespace litdex
