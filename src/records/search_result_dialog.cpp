#include "records/search_result_dialog.h"

#include "app/app_state.h"
#include "data/datafile.h"
#include "data/messages.h"
#include "records/record_manager.h"
#include "resources/records_templates.h"

namespace litdex {
namespace {

const RecordManagerDialog::Mode kResultMode{
    "Show search result", "@@@@@@@@.tmp", 43, 40, 72, false};

}  // namespace

SearchResultDialog::SearchResultDialog(ui::Window* parent)
    : RecordManagerDialog(parent, kResultMode) {}

bool SearchResultDialog::Open() {
  AppState& app = App();
  SetCaption("Found matches during search");
  if (!OpenDatafile(app.datafile)) return false;
  std::vector<std::string> lines;
  lines.reserve(app.searchHitList.size());
  for (size_t line = 0; line < app.searchHitList.size(); ++line) {
    const int position = IndexPositionOf(static_cast<int>(line));
    if (position < 0) break;
    ReadRecord(app.datafile.file, app.index.At(position).position, *app.currentRecord);
    // The lines read so far are shown.
    if (CheckIO(72, 43)) break;
    PumpBetweenRecords();
    lines.push_back(ManagerLineText(GetField(*app.currentRecord, Field::kAuthors)));
  }
  CloseDatafile(app.datafile);
  if (!AddLines(std::move(lines))) return false;
  SetItemText(select::kLeave, "&Return");
  SetItemText(select::kEdit, "&Edit");
  return true;
}

int SearchResultDialog::IndexPositionOf(int line) const {
  const std::vector<int>& hits = App().searchHitList;
  if (line < 0 || line >= static_cast<int>(hits.size())) return -1;
  const int position = hits[line];
  return position >= 0 && position < App().index.Count() ? position : -1;
}

void SearchResultDialog::RemoveRecords(const std::vector<int>& lines) {
  DeleteIndexEntries(App().index, DeleteHits(App().searchHitList, lines));
}

void SearchResultDialog::ReloadIndex() {
  // The hits follow their records by file position: after the rewrite the reload may order
  // records of equal keys the other way round, and after a failed one the deleted records are
  // back.
  std::vector<int>& hits = App().searchHitList;
  const std::vector<int> positions = HitPositions(hits, App().index);
  RecordManagerDialog::ReloadIndex();
  hits = HitsAt(positions, App().index);
}

int RunSearchResultDialog(ui::Window* parent) {
  SearchResultDialog dialog(parent);
  return dialog.Execute();
}

}  // namespace litdex
