#pragma once

#include "platform/Language.h"

class QApplication;

// What every Pixquilt process with widgets sets up once: identity, the Japanese font, the texts'
// language and, for Japanese, Qt's Japanese texts for standard buttons (はい/いいえ).
void setUpApplication(QApplication& app, Language language = Language::Japanese);
