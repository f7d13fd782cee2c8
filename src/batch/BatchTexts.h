#pragma once

#include <QString>

// Every text the --batch front end prints of its own, each defined once. The Japanese texts are
// the source language; the translator installed for --lang (English unless asked) gives another.
// Option names and value placeholders (--size, WIDTHxHEIGHT) are the same in every language.
namespace batch_texts {

// The help: what the run does, and each option.
QString description();
QString batchOption();
QString sizeOption();
QString cellOption();
QString gridOption();
QString formatOption();
QString qualityOption();
QString outOption();
QString nameOption();
QString digitsOption();
QString firstPageOption();
QString paperOption(const QString& names);
QString dpiOption();
QString overwriteOption();
QString threadsOption();
QString quietOption();
QString langOption();
QString filesArgument();

// Usage errors. A value is refused as "--name value: expected what".
QString badValue(const QString& option, const QString& value, const QString& expected);
QString wholeNumber(int low, int high);
// Pixels low..high, or a length in millimetres, inches or points.
QString lengthExpected(int low, int high);
QString widthByHeight();
QString columnsByRows();
QString pageFormats();
QString enOrJa();
QString colourExpected();
// One of the values of a choice, as its help lists them ("place|skip").
QString oneOf(const QString& values);
QString paperExpected(const QString& names);
QString paperAndSizeTogether();
QString paperTooLarge(const QString& paper, int dpi);
QString emptyBaseName();
QString relativePathWithoutCurrentFolder(const QString& path);
QString sizeAndCellTogether();
QString noInputs();
QString tryHelp();

// Problems of a run.
QString couldNotRead(const QString& path, const QString& reason);
QString unreadableCount(qsizetype count);
QString placedInPart(const QString& path, const QString& reason);
QString cannotLayOut(const QString& page, const QString& grid, const QString& cell);
QString baseNameHoldsSeparator(const QString& baseName, const QString& folder);
QString fileStays(const QString& question);

// The order and scope of the files, the page index and the watched folder.
QString sortOption();
QString reverseOption();
QString recursiveOption();
QString indexOption();
QString watchOption();
QString sortOrders();
QString watchingUntilSignal(const QString& folder);
// A watch started again.
QString keptPageRefused(const QString& path, const QString& reason);
QString keptFileGone(const QString& path);
QString filesWaiting(qsizetype count);
QString leftAlone(qsizetype count);

// The progress bar's count.
QString filesDone(qsizetype done, qsizetype total);

}  // namespace batch_texts
