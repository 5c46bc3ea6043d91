/*
 * Reads a LaTeX value in one forward pass: Step looks at the character at p_, moves p_ past what
 * it used and appends plain text to out_. A backslash goes to Command, which tries accents,
 * escaped signs, links, dropped arguments and known texts in that order. Spaces, ties and spacing
 * commands go through Blank, which merges neighbours. LatexVerbatim is a separate, simpler pass
 * for names whose dashes and tildes must survive; Command uses it for link targets.
 */
#include "import/latex_text.h"

#include <algorithm>

#include "data/text_codec.h"
#include "import/interchange.h"
#include "import/interchange_tables.h"

namespace litdex {
namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

class LatexDecoder {
 public:
  LatexDecoder(std::string_view raw, LatexFinds* finds) : s_(raw), finds_(finds) {}

  std::string Decode() {
    while (p_ < s_.size()) Step();
    return std::string(Trimmed(out_));
  }

 private:
  void Blank(bool paragraph) {
    if (out_.empty()) return;
    // Trailing blanks go first, then at most one line feed is added, so an empty line followed by
    // \par still makes a single break.
    if (paragraph) {
      while (!out_.empty() && out_.back() == ' ') out_.pop_back();
      if (!out_.empty() && out_.back() != '\n') out_ += "\n";
    } else if (out_.back() != ' ' && out_.back() != '\n') {
      out_ += ' ';
    }
  }

  void Step() {
    const char c = s_[p_];
    if (IsSpace(c)) {
      // Only line feeds count, so CR LF is one line end: "a\r\n\r\nb" counts two and makes a
      // paragraph.
      int lineEnds = 0;
      while (p_ < s_.size() && IsSpace(s_[p_])) lineEnds += s_[p_++] == '\n';
      Blank(lineEnds >= 2);
    } else if (c == '{' || c == '}') {
      ++p_;
    } else if (c == '\\') {
      Command();
    } else if (c == '$') {
      // Only ^ and _ depend on this: "H$_2$O" gives "H2O", while "a_b" outside math keeps its
      // underscore. An escaped \$ goes through Command and does not switch it.
      math_ = !math_;
      ++p_;
    } else if (math_ && (c == '^' || c == '_')) {
      ++p_;
    } else if (c == '~') {
      Blank(false);
      ++p_;
    } else if (c == '-' && s_.substr(p_, 3) == "---") {
      // Tested before the two-dash case, which would turn "---" into an en dash and a hyphen.
      out_ += "\u2014";
      p_ += 3;
    } else if (c == '-' && s_.substr(p_, 2) == "--") {
      out_ += "\u2013";
      p_ += 2;
    } else if (c == '`' && s_.substr(p_, 2) == "``") {
      out_ += "\u201C";
      p_ += 2;
    } else if (c == '\'' && s_.substr(p_, 2) == "''") {
      out_ += "\u201D";
      p_ += 2;
    } else {
      out_ += c;
      ++p_;
    }
  }

