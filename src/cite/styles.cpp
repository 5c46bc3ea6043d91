/*
 * Finds citation styles on disk and reads from each only what is needed to list or choose it, by
 * searching the text for tags rather than parsing the XML. Both listing and resolving build a
 * path, read the start of the file until the info block has ended, and take the title, parent,
 * locale and category from that block. Nothing is kept between calls, so a changed folder shows at
 * the next one. A file that cannot be read counts as no style, so callers need to test only that
 * one flag.
 */
#include "cite/styles.h"

#include <algorithm>
#include <map>

#include "data/io.h"
#include "data/paths.h"
#include "data/program_files.h"
#include "data/text_codec.h"

namespace litdex {
namespace {

constexpr char kDebianStyles[] = "/usr/share/citation-style-language/styles/";
constexpr char kCslNamespace[] = "http://purl.org/net/xbiblio/csl";
// Every style of the repository ends its <info> within the first 5 KB; a file of somebody's own
// may have a longer one.
constexpr size_t kFirstRead = 8192;
// Tested after a read, so the reads grow the text to 8192, 32768, 131072 and then 524288 bytes;
// the last of these is the first size that passes this bound, and the search for the end of the
// info stops there.
constexpr size_t kLongestHead = 256 * 1024;

// Resolves the five named entities and numeric references in one pass: "&amp;lt;" becomes "&lt;"
// and is not resolved again. Whatever is not understood stays as written, because only the '&' is
// copied and the scan goes on with the next character.
std::string Decoded(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t end = text[i] == '&' ? text.find(';', i) : std::string_view::npos;
    if (end == std::string_view::npos || end - i > 10) {
      out += text[i];
      continue;
    }
    const std::string_view entity = text.substr(i + 1, end - i - 1);
    static const std::map<std::string_view, char> kNamed = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    if (const auto named = kNamed.find(entity); named != kNamed.end()) {
      out += named->second;
    } else if (entity.size() > 1 && entity[0] == '#') {
      const bool hex = entity[1] == 'x' || entity[1] == 'X';
      const std::string digits(entity.substr(hex ? 2 : 1));
      char* stop = nullptr;
      const unsigned long cp = std::strtoul(digits.c_str(), &stop, hex ? 16 : 10);
      // "&#x;" leaves no digits and "&#12z;" stops at the z; both are copied as text, as are 0 and
      // numbers above the last Unicode code point.
      if (digits.empty() || *stop != '\0' || cp == 0 || cp > 0x10FFFF) {
        out += text[i];
        continue;
      }
      AppendUtf8(out, static_cast<char32_t>(cp));
    } else {
      out += text[i];
      continue;
    }
    i = end;
  }
  return out;
}

// The start tag at `at` ("<link ...>"), up to and including its '>'.
std::string_view TagAt(std::string_view xml, size_t at) {
  const size_t end = xml.find('>', at);
  return end == std::string_view::npos ? xml.substr(at) : xml.substr(at, end - at + 1);
}

// The value of an attribute in a start tag, entities resolved; empty when it has none.
std::string Attribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    const char before = at > 0 ? tag[at - 1] : '<';
    size_t i = at + name.size();
    // The name must stand alone, with a blank before it and '=' after it. When xmlns is looked for
    // in a tag that has xmlns:x first, the ':' fails the test below and the search goes on to the
    // next place.
    if (before != ' ' && before != '\t' && before != '\n' && before != '\r') continue;
    while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t')) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t')) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    const size_t close = tag.find(tag[i], i + 1);
    if (close == std::string_view::npos) return {};
    return Decoded(tag.substr(i + 1, close - i - 1));
  }
  return {};
}

// Where the next start tag of the element begins ("<title>" or "<title ...>", not "<title-short>").
size_t FindElement(std::string_view xml, std::string_view element, size_t from) {
  const std::string open = "<" + std::string(element);
  for (size_t at = xml.find(open, from); at != std::string_view::npos;
       at = xml.find(open, at + 1)) {
    const size_t next = at + open.size();
    if (next < xml.size() && (xml[next] == '>' || xml[next] == ' ' || xml[next] == '/' ||
                              xml[next] == '\t' || xml[next] == '\n' || xml[next] == '\r')) {
      return at;
    }
  }
  return std::string_view::npos;
}

std::string Trimmed(std::string text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool ReadHead(const std::string& path, std::string& text) {
  io::File file;
  if (!file.Open(path, io::File::Mode::kReadOnly)) return false;
  size_t want = kFirstRead;
  for (;;) {
    const size_t had = text.size();
    text.resize(want);
    size_t got = 0;
    const bool ok = file.ReadSome(text.data() + had, want - had, got);
    text.resize(had + got);
    if (!ok) return false;
    // A read shorter than asked for is taken as the end of the file. The whole text is searched
    // again each time, since the end tag may lie across the border between two reads.
    if (got < want - had || text.find("</info>") != std::string::npos || want >= kLongestHead)
      break;
    want *= 4;
  }
  file.Close();
  return true;
}

}  // namespace

std::string StylesDirectory() {
  const std::string own = Environment("LITDEX_CSL_STYLES");
  return own.empty() ? kDebianStyles : WithSeparator(own);
}

