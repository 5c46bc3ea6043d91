#pragma once
// The record selection of the datafile merge: the source datafile's records listed, the details
// of one shown, and the chosen ones' positions written to the selections file.

#include <string>

namespace litdex {

namespace ui {
class Window;
}

// 1 when the selections file holds the chosen positions, 2 when cancelled (or the list could
// not be filled), 3 when the list ran out of memory.
int RunSelectRecordsDialog(ui::Window* parent, const std::string& source,
                           const std::string& selectionsPath);

}  // namespace litdex
