// The subcommand table and the dispatch of litdex-cli.

#include <cerrno>
#include <cstdio>
#include <iostream>

#include "cli/commands.h"
#include "cli/console.h"
#include "cli/search_words.h"
#include "data/io.h"

namespace litdex::cli {

// The table drives dispatch, usage, help and the list of options. An entry with run has its words
// parsed by ParseArguments against its two lists of names, and must get exactly the number of
// arguments given here. An entry whose run is null names a function that takes the raw words
// instead; Run does not look at its count of 0 or its lists, which serve PrintOptions. An option
// added to cite must therefore be added in RunCite as well. The vector is built at the first call
// and stays in place, so references to its entries hold for the whole run.
const std::vector<Command>& Commands() {
  // clang-format off
  static const std::vector<Command> commands = {
      {"list", "list [--output lines|tsv|json] [--encoding E] FILE.lxf",
       "Prints the records in the order of the record list, by default one line per\n"
       "record: position, number and authors, separated by tabs, with CR, LF, TAB and\n"
       "backslash in texts written as \\r, \\n, \\t and \\\\.\n"
       "  --output FORM       lines (the default); tsv: a header line, then a line per\n"
       "                      record of position, number, year, authors, title, journal,\n"
       "                      type and status, tab-separated and escaped as the lines;\n"
       "                      json: an array of one object per record with those members\n"
       "  --encoding E        the texts of the lines in utf-8 (the default) or in\n"
       "                      windows-1252, the bytes of the file; tsv and json are\n"
       "                      always UTF-8\n"
       "Type and status are words, as search takes them: article, book, report,\n"
       "communication or other; in or out. The datafile is opened for reading only, so a\n"
       "read-only file will do.",
       {"output", "encoding"}, {}, 1, RunList},
      {"dump", "dump [--encoding E] FILE.lxf",
       "Prints every record in file order as tab-separated values under a header line.\n"
       "CR, LF, TAB and backslash in texts are written as \\r, \\n, \\t and \\\\.\n"
       "  --encoding E        the texts in utf-8 (the default) or in windows-1252, the\n"
       "                      bytes of the file; from-tsv reads either back exactly\n"
       "The datafile is opened for reading only.",
       {"encoding"}, {}, 1, RunDump},
      {"from-tsv", "from-tsv [--force] [--encoding E] IN.tsv OUT.lxf",
       "Creates a datafile from the output of dump; an IN.tsv of - is standard input. An\n"
       "input without the header line of dump (an empty one too) or with a malformed\n"
       "line (a wrong number of columns, a text over its field's capacity, a NUL, an\n"
       "unknown escape) is reported, with the line number, and OUT.lxf is not touched. A\n"
       "new OUT.lxf is named NAME.lxf (in any letter case), so that Litdex can open it.\n"
       "  --force             replace an existing OUT.lxf as compact does: through a\n"
       "                      temporary file that replaces it only when complete,\n"
       "                      keeping its permissions; a symbolic link stays and its\n"
       "                      target is replaced\n"
       "  --encoding E        the encoding dump wrote: utf-8 (the default) or\n"
       "                      windows-1252",
       {"encoding"}, {"force"}, 2, RunFromTsv},
      {"compact", "compact FILE.lxf",
       "Rewrites the datafile in the order of the record list, dropping a trailing partial\n"
       "record, through a temporary file that replaces it only when complete.",
       {}, {}, 1, RunCompact},
      {"format", "format [--template T] [--encoding E] FILE.lxf",
       "Writes every record in the order of the record list through the output template,\n"
       "as bytes (Windows-1252, CR LF); on a terminal whose locale is UTF-8, in UTF-8.\n"
       "  --template T        the template (at most 254 characters); without it the one\n"
       "                      in LITDEX36.INI of the current directory, else \"A, Y. T J\"\n"
       "  --encoding E        utf-8 or windows-1252, wherever the output goes\n"
       "The datafile is opened for reading only.",
       {"template", "encoding"}, {}, 1, RunFormat},
      {"keywords", "keywords [--force] FILE.lxf OUT.kwl",
       "Makes a keyword list from the keywords the records use, as \"Make list\" does:\n"
       "every keyword once, lower-cased, in list order, one per line ended by CR LF.\n"
       "Standard error gets the report: the keywords used, the different ones and the\n"
       "rate. A datafile without keywords gives no file. An existing OUT.kwl is\n"
       "replaced only with --force, through a temporary file that replaces it only\n"
       "when complete. The datafile is opened for reading only.",
       {}, {"force"}, 2, RunKeywords},
      {"index", "index [--force] FILE.lxf LIST.kwl OUT.txt",
       "Writes the keyword index, as \"Index list\" does: for every keyword of LIST.kwl\n"
       "found in a record's title, abstract or keywords (letter case aside), one line\n"
       "of the keyword, a TAB and the numbers of those records in the order of the\n"
       "record list, joined by \", \", ended by CR LF. An OUT.txt of - is standard\n"
       "output. An existing OUT.txt is replaced only with --force, and only by a\n"
       "complete index, and never the datafile or the list themselves. A record that\n"
       "cannot be read is reported and left out, and the exit status is then 1. The\n"
       "datafile is opened for reading only.",
       {}, {"force"}, 3, RunIndex},
      {"search", "search [options] FILE.lxf [FILE.lxf...]",
       "Searches datafiles as the search dialog does. Keys, in order, each at most 50\n"
       "characters:\n"
       "  -k, --key TEXT      a key (one to five)\n"
       "  -f, --field FIELD   after a key: the field it is tested against: all (the\n"
       "                      default), author, year, title, journal, keywords, abstract\n"
       "                      or number\n"
       "  --and, --or, --not  between two keys: how they are joined (default --or); OR binds\n"
       "                      more strongly than AND and NOT, and NOT means AND NOT; but\n"
       "                      four keys joined AND, OR, AND mean (1 AND 2) OR (3 AND 4)\n"
       "Options:\n"
       "  --case-sensitive    letter case matters (it is ignored by default)\n"
       "  --whole-word        a key must stand as a whole word\n"
       "  --ignore-accents    accented letters match their plain forms\n"
       "  --type TYPE         article, book, report, communication or other; repeatable,\n"
       "                      and like the dialog's check boxes each one must hold\n"
       "  --status in|out     likewise for the status\n"
       "  --format            print the found records through the output template, as\n"
       "                      format does\n"
       "  --template T        the template for --format (see format)\n"
       "  --count             print only the number of records found\n"
       "  --output FORM       lines (the default), tsv or json, as list prints them\n"
       "  --encoding E        utf-8 or windows-1252: the texts of the lines or of --format,\n"
       "                      by default as list and format write them\n"
       "With one datafile the found records are printed in the order of the record list;\n"
       "with several, each file in turn in file order, each line (or row) led by the\n"
       "file's path. A datafile of more records than the record list holds (16380) is\n"
       "searched whole, alone or beside others, the records beyond the list after it, with\n"
       "a warning. The datafiles are opened for reading only. Exit status 0 when records\n"
       "were found, 1 when none were, 2 for a usage error or a datafile that cannot be\n"
       "read.",
       {"template", "output", "encoding"}, {"count", "format"}, 0, nullptr, RunSearch,
       false, true},
      {"import", "import medline|dsi|pubmed|ris|bibtex SOURCE INTO.lxf",
       "Appends the citations of a MEDLINE or DSI text download to the datafile INTO.lxf,\n"
       "read as the program's import reads them (line ends CR LF, CR or LF), each record\n"
       "written whole; a SOURCE of - is standard input. INTO.lxf is created when it is\n"
       "missing (a new datafile is named NAME.lxf, in any letter case), and taken away\n"
       "again when the import fails before it writes a record; it cannot be SOURCE\n"
       "itself. Prints \"N records imported\" on standard error. The record list holds at\n"
       "most 16380 records: an import that would pass them stops before the first that\n"
       "does not fit and keeps those before it. Exit status 0 when every citation was\n"
       "imported, 1 when a file could not be read or written or the list was full, 2 for a\n"
       "usage error.\n"
       "pubmed, ris and bibtex read PubMed's MEDLINE text (*.nbib), RIS and BibTeX files\n"
       "in UTF-8, UTF-16 or Windows-1252, as the program's Import does: a broken entry is\n"
       "skipped and the rest imported; each skipped entry and each record with a text cut\n"
       "to fit is told as SOURCE:LINE: what happened, before \"N records imported\" with\n"
       "the counts of both. A skipped entry does not make the import a failure.",
       {}, {}, 3, RunImport},
      {"merge", "merge [--records N,M-K,...] SOURCE.lxf INTO.lxf",
       "Appends the records of the datafile SOURCE.lxf to INTO.lxf byte for byte, all of\n"
       "them or those at the positions --records names (counted from 0 in file order, as\n"
       "litdex-cli dump lists them; ranges N-K include both ends), copied in ascending\n"
       "order and each once. Numbers are copied unchanged and nothing is renumbered.\n"
       "INTO.lxf is created when it is missing (named NAME.lxf), and taken away again when\n"
       "the merge fails before it writes a record; it cannot be SOURCE.lxf itself. Prints\n"
       "\"N records imported\" on standard error; exit status as for import.",
       {"records"}, {}, 2, RunMerge},
      {"make-corpus", "make-corpus [--seed S] lxf|medline|dsi|ris|kwl N OUT | keys",
       "Writes made-up but realistic data for benchmarks and large-data tests, the same\n"
       "bytes for the same seed (default 1): N records as a datafile (lxf), as a MEDLINE\n"
       "download (medline), as a DSI download (dsi) or as a reference manager's RIS\n"
       "export (ris), or N keywords as a keyword list (kwl); keys prints five search keys\n"
       "that each find a few records in a hundred.",
       {"seed"}, {}, 0, nullptr, RunMakeCorpus, true},
      {"doubles", "doubles [--title|--ignore-title] [--abstract] [--number] [--dry-run] FILE.lxf",
       "Erases double records without asking, as the program's Doubles does with\n"
       "confirmation off: records whose authors and journal are the same (and the title,\n"
       "abstract and number, when asked for), exactly, letter case counting. Of each pair\n"
       "the record later in the record list goes. A pair whose titles differ is kept all\n"
       "the same (imported books hold the publisher as their journal, which two works of\n"
       "one author share), and the number of such pairs is told.\n"
       "  --title             the title must be the same as well: a pair that differs in\n"
       "                      it is no double\n"
       "  --ignore-title      erase the pairs whose titles differ too\n"
       "  --abstract          the abstract must be the same as well\n"
       "  --number            the number must be the same as well\n"
       "  --dry-run           print the pairs that would be erased and change nothing\n"
       "Each pair is a line of the record that stays and the one that goes, each as\n"
       "position, authors, year and title, tab-separated: on standard output with\n"
       "--dry-run, else on standard error once the datafile is saved. When any went,\n"
       "FILE.lxf is first copied to FILE.lxf.bak, then saved without them; a FILE.lxf\n"
       "that cannot be written is refused before the copy. Prints \"N doubles erased\"\n"
       "(\"would be erased\") to standard error.",
       {}, {"title", "ignore-title", "abstract", "number", "dry-run"}, 1, RunDoubles},
      {"replace", "replace --fields LIST [--ignore-case] [--dry-run] FILE.lxf FIND REPLACE",
       "Replaces every occurrence of FIND by REPLACE in the fields of LIST, a comma list of\n"
       "author, year, title, journal, keywords, number and abstract, in every record, as\n"
       "the program's Edit does; each keyword is worked on alone. FIND and REPLACE hold at\n"
       "most 149 characters; a text longer than its field is cut to fit. --ignore-case\n"
       "lets A to Z match a to z. FILE.lxf is first copied to FILE.lxf.bak; one that\n"
       "cannot be written is refused before the copy. Prints \"N replacements made\" to\n"
       "standard error; --dry-run counts them, prints \"N replacements would be made\" and\n"
       "writes nothing.",
       {"fields"}, {"ignore-case", "dry-run"}, 3, RunReplace},
      {"export", "export ris|bibtex|csl-json [search options] FILE.lxf [-o OUT]",
       "Writes the records of a datafile, in the order of the record list, for other\n"
       "programs: RIS (reference managers), BibTeX (LaTeX) or CSL JSON (citation\n"
       "processors, Zotero), as UTF-8. The journal text is split into journal, volume,\n"
       "issue and pages where it reads \"Journal, 12(3): 100-110\". The identifier lines\n"
       "at the end of an abstract (\"PMID: N\", \"DOI: ...\", \"URL: ...\", \"ISBN: ...\",\n"
       "\"ISSN: ...\", \"Key: ...\", as imports store them and as they can be typed) leave\n"
       "the abstract for the format's fields: RIS DO, UR, SN, AN (the PMID, with DB\n"
       "PubMed) and ID (the key); BibTeX doi, url, isbn, issn, pmid; CSL JSON DOI, URL,\n"
       "ISBN, ISSN, PMID. The record number is the RIS call number (CN) and CSL's\n"
       "call-number. Authors are taken apart however they were stored (\"Smith, J.\",\n"
       "MEDLINE's \"Smith J, Jones KL\", DSI's \"Smith, J, K Doe\"), with particles (van,\n"
       "de) and suffixes (Jr, III); a corporate name stays whole; \"et al.\" is BibTeX's\n"
       "\"and others\" and left out of RIS and CSL JSON. The citation key (BibTeX's\n"
       "entry key, CSL JSON's id) is the record's \"Key:\" when it has one (of ASCII\n"
       "letters, digits and - _ : . / + ' @ ! ?), else made of the first author's\n"
       "surname, the year and the first significant title word in ASCII lower case,\n"
       "as muller2019caffeine; records whose made keys would be the same all get a, b,\n"
       "... in the order of their texts (a stored key stays with one of its records),\n"
       "so adding or removing records changes no key that is not shared. BibTeX texts\n"
       "escape LaTeX's special characters, braces as \\textbraceleft{} and\n"
       "\\textbraceright{}, so every entry reads back whole; other letters stay UTF-8.\n"
       "The search options of search (-k, -f, --and, --or, --not, --case-sensitive,\n"
       "--whole-word, --ignore-accents, --type, --status) choose which records;\n"
       "without a key every record that passes the filters is written. Records beyond\n"
       "the 16380 of the record list follow the list in file order.\n"
       "  -o, --output OUT    write to OUT (replaced only once complete) instead of\n"
       "                      standard output\n"
       "Prints \"N records exported\" to standard error. The datafile is opened for\n"
       "reading only.",
       {"output"}, {}, 0, nullptr, RunExport, false, true},
      {"cite", "cite --style STYLE [search options] FILE.lxf... [-o OUT]",
       "Writes the records of datafiles as a reference list in a citation style (CSL),\n"
       "formatted by pandoc's citeproc in one run over all of them: each datafile's records\n"
       "in the order of its record list, as export csl-json writes them. The order of the\n"
       "list is the style's own: author-date styles sort it, numeric styles number the\n"
       "records in that order.\n"
       "  --style STYLE       a style of the installed repository by its short name (apa,\n"
       "                      vancouver, nature, ieee, chicago-author-date, ...) or the path\n"
       "                      of a .csl file\n"
       "  --locale L          the language: en-US, de-DE, fr, ...; default the style's own,\n"
       "                      else that of LC_ALL, LC_MESSAGES or LANG, else en-US\n"
       "  -o, --output OUT    write to OUT (replaced only once complete) instead of standard\n"
       "                      output; its extension gives the format: .txt (also standard\n"
       "                      output), .html, .md, .rtf, .odt, .docx or .tex\n"
       "The search options of search (-k, -f, --and, --or, --not, --case-sensitive,\n"
       "--whole-word, --ignore-accents, --type, --status) choose which records; without a key\n"
       "every record that passes the filters is cited. Prints \"N records formatted\" to\n"
       "standard error. The datafiles are opened for reading only.\n"
       "litdex-cli cite --list-styles [WORD] lists the installed styles, a name and a title a\n"
       "line, or those whose name or title holds WORD (letter case aside).\n"
       "Exit status 0 when the list was written, 1 when a file could not be read or written or\n"
       "pandoc is missing or failed, 2 for a usage error (an unknown style or locale too).\n"
       "Needs: apt-get install pandoc citation-style-language-styles.",
       {"style", "locale", "output"}, {"list-styles"}, 0, nullptr, RunCite, false, true},
  };
  // clang-format on
  return commands;
}

namespace {

// What was written to standard output must have reached it: a full disk or a closed pipe makes
// the run a failure, whatever the work itself did.
int CheckedOutput(int status) {
  // cout goes before stdout: as long as the two are synchronized, cout hands its bytes on to
  // stdout, so flushing stdout first could leave some of them behind.
  std::cout.flush();
  // Cleared only now, so that a value other than 0 below was set while stdout was being flushed
  // and is not left over from an earlier call in the run.
  errno = 0;
  // A loss may show in different places. The failed state of cout and the error mark of stdout
  // last until cleared, so they also tell of a write lost long before the end; fflush tells of the
  // bytes still waiting. When cout has failed already, the other two are not run and errno stays
  // 0.
  const bool lost = !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout);
  if (!lost) return status;
  const int systemError = errno;
  io::Failure failure;
  // An errno of 0 means that the cause is not known here, and the loss is told as a plain disk
  // write error. When the flush itself fails, on a full disk for example, errno is ENOSPC and that
  // is what gets translated.
  failure.error = systemError != 0 ? io::ErrorFromErrno(systemError) : io::kDiskWrite;
  failure.systemError = systemError;
  std::cerr << "litdex-cli: standard output: " << io::FailureText(failure) << "\n";
  // Only a success is turned into a failure. A status that already tells of something, such as
  // kExitUsage, is handed back as it was, so a script still sees the first reason.
  return status == kExitOk ? kExitFailed : status;
}

// The stream is the caller's choice: Run passes standard output when the usage was asked for and
// standard error when it follows a mistake, so that a pipe reading the output does not get it
// unasked.
void PrintUsage(std::ostream& out) {
  out << "usage: litdex-cli SUBCOMMAND [options] ARGS\n\nSubcommands:\n";
  for (const Command& c : Commands()) {
    // Being hidden only keeps an entry out of this list. Run does not test it, so the subcommand
    // still runs and still answers --options; make-corpus is such an entry.
    if (!c.hidden) out << "  " << c.synopsis << "\n";
  }
  out << "\nA datafile argument may have any name (FILE.lxf stands for it): one that does not\n"
         "end in .lxf must hold whole records. A datafile a subcommand creates is named\n"
         "NAME.lxf. Failures are told as \"litdex-cli: FILE: reason\", usage errors as\n"
         "\"litdex-cli SUBCOMMAND: problem\".\n"
         "litdex-cli SUBCOMMAND --help describes one; litdex-cli SUBCOMMAND --options lists\n"
         "its long options (for completion); --version prints the version.\n";
}

// One long option a line: those of the table, those of search where the subcommand takes them,
// and --help.
void PrintOptions(const Command& command) {
  // The table holds names without dashes, the form ParseArguments compares once it has cut off the
  // "--", so the dashes are put back here. For cite the lines are --style, --locale, --output and
  // --list-styles, then those of search, then --help. The loop goes over pointers so that neither
  // list is copied.
  for (const auto* names : {&command.valuedOptions, &command.flagOptions}) {
    for (const std::string& name : *names) std::cout << "--" << name << '\n';
  }
  // The lists of such an entry name only the options it adds to those of search. The shared names
  // are printed as they come, so SearchOptionNames has to give them with their dashes.
  if (command.searchOptions) {
    for (const std::string& name : SearchOptionNames()) std::cout << name << '\n';
  }
  // No entry lists help, since it is answered before ParseArguments sees the words or, as in
  // RunCite, by the subcommand's own parsing. It has to be added by hand to be offered for
  // completion.
  std::cout << "--help\n";
}

}  // namespace

