#pragma once
// The editor's text files: Windows-1252 bytes on disk, written with CR LF line ends whatever
// ends they were read with. In the editor a line break is one '\n'.

#include <string>
#include <string_view>

#include "data/io.h"

namespace litdex {

// CR LF, a lone LF and a lone CR each become one '\n'.
std::string EditorTextFromBytes(std::string_view bytes);
// Every '\n' becomes CR LF.
std::string FileBytesFromEditorText(std::string_view text);

// Reads a whole text file into `text` (with '\n' line breaks), and gives the identity of the
// file read. False after telling the user: an I/O failure with the system's reason
// (CheckIOWithReason), a file holding NUL bytes (a datafile, say, which a save from the editor
// would ruin) with a message of its own. `text` is then left as it was.
bool LoadTextFile(const std::string& path, std::string& text, io::FileIdentity* identity = nullptr);

// Writes the text with CR LF line ends, and gives the identity of the file written. A file that
// cannot be opened for writing (read-only) is not replaced. The file is replaced only once the
// new contents are safely on disk, so a failure (reported as LoadTextFile reports one) leaves the
// old file as it was.
bool SaveTextFile(const std::string& path, std::string_view text,
                  io::FileIdentity* saved = nullptr);

// The first place at or after `from` where `pattern` occurs in `text`, or npos; without
// `matchCase` the letters A to Z match their lower-case forms. An empty pattern is never found.
size_t FindText(std::string_view text, std::string_view pattern, size_t from, bool matchCase);

// FindText over one text again and again: the text is folded once, not at every search, so that
// finding every place in it takes time in proportion to its length.
class TextFinder {
 public:
  TextFinder(std::string text, std::string_view pattern, bool matchCase);
  size_t Find(size_t from) const;

 private:
  std::string text_;
  std::string pattern_;
};

}  // namespace litdex
