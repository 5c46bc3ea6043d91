#pragma once
// The templates of the import dialog and the importers' progress dialogs, with their control ids.

#include "ui/dialog_template.h"

namespace litdex {

extern const ui::DialogTemplate kImportTemplate;   // "IMPORT"
extern const ui::DialogTemplate kMedlineTemplate;  // "MEDLINE"
// The progress of the PubMed, RIS and BibTeX imports: "PUBMED", "RIS", "BIBTEX".
extern const ui::DialogTemplate kPubmedImportTemplate;
extern const ui::DialogTemplate kRisImportTemplate;
extern const ui::DialogTemplate kBibtexImportTemplate;
extern const ui::DialogTemplate kDsiTemplate;          // "DSI"
extern const ui::DialogTemplate kMergeImportTemplate;  // "LXFIMPORT", the merge's counter
// "SELRECS": the merge's choice of records, with the record manager's ids (select::).
extern const ui::DialogTemplate kSelectRecordsTemplate;

namespace import {
inline constexpr int kFileType = 565;
inline constexpr int kAllRecords = 566;
inline constexpr int kHelp = 905;
inline constexpr int kCounter = 921;
inline constexpr int kGauge = 201;
}  // namespace import

}  // namespace litdex
