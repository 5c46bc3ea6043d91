#include "ui/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "data/text_codec.h"

namespace litdex::ui {
namespace {

std::vector<Window*>& Stack() {
  static std::vector<Window*> stack;
  return stack;
}

OpenHook& TheOpenHook() {
  static OpenHook hook;
  return hook;
}

CloseHook& TheCloseHook() {
  static CloseHook hook;
  return hook;
}

constexpr int kMaxExposeWaits = 50;
constexpr int kExposeWaitMilliseconds = 10;

void RemoveFromStack(Window* window) { std::erase(Stack(), window); }

}  // namespace

// Turns the widget's close events into the window's close request.
class WindowEvents : public QObject {
 public:
  explicit WindowEvents(Window& window) : window_(window) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Close) return false;
    event->ignore();
    window_.CloseRequested();
    return true;
  }

 private:
  Window& window_;
};

Window::Window(Window* parent, std::string name, QWidget* widget)
    : parent_(parent),
      name_(std::move(name)),
      widget_(widget),
      events_(std::make_unique<WindowEvents>(*this)) {
  widget_->installEventFilter(events_.get());
}

Window::~Window() {
  RemoveFromStack(this);
  timers_.clear();
  delete widget_.data();
}

QWidget* Window::Widget() const { return widget_; }

void Window::SetCaption(std::string_view text) {
  caption_ = text;
  // A title may name files: they show as the system spells them.
  widget_->setWindowTitle(QString::fromStdString(NameToUtf8(text)));
}

std::string Window::Caption() const { return caption_; }

bool Window::CaptionFits() const {
  const QFontMetrics metrics(QGuiApplication::font());
  // The icon and the buttons of a title bar take about four squares of its height.
  const int buttons = 4 * 2 * metrics.height();
  return metrics.horizontalAdvance(widget_->windowTitle()) + buttons <= widget_->width();
}

void Window::CentreOnScreen() {
  QScreen* screen = widget_->screen() ? widget_->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen->geometry();
  const QRect frame = widget_->frameGeometry();
  widget_->move(area.x() + area.width() / 2 - frame.width() / 2,
                area.y() + area.height() / 2 - frame.height() / 2);
}

void Window::Show() {
  if (!setUp_) {
    setUp_ = true;
    SetupWindow();
  }
  ShowWidget();
  QTimer::singleShot(0, widget_, [this] { ReportOpened(); });
}

void Window::ShowAsMainWindow() {
  mainWindow_ = true;
  // The program ends when this window closes, whatever other windows are still open.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  Show();
}

void Window::Close() { widget_->close(); }

void Window::Activate() {
  if (!open_) return;
  RemoveFromStack(this);
  Stack().push_back(this);
  if (widget_->isMinimized()) {
    widget_->setWindowState(widget_->windowState() & ~Qt::WindowMinimized);
  }
  widget_->raise();
  widget_->activateWindow();
}

void Window::SetTimer(int id, int milliseconds) {
  auto& timer = timers_[id];
  if (!timer) {
    timer = std::make_unique<QTimer>();
    QObject::connect(timer.get(), &QTimer::timeout, [this, id] { TimerTick(id); });
  }
  timer->start(milliseconds);
}

void Window::KillTimer(int id) {
  // Stopped, not deleted: a timer is often killed from its own tick.
  if (auto it = timers_.find(id); it != timers_.end()) it->second->stop();
}

void Window::CloseRequested() {
  if (CanClose()) Finish(0);
}

void Window::ShowWidget() {
  if (!open_) {
    open_ = true;
    Stack().push_back(this);
  }
  widget_->show();
  widget_->raise();
  widget_->activateWindow();
}

void Window::ReportOpened() {
  if (!open_ || reported_) return;
  // On the screen means exposed; a window system may take a moment for that.
  const QWindow* handle = widget_->windowHandle();
  if (handle && !handle->isExposed() && ++exposeWaits_ < kMaxExposeWaits) {
    QTimer::singleShot(kExposeWaitMilliseconds, widget_, [this] { ReportOpened(); });
    return;
  }
  exposeWaits_ = 0;
  reported_ = true;
  if (TheOpenHook()) TheOpenHook()(*this);
}

void Window::Finish(int result) {
  const bool reported = reported_;
  open_ = false;
  reported_ = false;
  RemoveFromStack(this);
  for (auto& [id, timer] : timers_) timer->stop();
  // Hidden, not closed: this often runs inside the widget's own close event.
  if (widget_) widget_->hide();
  // The window below becomes the active one again, with its focus where it was, as the
  // desktop does when a window goes. Without a window manager nobody else would, and the
  // offscreen platform, having none, would only do it later: there it is done at once.
  if (Window* below = TopWindow(); below && below->widget_ && below->widget_->isVisible()) {
    below->widget_->activateWindow();
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
      QApplication::setActiveWindow(below->widget_);
    }
  }
  if (reported && TheCloseHook()) TheCloseHook()(*this, result);
  if (mainWindow_) QCoreApplication::exit(0);
}

void SetOpenHook(OpenHook hook) { TheOpenHook() = std::move(hook); }
void SetCloseHook(CloseHook hook) { TheCloseHook() = std::move(hook); }

const std::vector<Window*>& OpenWindows() { return Stack(); }

Window* TopWindow() { return Stack().empty() ? nullptr : Stack().back(); }

}  // namespace litdex::ui
