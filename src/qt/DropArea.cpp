#include "qt/DropArea.h"

#include "controls/ImageControl.h"
#include "platform/NativePath.h"
#include "platform/Resample.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QTimer>
#include <QUrl>

#include <cmath>

DropArea::DropArea(ImageControl& image, QWidget* parent) : QWidget(parent), image_(image) {
  setAcceptDrops(true);
  setAutoFillBackground(true);
  image.setObserver([this] { refresh(); });
  refresh();
}

QStringList DropArea::localFiles(const QMimeData* data, bool* offersFileList) {
  QStringList paths;
  *offersFileList = data && data->hasUrls() && !data->urls().isEmpty();
  if (!*offersFileList) return paths;
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile()) {
      *offersFileList = false;  // a remote address is not a file the program can open
      return {};
    }
    paths << native_path::localFilePath(url);
  }
  return paths;
}

QRect DropArea::imageRect() const {
  return QRect(int(std::lround(image_.left())), int(std::lround(image_.top())), int(std::lround(image_.width())),
               int(std::lround(image_.height())));
}

void DropArea::refresh() {
  const PictureBox* box = image_.shownBox();
  const QRect rect = imageRect();
  // An image control that moved or shrank leaves its old place to the frame's background.
  const bool placeChanged = rect != shownRect_;
  shownRect_ = rect;
  if (placeChanged) update();
  const qreal ratio = devicePixelRatioF();
  const QSize deviceSize = (QSizeF(rect.size()) * ratio).toSize();
  if (!box || box->image().isNull() || deviceSize.isEmpty()) {
    shown_ = QImage();
    update();
    return;
  }
  const QImage& canvas = box->image();
  QRect changed = box->takeChangedRect();
  if (shown_.size() != deviceSize) {
    shown_ = QImage(deviceSize, QImage::Format_RGB32);
    changed = canvas.rect();
  }
  if (changed.isEmpty()) return;
  const double sx = double(deviceSize.width()) / canvas.width();
  const double sy = double(deviceSize.height()) / canvas.height();
  if (changed == canvas.rect()) {
    stretchAreaAverage(shown_, shown_.rect(), canvas);
  } else {
    // Rescale only the changed part: its shown rectangle, widened to whole pixels, back to the
    // canvas pixels it covers.
    const QRect target(QPoint(int(std::floor(changed.left() * sx)), int(std::floor(changed.top() * sy))),
                       QPoint(int(std::ceil((changed.right() + 1) * sx)) - 1,
                              int(std::ceil((changed.bottom() + 1) * sy)) - 1));
    const QRect source = QRect(QPoint(int(std::floor(target.left() / sx)), int(std::floor(target.top() / sy))),
                               QPoint(int(std::ceil((target.right() + 1) / sx)) - 1,
                                      int(std::ceil((target.bottom() + 1) / sy)) - 1))
                             .intersected(canvas.rect());
    stretchAreaAverage(shown_, target.intersected(shown_.rect()), canvas.copy(source));
  }
  shown_.setDevicePixelRatio(ratio);
  if (!placeChanged) update(rect);
}

void DropArea::paintEvent(QPaintEvent*) {
  // The screen's pixel ratio is known for sure only once shown; a change of it rescales all.
  if (!shown_.isNull() && shown_.devicePixelRatio() != devicePixelRatioF()) {
    shown_ = QImage();
    refresh();
  }
  if (shown_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(imageRect().topLeft(), shown_);
}

bool DropArea::acceptIfAllowed(QDropEvent* event) {
  bool offersFileList = false;
  const QStringList paths = localFiles(event->mimeData(), &offersFileList);
  const bool allowed = imageRect().contains(event->position().toPoint()) && acceptsDrag &&
                       acceptsDrag(paths, offersFileList);
  if (allowed) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
  } else {
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
  }
  return allowed;
}

void DropArea::dragEnterEvent(QDragEnterEvent* event) {
  // Take the enter of any file list so that moves over the image control are seen; each move
  // then says whether a drop there would be taken.
  bool offersFileList = false;
  localFiles(event->mimeData(), &offersFileList);
  if (!offersFileList) {
    event->ignore();
    return;
  }
  if (!acceptIfAllowed(event)) {
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
  }
}

void DropArea::dragMoveEvent(QDragMoveEvent* event) { acceptIfAllowed(event); }

void DropArea::dropEvent(QDropEvent* event) {
  bool offersFileList = false;
  const QStringList paths = localFiles(event->mimeData(), &offersFileList);
  if (!acceptIfAllowed(event)) return;
  QTimer::singleShot(0, this, [this, paths] {
    if (dropped) dropped(paths);
  });
}