// Goes to standard output, for a help that was asked for. It stands outside the unnamed namespace
// because RunCite calls it from its own source file. The help texts in the table end without a
// line end, so the last one is added here.
void PrintHelp(const Command& command) {
  std::cout << "usage: litdex-cli " << command.synopsis << "\n\n" << command.help << "\n";
}

namespace {

// Runs one command line and returns its exit status. The general options are tried first and only
// in first place; then the entry of that name gets the rest. The tests inside the loop have an
// order: --options, a subcommand with its own parser, --help, then the options and the number of
// arguments. Moving one past another changes which words win.
int Run(const std::vector<std::string>& words) {
  // Has to come first, as words[0] is read from here on. Running without a word is a mistake,
  // unlike --help: the text is the same, but on standard error and with kExitUsage.
  if (words.empty()) {
    PrintUsage(std::cerr);
    return kExitUsage;
  }
  // Meant only as the first word; after a subcommand's name --help belongs to that subcommand and
  // describes it alone.
  if (words[0] == "--help" || words[0] == "-h") {
    PrintUsage(std::cout);
    return kExitOk;
  }
  if (words[0] == "--version") {
    std::cout << "litdex-cli 3.64\n";
    return kExitOk;
  }
  for (const Command& c : Commands()) {
    if (words[0] != c.name) continue;
    const std::vector<std::string> rest(words.begin() + 1, words.end());
    // Comes before the first message that a subcommand can cause: UsageError below is passed the
    // problem but not the name of the subcommand.
    UseConsoleMessages(c.name);
    // Answered here for a subcommand of either kind, before its own parser could refuse the word.
    // It counts only as the single word after the name: "list --options" prints the names, while
    // "list --options a.lxf" is refused by ParseArguments as an unknown option.
    if (rest.size() == 1 && rest[0] == "--options") {
      PrintOptions(c);
      return kExitOk;
    }
    // From here the subcommand does for itself what the lines below do for the others: --help, its
    // options, its arguments and its usage errors. RunCite, for one, takes one datafile or many,
    // which a fixed count in the table could not say.
    if (c.runWords) return c.runWords(c, rest);
    // The words are looked through before they are parsed, as ParseArguments knows neither form of
    // help and would refuse both. Help therefore wins over mistakes: "compact --bogus --help"
    // describes compact. Option values are not told apart here, so a value of --help has to be
    // written in one word, as "--template=--help".
    for (const std::string& w : rest) {
      // After "--" the words are arguments, so "compact -- --help" goes on to ParseArguments,
      // which drops the "--" and takes --help as the name of the datafile.
      if (w == "--") break;
      if (w == "--help" || w == "-h") {
        PrintHelp(c);
        return kExitOk;
      }
    }
    std::string problem;
    // Either args holds a result or problem holds a text: ParseArguments sets problem at each
    // place where it returns nothing. The test of problem below relies on this, so a new failure
    // there needs its text too, or *args would be read while empty.
    const auto args = ParseArguments(rest, c.valuedOptions, c.flagOptions, problem);
    // The count is tested only for words that parsed, so a problem already told is not
    // overwritten. It must be exact: "merge a.lxf" gives "2 arguments expected, 1 given", and
    // three names give "2 arguments expected, 3 given".
    if (args && args->positional.size() != c.arguments) {
      problem = std::to_string(c.arguments) + (c.arguments == 1 ? " argument" : " arguments") +
                " expected, " + std::to_string(args->positional.size()) + " given";
    }
    if (!problem.empty()) {
      UsageError(problem);
      std::cerr << "usage: litdex-cli " << c.synopsis << "\n";
      return kExitUsage;
    }
    // Reached only with a parsed line of the right count, so the subcommand may index its
    // arguments without testing how many there are: positional[0] and positional[1] exist for
    // merge. run is not null here, as each entry without it has runWords and has returned above.
    return c.run(*args);
  }
  // No entry had that name. The first character only chooses the word of the message: "--foo" is
  // an option, "foo" a subcommand. An empty first word is told as a subcommand, since words[0][0]
  // of an empty string is '\0'.
  std::cerr << "litdex-cli: unknown " << (words[0][0] == '-' ? "option " : "subcommand ")
            << words[0] << "\n";
  PrintUsage(std::cerr);
  return kExitUsage;
}

}  // namespace

// Run has finished before CheckedOutput looks at the stream, and because the check wraps the whole
// of it, each return in Run is covered, --help and --version too. Subcommands can thus write to
// cout without testing it: "litdex-cli list a.lxf" on a full disk ends with kExitFailed even if
// RunList returned kExitOk.
int RunCli(const std::vector<std::string>& words) { return CheckedOutput(Run(words)); }

}  // namespace litdex::cli
