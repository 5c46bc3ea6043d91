#pragma once
// Whether a list box shows a line whole, without cutting it and without scrolling sideways.

#include <gtest/gtest.h>

#include <string>

#include "ui/dialog.h"

namespace litdex::testing {

// Adds `text` to the list `id` of the dialog on the screen, and short lines until the list
// scrolls, as a long list does, and says whether the text's line shows all of it.
::testing::AssertionResult ShowsWhole(ui::Dialog& dialog, int id, const std::string& text);

}  // namespace litdex::testing
