#pragma once
// The printers in WIN.INI: [devices] lists every printer as name=driver,port and [windows]
// device= names the default one as name,driver,port. Here the system's printers are CUPS
// queues (driver "cups", the queue as port) and the PDF file device (PDF=pdf,FILE:).

#include <optional>
#include <string>
#include <vector>

#include "data/profile.h"

namespace litdex {

inline constexpr const char* kPdfDevice = "PDF";
inline constexpr const char* kPdfDriver = "pdf";
inline constexpr const char* kCupsDriver = "cups";

// The printers the system reports, in Windows-1252, and its default ("" for none).
struct SystemPrinters {
  std::vector<std::string> names;
  std::string defaultName;
};

// Adds to [devices] each system printer and the PDF device it does not list yet (a CUPS queue
// called PDF keeps the name). When [devices] was missing, [windows] device= also becomes the
// system default printer, or the PDF device, unless it names one already. Saves the file when
// anything was added; false when that failed.
bool UpdatePrinterProfile(Profile& winIni, const SystemPrinters& printers);

// The "device" entry of [windows]; nullopt when there is none.
std::optional<std::string> DefaultPrinterEntry(const Profile& winIni);

// The entry names of [devices], in file order.
std::vector<std::string> InstalledPrinters(const Profile& winIni);

}  // namespace litdex
