/*
 * Checks reading and writing of an ini file, and the printer entries kept in it. A Profile loads
 * the file when it is constructed, answers lookups from memory and puts the whole file back on a
 * successful Write. UpdatePrinterProfile uses it to add printers under [devices] and a default
 * under [windows], which InstalledPrinters and DefaultPrinterEntry read. Most tests compare the
 * complete file content, so line ends, order and untouched lines count too. Injected faults are
 * shared state and are cleared once they have served.
 */
#include "print/printer_profile.h"

#include <gtest/gtest.h>

#include "data/io.h"
#include "data/profile.h"
#include "support/temp_dir.h"

namespace litdex {
namespace {

using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;
using Lines = std::vector<std::string>;

TEST(Profile, ReadsEntriesIgnoringCaseAndSpacesAndKeepsOtherLinesWhenWriting) {
  TempDir dir;
  const std::string path = dir.File("win.ini");
  WriteBytes(path,
             "; my settings\n[Windows]\n Device = HP ,HPPCL, LPT1:\nload=\n\n[Devices]\n"
             "HP=HPPCL,LPT1:\nhp=again\n;Old=x\nEpson=EPSON9,LPT2:\n[fonts]\nArial=arial.fon\n");
  Profile ini(path);
  // Spaces around the name and the value are dropped, while those inside the value stay.
  EXPECT_EQ(ini.Read("windows", "DEVICE"), "HP ,HPPCL, LPT1:");
  // An entry that is present but empty wins over the fallback; only a missing one gives "none".
  EXPECT_EQ(ini.Read("windows", "load", "none"), "");
  EXPECT_EQ(ini.Read("windows", "missing", "none"), "none");
  // "hp" repeats "HP" when case is ignored, so the name is listed once, in its first spelling.
  EXPECT_EQ(ini.Names("devices"), (Lines{"HP", "Epson"}));
  EXPECT_TRUE(ini.HasSection("FONTS"));
  EXPECT_FALSE(ini.Has("devices", "Old"));

  // Replaces the line where it stands, using the name as it is spelled here.
  ASSERT_TRUE(ini.Write("windows", "device", "Epson,EPSON9,LPT2:"));
  // A new name goes after the last entry of its section, ahead of [fonts]; a new section, like
  // [ports] below, goes to the end after an empty line.
  ASSERT_TRUE(ini.Write("devices", "PDF", "pdf,FILE:"));
  ASSERT_TRUE(ini.Write("ports", "LPT1:", ""));
  // The file was read with \n line ends, and each line is written back with \r\n.
  EXPECT_EQ(ReadBytes(path),
            "; my settings\r\n[Windows]\r\ndevice=Epson,EPSON9,LPT2:\r\nload=\r\n\r\n"
            "[Devices]\r\nHP=HPPCL,LPT1:\r\nhp=again\r\n;Old=x\r\nEpson=EPSON9,LPT2:\r\n"
            "PDF=pdf,FILE:\r\n[fonts]\r\nArial=arial.fon\r\n\r\n[ports]\r\nLPT1:=\r\n");
  // A second Profile loads from disk, so this reads what was really written.
  EXPECT_EQ(Profile(path).Read("Devices", "pdf"), "pdf,FILE:");
}

TEST(Profile, AFileThatCannotBeWrittenStaysAsItWas) {
  TempDir dir;
  const std::string path = dir.File("win.ini");
  WriteBytes(path, "[windows]\r\ndevice=A,cups,A\r\n");
  Profile ini(path);
  io::InjectFault(io::Op::kWrite, 1, io::kDiskWrite);
  EXPECT_FALSE(ini.Write("windows", "device", "B,cups,B"));
  EXPECT_EQ(io::TakeError(), io::kDiskWrite);
  io::ClearFaults();
  EXPECT_EQ(ReadBytes(path), "[windows]\r\ndevice=A,cups,A\r\n");
  // A failed write must not leave its temporary file behind.
  EXPECT_FALSE(io::Exists(path + ".tmp"));
}

// A file that is there but could not be read whole looks as if it had no printers; written from
// that, it would lose everything else it holds.
TEST(Profile, AFileThatCouldNotBeReadIsNotWrittenOver) {
  const std::string kept = "; mine\r\n[windows]\r\nload=clock\r\n[fonts]\r\nArial=arial.fon\r\n";
  for (const io::Op op : {io::Op::kOpen, io::Op::kRead}) {
    SCOPED_TRACE(static_cast<int>(op));
    TempDir dir;
    const std::string path = dir.File("win.ini");
    WriteBytes(path, kept);
    io::InjectFault(op, 1, io::kDiskRead);
    Profile ini(path);
    // Cleared right after loading, so the refusals below come from the failed load that the
    // Profile remembers and not from a new fault.
    io::ClearFaults();
    EXPECT_FALSE(ini.HasSection("fonts"));
    EXPECT_FALSE(UpdatePrinterProfile(ini, {{"HP"}, "HP"}));
    EXPECT_EQ(io::TakeError(), io::kDiskRead);
    EXPECT_EQ(ini.Read("devices", "HP"), "cups,HP");  // still used this time
    EXPECT_FALSE(ini.Write("windows", "device", "HP,cups,HP"));
    // The read error is reported again for each refused write, although it was already taken once
    // above.
    EXPECT_EQ(io::TakeError(), io::kDiskRead);
    EXPECT_EQ(ReadBytes(path), kept);
  }
  // A missing file is an empty one, and is written.
  TempDir dir;
  Profile fresh(dir.File("win.ini"));
  EXPECT_TRUE(fresh.Write("windows", "device", "PDF,pdf,FILE:"));
  EXPECT_EQ(ReadBytes(dir.File("win.ini")), "[windows]\r\ndevice=PDF,pdf,FILE:\r\n");
}

TEST(PrinterProfile, FillsDevicesAndTheDefaultOnFirstUseAndAddsNewPrintersLater) {
  struct Case {
    const char* what;
    std::string before;
    SystemPrinters printers;
    std::string after;
  };
  // An existing [devices] section marks a later use, and then no default is set even if there is
  // none. The PDF device is added unless a queue already has that name.
  const Case cases[] = {
      {"no printers at all: the PDF device is the default",
       "",
       {},
       "[devices]\r\nPDF=pdf,FILE:\r\n\r\n[windows]\r\ndevice=PDF,pdf,FILE:\r\n"},
      {"CUPS queues and their default",
       "",
       {{"Laser", "Office_Colour"}, "Office_Colour"},
       "[devices]\r\nLaser=cups,Laser\r\nOffice_Colour=cups,Office_Colour\r\nPDF=pdf,FILE:\r\n"
       "\r\n[windows]\r\ndevice=Office_Colour,cups,Office_Colour\r\n"},
      {"names that would break an entry are left out; an unknown default gives PDF",
       "",
       {{"A,B", "C=D", "Good"}, "A,B"},
       "[devices]\r\nGood=cups,Good\r\nPDF=pdf,FILE:\r\n\r\n[windows]\r\ndevice=PDF,pdf,FILE:\r\n"},
      {"a CUPS queue called PDF keeps its name",
       "",
       {{"PDF"}, "PDF"},
       "[devices]\r\nPDF=cups,PDF\r\n\r\n[windows]\r\ndevice=PDF,cups,PDF\r\n"},
      {"a default chosen before stays",
       "[windows]\r\ndevice=Old,cups,Old\r\n",
       {{"Laser"}, "Laser"},
       "[windows]\r\ndevice=Old,cups,Old\r\n\r\n[devices]\r\nLaser=cups,Laser\r\n"
       "PDF=pdf,FILE:\r\n"},
      {"later uses add new printers only; the default is the user's",
       "[devices]\r\nLaser=cups,Laser\r\n",
       {{"Laser", "New"}, "New"},
       "[devices]\r\nLaser=cups,Laser\r\nNew=cups,New\r\nPDF=pdf,FILE:\r\n"},
      {"nothing new: the file is not touched",
       "[devices]\nlaser=cups,laser\npdf=pdf,FILE:\n",
       {{"Laser"}, "Laser"},
       "[devices]\nlaser=cups,laser\npdf=pdf,FILE:\n"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string path = dir.File("win.ini");
    // An empty text means that there is no file at all, which differs from an empty file on disk.
    // The comparison below treats a missing file the same way.
    if (!c.before.empty()) WriteBytes(path, c.before);
    Profile ini(path);
    EXPECT_TRUE(UpdatePrinterProfile(ini, c.printers)) << c.what;
    EXPECT_EQ(io::Exists(path) ? ReadBytes(path) : "", c.after) << c.what;
  }
}

TEST(PrinterProfile, DefaultEntryAndInstalledPrinters) {
  TempDir dir;
  const std::string path = dir.File("win.ini");
  WriteBytes(path, "[devices]\r\nB=cups,B\r\nA=cups,A\r\n");
  // No device entry gives nullopt, while an entry with an empty value gives an empty string, as
  // checked at the end.
  EXPECT_EQ(DefaultPrinterEntry(Profile(path)), std::nullopt);
  // Names come in the order of the file, not sorted.
  EXPECT_EQ(InstalledPrinters(Profile(path)), (Lines{"B", "A"}));
  WriteBytes(path, "[windows]\r\ndevice=\r\n");
  EXPECT_EQ(DefaultPrinterEntry(Profile(path)), std::optional<std::string>(""));
}

}  // namespace
}  // namespace litdex
