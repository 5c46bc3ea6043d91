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

// Message boxes become lines on standard error; a question is answered No.
void UseConsoleMessages();

// A text of the datafile (Windows-1252) as UTF-8 with CR, LF, TAB and backslash escaped.
std::string EscapedText(std::string_view bytes);
// The reverse; nullopt for an unknown escape, a NUL or a character Windows-1252 does not have.
std::optional<std::string> UnescapedText(std::string_view utf8, std::string& problem);

// A text given on the command line, as the program's bytes: through the one transliteration
// every text coming in takes, so that a key finds what an import stored. Nullopt when a
// character has no Windows-1252 form nor a near one (the caller refuses the text: a '?' in its
// place would stand for any such character). A text that changed is noted on standard error, as
// "litdex-cli: search key "Łukasz" is searched as "Lukasz"" for `what` "search key" and `as`
// "searched".
std::optional<std::string> ArgumentText(const std::string& utf8, std::string_view what,
                                        std::string_view as);

// The directory ("./" when none is given) and base name of a file argument that must end in
// `extension` (any case); nullopt (after a message naming `what`) otherwise.
std::optional<SplitName> SplitFileArgument(const std::string& argument, std::string_view extension,
                                           std::string_view what);

// True, after a message, when the output `out` is one of the files a subcommand reads (the same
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

// Names the datafile of a "NAME.lxf" argument current in `datafile`; false (after a message)
// when the name does not end in ".lxf".
bool NameDatafile(const std::string& argument, CurrentDatafile& datafile);

// The output template: the one given (UTF-8), else the one in LITDEX36.INI of the current
// directory, else the default. False (after a message) for a given template that Windows-1252
// cannot hold or that the options dialog's edit would not take.
bool OutputTemplate(const std::optional<std::string>& given, std::string& outputTemplate);

}  // namespace litdex::cli
