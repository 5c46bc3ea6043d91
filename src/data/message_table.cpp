/*
 * Turns numbers into fixed English texts, from two tables that share nothing but their form: one
 * keyed by message number, the other by I/O or run-time error number. The same number means
 * different things in each, so a caller must know which kind it holds: 5 is "No file opened" as a
 * message and a denied access as an error. Each lookup function searches its own table, which is
 * built on first use and is not changed afterwards. A number without an entry is an ordinary
 * result, told by an empty string for a message and by a null pointer for an explanation.
 */
#include <map>

#include "data/messages.h"

namespace litdex {
namespace {

// Callers name messages by bare number, as ShowWarning(91) does in EndLoad, so renumbering an
// entry here means changing those calls too; the compiler would not notice a mismatch, and the
// lookup would just come back empty. Limits are spelled out in the texts as well: a new value of
// RecordIndex::kMaxEntries would not reach the 16380 in text 91.
const std::map<int, const char*>& Table() {
  // Many texts are only beginnings or pieces, and their outer blanks are part of them: 29, 30 and
  // 31 form one sentence with figures between them, and "I/O Error # " leaves room for a number.
  // Trimming them would run words and figures together. The map sorts by key, so the order of the
  // entries is free (140 stands after 191), but a number entered twice still compiles and only one
  // of its texts survives.
  static const std::map<int, const char*> table = {
      {4, "No file is opened yet !"},
      {5, "No file opened"},
      {12, "Are you sure you want to abort this operation?"},
      {18, "Search result stored in ASCII-file "},
      {19, "File does already exists ! Do you want to overwrite it?"},
      {20, "Please give name for output text file:"},
      {21, "Filename duplication"},
      {22, "Result"},
      {23, "Warning"},
      {25, "No matches found"},
      {29, "Keyword list is saved. Of "},
      {30, " keywords total used in the datafile, "},
      {31, " unique keywords are stored. This is an efficiency rate of "},
      {32, "Problem creating settings file\nI/O Error # "},
      {33, "Error"},
      {34, "Problem creating keyword file\nI/O Error # "},
      {35, "Problem closing keyword file\nError # "},
      {41, "Problem handling datafile\nI/O Error # "},
      {42, "Problem accessing datafile\nI/O Error # "},
      {47, "Problem handling temporary datafile\nI/O Error # "},
      {50, "Problem closing ASCII file\nI/O Error # "},
      {53, "Problem handling settings file\nI/O Error # "},
      {54, "Problem closing settings file\nI/O Error # "},
      {55, "Problem creating datafile\nI/O Error # "},
      {57, "Are you sure you want to delete the "},
      {58, "Request for keyword list filename"},
      {59,
       "You have some keywords stored in memory, but no filename is given yet. If you want to "
       "save these data in a list, please specify a name:"},
      {60, " selected records?"},
      {64, "Not enough memory to show all data in listbox"},
      {65, "Problem accessing import Litdex datafile\nl I/O Error # "},
      {66, "Problem closing merge datafile\nl I/0 Error # "},
      {67, "Manage keyword list"},
      {68, "Please give keyword to add:"},
      {69, "Please edit keyword:"},
      {70, "Are you sure you want to delete keyword: "},
      {71, "Problem reading mergefile\nl I/O Error # "},
      {72, "Problem reading datafile\nl I/O Error # "},
      {73, "Problem reading selections file\nl I/O Error # "},
      {74, "Problem writing to datafile \nl I/O Error # "},
      {75, "Problems creating selections file\nl I/O Error # "},
      {76, "Problem writing to selections file\nl I/O Error # "},
      {77, "Unable to create export datafile\nl I/O Error # "},
      {78, "Problem writing to export datafile\nl I/O Error # "},
      {79, "Problem writing to properties file\nl I/O Error # "},
      {80, "Problem opening ASCII-formatted file for merging"},
      {81, "Problem writing to index-file"},
      // Texts of our own for failures the older program never reported.
      {90, "Problem writing search history file\nI/O Error # "},
      {91, "Not all records of this datafile could be loaded: the record list holds at most "
           "16380 records. The records after them stay in the file and are kept when it is "
           "saved."},
      {92, "Not all keywords of this keyword file could be loaded: the keyword list holds at "
           "most 16380 keywords. The keywords after them stay in the file and are kept when "
           "it is saved."},
      {93, "Problem making the backup copy of the datafile\nI/O Error # "},
      {94, "Some lines of this keyword file are longer than the 31 characters a keyword can "
           "hold: they are not taken into the keyword list. They stay in the file unchanged "
           "and are kept when it is saved."},
      {95, "Not all keywords of this datafile could be taken into the keyword list: the keyword "
           "list holds at most 16380 keywords. The keywords after them are left out of the list "
           "and of its file; the records keep them."},
      {96, "Search result datafiles changed since the search made them are kept, not erased:"},
      {97, "The file has been changed by another program, or in another editor window, since it "
           "was opened or last saved here. Do you want to overwrite it with this text ?"},
      {110, "Problem reading text file\nI/O Error # "},
      {111, "Problem writing text file\nI/O Error # "},
      {112, "Not a text file: it holds NUL characters, as a datafile does. It is not opened."},
      {120, "Problem creating conversion file\nI/O Error # "},
      {121, "Problem writing to conversion file\nI/O Error # "},
      {122, "Problem reading conversion file\nI/O Error # "},
      {123, "Unable to open export datafile\nI/O Error # "},
      {124, "The records cannot be written into the datafile they are taken from."},
      {125, "The text cannot be written into the temporary file it is made in."},
      {126, "Text cannot be written into a datafile (.lxf): its records would be damaged. "
            "Please choose another name."},
      {127, "This file is no datafile: its size is not a whole number of records, so the "
            "records would overwrite its end. Nothing is written into it."},
      {130, "Problem creating ASCII file\nI/O Error # "},
      {170, "Another program has changed this datafile since its records were listed here, so "
            "nothing was done: the records are listed anew from the file as it is now.\n\n"},
      // Citation styles, and the processor (pandoc) that formats reference lists in them.
      {180, "The citation processor pandoc is not installed. Install it with: apt-get install "
            "pandoc citation-style-language-styles"},
      {181, "No citation styles are installed. Install them with: apt-get install "
            "citation-style-language-styles"},
      {182, "This citation style is not installed (apt-get install citation-style-language-styles "
            "installs the style repository; a .csl file can be given by its path): "},
      {183, "This file is no citation style (CSL): "},
      {184, "This citation style is based on another one that is not installed (apt-get install "
            "citation-style-language-styles): "},
      {185, "A citation style's name cannot begin with '-': "},
      {186, "No locale of citation-style-language-locales is for this language: "},
      {187, "Problem writing the records for the citation processor\nI/O Error # "},
      {188, "The citation processor could not make the reference list:\n"},
      {189, "A reference list can be saved as .txt, .html, .md, .rtf, .odt, .docx or .tex, not as "},
      {190, "Problem writing reference list file\nI/O Error # "},
      {191, "Problem writing the citation style choice\nI/O Error # "},
      {140, "Not every record could be imported: the record list holds at most 16380 records, "
            "and it is full. The records already in the datafile are kept.\nRecords imported: "},
      {150, "Problem reading the file to import\nI/O Error # "},
      {151, "Import report"},
      {160, "Error"},
      {162, "No printer selected"},
      {163, "Printer initialization failed"},
      {164, "Printing could not be completed: the printer or the file did not take the whole "
            "document"},
  };
  // Handing out a reference keeps one map for the whole process. MessageText depends on this: it
  // calls Table() more than once and compares iterators from those calls, which is valid only
  // within the same map.
  return table;
}

// The keys include every error number named in io.h, from kFileNotFound (2) to kFileNotOpen (103),
// so each of those has an explanation; a new constant there needs an entry here to get one.
const std::map<int, const char*>& Explanations() {
  // A function-local static is initialized once, at the first call, even if several threads arrive
  // together, and it is ready for code that runs during static initialization. Text 2 parts its
  // lines with CR, whereas the message table uses LF, so code that splits only at LF sees it as a
  // single line.
  static const std::map<int, const char*> table = {
      {1, "Invalid function number."},
      {2, "The file to use caused a problem for handling. Possible causes:\r1. Not a LXF format "
          "file\r2. File was not found. User conflict?\r3. File is damaged"},
      {3, "Path not found."},
      {4, "You have too many open files. Please change the 'files=' setting in you config.sys "
          "file."},
      {5, "Access to a file was denied. Check the file to see if it is not read-only."},
      {6, "Invalid file handle. BIG PROBLEM, the file variable is somehow trashed !"},
      {12, "Invalid file access code."},
      {15, "Invalid drive number."},
      {16, "Cannot remove current directory."},
      {17, "Cannot rename across drives."},
      // Our own: the lock another Litdex holds while it writes the file.
      {33, "Another program is changing this file and did not finish in time, so it was left "
           "alone. Try again when that program has finished."},
      {100, "There was a disk read error. Run chkdsk or a similar program to avoid file problems"},
      {101, "There was a problem writing to a file. Check for available disk space"},
      {102, "File not assigned."},
      {103, "File not open."},
      {104, "File not open for input."},
      {105, "File not open for output."},
      {106, "Invalid numeric format."},
      {200, "Division by zero."},
      {201, "Range check error."},
      {202, "Stack overflow error."},
      {203, "Heap overflow error."},
      {204, "Invalid pointer operation."},
      {205, "Floating point overflow."},
      {206, "Floating point underflow."},
      {207, "Invalid floating point operation"},
      {210, "Object not initialized."},
      {211, "Call to abstract method."},
      {212, "Stream registration error."},
      {213, "Collection index out of range."},
      {214, "Collection overflow error."},
  };
  return table;
}

}  // namespace

// Gives the caller a string of its own, which can be extended without touching the table. For 55
// that is "Problem creating datafile", a line break and "I/O Error # "; for 1, which has no entry,
// it is empty.
std::string MessageText(int id) {
  // A find leaves the table as it is and reports a missing number through end(), where at() would
  // throw.
  const auto it = Table().find(id);
  // The end test must come before the iterator is used. An entry must not be null either, as a
  // std::string cannot be built from a null pointer.
  return it == Table().end() ? std::string() : std::string(it->second);
}

// Unlike MessageText, this returns null for an unknown number, so the result has to be tested
// before it is printed or made into a string: 33 gives the text about another program changing the
// file, 7 gives null, and so does 0, the number for success.
const char* ExplanationText(int error) {
  const auto it = Explanations().find(error);
  // The pointer leads to a string literal, so it stays valid for the whole run and the caller must
  // not free it.
  return it == Explanations().end() ? nullptr : it->second;
}

}  // namespace litdex
