/*
 * Turns citation texts into datafile records and keeps account of what was lost on the way.
 * SourceText brings an export's bytes to UTF-8, and ReadInterchange picks the reader for its
 * format. EntryReporter::Deliver takes one citation, has StoreCitation fit it to a record and
 * hands that to the sink. Texts stay UTF-8 until StoredText makes them Windows-1252, and field
 * capacities are applied after that, to the stored bytes. Skips, warnings and cuts become notes in
 * one ImportReport, from which Summary and Lines are written.
 */
#include "import/interchange.h"

#include <algorithm>

#include "data/text_codec.h"
#include "import/source_identifiers.h"

namespace litdex {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Takes two bytes at a time; an odd byte at the end is ignored. A surrogate without its partner
// becomes '?', so that no surrogate reaches the UTF-8 output.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  std::string out;
  out.reserve(bytes.size());
  const auto unit = [&](size_t i) -> char32_t {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? (a << 8 | b) : (b << 8 | a);
  };
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char32_t cp = unit(i);
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 3 < bytes.size()) {
      const char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra step passes over the low
        // half just used.
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    if (cp >= 0xD800 && cp <= 0xDFFF) cp = '?';  // a lone half of a pair
    AppendUtf8(out, cp);
  }
  return out;
}

enum class Utf16 { kNone, kLittleEndian, kBigEndian };

// UTF-16 without a byte-order mark, told by where the NULs of its first characters stand: the
// formats read here begin in ASCII, each of whose characters is a NUL and a byte other than NUL
// in UTF-16, while 8-bit text holds no NUL at all.
Utf16 UnmarkedUtf16(std::string_view bytes) {
  const size_t units = std::min<size_t>(bytes.size() / 2, 64);
  size_t little = 0, big = 0;
  for (size_t i = 0; i < units; ++i) {
    const bool first = bytes[2 * i] != '\0', second = bytes[2 * i + 1] != '\0';
    little += first && !second;
    big += !first && second;
  }
  // At least half of the units looked at must show the pattern, 32 of a full 64. Empty input has
  // no units and passes this half of the test, but fails the comparison after it.
  if (2 * little >= units && little > big) return Utf16::kLittleEndian;
  if (2 * big >= units && big > little) return Utf16::kBigEndian;
  return Utf16::kNone;
}

// Exports joined with cat keep their marks at the start of each part: none of them is text. One
// pass, however many there are.
void DropByteOrderMarks(std::string& text) {
  // Compacts in place: `kept` never runs ahead of `i`, so no byte is overwritten before it has
  // been read.
  size_t kept = 0;
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '\xEF' && text.compare(i, 3, "\xEF\xBB\xBF") == 0) {
      i += 3;
    } else {
      text[kept++] = text[i++];
    }
  }
  text.resize(kept);
}

// A text of a field stored as the record keeps it: line breaks as CR LF where the field may
// hold them (else a blank), every other control character a blank.
std::string StoredText(std::string_view utf8, bool multiLine) {
  std::string text = TransliterateToWindows1252(utf8);
  // Without the cast, the bytes from 0x80 up would be negative where char is signed, and accented
  // letters would count as control characters.
  const auto control = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; };
  if (std::none_of(text.begin(), text.end(), control)) return text;
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      // CR LF is one break, so its LF is passed over here; a lone CR or LF is a break of its own.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += multiLine ? "\r\n" : " ";
    } else if (control(c)) {
      out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

// Cuts a stored text to `capacity` bytes, never between the CR and the LF of a line break.
bool Cut(std::string& text, size_t capacity) {
  if (text.size() <= capacity) return false;
  // Stored text is Windows-1252, one byte to a character, so a cut at any byte leaves whole
  // characters.
  text.resize(capacity);
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return true;
}

void Note(std::string& list, const char* what) {
  if (!list.empty()) list += ", ";
  list += what;
}

}  // namespace

int ImportReport::Count(ImportNote::Kind kind) const {
  return static_cast<int>(std::count_if(notes.begin(), notes.end(),
                                        [kind](const ImportNote& n) { return n.kind == kind; }));
}

std::vector<std::string> ImportReport::Lines() const {
  std::vector<std::string> lines;
  for (const ImportNote& n : notes)
    lines.push_back("line " + std::to_string(n.line) + ": " + n.text);
  return lines;
}

// With 3 taken, 1 skipped and 2 cut this gives "3 records imported; 1 entry skipped, 2 records cut
// to fit". Warnings are not counted in it.
std::string ImportReport::Summary() const {
  const auto counted = [](int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
  };
  std::string text = counted(taken, "record imported", "records imported");
  const int skipped = Count(ImportNote::Kind::kSkipped), cut = Count(ImportNote::Kind::kCut);
  if (skipped > 0) text += "; " + counted(skipped, "entry skipped", "entries skipped");
  if (cut > 0)
    text += (skipped > 0 ? ", " : "; ") + counted(cut, "record cut", "records cut") + " to fit";
  return text;
}

