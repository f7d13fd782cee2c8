#pragma once

#include <QImage>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <functional>

class ImageControl;
class QMimeData;

// The drop area's frame and the image control inside it: shows the canvas stretched to the
// image control's size, and takes file lists dropped on it. Only the part of the canvas that
// changed is rescaled into the shown picture, so a placed cell costs the same on any canvas.
class DropArea : public QWidget {
 public:
  DropArea(ImageControl& image, QWidget* parent);

  // Whether a drop may start now (a file list, and no drop running).
  std::function<bool(const QStringList& paths, bool offersFileList)> acceptsDrag;
  // Runs after the drop event has returned, so the drag source is released first.
  std::function<void(const QStringList& paths)> dropped;

  // The local files a drag carries; remote URLs are not files here.
  static QStringList localFiles(const QMimeData* data, bool* offersFileList);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void refresh();
  QRect imageRect() const;
  bool acceptIfAllowed(QDropEvent* event);

  ImageControl& image_;
  QImage shown_;     // the canvas at the image control's size, in device pixels
  QRect shownRect_;  // where the image control was when last shown
};
