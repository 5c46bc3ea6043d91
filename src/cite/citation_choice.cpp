/*
 * Keeps the citation style and locale as two keys in one section of citation.ini. Reading and
 * storing share the path function and the section name, so a stored choice is found again.
 */
#include "cite/citation_choice.h"

#include "data/profile.h"

namespace litdex {
namespace {

constexpr char kSection[] = "Citation";

}  // namespace

std::string CitationChoicePath(const std::string& windowsDirectory) {
  return windowsDirectory + "citation.ini";
}

CitationChoice ReadCitationChoice(const std::string& windowsDirectory) {
  const Profile profile(CitationChoicePath(windowsDirectory));
  // The braces fill CitationChoice by position: style first, then locale.
  return {profile.Read(kSection, "Style"), profile.Read(kSection, "Locale")};
}

bool StoreCitationChoice(const std::string& windowsDirectory, const CitationChoice& choice) {
  Profile profile(CitationChoicePath(windowsDirectory));
  profile.Set(kSection, "Style", choice.style);
  profile.Set(kSection, "Locale", choice.locale);
  return profile.Save();
}

}  // namespace litdex