// The order of the tests matters. ASCII text in UTF-16 is well-formed UTF-8 too, NULs included, so
// it has to be recognised before IsUtf8 is asked. What is not UTF-8 either is read as
// Windows-1252.
std::string SourceText(std::string_view bytes) {
  std::string text;
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    text = bytes.substr(3);  // ill-formed bytes in it become '?' when stored
  } else if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") {
    text = Utf16ToUtf8(bytes.substr(2), bytes[0] == '\xFE');
  } else if (const Utf16 order = UnmarkedUtf16(bytes); order != Utf16::kNone) {
    text = Utf16ToUtf8(bytes, order == Utf16::kBigEndian);
  } else {
    text = IsUtf8(bytes) ? std::string(bytes) : Windows1252ToUtf8(bytes);
  }
  // Done on the UTF-8 result, so that marks decoded from UTF-16 go as well.
  DropByteOrderMarks(text);
  return text;
}

// A year, an abstract or keywords alone do not make a citation. An empty author list satisfies
// all_of and so counts as blank.
bool HasContent(const CitationTexts& texts) {
  const auto blank = [](const std::string& s) { return Trimmed(s).empty(); };
  return !std::all_of(texts.authors.begin(), texts.authors.end(), blank) || !blank(texts.title) ||
         !blank(texts.journal);
}

// `cut` starts with what the reader has already cut and gains the name of each field shortened or
// left out here, separated by commas. It stays empty when there is nothing to note.
LitRecord StoreCitation(const CitationTexts& texts, std::string& cut) {
  LitRecord record;
  ClearRecord(record);
  cut = texts.cut;
  // Authors: whole names as far as they fit, so that no name is left half.
  std::string authors;
  bool authorsCut = false;
  for (const std::string& name : texts.authors) {
    const std::string stored(Trimmed(StoredText(name, false)));
    if (stored.empty()) continue;
    // The 2 is for the "; " between names. The first name that does not fit ends the list, even if
    // a shorter one further on would fit.
    const size_t wanted = authors.size() + (authors.empty() ? 0 : 2) + stored.size();
    if (wanted > kAuthorsCapacity) {
      if (authors.empty()) authors = stored;  // one name longer than the field: cut below
      authorsCut = true;
      break;
    }
    authors += (authors.empty() ? "" : "; ") + stored;
  }
  // Cut stands before the || so that it runs even when authorsCut is already set; the other way
  // round, a single overlong name would stay uncut.
  authorsCut = Cut(authors, kAuthorsCapacity) || authorsCut;
  SetField(record, Field::kAuthors, authors);
  if (authorsCut) Note(cut, "authors");

  struct Text {
    Field field;
    const std::string& utf8;
    bool multiLine;
    const char* name;
  };
  const Text fields[] = {{Field::kYear, texts.year, false, "year"},
                         {Field::kTitle, texts.title, true, "title"},
                         {Field::kJournal, texts.journal, true, "journal"},
                         {Field::kNumber, texts.number, false, "number"},
                         {Field::kAbstract, texts.abstract, true, "abstract"}};
  RecordIdentifiers ids;
  const std::string abstract = SplitIdentifiers(texts.abstract, ids);
  // What SplitIdentifiers found in the abstract wins; the citation's own identifiers only fill the
  // gaps.
  for (auto member :
       {&RecordIdentifiers::pmid, &RecordIdentifiers::doi, &RecordIdentifiers::url,
        &RecordIdentifiers::isbn, &RecordIdentifiers::issn, &RecordIdentifiers::key}) {
    if ((ids.*member).empty()) ids.*member = texts.ids.*member;
  }
  std::vector<std::string> left;
  ids = StorableIdentifiers(ids, left);
  for (const std::string& tag : left) Note(cut, tag.c_str());
  const std::string end(StoredText(IdentifierLines(ids), true));
  for (const Text& f : fields) {
    std::string stored(
        Trimmed(StoredText(f.field == Field::kAbstract ? abstract : f.utf8, f.multiLine)));
    const bool closing = f.field == Field::kAbstract && !end.empty();
    // The identifier lines close the abstract, so its text gives way to them: 40 bytes of lines
    // reserve 42, with the CR LF before them. The min keeps the unsigned subtraction from wrapping
    // when the lines alone would overfill the field.
    const size_t room =
        FieldCapacity(f.field) - (closing ? std::min(end.size() + 2, kAbstractCapacity) : 0);
    if (Cut(stored, room)) Note(cut, f.name);
    if (closing) stored = stored.empty() ? end : stored + "\r\n" + end;
    Cut(stored, FieldCapacity(f.field));
    SetField(record, f.field, stored);
  }

  std::vector<std::string> keywords;
  bool keywordCut = false, keywordsLeft = false;
  for (const std::string& given : texts.keywords) {
    std::string keyword(Trimmed(StoredText(given, false)));
    for (char& c : keyword) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    const bool longer = Cut(keyword, kKeywordCapacity);
    // The cut may have left a blank at the end. Repeats are looked for in the stored form, so
    // keywords that differ only in ASCII case or beyond the capacity become one.
    keyword = std::string(Trimmed(keyword));
    if (keyword.empty() || std::find(keywords.begin(), keywords.end(), keyword) != keywords.end())
      continue;
    // Tested after blanks and repeats are passed over, so only a further distinct keyword is
    // reported as left out.
    if (keywords.size() == kKeywordCount) {
      keywordsLeft = true;
      break;
    }
    keywordCut = keywordCut || longer;
    keywords.push_back(keyword);
  }
  for (size_t k = 0; k < keywords.size(); ++k) SetKeyword(record, static_cast<int>(k), keywords[k]);
  if (keywordCut) Note(cut, "keyword");
  if (keywordsLeft) Note(cut, "keywords beyond the tenth");
  // A type outside 1 to 5 is stored as 5.
  record.publicationType = texts.type >= 1 && texts.type <= 5 ? texts.type : 5;
  return record;
}

