/*
 * Builds the main window. The member initializers create the picture boxes, the settings list and
 * the page engine parts (questions, composer and output) on the services passed in. buildControls
 * then registers every control under its name and applies the design table's containers, enabled
 * states and text-box texts, plus the starting values the table does not hold. wireHandlers
 * connects events only after that, so setting the design texts runs no change handler. The page
 * design and option setters at the end keep SettingsDirty in step, so that the next drop applies
 * the grid again first.
 */
#include "window/Form1.h"

#include "window/ControlInventory.h"
#include "window/GetOptionIndex.h"
#include "window/WindowTexts.h"
#include "window/UiServices.h"
#include "platform/VbColor.h"

#include <QDir>
#include <QStandardPaths>

namespace {

// Where pages go until the first drop names a folder: a root folder is not writable here, so
// the user's Pictures folder stands in for it.
QString initialSaveFolder() {
  // On a platform without a Pictures location the result is empty, and the home folder is used
  // instead.
  QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  if (folder.isEmpty()) folder = QDir::homePath();
  folder = QDir::toNativeSeparators(folder);
  // Ends the path with a separator so a file name can be appended directly. For example,
  // "/home/u/Pictures" becomes "/home/u/Pictures/".
  return folder.endsWith(QDir::separator()) ? folder : folder + QDir::separator();
}

}  // namespace

// Members are built in their declaration order in Form1.h, not the order of this list. The picture
// boxes and questions_ come before composer_ and output_, which take them by reference.
Form1::Form1(UiServices& ui, SettingsStore& settings, PictureSource& pictures)
    : PicOrigin("PicOrigin", kFittingBackground, /*autoSize=*/true),
      PicThumDest("PicThumDest", rgbFromVbColor(vb_colors::Black)),
      PicThumSrc("PicThumSrc", rgbFromVbColor(vb_colors::Black)),
      CmbSettei("CmbSettei", {window_texts::settingMode(0), window_texts::settingMode(1)}),
      Picture1("Picture1", rgbFromVbColor(vb_colors::Red)),
      ui_(ui),
      settings_(settings),
      pictures_(pictures),
      questions_(ui),
      composer_(PicThumDest, PicOrigin, PicThumSrc, pictures),
      output_(questions_) {
  // Must run before wireHandlers. While the design texts are set, no onChange handler is attached
  // yet, so no _Change method reacts to them.
  buildControls();
  wireHandlers();
  // The lambdas capture this. Form1 cannot be copied, so they always refer to this window.
  output_.files().onWritten = [this](const QString& path) { pageFileWritten(path); };
  output_.files().onFolderChanged = [this](const QString& folder) { textFolder.setText(folder); };
}

Form1::~Form1() = default;

