#pragma once

#include <QString>

// Why a kept page cannot be read back, each reason defined once; the front ends say what it is
// the reason for. Japanese at the source, translated like the program's other texts.
namespace run_texts {
QString notAKeptPage();
QString moreCellsThanThePage(qsizetype entries, int cells);
QString cellListedTwice(int cell);
QString unknownField(const QString& name);
}  // namespace run_texts