// Returns false only when the sink refuses the record, which also sets `stopped`. An entry without
// content is noted as skipped and returns true, so that the reader can go on. Warnings and cuts
// are noted only once the sink has taken the record.
bool EntryReporter::Deliver(const CitationTexts& texts, int line) {
  if (!HasContent(texts)) {
    const std::string cut = texts.cut.empty() ? "" : " (" + texts.cut + " cut)";
    Skip(line, "no authors, title or journal" + cut + ", entry skipped");
    return true;
  }
  std::string cut;
  const LitRecord record = StoreCitation(texts, cut);
  if (!sink_(record, line)) {
    report_.stopped = true;
    return false;
  }
  ++report_.taken;
  for (const std::string& note : texts.notes) Warn(line, note);
  for (const std::string& field : texts.dropped) {
    auto it = std::find_if(dropped_.begin(), dropped_.end(),
                           [&field](const Dropped& d) { return d.field == field; });
    if (it == dropped_.end()) {
      // Keeps the note's index, not its address, because `notes` may move its elements as it
      // grows. The empty warning added next holds the place until its text is written below.
      dropped_.push_back({field, report_.notes.size(), 0});
      Warn(line, "");
      it = dropped_.end() - 1;
    }
    // The count before this entry: 0 the first time, which adds nothing, and 2 the third time,
    // which gives "here and in 2 more entries". The one note per field is rewritten each time and
    // keeps the line of the first entry.
    const int more = it->entries++;
    report_.notes[it->note].text = field + " not kept (no field of a record holds it)" +
                                   (more > 0 ? ", here and in " + std::to_string(more) + " more " +
                                                   (more == 1 ? "entry" : "entries")
                                             : "");
  }
  // One note however many fields were cut, so that counting these notes counts records.
  if (!cut.empty()) report_.notes.push_back({ImportNote::Kind::kCut, line, cut + " cut to fit"});
  return true;
}

void EntryReporter::Skip(int line, const std::string& why) {
  report_.notes.push_back({ImportNote::Kind::kSkipped, line, why});
}

void EntryReporter::Warn(int line, const std::string& what) {
  report_.notes.push_back({ImportNote::Kind::kWarning, line, what});
}

ImportReport ReadInterchange(InterchangeFormat format, std::string_view bytes,
                             const CitationSink& sink) {
  switch (format) {
    case InterchangeFormat::kPubmed:
      return ReadPubmed(bytes, sink);
    case InterchangeFormat::kRis:
      return ReadRis(bytes, sink);
    case InterchangeFormat::kBibtex:
      return ReadBibtex(bytes, sink);
  }
  // Reached only by a value outside the enumeration; the report is then empty.
  return {};
}

// The result is a view into `text`. A caller that passes a temporary must copy it within the same
// expression, as StoreCitation does.
std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Judges whole runs of digits: four digits, or eight that read as year, month and day, with the
// year from 1000 to 2999. "20230415" gives "2023"; "12345" is passed over whole, and so is
// "20231345", whose month would be 13. Empty when no run fits.
std::string FirstYear(std::string_view text) {
  // Gets only two or four digits, since the size tests come first below, so stoi can neither throw
  // nor overflow.
  const auto between = [](std::string_view digits, int least, int most) {
    const int n = std::stoi(std::string(digits));
    return n >= least && n <= most;
  };
  for (size_t i = 0; i < text.size();) {
    size_t end = i;
    while (end < text.size() && IsDigit(text[end])) ++end;
    if (end == i) {
      ++i;
      continue;
    }
    const std::string_view number = text.substr(i, end - i);
    const bool date = number.size() == 8 && between(number.substr(4, 2), 1, 12) &&
                      between(number.substr(6, 2), 0, 31);
    if ((number.size() == 4 || date) && between(number.substr(0, 4), 1000, 2999))
      return std::string(number.substr(0, 4));
    i = end;
  }
  return "";
}

}  // namespace litdex
