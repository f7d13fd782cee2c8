#pragma once

#include <QString>

class QCommandLineParser;

// The window's command line: its options and their help, in the language installed when called.
void describeWindowCommandLine(QCommandLineParser& parser);

// The refusal of a --lang value that names no language.
QString unknownWindowLanguage(const QString& code);
