#include "import/dsi.h"

#include <initializer_list>
#include <memory>

namespace litdex {
namespace {

constexpr std::string_view kFormFeed = "\f";

std::string CollapseBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out.push_back(c);
  }
  return out;
}

bool HoldsAny(std::string_view line, std::initializer_list<std::string_view> tags) {
  for (const std::string_view tag : tags) {
    if (line.find(tag) != line.npos) return true;
  }
  return false;
}

class DsiParser {
 public:
  DsiParser(BlockSource source, RecordSink& sink)
      : reader_(std::move(source), kDsiLineLimit, false),
        sink_(sink),
        record_(std::make_unique<LitRecord>()) {}

  void Run() {
    for (;;) {
      if (!have_) return;
      sink_.Between();
      LitRecord& record = *record_;
      ClearRecord(record);
      // Lines before the citation's authors are no part of it.
      while (have_ && line_.find("Au:") == line_.npos) Read();
      if (!have_) return;
      SetField(record, Field::kAuthors, ReorderFirstAuthor(CleanDsiText(Collect({"Ti:"}, 150))));
      if (have_) SetField(record, Field::kTitle, CleanDsiText(Collect({"So:"}, 300)));
      if (have_) {
        SetField(record, Field::kJournal,
                 CleanDsiText(Collect({"Kwd:", "Kwd+:", "Abs:", "Au:", kFormFeed}, 150)));
        SetField(record, Field::kYear, DsiYear(GetField(record, Field::kJournal)));
      }
      if (have_ && line_.find("Kwd:") != line_.npos) {
        const std::vector<std::string> keywords =
            SplitDsiKeywords(Collect({"Au:", "Abs:", "Kwd+:", kFormFeed}, 301));
        for (size_t k = 0; k < keywords.size(); ++k) {
          SetKeyword(record, static_cast<int>(k), keywords[k]);
        }
      }
      if (have_) {
        // Passes over what stands between (a "Kwd+:" block); the next citation's authors end
        // the search, so a citation without an abstract leaves the next one whole.
        while (have_ && !HoldsAny(line_, {"Abs:", "Au:", kFormFeed})) Read();
        if (have_ && line_.find("Abs:") != line_.npos) {
          SetField(record, Field::kAbstract, CleanDsiText(Collect({"Au:", kFormFeed}, 1498)));
        }
      }
      if (!sink_.Take(record)) return;
    }
  }

 private:
  void Read() { have_ = reader_.Next(line_); }

  // The current line and the lines after it, up to the first that holds an end tag (which
  // stays the current line) or the end of the download; never more than `limit` characters.
  std::string Collect(std::initializer_list<std::string_view> endTags, size_t limit) {
    std::string text;
    while (have_) {
      if (text.size() < limit) text.append(line_, 0, limit - text.size());
      Read();
      if (have_ && HoldsAny(line_, endTags)) break;
    }
    return text;
  }

  LineReader reader_;
  RecordSink& sink_;
  std::unique_ptr<LitRecord> record_;
  std::string line_;
  bool have_ = true;  // the current line is one of the download (false past its end)
};

}  // namespace

std::string CleanDsiText(std::string_view collected) {
  return collected.size() <= 8 ? std::string() : CollapseBlanks(collected.substr(8));
}

std::string ReorderFirstAuthor(std::string_view authors) {
  authors = authors.substr(0, 255);
  const size_t blank = authors.find(' ');
  // A single name has nothing to reorder.
  if (blank == authors.npos) return std::string(authors);
  const std::string_view first = authors.substr(0, blank);
  const std::string_view rest = authors.substr(blank + 1);
  std::string_view surname = rest;
  std::string_view after;
  if (rest.find(", ") != rest.npos) {
    const size_t comma = rest.find(',');
    surname = rest.substr(0, comma);
    after = rest.substr(comma);
  }
  std::string out(surname);
  out += ", ";
  out += first;
  out += after;
  return out;
}

std::string DsiYear(std::string_view source) {
  std::string copy(source.substr(0, 255));
  for (;;) {
    size_t at = copy.npos;
    for (const char* century : {" 19", " 18", " 20"}) {
      at = copy.find(century);
      if (at != copy.npos) break;
    }
    if (at == copy.npos) return {};
    if (at + 5 < copy.size() && copy[at + 5] == ')') return copy.substr(at + 1, 4);
    copy.erase(at, 3);
  }
}

std::vector<std::string> SplitDsiKeywords(std::string_view collected) {
  std::string text = CollapseBlanks(collected).substr(0, 255);
  text.erase(0, 6);
  std::vector<std::string> keywords;
  while (keywords.size() < kKeywordCount && !text.empty()) {
    const size_t semicolon = text.find(';');
    std::string keyword = text.substr(0, semicolon);
    if (semicolon == text.npos) {
      text.clear();
    } else {
      text.erase(0, semicolon + 2);  // the keyword, the ';' and the blank after it
    }
    if (keyword.size() > kKeywordCapacity) keyword.resize(kKeywordCapacity);
    for (char& c : keyword) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    keywords.push_back(std::move(keyword));
  }
  return keywords;
}

void ReadDsi(BlockSource source, RecordSink& sink) { DsiParser(std::move(source), sink).Run(); }

}  // namespace litdex
