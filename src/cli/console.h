#pragma once
// What the command-line companion shares between its subcommands.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "data/datafile.h"
#include "data/paths.h"

namespace litdex::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// Message boxes become lines on standard error, each one line; a question is answered No. What
// CheckIO finds becomes the line Unix tools write, naming the file and the system's reason
// ("litdex-cli: books.lxf: No such file or directory"). `subcommand` names the usage errors.
void UseConsoleMessages(const std::string& subcommand);

// Takes the pending I/O error and tells it as CheckIO does here; false when none was pending.
bool ReportFailure();

// Tells a usage error of the subcommand ("litdex-cli list: unknown option --bogus") and returns
// the exit status of one.
int UsageError(std::string_view problem);

// How the texts of a datafile (Windows-1252 bytes) are written out.
enum class TextEncoding { kUtf8, kWindows1252 };

// The encoding an --encoding value names (utf-8 or windows-1252), `otherwise` when none is given;
// nullopt after a usage error.
std::optional<TextEncoding> EncodingOption(const std::optional<std::string>& given,
                                           TextEncoding otherwise);
// What format writes unless told: the file's bytes, as the program writes them, but UTF-8 on a
// terminal whose locale is UTF-8 (where those bytes would show as garbage), so that what a file
// or a pipe gets never depends on where the output goes.
TextEncoding FormattedEncoding();
// The rule itself: `locale` is the first of LC_ALL, LC_CTYPE and LANG that is set.
TextEncoding FormattedEncoding(bool terminal, std::string_view locale);

// Bytes of the datafile's texts (records through the output template, say) in `encoding`.
std::string Encoded(std::string bytes, TextEncoding encoding);
// A text of the datafile (Windows-1252) with CR, LF, TAB and backslash escaped, as UTF-8 or as
// the bytes themselves.
std::string EscapedText(std::string_view bytes, TextEncoding encoding = TextEncoding::kUtf8);
// The reverse; nullopt for an unknown escape, a NUL or a character Windows-1252 does not have.
std::optional<std::string> UnescapedText(std::string_view text, std::string& problem,
                                         TextEncoding encoding = TextEncoding::kUtf8);

// A text given on the command line, as the program's bytes: through the one transliteration
// every text coming in takes, so that a key finds what an import stored. Nullopt when a
// character has no Windows-1252 form nor a near one (the caller refuses the text: a '?' in its
// place would stand for any such character). A text that changed is noted on standard error, as
// "litdex-cli: search key "Łukasz" is searched as "Lukasz"" for `what` "search key" and `as`
// "searched".
std::optional<std::string> ArgumentText(const std::string& utf8, std::string_view what,
                                        std::string_view as);

// The directory (empty when none is given) and base name of a file argument that must end in
// `extension` (any case); nullopt (after a usage error naming `what`) otherwise.
std::optional<SplitName> SplitFileArgument(const std::string& argument, std::string_view extension,
                                           std::string_view what);

// True, after a usage error, when the output `out` is one of the files a subcommand reads (the same
// file through a link of either kind): nothing is written over what the work is made from.
// `what` names them in the message.
bool RefusedAsInput(const std::string& out, std::initializer_list<std::string> inputs,
                    std::string_view what);

// The write lock of a datafile, held for the whole of a subcommand that reads it and then changes
// it, so that no other writer comes between the reading and the writing (the program's own opens
// in between share it).
class DatafileLock {
 public:
  enum class Missing { kRefused, kCreated };
  // Takes the lock of `path`, creating an empty datafile there when it is missing and `missing`
  // says so; false with the error pending when it cannot be had (for the caller's message).
  bool Take(const std::string& path, Missing missing);

 private:
  io::File file_;
};

// The exit status, after a message, for a datafile argument that is none: a name that does not
// end in ".lxf" must name a file whose size is a whole number of records, or none (the open
// tells that) (1); and "-" (2): a datafile is read from a file, not a stream.
std::optional<int> RefusedAsDatafile(const std::string& argument);
// Names the datafile a file argument names current in `datafile`, whatever its name (BOOKS.LXF,
// books.lxf.bak), unless it is refused as above: then gives the exit status.
std::optional<int> NameDatafile(const std::string& argument, CurrentDatafile& datafile);
// The same for a datafile a subcommand creates when it is missing: a new one must be named
// NAME.lxf (in any letter case), so that the program can open it.
std::optional<int> NameNewDatafile(const std::string& argument, CurrentDatafile& datafile);

// The output template: the one given (UTF-8), else the one in LITDEX36.INI of the current
// directory, else the default. False (after a usage error) for a given template that Windows-1252
// cannot hold or that the options dialog's edit would not take.
bool OutputTemplate(const std::optional<std::string>& given, std::string& outputTemplate);

}  // namespace litdex::cli
