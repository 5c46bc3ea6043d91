/*
 * Checks the help text built into the program and the choice of where help is read from. One test
 * opens the built-in HTML through Qt's resource system and searches it for the anchors that help
 * keywords turn into. The other lays out a small installation in a temporary directory and
 * compares the URL chosen beside it with the URL chosen from elsewhere. Both register the resource
 * data before anything else.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "data/io.h"
#include "support/temp_dir.h"
#include "ui/help_window.h"

// Stays outside the namespaces: Q_INIT_RESOURCE declares the resource's init function where it is
// used, and inside litdex that name would refer to a function that does not exist.
static void RegisterHelpText() { Q_INIT_RESOURCE(litdex); }

namespace litdex {
namespace {

// Every help keyword a "&Help" button asks for has its own section in the help text.
TEST(HelpText, HasASectionForEveryHelpKeyword) {
  RegisterHelpText();
  QFile file(QStringLiteral(":/help/litdex.html"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::string html = file.readAll().toStdString();
  for (const char* keyword : {"About",
                              "Abstract",
                              "Add record",
                              "Check keywords",
                              "Citation style",
                              "Doubles",
                              "Find and Replace",
                              "Import records",
                              "Import selected records",
                              "Incomplete",
                              "Keyword index",
                              "Make keyword list",
                              "Manage keyword list",
                              "Manage records",
                              "Open datafile",
                              "Open keyword list",
                              "Options",
                              "Quit",
                              "Save file",
                              "Search",
                              "Select keyword",
                              "Select multiple files",
                              "Show search result"}) {
    // The closing quote and bracket are part of the searched text, so a section whose anchor
    // merely begins with this one does not count.
    const std::string anchor = "<a name=\"" + ui::HelpAnchor(keyword) + "\">";
    EXPECT_NE(html.find(anchor), std::string::npos) << keyword;
  }
  EXPECT_NE(html.find("<a name=\"contents\">"), std::string::npos);
}

// An installed help text is the one shown; without one, the copy built into the program.
TEST(HelpText, TheInstalledCopyComesFirst) {
  RegisterHelpText();
  testing::TempDir prefix;
  io::MakeDirectories(prefix.File("bin"));
  io::MakeDirectories(prefix.File("share/litdex/help"));
  testing::WriteBytes(prefix.File("share/litdex/help/litdex.html"), "<a name=\"contents\">");
  EXPECT_EQ(
      ui::HelpSource(prefix.File("bin/")),
      QUrl::fromLocalFile(QString::fromStdString(prefix.File("share/litdex/help/litdex.html"))));
  // Nothing was installed relative to this deeper directory, so the built-in copy is the answer.
  EXPECT_EQ(ui::HelpSource(prefix.File("bin/elsewhere/")).toString(),
            QStringLiteral("qrc:/help/litdex.html"));
}

}  // namespace
}  // namespace litdex
