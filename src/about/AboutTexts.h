#pragma once

#include <QString>

// The About dialog's texts. The title and version come from the build: the project's version in
// CMake and its home page.
namespace about_texts {

QString applicationTitle();
// The window caption: the title followed, without a space, by the words for version information.
QString captionFor(const QString& title);
// "Version " and the three numbers in plain decimal.
QString versionText(int major, int minor, int revision);
// The version of this build.
QString programVersionText();
QString homepage();

QString description();
QString rightsNotice();
QString disclaimer();
QString okButton();
QString sysInfoButton();
QString sysInfoUnavailable();

// Shown until the dialog loads.
QString designCaption();
QString designVersion();
QString designTitle();

// The family every label asks for; the application substitutes an installed Japanese font.
QString labelFontFamily();

}  // namespace about_texts
