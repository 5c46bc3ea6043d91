/*
 * Sends the tool's messages, failures and refusals to standard error and converts texts between
 * Windows-1252 and UTF-8. UseConsoleMessages comes before the rest: it stores the subcommand name
 * that UsageError prints and installs the routines that bring the shared code's message boxes and
 * I/O reports here. Failures end in TellFailure, whether a routine reports them or ReportFailure
 * takes them. The datafile helpers build on one another: NameNewDatafile calls NameDatafile, which
 * calls RefusedAsDatafile, and an exit status comes back just for a refused argument.
 */
#include "cli/console.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "data/io.h"
#include "data/messages.h"
#include "data/paths.h"
#include "data/settings_file.h"
#include "data/text_codec.h"
#include "records/format_record.h"

namespace litdex::cli {

namespace {

// Holds the name in a local static and hands out a reference, so UseConsoleMessages can assign it;
// until then it is empty.
std::string& Subcommand() {
  static std::string name;
  return name;
}

// Line breaks of a message box's text become spaces: each message is one line.
std::string OneLine(std::string_view text) {
  std::string line;
  for (char c : text) {
    if (c != '\r' && c != '\n') {
      line += c;
    } else if (!line.empty() && line.back() != ' ') {
      // A run of CR and LF gives one space and none at the start, so "a\r\n\r\nb" becomes "a b".
      line += ' ';
    }
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// "litdex-cli: PATH: reason" for an error just taken, from what the file layer knows of it; a
// failure it knows no path of is named by the first line of its message, if any.
void TellFailure(int error, int messageId) {
  io::Failure failure = io::LastFailure();
  // The file layer's last failure may belong to a different error than the one being told. Its
  // path is dropped then, so that the line does not name the wrong file.
  if (failure.error != error) {
    failure = {};
    failure.error = error;
  }
  std::string where = failure.path;
  if (where.empty()) {
    const std::string text = MessageText(messageId);
    where = OneLine(text.substr(0, text.find('\n')));
  }
  std::cerr << "litdex-cli: " << (where.empty() ? "" : where + ": ") << io::FailureText(failure)
            << "\n";
}

}  // namespace

void UseConsoleMessages(const std::string& subcommand) {
  Subcommand() = subcommand;
  SetMessageBoxRoutine([](const std::string& text, const std::string& caption, unsigned style) {
    std::cerr << "litdex-cli: " << OneLine(Windows1252ToUtf8(caption)) << ": "
              << OneLine(Windows1252ToUtf8(text)) << "\n";
    // The low four bits of the style select the buttons, as in Win32. Answering No means that
    // nothing goes ahead unconfirmed when nobody can be asked.
    return (style & 0xF) == kMbYesNo ? kIdNo : kIdOk;
  });
  SetIOReportRoutine([](int messageId, int, int error) { TellFailure(error, messageId); });
}

bool ReportFailure() {
  const int error = io::TakeError();
  if (error == 0) return false;
  TellFailure(error, 0);
  return true;
}

int UsageError(std::string_view problem) {
  std::cerr << "litdex-cli " << Subcommand() << ": " << problem << "\n";
  return kExitUsage;
}

std::optional<TextEncoding> EncodingOption(const std::optional<std::string>& given,
                                           TextEncoding otherwise) {
  // The two names are matched exactly, so "UTF-8" in capitals is a usage error.
  if (!given) return otherwise;
  if (*given == "utf-8") return TextEncoding::kUtf8;
  if (*given == "windows-1252") return TextEncoding::kWindows1252;
  UsageError("unknown encoding " + *given + " (utf-8 or windows-1252)");
  return std::nullopt;
}

TextEncoding FormattedEncoding(bool terminal, std::string_view locale) {
  const std::string name = LowerAZ(locale);
  // The name was lowered first, so both "en_US.UTF-8" and "de_DE.utf8" match.
  const bool utf8 =
      name.find("utf-8") != std::string::npos || name.find("utf8") != std::string::npos;
  return terminal && utf8 ? TextEncoding::kUtf8 : TextEncoding::kWindows1252;
}

TextEncoding FormattedEncoding() {
  const char* locale = nullptr;
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    locale = std::getenv(variable);
    // An empty variable counts as unset and the search goes on. If none has a value, locale keeps
    // what LANG gave, null or empty, hence the check in the call below.
    if (locale && *locale) break;
  }
  return FormattedEncoding(::isatty(STDOUT_FILENO) == 1, locale ? locale : "");
}

std::string Encoded(std::string bytes, TextEncoding encoding) {
  // The bytes are Windows-1252 already, so the other encoding returns them unchanged.
  return encoding == TextEncoding::kUtf8 ? Windows1252ToUtf8(bytes) : bytes;
}

std::string EscapedText(std::string_view bytes, TextEncoding encoding) {
  const auto special = [](char c) { return c == '\r' || c == '\n' || c == '\t' || c == '\\'; };
  if (std::none_of(bytes.begin(), bytes.end(), special)) {
    return Encoded(std::string(bytes), encoding);  // the common case: nothing to escape
  }
  // Escaping comes before the conversion to UTF-8: the four escaped characters are ASCII, which
  // the conversion leaves alone.
  std::string escaped;
  escaped.reserve(bytes.size());
  for (char c : bytes) {
    switch (c) {
      case '\r':
        escaped += "\\r";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\t':
        escaped += "\\t";
        break;
      case '\\':
        escaped += "\\\\";
        break;
      default:
        escaped += c;
    }
  }
  return Encoded(std::move(escaped), encoding);
}

// Undoes the escapes first and converts to Windows-1252 afterwards. Scanning byte by byte is right
// for UTF-8 too, because the bytes of a multibyte character are never ASCII and so cannot look
// like a backslash.
std::optional<std::string> UnescapedText(std::string_view text, std::string& problem,
                                         TextEncoding encoding) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    // A stored field ends at its first NUL: a NUL taken in would cut the text silently.
    if (text[i] == '\0') {
      problem = "a NUL character";
      return std::nullopt;
    }
    if (text[i] != '\\') {
      plain += text[i];
      continue;
    }
    // Stepping over the escaped character keeps it from being read again: two backslashes and an n
    // give a backslash and an n, not a line feed. A backslash at the very end leaves NUL here,
    // which the default case refuses.
    const char next = i + 1 < text.size() ? text[++i] : '\0';
    switch (next) {
      case 'r':
        plain += '\r';
        break;
      case 'n':
        plain += '\n';
        break;
      case 't':
        plain += '\t';
        break;
      case '\\':
        plain += '\\';
        break;
      default:
        problem = "unknown escape \\" + std::string(1, next);
        return std::nullopt;
    }
  }
  if (encoding == TextEncoding::kWindows1252) return plain;
  std::string bytes;
  if (!Utf8ToWindows1252(plain, bytes)) {
    problem = "a character that Windows-1252 cannot hold";
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::string> ArgumentText(const std::string& utf8, std::string_view what,
                                        std::string_view as) {
  // Passed to the call and read after it: it tells whether the text went through exactly, by near
  // characters or not at all.
  Transliteration how = Transliteration::kExact;
  std::string bytes = TransliterateToWindows1252(utf8, how);
  if (how == Transliteration::kLost) return std::nullopt;
  if (how == Transliteration::kNearest) {
    std::cerr << "litdex-cli: " << what << " \"" << utf8 << "\" is " << as << " as \""
              << Windows1252ToUtf8(bytes) << "\"\n";
  }
  return bytes;
}

std::optional<SplitName> SplitFileArgument(const std::string& argument, std::string_view extension,
                                           std::string_view what) {
  SplitName name = SplitPath(argument);
  // An empty base name is refused as well, so a caller that gets a result has a name to work with.
  if (!EqualsIgnoringCase(name.extension, extension) || name.baseName.empty()) {
    UsageError(argument + ": not a " + std::string(what) + " name (NAME" + std::string(extension) +
               ")");
    return std::nullopt;
  }
  return name;
}

bool RefusedAsInput(const std::string& out, std::initializer_list<std::string> inputs,
                    std::string_view what) {
  for (const std::string& input : inputs) {
    if (io::SameFile(out, input)) {
      UsageError(out + " is " + std::string(what));
      return true;
    }
  }
  return false;
}

bool DatafileLock::Take(const std::string& path, Missing missing) {
  // Opened to append, a missing file is created without ever emptying one that is there (another
  // writer may have made it meanwhile).
  return file_.Open(
      path, missing == Missing::kCreated ? io::File::Mode::kAppend : io::File::Mode::kReadWrite);
}

namespace {

bool NamedLxf(const std::string& argument) {
  const SplitName name = SplitPath(argument);
  return EqualsIgnoringCase(name.extension, kDatafileExtension) && !name.baseName.empty();
}

}  // namespace

std::optional<int> RefusedAsDatafile(const std::string& argument) {
  if (argument == "-") {
    return UsageError("-: a datafile is read from a file, not from standard input");
  }
  // Another name is checked by what is cheap to see: a datafile is whole records.
  const int64_t size = io::FileSize(argument);
  // A size of zero passes, since an empty file holds zero whole records, and so does a negative
  // one. A name ending in the datafile extension is not measured at all.
  if (!NamedLxf(argument) && size > 0 && size % static_cast<int64_t>(kRecordSize) != 0) {
    std::cerr << "litdex-cli: " << argument << ": Not a datafile (its size is not a whole number "
              << "of " << kRecordSize << "-byte records)\n";
    return kExitFailed;
  }
  return std::nullopt;
}

std::optional<int> NameDatafile(const std::string& argument, CurrentDatafile& datafile) {
  // On a refusal the function returns before touching datafile, which keeps naming whatever it
  // named before.
  if (const auto status = RefusedAsDatafile(argument)) return status;
  datafile.NamePath(argument);
  datafile.openFlag = true;
  return std::nullopt;
}

std::optional<int> NameNewDatafile(const std::string& argument, CurrentDatafile& datafile) {
  // "-" is let through so that RefusedAsDatafile gives its own message for it. A file that exists
  // passes under any name, as the rule is for new files.
  if (argument != "-" && !io::Exists(argument) && !NamedLxf(argument)) {
    return UsageError(argument + ": a new datafile is named NAME.lxf, so that Litdex can open it");
  }
  return NameDatafile(argument, datafile);
}

}  // namespace litdex::cli

namespace litdex::cli {

bool OutputTemplate(const std::optional<std::string>& given, std::string& outputTemplate) {
  if (!given) {
    // The defaults are filled in before the settings file is read over them, so a missing file or
    // entry leaves the default template.
    Settings stored = DefaultSettings("./");
    ReadSettingsFile("./", false, stored);
    outputTemplate = stored.outputTemplate.Get();
    return true;
  }
  if (!Utf8ToWindows1252(*given, outputTemplate)) {
    UsageError("the template holds a character Windows-1252 cannot hold");
    return false;
  }
  // The length is measured after the conversion, in Windows-1252 bytes: "ü" counts as one here
  // though it takes two bytes in UTF-8.
  if (outputTemplate.size() > kMaxTemplateLength) {
    UsageError("the template is longer than " + std::to_string(kMaxTemplateLength) + " characters");
    return false;
  }
  return true;
}

}  // namespace litdex::cli
