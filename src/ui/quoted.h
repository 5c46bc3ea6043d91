#pragma once
// Texts as scripts and transcripts show them: UTF-8 in double quotes, with \" \\ \n \r \t.

#include <string>
#include <string_view>

namespace litdex::ui {

std::string Quoted(std::string_view windows1252);
std::string QuotedUtf8(std::string_view utf8);

}  // namespace litdex::ui