  // The name after a backslash: letters, or one other character.
  std::string_view CommandName() {
    // A backslash at the very end gives an empty name, on which Command returns.
    const size_t start = ++p_;
    if (p_ < s_.size() && IsLetter(s_[p_])) {
      while (p_ < s_.size() && IsLetter(s_[p_])) ++p_;
      const std::string_view name = s_.substr(start, p_ - start);
      while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '\t')) ++p_;  // TeX drops them
      return name;
    }
    if (p_ < s_.size()) ++p_;
    return s_.substr(start, p_ - start);
  }

  void Command() {
    const std::string_view name = CommandName();
    if (name.empty()) return;
    if (const char32_t mark = LatexAccentMark(name); mark && p_ < s_.size() && s_[p_] != '}') {
      // The letter goes first because a combining mark follows its base: "\'e" gives e, then
      // U+0301.
      out_ += AccentBase();
      AppendUtf8(out_, mark);
      return;
    }
    if (name.size() == 1 && !IsLetter(name[0])) {
      // \& \% \$ \# \_ \{ \} stand for themselves; \\ and "\ " are blanks; \- and \/ nothing.
      if (name == "\\" || name == " " || name == "," || name == ";") {
        Blank(false);
      } else if (name != "-" && name != "/" && name != "!") {
        out_ += name;
      }
      return;
    }
    const bool argument = p_ < s_.size() && s_[p_] == '{';
    if (argument && (name == "url" || name == "href")) {
      const std::string target = LatexVerbatim(Argument());
      if (finds_) finds_->links.push_back(target);
      if (name == "url") out_ += target;  // \href's text is the group after it
      return;
    }
    if (argument && LatexDropsArgument(name)) {
      Argument();
      return;
    }
    if (const char* text = LatexCommandText(name)) {
      if (text[0] == '\n') {
        Blank(true);
      } else if (text[0] == ' ') {
        Blank(false);
      } else {
        out_ += text;
      }
      return;
    }
    // Any other command (\emph, \textit) leaves its argument, which the group keeps; one
    // without an argument leaves nothing, and is told.
    if (!argument && finds_ &&
        std::find(finds_->unknowns.begin(), finds_->unknowns.end(), name) == finds_->unknowns.end())
      finds_->unknowns.emplace_back(name);
  }

  // The braced argument at the position, without its braces.
  std::string_view Argument() {
    const size_t start = ++p_;
    int depth = 1;
    for (; p_ < s_.size(); ++p_) {
      // Steps over the escaped character too, so "\}" does not close the argument. When unclosed
      // text ends in a backslash, p_ finishes one past the size, so it must be tested with "<",
      // not "!=".
      if (s_[p_] == '\\') {
        ++p_;
      } else if (s_[p_] == '{') {
        ++depth;
      } else if (s_[p_] == '}' && --depth == 0) {
        return s_.substr(start, p_++ - start);
      }
    }
    return s_.substr(std::min(start, s_.size()));
  }

  // The letter an accent goes on: "u", "{u}", "{\i}", "\i". The rest of a group ("{ue}") is
  // read on as plain text.
  std::string AccentBase() {
    // Step drops the closing brace later, so "\'{ue}" marks the u and then reads the e.
    if (s_[p_] == '{') ++p_;
    std::string base;
    if (p_ < s_.size() && s_[p_] == '\\') {
      const std::string_view inner = CommandName();
      const char* text = LatexCommandText(inner);
      // Plain i and j replace the table's dotless letters, which do not compose with a mark:
      // "\'{\i}" has to become í.
      base = inner == "i" ? "i" : inner == "j" ? "j" : text ? text : "";
    } else if (p_ < s_.size() && s_[p_] != '}') {
      do {  // one character, which may be more than one byte
        base += s_[p_++];
      } while (p_ < s_.size() && (static_cast<unsigned char>(s_[p_]) & 0xC0) == 0x80);
    }
    return base;
  }

  std::string_view s_;
  LatexFinds* finds_;
  size_t p_ = 0;
  std::string out_;
  bool math_ = false;
};

}  // namespace

std::string LatexText(std::string_view raw, LatexFinds* finds) {
  return LatexDecoder(raw, finds).Decode();
}

std::string LatexVerbatim(std::string_view raw) {
  std::string out;
  for (size_t i = 0; i < raw.size(); ++i) {
    const char c = raw[i];
    if (c == '{' || c == '}') continue;
    if (c == '\\' && i + 1 < raw.size()) {
      if (!IsLetter(raw[i + 1])) {
        // Taken here, an escaped brace misses the test above that drops bare ones: "a\{b" gives
        // "a{b".
        out += raw[++i];
      } else {
        while (i + 1 < raw.size() && IsLetter(raw[i + 1])) ++i;
      }
      continue;
    }
    // A backslash that ends the value also lands here and is kept.
    out += c;
  }
  return std::string(Trimmed(out));
}

}  // namespace litdex
