/*
 * Holds the main window's design as two constant tables, one entry per control and one per spin
 * button, and answers lookups into them. Form1 builds its controls from these entries. It takes
 * each control's container, enabled state and design text from controlInventory(), and each spin
 * button's range and step from designSpinButton(). Captions and tooltips are stored untranslated
 * and marked with QT_TRANSLATE_NOOP under the "Controls" context. captionOf and tooltipOf
 * translate them in that same context when they are shown. Both lookups by name search their table
 * linearly and throw std::out_of_range for a name that is not there.
 */
#include "window/ControlInventory.h"

#include "controls/Controls.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

using namespace control_flags;

// The captions and tooltips are marked for translation and translated where they are shown.
// Name, kind, container, caption, tooltip, left, top, width, height (twips), tab index, flags,
// index in a control array.
// textFolder's design text is set at start-up: the user's Pictures folder stands in for the
// root folder the program once used, which is not writable here.
constexpr std::array kControls{
    ControlSpec{"BtnAllReset", ControlKind::CommandButton, "", QT_TRANSLATE_NOOP("Controls", "ﾘｾｯﾄ"), "", 6000, 5640, 1215, 495, 55, control_flags::LargerFont},
    ControlSpec{"FrmPic", ControlKind::PictureBox, "", "", "", 120, 180, 4335, 2895, 51, 0},
    ControlSpec{"StatusBar1", ControlKind::StatusBar, "", "", "", 0, 6375, 8700, 375, 46, 0},
    ControlSpec{"btnVersion", ControlKind::CommandButton, "", QT_TRANSLATE_NOOP("Controls", "ﾊﾞｰｼﾞｮﾝ情報"), "", 7200, 5640, 1335, 495, 39, 0},
    ControlSpec{"btnCancel", ControlKind::CommandButton, "", QT_TRANSLATE_NOOP("Controls", "CANCEL"), QT_TRANSLATE_NOOP("Controls", "自動連続保存をｷｬﾝｾﾙできます｡"), 4680, 5640, 1335, 495, 38, control_flags::Disabled | control_flags::CancelButton},
    ControlSpec{"frmHozon", ControlKind::Frame, "", QT_TRANSLATE_NOOP("Controls", "保存"), "", 4560, 120, 3975, 5295, 12, 0},
    ControlSpec{"frmSettei", ControlKind::Frame, "", QT_TRANSLATE_NOOP("Controls", "設定"), "", 120, 3120, 4335, 2895, 0, 0},
    ControlSpec{"PicOrigin", ControlKind::PictureBox, "FrmPic", "", "", 1260, 1140, 735, 975, 54, control_flags::Hidden},
    ControlSpec{"PicThumDest", ControlKind::PictureBox, "FrmPic", "", "", 2760, 1155, 615, 975, 53, control_flags::Hidden},
    ControlSpec{"PicThumSrc", ControlKind::PictureBox, "FrmPic", "", "", 2100, 1155, 585, 975, 52, control_flags::Hidden},
    ControlSpec{"Image2", ControlKind::Image, "FrmPic", "", QT_TRANSLATE_NOOP("Controls", "ここにﾌｧｲﾙをﾄﾞﾛｯﾌﾟして下さい(複数可）｡"), 60, 240, 3780, 780, -1, 0},
    ControlSpec{"Frame6", ControlKind::Frame, "frmHozon", QT_TRANSLATE_NOOP("Controls", "自動連続保存"), "", 120, 1440, 3735, 1215, 28, 0},
    ControlSpec{"Frame5", ControlKind::Frame, "frmHozon", "JPG", "", 120, 240, 2775, 1095, 21, 0},
    ControlSpec{"Frame4", ControlKind::Frame, "frmHozon", "BMP", "", 3000, 240, 855, 1095, 19, 0},
    ControlSpec{"Frame3", ControlKind::Frame, "frmHozon", QT_TRANSLATE_NOOP("Controls", "ﾌｧｲﾙ名"), "", 120, 2760, 3735, 2295, 13, 0},
    ControlSpec{"Frame2", ControlKind::Frame, "Frame6", "", "", 2640, 120, 975, 915, 48, 0},
    ControlSpec{"chkOverWrite", ControlKind::CheckBox, "Frame6", QT_TRANSLATE_NOOP("Controls", "同名ﾌｧｲﾙの上書許可"), QT_TRANSLATE_NOOP("Controls", "ﾁｪｯｸをONにすると上書保存時の確認を行いません｡"), 120, 720, 2415, 375, 47, 0},
    ControlSpec{"chkAutoSave", ControlKind::CheckBox, "Frame6", QT_TRANSLATE_NOOP("Controls", "画像が埋まったら自動的に保存する"), QT_TRANSLATE_NOOP("Controls", "ﾁｪｯｸをONにすると画像の保存時に問い合わせを行いません。"), 120, 240, 1695, 495, 31, 0},
    ControlSpec{"optSaveMode(0)", ControlKind::OptionButton, "Frame2", "JPG", QT_TRANSLATE_NOOP("Controls", "JPG形式で自動保存します｡"), 120, 240, 735, 180, 49, 0, 0},
    ControlSpec{"optSaveMode(1)", ControlKind::OptionButton, "Frame2", "BMP", QT_TRANSLATE_NOOP("Controls", "BMP形式で自動保存します｡"), 120, 600, 735, 180, 50, 0, 1},
    ControlSpec{"btnJPG", ControlKind::CommandButton, "Frame5", QT_TRANSLATE_NOOP("Controls", "保存"), QT_TRANSLATE_NOOP("Controls", "ｸﾘｯｸするといつでもJPG形式で画像を保存します。"), 2040, 480, 615, 375, 23, control_flags::Disabled},
    ControlSpec{"Slider1", ControlKind::Slider, "Frame5", "", QT_TRANSLATE_NOOP("Controls", "JPGの画質を設定します｡"), 120, 600, 1815, 375, 22, 0},
    ControlSpec{"Label5", ControlKind::Label, "Frame5", QT_TRANSLATE_NOOP("Controls", "高画質"), "", 1320, 360, 615, 255, 25, 0},
    ControlSpec{"Label6", ControlKind::Label, "Frame5", QT_TRANSLATE_NOOP("Controls", "低画質"), "", 240, 360, 615, 255, 24, 0},
    ControlSpec{"btnBMP", ControlKind::CommandButton, "Frame4", QT_TRANSLATE_NOOP("Controls", "保存"), QT_TRANSLATE_NOOP("Controls", "ｸﾘｯｸするといつでも画像をBMP方式で保存します｡"), 120, 480, 615, 375, 20, control_flags::Disabled},
    ControlSpec{"Label7", ControlKind::Label, "Frame3", QT_TRANSLATE_NOOP("Controls", "ﾌｧｲﾙ名"), "", 240, 240, 1095, 255, 17, 0},
    ControlSpec{"textFileName", ControlKind::TextBox, "Frame3", "quiltra", QT_TRANSLATE_NOOP("Controls", "画像保存時のﾌｧｲﾙﾈｰﾑを指定します｡"), 240, 480, 1215, 270, 14, 0},
    ControlSpec{"Label8", ControlKind::Label, "Frame3", QT_TRANSLATE_NOOP("Controls", "桁数"), "", 1560, 240, 975, 255, 18, 0},
    ControlSpec{"textKetasu", ControlKind::TextBox, "Frame3", "3", QT_TRANSLATE_NOOP("Controls", "ﾌｧｲﾙﾈｰﾑに付加する連番の桁数を指定します｡"), 1560, 480, 375, 270, 15, 0},
    ControlSpec{"UpDown3", ControlKind::SpinButton, "Frame3", "", "", 1920, 480, 240, 270, 16, 0},
    ControlSpec{"Label11", ControlKind::Label, "Frame3", QT_TRANSLATE_NOOP("Controls", "ﾍﾟｰｼﾞ"), "", 2760, 240, 495, 255, 30, control_flags::AlignRight},
    ControlSpec{"textPage", ControlKind::TextBox, "Frame3", "1", QT_TRANSLATE_NOOP("Controls", "ﾌｧｲﾙﾈｰﾑに付加する連番の初期値を指定します。"), 2760, 480, 615, 270, 32, control_flags::Number},
    ControlSpec{"UpDown4", ControlKind::SpinButton, "Frame3", "", "", 3360, 480, 240, 270, 33, 0},
    ControlSpec{"btnReset", ControlKind::CommandButton, "Frame3", QT_TRANSLATE_NOOP("Controls", "ﾘｾｯﾄ"), QT_TRANSLATE_NOOP("Controls", "ﾍﾟｰｼﾞを1に戻します｡"), 2760, 840, 855, 375, 29, 0},
    ControlSpec{"Label9", ControlKind::Label, "Frame3", QT_TRANSLATE_NOOP("Controls", "ﾌｫﾙﾀﾞｰ名"), "", 240, 1080, 975, 255, 27, 0},
    ControlSpec{"textFolder", ControlKind::TextBox, "Frame3", "", QT_TRANSLATE_NOOP("Controls", "最後にﾄﾞﾛｯﾌﾟしたﾌｧｲﾙのﾌｫﾙﾀﾞｰが保存時のﾌｫﾙﾀﾞｰです｡"), 240, 1320, 3375, 810, 26, control_flags::MultiLineReadOnly},
    ControlSpec{"CmbSettei", ControlKind::ComboList, "frmSettei", "", "", 120, 360, 1575, 300, 56, 0},
    ControlSpec{"FrmSetPict", ControlKind::Frame, "frmSettei", "", "", 1800, 120, 2415, 1935, 34, 0},
    ControlSpec{"Picture1", ControlKind::Preview, "FrmSetPict", "", QT_TRANSLATE_NOOP("Controls", "画像の大きさと分割のｲﾒｰｼﾞが表示されます｡"), 120, 240, 1695, 1335, 35, 0},
    ControlSpec{"Label1", ControlKind::Label, "frmSettei", QT_TRANSLATE_NOOP("Controls", "総画素"), "", 360, 1080, 615, 255, 6, control_flags::AlignCentre},
    ControlSpec{"textSizeY", ControlKind::TextBox, "frmSettei", "480", QT_TRANSLATE_NOOP("Controls", "保存する画像の高さを指定します｡"), 960, 1080, 495, 270, 2, control_flags::Number},
    ControlSpec{"UDsizeY", ControlKind::SpinButton, "frmSettei", "", "", 1440, 1080, 240, 270, 37, 0},
    ControlSpec{"Label2", ControlKind::Label, "frmSettei", QT_TRANSLATE_NOOP("Controls", "縦枚数"), "", 360, 1440, 615, 255, 7, 0},
    ControlSpec{"textYOKO", ControlKind::TextBox, "frmSettei", "2", QT_TRANSLATE_NOOP("Controls", "画像の分割数を指定します｡"), 960, 1440, 495, 270, 4, control_flags::Number},
    ControlSpec{"UpDown2", ControlKind::SpinButton, "frmSettei", "", "", 1440, 1440, 240, 270, 11, 0},
    ControlSpec{"Label12", ControlKind::Label, "frmSettei", QT_TRANSLATE_NOOP("Controls", "ｻﾑﾈｲﾙ"), "", 360, 1800, 615, 255, 45, 0},
    ControlSpec{"textThHeight", ControlKind::TextBox, "frmSettei", "240", QT_TRANSLATE_NOOP("Controls", "ｻﾑﾈｲﾙの高さを指定します｡"), 960, 1800, 495, 270, 40, control_flags::Disabled | control_flags::Number},
    ControlSpec{"UDthHeight", ControlKind::SpinButton, "frmSettei", "", "", 1440, 1800, 240, 270, 41, 0},
    ControlSpec{"Label4", ControlKind::Label, "frmSettei", QT_TRANSLATE_NOOP("Controls", "総画素"), "", 1920, 2160, 615, 255, 9, control_flags::AlignCentre},
    ControlSpec{"textSizeX", ControlKind::TextBox, "frmSettei", "640", QT_TRANSLATE_NOOP("Controls", "保存する画像の幅を指定します｡"), 1800, 2400, 495, 270, 1, control_flags::Number},
    ControlSpec{"UDsizeX", ControlKind::SpinButton, "frmSettei", "", "", 2280, 2400, 240, 270, 36, 0},
    ControlSpec{"Label3", ControlKind::Label, "frmSettei", QT_TRANSLATE_NOOP("Controls", "横枚数"), "", 2640, 2160, 615, 255, 8, 0},
    ControlSpec{"textTATE", ControlKind::TextBox, "frmSettei", "2", QT_TRANSLATE_NOOP("Controls", "画像の分割数を指定します｡"), 2640, 2400, 495, 270, 3, control_flags::Number},
    ControlSpec{"UpDown1", ControlKind::SpinButton, "frmSettei", "", "", 3120, 2400, 240, 270, 10, 0},
    ControlSpec{"Label10", ControlKind::Label, "frmSettei", QT_TRANSLATE_NOOP("Controls", "ｻﾑﾈｲﾙ"), "", 3480, 2160, 615, 255, 44, 0},
    ControlSpec{"textThWidth", ControlKind::TextBox, "frmSettei", "320", QT_TRANSLATE_NOOP("Controls", "ｻﾑﾈｲﾙの幅を指定します｡"), 3480, 2400, 495, 270, 42, control_flags::Disabled | control_flags::Number},
    ControlSpec{"UDthWidth", ControlKind::SpinButton, "frmSettei", "", "", 3960, 2400, 240, 270, 43, 0},
    ControlSpec{"btnSet", ControlKind::CommandButton, "frmSettei", QT_TRANSLATE_NOOP("Controls", "適用"), QT_TRANSLATE_NOOP("Controls", "設定を適用すると同時に現在の画像をｸﾘｱします｡"), 120, 2400, 1455, 375, 5, control_flags::DefaultButton},
};

