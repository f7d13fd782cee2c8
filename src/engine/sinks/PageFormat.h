#pragma once

#include <QString>

#include <memory>
#include <optional>

class PageSink;

// The formats a page can be saved in. JPEG and BMP are the window's two option buttons; the
// others are chosen beyond them. A PDF gathers the pages of one drop or watch into one file.
enum class PageFormat { Jpeg, Bmp, Png, WebP, Tiff, Pdf };

inline constexpr PageFormat kPageFormats[] = {PageFormat::Jpeg, PageFormat::Bmp, PageFormat::Png,
                                              PageFormat::WebP, PageFormat::Tiff, PageFormat::Pdf};

// The short name stored in the settings and given on the command line: jpg, bmp, png, webp, tif, pdf.
QString pageFormatKey(PageFormat format);
// The name the user reads: JPG, BMP, PNG, WebP, TIFF, PDF.
QString pageFormatName(PageFormat format);
// The file name's extension with its dot.
QString pageFormatExtension(PageFormat format);
// The format of a short name, in any case; nullopt for any other text.
std::optional<PageFormat> pageFormatFromKey(const QString& key);
// The index of the window's option button that stands for the format; nullopt for the formats
// chosen beyond them.
std::optional<int> optionButtonOf(PageFormat format);
// The format an option button stands for.
PageFormat formatOfOptionButton(int index);

// How the pages of a run are written: in a format, perhaps encoded as their cells fill (JPEG in
// a run without a window), perhaps with a record of each file's cells beside it.
struct SinkChoice {
  PageFormat format = PageFormat::Jpeg;
  bool streamed = false;
  bool indexed = false;
};
std::unique_ptr<PageSink> makePageSink(const SinkChoice& choice);
