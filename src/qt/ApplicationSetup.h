#pragma once

class QApplication;

// What every Pixquilt process with widgets sets up once: identity, the Japanese font and
// Qt's Japanese texts for standard buttons (はい/いいえ).
void setUpApplication(QApplication& app);
