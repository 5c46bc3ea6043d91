#include <gtest/gtest.h>

#include <QFile>

#include "ui/help_window.h"

static void RegisterHelpText() { Q_INIT_RESOURCE(litdex); }

namespace litdex {
namespace {

// Every help keyword a "&Help" button asks for has its own section in the help text.
TEST(HelpText, HasASectionForEveryHelpKeyword) {
  RegisterHelpText();
  QFile file(QStringLiteral(":/help/litdex.html"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::string html = file.readAll().toStdString();
  for (const char* keyword :
       {"About", "Abstract", "Add record", "Check keywords", "Doubles", "Find and Replace",
        "Import records", "Import selected records", "Incomplete", "Keyword index",
        "Make keyword list", "Manage keyword list", "Manage records", "Open datafile",
        "Open keyword list", "Options", "Quit", "Save file", "Search", "Select keyword",
        "Select multiple files", "Show search result"}) {
    const std::string anchor = "<a name=\"" + ui::HelpAnchor(keyword) + "\">";
    EXPECT_NE(html.find(anchor), std::string::npos) << keyword;
  }
  EXPECT_NE(html.find("<a name=\"contents\">"), std::string::npos);
}

}  // namespace
}  // namespace litdex
