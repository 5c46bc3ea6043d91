/*
 * Measures whether a list box has room for a line of text: it adds the line, fills the list until
 * the vertical scroll bar shows, then compares the text's width in pixels with the width left for
 * it.
 */
#include "gui_support/list_fit.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "data/text_codec.h"

namespace litdex::testing {

::testing::AssertionResult ShowsWhole(ui::Dialog& dialog, int id, const std::string& text) {
  auto* list = qobject_cast<QListWidget*>(dialog.Item(id));
  if (!list) return ::testing::AssertionFailure() << "no list " << id;
  ui::ListControl control = dialog.List(id);
  control.Add(text);
  // The scroll bar takes width from the viewport, so the measuring has to wait for it. The bound
  // of 100 lines ends the loop if it never shows.
  for (int i = 0; i < 100 && !list->verticalScrollBar()->isVisible(); ++i) {
    control.Add("a" + std::to_string(i));
    list->doItemsLayout();
    QCoreApplication::processEvents();
  }
  EXPECT_TRUE(list->verticalScrollBar()->isVisible());
  const QList<QListWidgetItem*> found =
      list->findItems(QString::fromStdString(Windows1252ToUtf8(text)), Qt::MatchExactly);
  if (found.size() != 1) return ::testing::AssertionFailure() << "no line for the text";
  // The item view draws a line's text inside a margin on either side.
  const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
  const int needed = QFontMetrics(list->font()).horizontalAdvance(found[0]->text()) + 2 * margin;
  // When the list can scroll sideways an item may be wider than the viewport, so the narrower of
  // the two counts.
  const int shown = std::min(list->visualItemRect(found[0]).width(), list->viewport()->width());
  if (needed <= shown) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "the text needs " << needed << " pixels, the list shows " << shown;
}

}  // namespace litdex::testing
