// The subcommand table and the dispatch of litdex-cli.

#include <cerrno>
#include <cstdio>
#include <iostream>

#include "cli/commands.h"
#include "cli/console.h"
#include "data/io.h"

namespace litdex::cli {

const std::vector<Command>& Commands() {
  // clang-format off
  static const std::vector<Command> commands = {
      {"list", "list FILE.lxf",
       "Prints one line per record in the order of the record list:\n"
       "position, number and authors, separated by tabs. The datafile is opened for\n"
       "reading only, so a read-only file will do.",
       {}, {}, 1, RunList},
      {"dump", "dump FILE.lxf",
       "Prints every record in file order as tab-separated values under a header line.\n"
       "CR, LF, TAB and backslash in texts are written as \\r, \\n, \\t and \\\\.\n"
       "The datafile is opened for reading only.",
       {}, {}, 1, RunDump},
      {"from-tsv", "from-tsv [--force] IN.tsv OUT.lxf",
       "Creates a datafile from the output of dump. An input without the header line\n"
       "of dump (an empty one too) or with a malformed line (a wrong number of columns,\n"
       "a text over its field's capacity, a NUL, an unknown escape) is reported, with\n"
       "the line number, and OUT.lxf is not touched. --force replaces an existing\n"
       "OUT.lxf as compact does: through a temporary file that replaces it only when\n"
       "complete, keeping its permissions; a symbolic link stays and its target is\n"
       "replaced.",
       {}, {"force"}, 2, RunFromTsv},
      {"compact", "compact FILE.lxf",
       "Rewrites the datafile in the order of the record list, dropping a trailing partial\n"
       "record, through a temporary file that replaces it only when complete.",
       {}, {}, 1, RunCompact},
      {"format", "format [--template T] FILE.lxf",
       "Writes every record in the order of the record list through the output template,\n"
       "as bytes (Windows-1252, CR LF). The template is T (at most 254 characters), else\n"
       "the one in LITDEX36.INI of the current directory, else \"A, Y. T J\". The\n"
       "datafile is opened for reading only.",
       {"template"}, {}, 1, RunFormat},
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
       "  --format            print the found records through the output template, as bytes\n"
       "  --template T        the template for --format (see format)\n"
       "  --count             print only the number of records found\n"
       "With one datafile the found records are printed as list lines in the order of the\n"
       "record list; with several, each file in turn in file order, each line the file's\n"
       "path, a tab and the list line. The datafiles are opened for reading only. Exit\n"
       "status 0 when records were found, 1 when none were, 2 for a usage error or a\n"
       "datafile that cannot be read.",
       {}, {}, 0, nullptr, RunSearch},
      {"import", "import medline|dsi|pubmed|ris|bibtex SOURCE INTO.lxf",
       "Appends the citations of a MEDLINE or DSI text download to the datafile INTO.lxf,\n"
       "read as the program's import reads them (line ends CR LF, CR or LF), each record\n"
       "written whole. INTO.lxf is created when it is missing, and taken away again when\n"
       "the import fails before it writes a record; it cannot be SOURCE itself. Prints\n"
       "\"N records imported\" on standard error. The record list holds at most 16380\n"
       "records: an import that would pass them stops before the first that does not fit\n"
       "and keeps those before it. Exit status 0 when every citation was imported, 1 when\n"
       "a file could not be read or written or the list was full, 2 for a usage error.\n"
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
       "INTO.lxf is created when it is missing, and taken away again when the merge fails\n"
       "before it writes a record; it cannot be SOURCE.lxf itself. Prints \"N records\n"
       "imported\" on standard error; exit status as for import.",
       {"records"}, {}, 2, RunMerge},
      {"make-corpus", "make-corpus [--seed S] lxf|medline|dsi|ris|kwl N OUT | keys",
       "Writes made-up but realistic data for benchmarks and large-data tests, the same\n"
       "bytes for the same seed (default 1): N records as a datafile (lxf), as a MEDLINE\n"
       "download (medline), as a DSI download (dsi) or as a reference manager's RIS\n"
       "export (ris), or N keywords as a keyword list (kwl); keys prints five search keys\n"
       "that each find a few records in a hundred.",
       {}, {}, 0, nullptr, RunMakeCorpus, true},
      {"doubles", "doubles [--title] [--abstract] [--number] FILE.lxf",
       "Erases double records without asking, as the program's Doubles does with\n"
       "confirmation off: records whose authors and journal are the same (and the title,\n"
       "abstract and number, when asked for), exactly, letter case counting. Of each pair\n"
       "the record later in the record list goes. When any went, FILE.lxf is first copied\n"
       "to FILE.lxf.bak, then saved without them; a FILE.lxf that cannot be written is\n"
       "refused before the copy. Prints \"N doubles erased\" to standard error.",
       {}, {"title", "abstract", "number"}, 1, RunDoubles},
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
       "programs: RIS (reference managers), BibTeX (LaTeX; a citation key from the first\n"
       "author's surname and the year, made unique) or CSL JSON (citation processors,\n"
       "Zotero), as UTF-8. The journal text is split into journal, volume, issue and\n"
       "pages where it reads \"Journal, 12(3): 100-110\"; a last abstract line \"PMID: N\"\n"
       "becomes the PMID of CSL JSON; the record number is the RIS call number (CN) and\n"
       "CSL's call-number. The search options of search (-k, -f, --and, --or, --not,\n"
       "--case-sensitive, --whole-word, --ignore-accents, --type, --status) choose which\n"
       "records; without a key every record that passes the filters is written. Records\n"
       "beyond the 16380 of the record list follow the list in file order.\n"
       "  -o, --output OUT    write to OUT (replaced only once complete) instead of\n"
       "                      standard output\n"
       "Prints \"N records exported\" to standard error. The datafile is opened for\n"
       "reading only.",
       {}, {}, 0, nullptr, RunExport},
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
       {}, {}, 0, nullptr, RunCite},
  };
  // clang-format on
  return commands;
}

