#pragma once

#include <QChar>
#include <QString>

// What the page engine says about writing pages, each text defined once; both front ends show
// them, the window in its message boxes and a run without a window in its report. Japanese at the
// source, translated like the program's other texts.
namespace sink_texts {
QString replaceFileQuestion(const QString& path);
QString pageNotSaved(const QString& path, const QString& reason);
QString lastPageReached();
// Reasons a page could not be written.
QString baseNameHoldsSeparator(const QString& baseName, QChar separator);
QString baseNameIsAFolderName(const QString& baseName);
QString saveAreaOutsideCanvas(int areaWidth, int areaHeight, int width, int height);
QString indexNotWritten(const QString& path, const QString& reason);
QString noWriterFor(const QString& formatName);
// Why a file of a PDF's gathered pages, left by an earlier run, holds no page.
QString notASpooledPage();
QString spooledPageCutShort();
QString spooledPageDamaged();
// What became of the pages of a PDF an earlier run gathered and never wrote.
QString leftOverPagesWritten(const QString& path, int pages);
QString leftOverPagesCarriedOn(int pages, int first, int last);
QString leftOverPagePassedOver(const QString& path, const QString& reason);
}  // namespace sink_texts
