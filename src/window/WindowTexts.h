#pragma once

#include <QString>

// Every question, message and status text the window logic shows, each defined once. The
// Japanese texts are the source language; QCoreApplication's installed translator gives another.
// Each function takes the parts of its text that vary.
namespace window_texts {

// The program's name, the title of its messages.
QString programTitle();
QString saveTitle();

// Questions.
QString saveFullPageQuestion();
QString savePartialPageQuestion();

// Messages.
QString chooseSaveFolder();

// Status texts.
QString dropInvitation();
QString cancelPressed();
QString saving(const QString& path);
QString progress(int done, int total);
QString unreadableNote(const QString& firstName, const QString& firstReason, qsizetype others);
QString unreadableCount(qsizetype count);
QString dropStopped(int notPlaced);
// The cell is 0 wide (or else 0 high): what to raise depends on whether the page or the cell is typed.
QString zeroCellNote(bool widthZero, bool pageSizeTyped);

// The setting modes of the combo list, in their order.
QString settingMode(int index);

// Problems with a name or a place, as reasons.

}  // namespace window_texts
