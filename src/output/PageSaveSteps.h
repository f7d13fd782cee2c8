#pragma once

#include "app/Form1.h"

#include <QString>

#include <functional>

class UiServices;

// Writes the file; the reason on failure, empty when it was written.
using PageWriter = std::function<QString(const QString& path)>;

// Saves a file of the window's pages at path, as both save buttons do: checks where it would
// land, asks before replacing (running `declined` on No), writes, and shows what was saved or
// why it was not.
Form1::SaveOutcome saveFile(Form1& form, UiServices& ui, const QString& path, const PageWriter& write,
                            const std::function<void()>& declined);

// The page on the canvas as the file of its page number with the extension.
Form1::SaveOutcome savePage(Form1& form, UiServices& ui, const QString& extension, const PageWriter& write);