// The thumbnail spin buttons step by 40 like the size spin buttons, but reach down to 1 so that
// any cell size stays reachable without typing.
constexpr std::array kSpins{
    SpinSpec{"UDsizeX", "textSizeX", 40, 3000, 40},
    SpinSpec{"UDsizeY", "textSizeY", 40, 3000, 40},
    SpinSpec{"UDthWidth", "textThWidth", 1, 3000, 40},
    SpinSpec{"UDthHeight", "textThHeight", 1, 3000, 40},
    SpinSpec{"UpDown1", "textTATE", 1, 100, 1},
    SpinSpec{"UpDown2", "textYOKO", 1, 100, 1},
    SpinSpec{"UpDown3", "textKetasu", 1, 5, 1},
    SpinSpec{"UpDown4", "textPage", 1, 1000, 1},
};

}  // namespace

// The spans view the namespace-scope arrays themselves. They stay valid for the whole run, and
// each call gives the same entries in table order.
std::span<const ControlSpec> controlInventory() { return kControls; }
// As with the controls, the span covers all eight SpinSpec entries, in table order.
std::span<const SpinSpec> spinInventory() { return kSpins; }

// The context must match the one the table's QT_TRANSLATE_NOOP marks use, or no catalog entry is
// found. With no translation installed, translate returns the stored UTF-8 text as it is.
QString captionOf(const ControlSpec& design) { return QCoreApplication::translate("Controls", design.caption); }
// Uses the same "Controls" context as captions, so tooltips and captions share one catalog
// section.
QString tooltipOf(const ControlSpec& design) { return QCoreApplication::translate("Controls", design.tooltip); }

