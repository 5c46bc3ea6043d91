/*
 * Brings the printer lists of WIN.INI up to date with the system and reads them back. Entries
 * already in [devices] are neither overwritten nor removed, so a user's changes survive each
 * update.
 */
#include "print/printer_profile.h"

#include <algorithm>

#include "data/paths.h"

namespace litdex {
namespace {

constexpr const char* kDevices = "devices";
constexpr const char* kWindows = "windows";
constexpr const char* kDevice = "device";

// A name that would break the entry it goes into (name=driver,port; name,driver,port).
bool Usable(const std::string& name) {
  // SplitPrinterEntry trims each part, so a name with a space at either end would not come back
  // unchanged.
  return !name.empty() && name.find_first_of(",=;[]\r\n") == std::string::npos &&
         name.front() != ' ' && name.back() != ' ';
}

}  // namespace

bool UpdatePrinterProfile(Profile& winIni, const SystemPrinters& printers) {
  // Must be read before the first add, which creates the section.
  const bool fresh = !winIni.HasSection(kDevices);
  bool changed = false;
  const auto add = [&](const std::string& name, const std::string& value) {
    if (winIni.Has(kDevices, name)) return;
    winIni.Set(kDevices, name, value);
    changed = true;
  };
  for (const std::string& name : printers.names) {
    if (Usable(name)) add(name, std::string(kCupsDriver) + "," + name);
  }
  add(kPdfDevice, std::string(kPdfDriver) + ",FILE:");
  if (fresh && !winIni.Has(kWindows, kDevice)) {
    const bool known =
        Usable(printers.defaultName) && std::find(printers.names.begin(), printers.names.end(),
                                                  printers.defaultName) != printers.names.end();
    const std::string name = known ? printers.defaultName : kPdfDevice;
    // The name is in [devices] by now, added above or present before, so its driver and port can
    // be copied: "Laser" gives "Laser," followed by its entry.
    winIni.Set(kWindows, kDevice, name + "," + winIni.Read(kDevices, name));
    changed = true;
  }
  // False only when a needed save failed; winIni still holds the new entries in memory.
  return !changed || winIni.Save();
}

std::optional<std::string> DefaultPrinterEntry(const Profile& winIni) {
  if (!winIni.Has(kWindows, kDevice)) return std::nullopt;
  return winIni.Read(kWindows, kDevice);
}

std::vector<std::string> InstalledPrinters(const Profile& winIni) { return winIni.Names(kDevices); }

}  // namespace litdex