StyleHead ParseStyleHead(std::string_view xml) {
  StyleHead head;
  const size_t style = FindElement(xml, "style", 0);
  if (style == std::string_view::npos) return head;
  const std::string_view styleTag = TagAt(xml, style);
  if (Attribute(styleTag, "xmlns") != kCslNamespace) return head;
  head.isStyle = true;
  head.defaultLocale = Attribute(styleTag, "default-locale");
  const size_t info = FindElement(xml, "info", style);
  if (info == std::string_view::npos) return head;
  // Without an end tag find gives npos, the largest size_t, and min turns it into the length of
  // the text, so a head cut short is still read as far as it goes.
  const size_t infoEnd = std::min(xml.find("</info>", info), xml.size());
  const std::string_view body = xml.substr(info, infoEnd - info);
  if (const size_t title = FindElement(body, "title", 0); title != std::string_view::npos) {
    const size_t start = body.find('>', title);
    const size_t end = body.find("</title>", title);
    if (start != std::string_view::npos && end != std::string_view::npos && start < end)
      head.title = Trimmed(Decoded(body.substr(start + 1, end - start - 1)));
  }
  for (size_t at = FindElement(body, "link", 0); at != std::string_view::npos;
       at = FindElement(body, "link", at + 1)) {
    const std::string_view tag = TagAt(body, at);
    if (Attribute(tag, "rel") != "independent-parent") continue;
    std::string href = Attribute(tag, "href");
    while (!href.empty() && href.back() == '/') href.pop_back();
    // The parent is the last part of the address: one ending in "styles/apa/" gives "apa". Without
    // any '/' rfind gives npos, and npos + 1 is 0, so the whole text is the name.
    head.parent = href.substr(href.rfind('/') + 1);
  }
  for (size_t at = FindElement(body, "category", 0); at != std::string_view::npos;
       at = FindElement(body, "category", at + 1)) {
    const std::string format = Attribute(TagAt(body, at), "citation-format");
    if (!format.empty()) head.citationFormat = format;
  }
  return head;
}

StyleHead ReadStyleHead(const std::string& path) {
  std::string text;
  if (!ReadHead(path, text)) {
    io::TakeError();
    return {};
  }
  return ParseStyleHead(text);
}

std::vector<StyleEntry> ListStyles(const std::string& directory) {
  std::vector<StyleEntry> styles;
  for (const bool dependent : {false, true}) {
    const std::string folder = dependent ? directory + "dependent/" : directory;
    std::vector<io::DirEntry> entries;
    if (!io::ListDirectory(folder, entries)) {
      io::TakeError();
      continue;
    }
    for (const io::DirEntry& e : entries) {
      const SplitName split = SplitPath(e.name);
      // The same name test as in ResolveStyle, so that a name listed here can be handed back to it
      // and is looked up in the repository, not as a path.
      if (e.isDirectory || split.extension != ".csl" || !IsStyleName(split.baseName)) continue;
      StyleHead head = ReadStyleHead(folder + e.name);
      if (!head.isStyle) continue;
      styles.push_back({split.baseName, dependent, std::move(head)});
    }
  }
  // Stable: of two of one name, the independent one (listed first) stays.
  std::stable_sort(styles.begin(), styles.end(),
                   [](const StyleEntry& a, const StyleEntry& b) { return a.name < b.name; });
  styles.erase(
      std::unique(styles.begin(), styles.end(),
                  [](const StyleEntry& a, const StyleEntry& b) { return a.name == b.name; }),
      styles.end());
  return styles;
}

bool IsStyleName(std::string_view style) {
  if (style.empty() || style[0] == '-') return false;
  if (style.size() > 4 && style.substr(style.size() - 4) == ".csl") return false;
  return std::all_of(style.begin(), style.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
  });
}

StyleProblem ResolveStyle(const std::string& style, ResolvedStyle& out,
                          const std::string& directory) {
  out = {};
  // Tested before the path branch: such a name fails IsStyleName and would otherwise be looked for
  // as a file in the current directory.
  if (!style.empty() && style[0] == '-') return StyleProblem::kBadName;
  std::string file;
  if (IsStyleName(style)) {
    if (!io::IsDirectory(directory)) return StyleProblem::kNoRepository;
    for (const std::string& folder : {directory, directory + "dependent/"}) {
      if (io::Exists(folder + style + ".csl")) {
        file = folder + style + ".csl";
        break;
      }
    }
    if (file.empty()) return StyleProblem::kUnknown;
  } else {
    // Absolute, so that the processor never reads the path as one of its options.
    file = style[0] == '/' ? style : io::CurrentDirectory() + style;
    // An empty style comes this far too: its style[0] is '\0', so the path is the current
    // directory itself, and the directory test refuses it.
    if (!io::Exists(file) || io::IsDirectory(file)) return StyleProblem::kUnknown;
  }
  const StyleHead head = ReadStyleHead(file);
  if (!head.isStyle) return StyleProblem::kNotAStyle;
  out.file = file;
  out.title = head.title;
  out.defaultLocale = head.defaultLocale;
  if (head.parent.empty()) return StyleProblem::kNone;
  out.parent = head.parent;
  const std::string parentFile = directory + head.parent + ".csl";
  // The parent's name comes from the text of the file, so it has to pass IsStyleName before it
  // becomes part of a path; a name with a dot in it counts as missing.
  const StyleHead parent =
      IsStyleName(head.parent) && io::Exists(parentFile) ? ReadStyleHead(parentFile) : StyleHead{};
  // A parent that is itself dependent would send the processor to the network.
  if (!parent.isStyle || !parent.parent.empty()) return StyleProblem::kParentMissing;
  // From here the file is the parent's, while the title stays that of the style asked for. When
  // the parent is missing, out still holds the dependent style's own file.
  out.file = parentFile;
  if (out.defaultLocale.empty()) out.defaultLocale = parent.defaultLocale;
  return StyleProblem::kNone;
}

}  // namespace litdex