namespace {

// What was written to standard output must have reached it: a full disk or a closed pipe makes
// the run a failure, whatever the work itself did.
int CheckedOutput(int status) {
  std::cout.flush();
  errno = 0;
  const bool lost = !std::cout || std::fflush(stdout) != 0 || std::ferror(stdout);
  if (!lost) return status;
  const int error = errno != 0 ? io::ErrorFromErrno(errno) : io::kDiskWrite;
  std::cerr << "litdex-cli: cannot write the output (I/O error " << error << ")\n";
  return status == kExitOk ? kExitFailed : status;
}

void PrintUsage(std::ostream& out) {
  out << "usage: litdex-cli SUBCOMMAND [options] ARGS\n\nSubcommands:\n";
  for (const Command& c : Commands()) {
    if (!c.hidden) out << "  " << c.synopsis << "\n";
  }
  out << "\nlitdex-cli SUBCOMMAND --help describes one; --version prints the version.\n";
}

}  // namespace

void PrintHelp(const Command& command) {
  std::cout << "usage: litdex-cli " << command.synopsis << "\n\n" << command.help << "\n";
}

namespace {

int Run(const std::vector<std::string>& words) {
  if (words.empty()) {
    PrintUsage(std::cerr);
    return kExitUsage;
  }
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
    if (c.runWords) {
      UseConsoleMessages();
      return c.runWords(c, rest);
    }
    for (const std::string& w : rest) {
      if (w == "--") break;
      if (w == "--help" || w == "-h") {
        PrintHelp(c);
        return kExitOk;
      }
    }
    const auto args = ParseArguments(rest, c.valuedOptions, c.flagOptions);
    if (!args) {
      std::cerr << "usage: litdex-cli " << c.synopsis << "\n";
      return kExitUsage;
    }
    if (args->positional.size() != c.arguments) {
      std::cerr << "usage: litdex-cli " << c.synopsis << "\n";
      return kExitUsage;
    }
    UseConsoleMessages();
    return c.run(*args);
  }
  std::cerr << "litdex-cli: unknown " << (words[0][0] == '-' ? "option " : "subcommand ")
            << words[0] << "\n";
  PrintUsage(std::cerr);
  return kExitUsage;
}

}  // namespace

int RunCli(const std::vector<std::string>& words) { return CheckedOutput(Run(words)); }

}  // namespace litdex::cli
