#include "cli/console.h"

#include <algorithm>
#include <iostream>

#include "data/io.h"
#include "data/messages.h"
#include "data/paths.h"
#include "data/settings_file.h"
#include "data/text_codec.h"
#include "records/format_record.h"

namespace litdex::cli {

void UseConsoleMessages() {
  SetMessageBoxRoutine([](const std::string& text, const std::string& caption, unsigned style) {
    std::string shown = Windows1252ToUtf8(text);
    for (char& c : shown) {
      if (c == '\r') c = '\n';
    }
    std::cerr << "litdex-cli: " << Windows1252ToUtf8(caption) << ": " << shown << "\n";
    return (style & 0xF) == kMbYesNo ? kIdNo : kIdOk;
  });
}

std::string EscapedText(std::string_view bytes) {
  const auto special = [](char c) { return c == '\r' || c == '\n' || c == '\t' || c == '\\'; };
  if (std::none_of(bytes.begin(), bytes.end(), special)) {
    return Windows1252ToUtf8(bytes);  // the common case: nothing to escape
  }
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
  return Windows1252ToUtf8(escaped);
}

std::optional<std::string> UnescapedText(std::string_view utf8, std::string& problem) {
  std::string plain;
  for (size_t i = 0; i < utf8.size(); ++i) {
    // A stored field ends at its first NUL: a NUL taken in would cut the text silently.
    if (utf8[i] == '\0') {
      problem = "a NUL character";
      return std::nullopt;
    }
    if (utf8[i] != '\\') {
      plain += utf8[i];
      continue;
    }
    const char next = i + 1 < utf8.size() ? utf8[++i] : '\0';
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
  std::string bytes;
  if (!Utf8ToWindows1252(plain, bytes)) {
    problem = "a character that Windows-1252 cannot hold";
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::string> ArgumentText(const std::string& utf8, std::string_view what,
                                        std::string_view as) {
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
  if (!EqualsIgnoringCase(name.extension, extension) || name.baseName.empty()) {
    std::cerr << "litdex-cli: " << argument << ": not a " << what << " name (NAME" << extension
              << ")\n";
    return std::nullopt;
  }
  if (name.directory.empty()) name.directory = "./";
  return name;
}

bool RefusedAsInput(const std::string& out, std::initializer_list<std::string> inputs,
                    std::string_view what) {
  for (const std::string& input : inputs) {
    if (io::SameFile(out, input)) {
      std::cerr << "litdex-cli: " << out << " is " << what << "\n";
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

bool NameDatafile(const std::string& argument, CurrentDatafile& datafile) {
  const auto name = SplitFileArgument(argument, kDatafileExtension, "datafile");
  if (!name) return false;
  datafile.Name(name->directory, name->baseName);
  datafile.openFlag = true;
  return true;
}

}  // namespace litdex::cli

namespace litdex::cli {

bool OutputTemplate(const std::optional<std::string>& given, std::string& outputTemplate) {
  if (!given) {
    Settings stored = DefaultSettings("./");
    ReadSettingsFile("./", false, stored);
    outputTemplate = stored.outputTemplate.Get();
    return true;
  }
  if (!Utf8ToWindows1252(*given, outputTemplate)) {
    std::cerr << "litdex-cli: the template holds a character Windows-1252 cannot hold\n";
    return false;
  }
  if (outputTemplate.size() > kMaxTemplateLength) {
    std::cerr << "litdex-cli: the template is longer than " << kMaxTemplateLength
              << " characters\n";
    return false;
  }
  return true;
}

}  // namespace litdex::cli
