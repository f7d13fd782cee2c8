#pragma once

#include "controls/Controls.h"
#include "engine/compose/PageComposer.h"
#include "engine/options/PageOptions.h"
#include "engine/page/GridFields.h"
#include "engine/run/PageRun.h"
#include "engine/sinks/PageOutput.h"
#include "window/FormPageQuestions.h"
#include "window/WindowEvents.h"
#include "controls/ImageControl.h"
#include "platform/PictureBox.h"
#include "controls/PreviewBox.h"
#include "window/ControlInventory.h"

#include <QHash>
#include <QSet>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class UiServices;
class SettingsStore;
class PictureSource;

// The main window's logic: every control as a named member, the window state, and the event
// handlers, each calling into the page engine at its step. Everything beyond the designed window
// hangs on its events.
class Form1 {
 public:
  Form1(UiServices& ui, SettingsStore& settings, PictureSource& pictures);
  ~Form1();
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  // ---- Controls (named as the window's design names them) ----
  CommandButton BtnAllReset{"BtnAllReset"};
  Frame FrmPic{"FrmPic"};
  StatusBar StatusBar1{"StatusBar1", 2};
  CommandButton btnVersion{"btnVersion"};
  CommandButton btnCancel{"btnCancel"};
  Frame frmHozon{"frmHozon"};
  Frame frmSettei{"frmSettei"};

  PictureBox PicOrigin;
  PictureBox PicThumDest;
  PictureBox PicThumSrc;
  ImageControl Image2{"Image2"};

  Frame Frame6{"Frame6"}, Frame5{"Frame5"}, Frame4{"Frame4"}, Frame3{"Frame3"}, Frame2{"Frame2"};
  CheckBox chkOverWrite{"chkOverWrite"};
  CheckBox chkAutoSave{"chkAutoSave"};
  OptionGroup optSaveMode{"optSaveMode", 2};
  CommandButton btnJPG{"btnJPG"};
  Slider Slider1{"Slider1", 0, 100};
  Label Label5{"Label5"}, Label6{"Label6"};
  CommandButton btnBMP{"btnBMP"};
  Label Label7{"Label7"};
  TextBox textFileName{"textFileName"};
  Label Label8{"Label8"};
  TextBox textKetasu{"textKetasu"};
  Label Label11{"Label11"};
  TextBox textPage{"textPage"};
  CommandButton btnReset{"btnReset"};
  Label Label9{"Label9"};
  TextBox textFolder{"textFolder"};

  ComboList CmbSettei;
  Frame FrmSetPict{"FrmSetPict"};
  PreviewBox Picture1;
  Label Label1{"Label1"}, Label2{"Label2"}, Label3{"Label3"}, Label4{"Label4"}, Label10{"Label10"}, Label12{"Label12"};
  TextBox textSizeY{"textSizeY"}, textYOKO{"textYOKO"}, textThHeight{"textThHeight"};
  TextBox textSizeX{"textSizeX"}, textTATE{"textTATE"}, textThWidth{"textThWidth"};
  CommandButton btnSet{"btnSet"};

  SpinButton UDsizeX = designSpinButton("UDsizeX", textSizeX);
  SpinButton UDsizeY = designSpinButton("UDsizeY", textSizeY);
  SpinButton UDthWidth = designSpinButton("UDthWidth", textThWidth);
  SpinButton UDthHeight = designSpinButton("UDthHeight", textThHeight);
  SpinButton UpDown1 = designSpinButton("UpDown1", textTATE);
  SpinButton UpDown2 = designSpinButton("UpDown2", textYOKO);
  SpinButton UpDown3 = designSpinButton("UpDown3", textKetasu);
  SpinButton UpDown4 = designSpinButton("UpDown4", textPage);

  MousePointer mousePointer() const { return mousePointer_; }
  // What the menu bar, the dialogs, the watch and the kept page follow.
  WindowEvents events;

  // Every control by its design name, for the view and for tests. Null for an unknown name.
  Control* control(const QString& name) const { return controls_.value(name); }

