#pragma once

#include <QString>
#include <QStringList>

// The texts of the menu bar above the designed window and of what its commands ask, each defined
// once. Captions carry their mnemonic (&F); the Japanese texts are the source language.
namespace menu_texts {

QString fileMenu();
QString addPictures();
QString addFolder();
QString quit();

QString settingsMenu();
QString pageDesign();
QString languageMenu();

QString helpMenu();
QString about();

// What the file and folder choosers ask, and the file chooser's filters.
QString choosePictures();
QString chooseFolder();
QString pictureFilter(const QStringList& patterns);
QString allFilesFilter();

// A language chosen from the menu is shown from the next start on.
QString languageAtNextStart(const QString& languageName);

// Names that are not translated (format names) as menu items, each with an access key: its first
// letter that no earlier item has taken, or none when every letter is taken.
QStringList withAccessKeys(const QStringList& names);

}  // namespace menu_texts
