#pragma once
// "Open &list": makes another keyword file the keyword list, saving the current list first.

namespace litdex {

class MainDialog;

void OpenKeywordListCommand(MainDialog& main);

}  // namespace litdex
