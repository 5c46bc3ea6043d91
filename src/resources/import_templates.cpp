/*
 * Builds the import dialog, the importers' progress dialogs and the choice of records to import.
 * Small functions return the control lists, each extending a simpler one where it can: the gauge
 * dialogs add to the counter dialogs, and the import dialog adds to the common file dialog. The
 * templates below call them once, when the program initializes its constants.
 */
#include "resources/import_templates.h"

#include "resources/file_templates.h"
#include "resources/records_templates.h"

namespace litdex {
namespace {

using namespace ui;  // NOLINT: template tables read best with the short helper names

std::vector<ControlTemplate> ImportControls() {
  // Calls the function instead of copying the controls of kOpenFileTemplate, since a constant of
  // another source file may not be initialized yet at this point.
  std::vector<ControlTemplate> controls = FileDialogControls("&Import");
  // The lists of the file dialog end at 45 + 94 = 139, so the added rows can start at 145 and 161.
  // The last one ends at 173, within the 180 of kImportTemplate.
  controls.push_back(StaticText(-1, "File type:", {6, 147, 44, 10}));
  controls.push_back(ComboBox(import::kFileType, {52, 145, 140, 60}));
  controls.push_back(CheckBox(import::kAllRecords, "I&mport all records", {52, 161, 140, 12}));
  return controls;
}

// The importers' counter dialogs: what they do, and the records imported so far.
std::vector<ControlTemplate> CounterControls(const char* doing) {
  // The message is 20 high, from 8 to 28, which leaves a long text room to wrap above the counter
  // line at 32.
  return {
      BitmapButton(66, {8, 8, 24, 24}),
      StaticText(-1, doing, {40, 8, 150, 20}),
      StaticText(-1, "Number of records imported", {40, 32, 110, 10}),
      StaticText(import::kCounter, "", {152, 32, 38, 10}, kRightAligned),
  };
}

// A counter dialog with the gauge under it.
std::vector<ControlTemplate> GaugeControls(const char* doing) {
  // The gauge takes 48 to 54, so dialogs with it are 62 high, against 50 for those with the
  // counter alone.
  std::vector<ControlTemplate> controls = CounterControls(doing);
  controls.push_back(Gauge(import::kGauge, {8, 48, 182, 6}));
  return controls;
}

// The record manager's list, search line and details, with the buttons of a choice.
std::vector<ControlTemplate> SelectRecordsControls() {
  // The buttons keep to the right edge, 336 + 66 = 402 of 408, and the gauge fills the bottom
  // strip, 256 + 6 = 262, the full height of the template.
  return WithRecordListAndDetails({
      DefaultButton(1, "&Import", {336, 6, 66, 14}),
      PushButton(2, "&Cancel", {336, 22, 66, 14}),
      PushButton(select::kSelectAll, "Select all", {336, 44, 66, 14}),
      PushButton(select::kOptions, "&Options", {336, 66, 66, 14}),
      PushButton(select::kHelp, "&Help", {336, 236, 66, 14}),
      Gauge(select::kGauge, {0, 256, 408, 6}),
  });
}

}  // namespace

const DialogTemplate kSelectRecordsTemplate{
    "SELRECS", "", {8, 8, 408, 262}, SelectRecordsControls(), "bordlg",
};

const DialogTemplate kImportTemplate{
    "IMPORT", "Import records into datafile", {0, 0, 250, 180}, ImportControls(), "bordlglitdex",
};

const DialogTemplate kMedlineTemplate{
    "MEDLINE",       "MEDLINE import",
    {0, 0, 198, 62}, GaugeControls("Please wait, importing MEDLINE-information into LXF-format"),
    "bordlg",
};

const DialogTemplate kPubmedImportTemplate{
    "PUBMED",        "PubMed import",
    {0, 0, 198, 62}, GaugeControls("Please wait, importing PubMed records into LXF-format"),
    "bordlg",
};

const DialogTemplate kRisImportTemplate{
    "RIS",           "RIS import",
    {0, 0, 198, 62}, GaugeControls("Please wait, importing RIS records into LXF-format"),
    "bordlg",
};

const DialogTemplate kBibtexImportTemplate{
    "BIBTEX",        "BibTeX import",
    {0, 0, 198, 62}, GaugeControls("Please wait, importing BibTeX entries into LXF-format"),
    "bordlg",
};

const DialogTemplate kDsiTemplate{
    "DSI",           "Importing DSI-file",
    {0, 0, 198, 50}, CounterControls("Please wait, importing DSI-information into LXF-format"),
    "bordlglitdex",
};

const DialogTemplate kMergeImportTemplate{
    "LXFIMPORT",     "Litdex import",
    {0, 0, 198, 50}, CounterControls("Please wait, importing LXF-information into LXF-format"),
    "bordlglitdex",
};

}  // namespace litdex
