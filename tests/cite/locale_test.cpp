// The language of a reference list: its spelling, the environment's, and which one wins.

#include "cite/locale.h"

#include <gtest/gtest.h>

#include "cite/cite_fixture.h"

namespace litdex {
namespace {

TEST(Locale, IsNormalisedOrRefused) {
  // The language comes out in lower case and a two-letter region in upper case, joined by a
  // hyphen: "de_de" gives "de-DE". A quote or a line break has to be refused because
  // ProcessorInput writes the locale between single quotes on a line of its own.
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"en-US", "en-US"},
      {"de_de", "de-DE"},
      {"FR", "fr"},
      {"eu", "eu"},
      {"zh-Hant", "zh-Hant"},
      {"es-419", "es-419"},
      {"", std::nullopt},
      {"e", std::nullopt},
      {"english", std::nullopt},
      {"de-", std::nullopt},
      {"de DE", std::nullopt},
      {"de'-DE", std::nullopt},
      {"en-US\nx", std::nullopt},
      {"--csl", std::nullopt},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(NormalizedLocale(text), expected) << text;
}

TEST(Locale, ComesFromThePosixValue) {
  // The encoding after the dot and the modifier after the @ are dropped; C and POSIX name no
  // language and give an empty string.
  EXPECT_EQ(LocaleOfPosixValue("de_DE.UTF-8"), "de-DE");
  EXPECT_EQ(LocaleOfPosixValue("fr_FR@euro"), "fr-FR");
  EXPECT_EQ(LocaleOfPosixValue("C.UTF-8"), "");
  EXPECT_EQ(LocaleOfPosixValue("POSIX"), "");
  const testing::ScopedEnv all("LC_ALL", std::nullopt);
  const testing::ScopedEnv messages("LC_MESSAGES", "nl_NL.UTF-8");
  const testing::ScopedEnv lang("LANG", "de_DE.UTF-8");
  EXPECT_EQ(EnvironmentLocale(), "nl-NL");
  // LC_ALL overrides LC_MESSAGES even when it names no language, so the result is empty and not
  // "nl-NL". The two guards on LC_ALL unwind in reverse order, which restores the original value
  // last.
  const testing::ScopedEnv c("LC_ALL", "C");
  EXPECT_EQ(EnvironmentLocale(), "");
}

TEST(Locale, TheOneAskedForThenTheStylesThenTheEnvironmentsThenEnglish) {
  const std::vector<std::string> installed = {"de-DE", "en-US", "fr-FR"};
  EXPECT_EQ(ChosenLocale("fr", "de-DE", "de-DE", installed), "fr");
  EXPECT_EQ(ChosenLocale("", "de-DE", "fr-FR", installed), "de-DE");
  EXPECT_EQ(ChosenLocale("", "", "fr-FR", installed), "fr-FR");
  EXPECT_EQ(ChosenLocale("", "", "fr", installed), "fr");
  // An environment language that is not installed is passed over for English.
  EXPECT_EQ(ChosenLocale("", "", "xx-YY", installed), "en-US");
  EXPECT_EQ(ChosenLocale("", "", "", installed), "en-US");
  // Without the locales package the processor's own copies decide.
  EXPECT_EQ(ChosenLocale("", "", "xx-YY", {}), "xx-YY");
}

TEST(Locale, InstalledOnesAreReadFromTheFileNames) {
  testing::TempDir dir;
  for (const char* name :
       {"locales-de-DE.xml", "locales-eu.xml", "locales-en-US.xml", "README.md", "locales-x.xml"}) {
    testing::WriteBytes(dir.File(name), "<locale/>");
  }
  const std::vector<std::string> installed = InstalledLocales(dir.Path());
  // The result is sorted, not in the order of creation, and "x" is too short to be a locale.
  EXPECT_EQ(installed, (std::vector<std::string>{"de-DE", "en-US", "eu"}));
  // A bare language is satisfied by any of its regions, here de-DE, but de-AT is not satisfied by
  // de-DE, and "d" is no whole language code.
  EXPECT_TRUE(IsInstalledLocale("de", installed));
  EXPECT_TRUE(IsInstalledLocale("eu", installed));
  EXPECT_FALSE(IsInstalledLocale("de-AT", installed));
  EXPECT_FALSE(IsInstalledLocale("d", installed));
}

}  // namespace
}  // namespace litdex
