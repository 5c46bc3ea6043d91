// Context menus of a dialog's controls.

#include <QAbstractScrollArea>
#include <QAction>
#include <QMenu>

#include "data/text_codec.h"
#include "ui/dialog.h"

namespace litdex::ui {

void Dialog::SetContextMenu(int id, std::function<std::vector<MenuItem>()> items) {
  QWidget* widget = Item(id);
  if (!widget) return;
  contextMenus_[id] = std::move(items);
  widget->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(widget, &QWidget::customContextMenuRequested, widget,
                   [this, id](const QPoint& at) { ShowContextMenu(id, at); });
}

void Dialog::ShowContextMenu(int id, const QPoint& at) {
  QWidget* widget = Item(id);
  const std::vector<MenuItem> items = contextMenus_[id]();
  QMenu menu(widget);
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].text.empty()) {
      menu.addSeparator();
      continue;
    }
    QAction* action = menu.addAction(QString::fromStdString(Windows1252ToUtf8(items[i].text)));
    action->setEnabled(items[i].enabled);
    action->setData(static_cast<int>(i));
  }
  // A scroll area (a list) reports the point in its viewport.
  auto* area = qobject_cast<QAbstractScrollArea*>(widget);
  const QAction* chosen = menu.exec((area ? area->viewport() : widget)->mapToGlobal(at));
  // Run once the menu is closed, so that what it starts (a dialog) is not under it.
  if (chosen) items[static_cast<size_t>(chosen->data().toInt())].chosen();
}

bool Dialog::ChooseContextMenuItem(int id, std::string_view text) {
  QWidget* widget = Item(id);
  const auto menu = contextMenus_.find(id);
  if (!widget || !widget->isEnabled() || menu == contextMenus_.end()) return false;
  const std::vector<MenuItem> items = menu->second();
  for (const MenuItem& item : items) {
    if (item.text.empty() || item.text != text) continue;
    if (!item.enabled) return false;
    item.chosen();
    return true;
  }
  return false;
}

}  // namespace litdex::ui
