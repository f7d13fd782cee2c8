// A stand-in for a file manager in the end-to-end drop test: a small window that starts a drag
// of the files named on its command line when the mouse is pressed on it and moved. Each drag's
// outcome is printed, so the driving script can tell a refused or lost drop from a taken one.
#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextStream>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {

class DragSource : public QWidget {
 public:
  explicit DragSource(QList<QUrl> urls) : urls_(std::move(urls)) {
    setWindowTitle(QStringLiteral("e2e drag source"));
    setFixedSize(160, 120);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::darkCyan));
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = true;
    pressedAt_ = event->position().toPoint();
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    if (!(event->buttons() & Qt::LeftButton) || !pressed_) return;
    if ((event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance()) return;
    pressed_ = false;
    report("drag-started");
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setUrls(urls_);
    drag->setMimeData(data);
    const Qt::DropAction action = drag->exec(Qt::CopyAction);
    report(action == Qt::CopyAction ? "drag-taken" : "drag-refused");
  }

 private:
  static void report(const char* what) {
    std::printf("%s\n", what);
    std::fflush(stdout);
  }

  QList<QUrl> urls_;
  bool pressed_ = false;
  QPoint pressedAt_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QList<QUrl> urls;
  for (const QString& path : app.arguments().mid(1))
    urls << QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
  if (urls.isEmpty()) {
    std::fprintf(stderr, "usage: drag_source FILE...\n");
    return 2;
  }
  DragSource window(urls);
  window.move(20, 600);
  window.show();
  return app.exec();
}
