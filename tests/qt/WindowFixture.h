#pragma once

#include "window/LanguageChoice.h"
#include "qt/DropArea.h"
#include "qt/MainWindow.h"
#include "support/FormFixture.h"

#include <QApplication>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <QUrl>

// Text as a Japanese input method gives it to the widget: composed in place, then committed.
inline void commitThroughInputMethod(QWidget* widget, const QString& text) {
  QInputMethodEvent composing(text, {});
  QApplication::sendEvent(widget, &composing);
  QInputMethodEvent committed;
  committed.setCommitString(text);
  QApplication::sendEvent(widget, &committed);
}

// A headless Form1 with what the window needs beside it: the language it runs in, Japanese.
class WindowParts : public FormFixture {
 protected:
  LanguageChoice language{settings, ui, Language::Japanese, false};
};

// The real window offscreen, bound to a headless Form1.
class Window : public WindowParts {
 protected:
  void SetUp() override {
    load();
    window = std::make_unique<MainWindow>(*form, language);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }
  template <typename W>
  W* widget(const char* name) const {
    auto* w = qobject_cast<W*>(window->widgetFor(QString::fromLatin1(name)));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  std::unique_ptr<MainWindow> window;
};

class WindowDrops : public Window {
 protected:
  // A drag-enter and drop with these URLs at the drop area's centre; whether the drop was taken.
  // A taken drop runs once the event has returned: the caller waits for what it should do.
  bool sendDrop(const QList<QUrl>& urls, const QString& text = {}) {
    QMimeData data;
    if (!urls.isEmpty()) data.setUrls(urls);
    if (!text.isEmpty()) data.setText(text);
    DropArea* area = window->dropArea();
    const QPointF centre = QRectF(area->rect()).center();
    QDragEnterEvent enter(centre.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &enter);
    if (!enter.isAccepted() || enter.dropAction() != Qt::CopyAction) return false;
    QDropEvent dropEvent(centre, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &dropEvent);
    return dropEvent.isAccepted() && dropEvent.dropAction() == Qt::CopyAction;
  }
  QString picture(const QString& name) {
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    const QString path = temp.filePath(name);
    EXPECT_TRUE(image.save(path));
    return path;
  }
};