  // ---- Window state (read-only from outside) ----
  std::int16_t cellsPerPage() const { return CellsPerPage; }
  std::int16_t cellCount() const { return CellCount; }
  bool settingsDirty() const { return SettingsDirty; }
  bool cancelRequested() const { return CancelRequested; }
  bool skipNextChange() const { return SkipNextChange; }

  // ---- Page design (beyond the grid; stored with the settings) ----
  const PageDesign& pageDesign() const { return pageDesign_; }
  // A changed design is applied with the grid: the next drop starts a page laid out by it.
  void setPageDesign(const PageDesign& design);

  // ---- Order and scope of a drop, the page index (stored with the settings) ----
  const DropOptions& dropOptions() const { return dropOptions_; }
  void setDropOptions(const DropOptions& options) { dropOptions_ = options; }
  // Every setting beyond the designed controls at once, as the settings file keeps them.
  PageOptions pageOptions() const;
  void setPageOptions(const PageOptions& options);

  // ---- What went where, a page rebuilt, a folder watched (compose/) ----
  // The cells of the page being built that show a picture, in cell order.
  QList<PlacedCell> filledCells() const;
  // Rebuilds a page left partly filled: the page number, the save folder, and each file placed
  // again in its cell; cellCount cells count as filled. Returns the files that could not be
  // placed (their cells stay empty).
  QStringList resumePage(std::int16_t page, const QString& folder, std::int16_t cellCount,
                         const QList<PlacedCell>& cells);
  // While a folder is watched the grid and save settings stay locked and drops are refused, as
  // during a drop; CANCEL then asks the watch to stop (events.stopWatchingRequested) and stops no
  // drop. A watch is one long drop: {n} counts on through it, and a PDF holds all its pages,
  // written when the watch ends.
  void setWatching(bool watching);
  bool watching() const { return watching_; }

  // ---- Startup and shutdown (app/) ----
  void Form_Load();
  void Form_Unload();
  // The window was closed: a running drop ends at its next event point.
  bool unloaded() const { return unloaded_; }

  // ---- Layout (layout/) ----
  void btnSet_Click();
  void DrawLayoutPreview();
  void CmbSettei_Click();
  void EnableModeFields(bool sizePairEditable);
  void textSizeX_Change();
  void textSizeY_Change();
  void textThWidth_Change();
  void textThHeight_Change();
  void textTATE_Change();
  void textYOKO_Change();
  void textKetasu_Change();
  void textPage_Change();
  void textFileName_Change();

  // ---- Composition ----
  using Placement = PageComposer::Placement;
  Placement placeImageInCell(const PictureFile& file, std::int16_t cellIndex);
  // 0 when the file was drawn into the cell, 1 when it could not be loaded.
  std::int16_t PutImageInCell(const QString& fileName, const std::int16_t& cellIndex);
  std::int32_t CellLeft(std::int16_t cellIndex) const;
  std::int32_t CellTop(std::int16_t cellIndex) const;
  // The page's layout: its grid fields as they stand and its page design.
  page_geometry::PageFrame pageFrame() const;
  // Whether a drop of this data may start: the data is a list of local files and no drop runs.
  // Refused during a watch, it says why in the status bar, as the cursor alone cannot.
  bool Image2_OLEDragOver(const QStringList& paths, bool offersFileList);
  void Image2_OLEDragDrop(const QStringList& paths, bool offersFileList);
  bool busy() const { return busy_; }
  // How the last drop ended: every file dealt with; stopped by a page that could not be written
  // (it stays on the canvas) or by the last page number there is; or cut short by the close box
  // or CANCEL before its last file counted.
  enum class DropEnd { Finished, PageStuck, LastPage, Interrupted };
  DropEnd lastDropEnd() const { return lastDropEnd_; }
  void btnCancel_Click();
  // The menu bar's ways in: the files or the folder the user chooses go in as a drop of them.
  void mnuAddFiles_Click();
  void mnuAddFolder_Click();

