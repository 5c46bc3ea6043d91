#pragma once
// The search run behind the search dialog's Search button: the datafiles to search, the walk
// over their records with its progress in the dialog, and the outputs of the records found.

namespace litdex {

class SearchDialog;

// Runs a search with the dialog's validated query and returns when the run is over: ended
// normally (outputs delivered, dialog reset, closed when Exit is checked), stopped by Cancel, or
// abandoned after a reported I/O failure.
void RunSearch(SearchDialog& dialog);

}  // namespace litdex
