/*
 * Fills length-prefixed texts and builds the complete settings record used when no stored one can
 * be read.
 */
#include "data/settings.h"

#include <cstring>

namespace litdex {

// Cuts at 255, the most the length byte can count: 300 characters keep their first 255.
void ShortString::Set(std::string_view value) {
  length = static_cast<uint8_t>(value.size() < sizeof text ? value.size() : sizeof text);
  std::memcpy(text, value.data(), length);
}

Settings DefaultSettings(const std::string& workingDirectory) {
  Settings s;
  // The record is saved as raw bytes, so unused text bytes must be set too; zero lengths also
  // leave both file names empty.
  std::memset(&s, 0, sizeof s);
  // A cut directory would name another one.
  if (ShortString::Holds(workingDirectory)) {
    s.datafileDirectory.Set(workingDirectory);
    s.keywordFileDirectory.Set(workingDirectory);
  }
  s.outputDatafile = 0;
  s.keywordCheck = 1;
  s.outputScreen = 1;
  s.outputPrinter = 0;
  s.outputAscii = 0;
  s.searchActiveFile = 0;
  s.ignoreCase = 1;
  s.exitAfterSearch = 1;
  s.loadSearchResult = 1;
  s.wholeWords = 0;
  s.outputClipboard = 0;
  s.timeSlicing = 1;
  s.ignoreAccents = 0;
  s.reserved = 2;
  s.outputTemplate.Set(kDefaultTemplate);
  s.fontHeight = -11;
  s.fontWeight = 600;
  s.charSet = 0;
  s.pitchAndFamily = 34;
  return s;
}

}  // namespace litdex
