#pragma once

#include <QString>

#include <optional>

// The formats a page can be saved in. JPEG and BMP are the window's two option buttons; the
// others are chosen beyond them. A PDF gathers the pages of one drop into one file.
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
