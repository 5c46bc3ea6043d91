#pragma once
// The QDialog behind a Dialog: it hands the dialog's own keys, mouse and paint events to it.

#include <QDialog>

namespace litdex::ui {

class Dialog;

class DialogWidget : public QDialog {
 public:
  DialogWidget(Dialog& dialog, QWidget* parent);

  // Dialog units of this dialog's font.
  int CharWidth() const { return charWidth_; }
  int CharHeight() const { return charHeight_; }
  QRect ToPixels(int x, int y, int width, int height) const;

  // The point of the surface that no control covers, if there is one.
  bool FreePoint(QPoint& point) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  Dialog& dialog_;
  int charWidth_;
  int charHeight_;
};

}  // namespace litdex::ui
