/*
 * Wraps a text in double quotes and escapes the characters that would break a one-line quoted
 * form; Windows-1252 input is converted to UTF-8 first.
 */
#include "ui/quoted.h"

#include "data/text_codec.h"

namespace litdex::ui {

std::string Quoted(std::string_view windows1252) {
  return QuotedUtf8(Windows1252ToUtf8(windows1252));
}

std::string QuotedUtf8(std::string_view utf8) {
  std::string out = "\"";
  for (char c : utf8) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // Bytes of multi-byte UTF-8 characters never equal an escaped ASCII character, so they
        // pass whole.
        out += c;
    }
  }
  return out + "\"";
}

}  // namespace litdex::ui