void Form1::buildControls() {
  // Each control is keyed by its own name(). The design loop below finds controls through this
  // hash, so a control missing from this list fails the assertion there.
  for (Control* c : std::initializer_list<Control*>{
           &BtnAllReset, &FrmPic, &StatusBar1, &btnVersion, &btnCancel, &frmHozon, &frmSettei, &PicOrigin,
           &PicThumDest, &PicThumSrc, &Image2, &Frame6, &Frame5, &Frame4, &Frame3, &Frame2, &chkOverWrite,
           &chkAutoSave, &optSaveMode[0], &optSaveMode[1], &btnJPG, &Slider1, &Label5, &Label6, &btnBMP,
           &Label7, &textFileName, &Label8, &textKetasu, &UpDown3, &Label11, &textPage, &UpDown4, &btnReset,
           &Label9, &textFolder, &CmbSettei, &FrmSetPict, &Picture1, &Label1, &textSizeY, &UDsizeY, &Label2,
           &textYOKO, &UpDown2, &Label12, &textThHeight, &UDthHeight, &Label4, &textSizeX, &UDsizeX, &Label3,
           &textTATE, &UpDown1, &Label10, &textThWidth, &UDthWidth, &btnSet})
    controls_.insert(c->name(), c);

  // Design state: containers, disabled controls and design texts, before any handler is wired.
  for (const ControlSpec& design : controlInventory()) {
    Control* c = controls_.value(QString::fromUtf8(design.name));
    Q_ASSERT(c);
    // An empty container string means the window itself, so only a non-empty first character sets
    // a container.
    if (*design.container) c->setContainer(controls_.value(QString::fromUtf8(design.container)));
    c->setEnabled(!(design.flags & control_flags::Disabled));
    // Only text boxes take the caption column as their starting text, for example "640" for
    // textSizeX.
    if (design.kind == ControlKind::TextBox) static_cast<TextBox*>(c)->setText(QString::fromUtf8(design.caption));
  }
  // Replaces the empty design text the loop gave textFolder.
  textFolder.setText(initialSaveFolder());
  chkAutoSave.setValue(1);
  chkOverWrite.setValue(0);
  optSaveMode.select(0);
  // Starting states the table does not hold: automatic save on, overwrite off, the first (JPG)
  // option button, and JPG quality 80 on the 0 to 100 slider.
  Slider1.setValue(80);

  Picture1.setPhotograph(QStringLiteral(":/pixquilt/sample-photo.jpg"));
  const ControlSpec& picture1 = controlSpec(QStringLiteral("Picture1"));
  // The preview is placed again at its designed rectangle after the sample photograph is set,
  // using the table's twip values.
  Picture1.move(float(picture1.left), float(picture1.top), float(picture1.width), float(picture1.height));
}

void Form1::wireHandlers() {
  btnSet.onClick = [this] { btnSet_Click(); };
  CmbSettei.onClick = [this] { CmbSettei_Click(); };
  textSizeX.onChange = [this] { textSizeX_Change(); };
  textSizeY.onChange = [this] { textSizeY_Change(); };
  textThWidth.onChange = [this] { textThWidth_Change(); };
  textThHeight.onChange = [this] { textThHeight_Change(); };
  textTATE.onChange = [this] { textTATE_Change(); };
  textYOKO.onChange = [this] { textYOKO_Change(); };
  textKetasu.onChange = [this] { textKetasu_Change(); };
  textPage.onChange = [this] { textPage_Change(); };
  textFileName.onChange = [this] { textFileName_Change(); };
  btnCancel.onClick = [this] { btnCancel_Click(); };
  btnBMP.onClick = [this] { btnBMP_Click(); };
  btnJPG.onClick = [this] { btnJPG_Click(); };
  btnReset.onClick = [this] { btnReset_Click(); };
  BtnAllReset.onClick = [this] { BtnAllReset_Click(); };
  btnVersion.onClick = [this] { btnVersion_Click(); };
}

void Form1::setPageDesign(const PageDesign& design) {
  // An unchanged design returns early, so setting it again neither repaints the background nor
  // marks the settings dirty.
  if (design == pageDesign_) return;
  pageDesign_ = design;
  PicThumDest.setBackground(design.background.rgb());
  // A dirty flag makes the next drop call btnSet_Click first, so the new design lays out that
  // drop's page.
  SettingsDirty = true;
}

void Form1::setMousePointer(MousePointer pointer) {
  mousePointer_ = pointer;
  // The view learns of the new pointer only through this signal.
  emit events.mousePointerChanged();
}

void Form1::btnVersion_Click() { ui_.showAbout(); }

PageOptions Form1::pageOptions() const { return {pageDesign_, dropOptions_, formatBeyondOptions_}; }

// Applies the design first, then the drop options, then the format.
void Form1::setPageOptions(const PageOptions& options) {
  setPageDesign(options.design);
  setDropOptions(options.drop);
  // With no format chosen beyond the buttons, the format of the option button selected now is put
  // back in force.
  if (options.formatBeyondButtons)
    chooseAutoSaveFormat(*options.formatBeyondButtons);
  else
    chooseAutoSaveFormat(formatOfOptionButton(GetOptionIndex(optSaveMode)));
}