  // ---- Output ----
  QString MakeSaveName(const std::int16_t& page) const;
  // Both report what became of the page, so a drop can stop rather than lose it.
  using SaveOutcome = ::SaveOutcome;
  SaveOutcome btnBMP_Click();
  SaveOutcome btnJPG_Click();
  void btnReset_Click();
  void BtnAllReset_Click();

  // ---- Formats beyond the option buttons ----
  // The format full pages are saved in: the selected option button's JPG or BMP, unless PNG,
  // WebP, TIFF or PDF was chosen beyond them.
  PageFormat autoSaveFormat() const;
  // JPG and BMP select their option button, as clicking it does; the others leave it as it is
  // (the stored SaveMode too), so choosing JPG or BMP again finds it.
  void chooseAutoSaveFormat(PageFormat format);
  // An option button clicked: its format is the one in force.
  void optSaveMode_Click(int index);
  // Saves the page on the canvas in the automatic format. A PDF page joins the pages gathered
  // for the drop's PDF, which finishPdf() writes.
  SaveOutcome saveInAutoSaveFormat();
  // Writes the PDF of the pages gathered so far, named after the first and last page, asking
  // before replacing as a page does, and letting the user choose another folder when it cannot
  // be written there. Written when there was nothing to write. After a failure the pages stay
  // gathered for the next try.
  SaveOutcome finishPdf();
  // Takes up the pages of a PDF an earlier run gathered where this window's pages go and never
  // wrote (it was killed): written now as a file of their own (a drop), or the first pages of the
  // watch's PDF, the page number going on after them (a watch), a page on the canvas that they
  // hold already emptied. The notes that say so, and the files their pages show.
  struct LeftOverTaken {
    QStringList notes;
    QStringList files;
  };
  LeftOverTaken takeUpLeftOverPages(LeftOver mode);

  // ---- About ----
  void btnVersion_Click();

 private:
  void buildControls();
  void wireHandlers();
  void setMousePointer(MousePointer pointer);
  void SetBusy(const bool& busy);
  // What a page turn came to: turned (saved or declined, the page number advanced), not written
  // (the page stays on the canvas), or saved as the last page number there is.
  void AutoSavePage();
  PageRun::Settings runFromCanvas();
  void followPageTurns(PageRun& run);
  // The engine's view of where pages go and of the page on the canvas, from the controls.
  PageNaming pageNaming() const;
  FullPage fullPage() const;
  SaveOutcome saveWithSink(PageFormat format);
  void pageFileWritten(const QString& path);
  QSize cellSize() const;
  // Why nothing can be dropped on the grid as applied (a cell 0 pixels wide or high) and what to
  // change; empty when drops can be placed.
  QString zeroCellNote() const;
  // Panel 1 after the grid was applied: the zero-cell note, or the invitation to drop once the
  // note no longer applies.
  void showDropReadiness();
  void gridFieldChanged(GridFields::Field field);

  std::int16_t CellsPerPage = 0;
  std::int16_t CellCount = 0;
  bool SettingsDirty = false;
  bool CancelRequested = false;
  bool SkipNextChange = false;

  UiServices& ui_;
  SettingsStore& settings_;
  PictureSource& pictures_;
  QHash<QString, Control*> controls_;
  MousePointer mousePointer_ = MousePointer::Default;
  bool busy_ = false;
  DropEnd lastDropEnd_ = DropEnd::Finished;
  bool unloaded_ = false;
  bool zeroCellShown_ = false;
  PageDesign pageDesign_;
  DropOptions dropOptions_;
  bool watching_ = false;
  // The added settings' keys the settings file held when it was read.
  QSet<QString> addedKeysStored_;
  // PNG, WebP, TIFF or PDF when chosen beyond the option buttons.
  std::optional<PageFormat> formatBeyondOptions_;
  FormPageQuestions questions_;
  PageComposer composer_;
  // Where the automatic saves go; a PDF gathers there until the drop or the watch ends.
  PageOutput output_;
};
