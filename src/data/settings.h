#pragma once
// The remembered choices: one 1303-byte record in LITDEX36.INI, read at start-up, written at quit.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace litdex {

static_assert(std::endian::native == std::endian::little,
              "the settings and datafile layouts are little-endian");

// A length-prefixed text of up to 255 characters.
struct ShortString {
  static constexpr size_t kCapacity = 255;
  static bool Holds(std::string_view value) { return value.size() <= kCapacity; }

  uint8_t length;
  char text[255];

  std::string Get() const { return std::string(text, length); }
  void Set(std::string_view value);
  bool Empty() const { return length == 0; }
};

#pragma pack(push, 1)
struct Settings {
  ShortString datafileName;
  ShortString keywordFileName;
  ShortString datafileDirectory;
  ShortString keywordFileDirectory;
  uint8_t outputDatafile;
  uint8_t keywordCheck;
  uint8_t outputScreen;
  uint8_t outputPrinter;
  uint8_t outputAscii;
  uint8_t searchActiveFile;
  uint8_t ignoreCase;
  uint8_t exitAfterSearch;
  uint8_t loadSearchResult;
  uint8_t wholeWords;
  uint8_t outputClipboard;
  uint8_t timeSlicing;
  uint8_t ignoreAccents;
  int16_t reserved;
  ShortString outputTemplate;
  int16_t fontHeight;
  int16_t fontWeight;
  int16_t charSet;         // only the low byte is used
  int16_t pitchAndFamily;  // only the low byte is used
};
#pragma pack(pop)

static_assert(sizeof(Settings) == 1303);
static_assert(offsetof(Settings, keywordFileName) == 256);
static_assert(offsetof(Settings, datafileDirectory) == 512);
static_assert(offsetof(Settings, keywordFileDirectory) == 768);
static_assert(offsetof(Settings, outputDatafile) == 1024);
static_assert(offsetof(Settings, keywordCheck) == 1025);
static_assert(offsetof(Settings, outputScreen) == 1026);
static_assert(offsetof(Settings, outputPrinter) == 1027);
static_assert(offsetof(Settings, outputAscii) == 1028);
static_assert(offsetof(Settings, searchActiveFile) == 1029);
static_assert(offsetof(Settings, ignoreCase) == 1030);
static_assert(offsetof(Settings, exitAfterSearch) == 1031);
static_assert(offsetof(Settings, loadSearchResult) == 1032);
static_assert(offsetof(Settings, wholeWords) == 1033);
static_assert(offsetof(Settings, outputClipboard) == 1034);
static_assert(offsetof(Settings, timeSlicing) == 1035);
static_assert(offsetof(Settings, ignoreAccents) == 1036);
static_assert(offsetof(Settings, reserved) == 1037);
static_assert(offsetof(Settings, outputTemplate) == 1039);
static_assert(offsetof(Settings, fontHeight) == 1295);
static_assert(offsetof(Settings, fontWeight) == 1297);
static_assert(offsetof(Settings, charSet) == 1299);
static_assert(offsetof(Settings, pitchAndFamily) == 1301);

inline constexpr size_t kSettingsSize = sizeof(Settings);
inline constexpr const char* kSettingsFileName = "LITDEX36.INI";
inline constexpr const char* kDefaultTemplate = "A, Y. T J";

// The settings of a first start; both directories are the working directory (empty, which
// names the current directory, when it is too long to be held).
Settings DefaultSettings(const std::string& workingDirectory);

}  // namespace litdex
