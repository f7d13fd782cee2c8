#include "engine/page/PaperSizes.h"

#include "engine/page/Length.h"
#include "platform/NumberText.h"

#include <QRegularExpression>

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace paper_sizes {

namespace {

struct Paper {
  const char* name;  // UTF-8
  double width, height;  // millimetres, portrait
};

// Japanese photo prints and postcards, ISO A, JIS B, and US Letter (8.5 x 11 inches). The names
// are what the settings store and --paper takes; the user reads them translated.
const Paper kPapers[] = {
    {QT_TRANSLATE_NOOP("Papers", "L判"), 89, 127},     {QT_TRANSLATE_NOOP("Papers", "2L判"), 127, 178},
    {QT_TRANSLATE_NOOP("Papers", "はがき"), 100, 148}, {QT_TRANSLATE_NOOP("Papers", "A4"), 210, 297},
    {QT_TRANSLATE_NOOP("Papers", "A3"), 297, 420},     {QT_TRANSLATE_NOOP("Papers", "B5"), 182, 257},
    {QT_TRANSLATE_NOOP("Papers", "B4"), 257, 364},     {QT_TRANSLATE_NOOP("Papers", "Letter"), 215.9, 279.4},
};

const QString kLandscape = QStringLiteral("-landscape");

// "210x297mm", "8.5 x 11 in": any paper, its sides in one real unit written once at the end.
std::optional<QSizeF> givenSize(const QString& name) {
  static const QRegularExpression shape(QStringLiteral("^\\s*([^x×]+?)\\s*[x×]\\s*([^x×]+?)\\s*([a-z]+)\\s*$"));
  const QRegularExpressionMatch match = shape.match(number_text::asciiForms(name).normalized(QString::NormalizationForm_KC).toLower());
  if (!match.hasMatch()) return std::nullopt;
  const auto side = [&](int which) -> std::optional<double> {
    const std::optional<Length> length = lengths::read(match.captured(which) + match.captured(3));
    if (!length || length->inPixels() || length->amount <= 0) return std::nullopt;
    return lengths::converted(*length, LengthUnit::Millimetres, 0).amount;
  };
  const auto width = side(1), height = side(2);
  if (!width || !height) return std::nullopt;
  return QSizeF(*width, *height);
}

}  // namespace

QStringList paperNames() {
  QStringList names;
  for (const Paper& paper : kPapers) names << QString::fromUtf8(paper.name);
  return names;
}

QStringList paperNamesBothWays() {
  QStringList names = paperNames();
  for (const QString& name : paperNames()) names << name + kLandscape;
  return names;
}

QString paperTitle(const QString& name) { return QCoreApplication::translate("Papers", name.toUtf8().constData()); }

std::optional<QSizeF> millimetres(const QString& name) {
  const bool landscape = name.endsWith(kLandscape, Qt::CaseInsensitive);
  const QString base = landscape ? name.chopped(kLandscape.size()) : name;
  for (const Paper& paper : kPapers) {
    if (base.compare(QString::fromUtf8(paper.name), Qt::CaseInsensitive) != 0) continue;
    const QSizeF size(paper.width, paper.height);
    return landscape ? size.transposed() : size;
  }
  const std::optional<QSizeF> given = givenSize(base);
  if (!given) return std::nullopt;
  return landscape ? given->transposed() : *given;
}

std::optional<QSize> pixels(const QString& name, int dpi) {
  const auto size = millimetres(name);
  if (!size || dpi < 1) return std::nullopt;
  // Bounded before rounding: a paper of any size may be asked for.
  const auto side = [dpi](double mm) { return int(std::min(std::round(mm / 25.4 * dpi), 1e9)); };
  return QSize(side(size->width()), side(size->height()));
}

}  // namespace paper_sizes