// Searches the control table from its start for an exact, case-sensitive match of the design name
// and returns the first hit. Members of a control array are separate entries whose names carry the
// index, as with "optSaveMode(0)". For example, controlSpec("Picture1") yields the Preview entry
// at left 120, top 240, width 1695, height 1335 twips.
const ControlSpec& controlSpec(const QString& name) {
  // The table's names are plain ASCII, so comparing through QLatin1String matches them without a
  // UTF-8 conversion per entry.
  const auto it = std::find_if(kControls.begin(), kControls.end(),
                               [&](const ControlSpec& design) { return name == QLatin1String(design.name); });
  // An unknown name throws instead of returning a dangling reference. The message carries the name
  // asked for, so a misspelt lookup shows which one.
  if (it == kControls.end()) throw std::out_of_range("no control named " + name.toStdString());
  // The reference is into the constexpr table, so it stays valid for the program's lifetime.
  return *it;
}

// Form1's member initializers call this for each of its spin buttons, so an unknown name throws
// while a Form1 is being constructed. The SpinSpec entry supplies the range and step. For example,
// "UDsizeX" gives 40 to 3000 in steps of 40, and "UpDown3" gives 1 to 5 in steps of 1.
SpinButton designSpinButton(const char* name, TextBox& buddy) {
  // Both sides are compared as Latin-1 views, the same way controlSpec compares, so no QString is
  // built per entry.
  const auto it = std::find_if(kSpins.begin(), kSpins.end(),
                               [&](const SpinSpec& design) { return QLatin1String(name) == QLatin1String(design.name); });
  // The message is built as std::string here because name arrives as a const char*, not a QString.
  if (it == kSpins.end()) throw std::out_of_range(std::string("no spin button named ") + name);
  // The buddy text box is passed by reference. The returned SpinButton is constructed with the
  // buddy, the minimum, the maximum and the step, in that order.
  return SpinButton(QString::fromLatin1(name), buddy, it->minimum, it->maximum, it->step);
}
