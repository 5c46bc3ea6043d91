/*
 * Builds the quoted text in one pass over the bytes; those from 0x80 up are copied unchanged, so
 * multi-byte UTF-8 characters stay whole.
 */
#include "data/json_text.h"

#include <cstdio>

namespace litdex {

std::string JsonString(std::string_view utf8, CarriageReturns carriageReturns) {
  std::string quoted = "\"";
  quoted.reserve(utf8.size() + 2);
  for (const char c : utf8) {
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        if (carriageReturns == CarriageReturns::kKept) quoted += "\\r";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        // The cast matters where char is signed: 0xC3 would otherwise compare as negative, pass
        // for a control character and be escaped.
        if (static_cast<unsigned char>(c) < 0x20) {
          char code[8];
          std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
          quoted += code;
        } else {
          quoted += c;
        }
    }
  }
  return quoted + "\"";
}

}  // namespace litdex
