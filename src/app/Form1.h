#pragma once

#include "platform/Controls.h"
#include "platform/ImageControl.h"
#include "platform/PictureBox.h"
#include "platform/PreviewBox.h"
#include "app/ControlInventory.h"
#include "app/DropOptions.h"
#include "app/PlacedCell.h"
#include "app/PageDesign.h"
#include "app/PageFormat.h"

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
class PdfPages;
class StreamedJpegPage;

// The main window's logic: every control as a named member, the window state, and the event
// handlers. The handlers are defined beside their subsystem (layout/, compose/, output/); this
// folder holds the shell: controls, startup and shutdown.
class Form1 {
 public:
  // Where full pages go: to the folder of the files placed (the window), or where textFolder
  // points (a run from the command line, which was given its output folder).
  enum class SaveFolder { FollowsDrop, StaysInTextFolder };

  Form1(UiServices& ui, SettingsStore& settings, PictureSource& pictures,
        SaveFolder saveFolder = SaveFolder::FollowsDrop);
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
  std::function<void()> onMousePointerChanged;
  // Runs as a drop starts and ends, once the designed frames have followed (busy: they are off).
  std::function<void(bool busy)> onBusyChanged;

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

  // ---- What went where, a page rebuilt, a folder watched (compose/) ----
  // The cells of the page being built that show a picture, in cell order.
  QList<PlacedCell> filledCells() const;
  // Rebuilds a page left partly filled: the page number, the save folder, and each file placed
  // again in its cell; cellCount cells count as filled. Returns the files that could not be
  // placed (their cells stay empty).
  QStringList resumePage(std::int16_t page, const QString& folder, std::int16_t cellCount,
                         const QList<PlacedCell>& cells);
  // The pages saved so far, by path: a watched folder they are saved into must not place them.
  const QSet<QString>& savedPages() const { return savedPages_; }
  // Called by the save buttons once the page file is written: records it, and writes its index
  // when asked. The reason when the index could not be written, else empty.
  QString pageWritten(const QString& path);
  // While a folder is watched the grid and save settings stay locked and drops are refused, as
  // during a drop; CANCEL then asks the watch to stop (onStopWatching) and stops no drop.
  void setWatching(bool watching);
  bool watching() const { return watching_; }
  std::function<void()> onStopWatching;
  // The page being built was thrown away by the reset: a stored copy of it must go too.
  std::function<void()> onPageDiscarded;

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

  // ---- Composition (compose/) ----
  // What became of a file placed in a cell: drawn, or why it could not be loaded; a picture
  // drawn from a file read only in part carries the reason it may be incomplete.
  struct Placement {
    bool placed = false;
    QString reason;
  };
  Placement placeImageInCell(const QString& fileName, std::int16_t cellIndex);
  // 0 when the file was drawn into the cell, 1 when it could not be loaded.
  std::int16_t PutImageInCell(const QString& fileName, const std::int16_t& cellIndex);
  std::int32_t CellLeft(std::int16_t cellIndex) const;
  std::int32_t CellTop(std::int16_t cellIndex) const;
  // Whether a drop of this data may start: the data is a list of local files and no drop runs.
  bool Image2_OLEDragOver(const QStringList& paths, bool offersFileList) const;
  void Image2_OLEDragDrop(const QStringList& paths, bool offersFileList);
  bool busy() const { return busy_; }
  void btnCancel_Click();
  // The menu bar's ways in: the files or the folder the user chooses go in as a drop of them.
  void mnuAddFiles_Click();
  void mnuAddFolder_Click();

  // ---- Output (output/) ----
  QString MakeSaveName(const std::int16_t& page) const;
  // Both report what became of the page, so a drop can stop rather than lose it.
  enum class SaveOutcome { Written, OverwriteDeclined, Failed };
  SaveOutcome btnBMP_Click();
  SaveOutcome btnJPG_Click();
  void btnReset_Click();
  void BtnAllReset_Click();

  // ---- Formats beyond the option buttons (output/) ----
  // The format full pages are saved in: the selected option button's JPG or BMP, unless PNG,
  // WebP, TIFF or PDF was chosen beyond them.
  PageFormat autoSaveFormat() const;
  // JPG and BMP select their option button, as clicking it does; the others leave it as it is
  // (the stored SaveMode too), so choosing JPG or BMP again finds it.
  void chooseAutoSaveFormat(PageFormat format);
  // An option button clicked: its format is the one in force.
  void optSaveMode_Click(int index);
  std::function<void()> onAutoSaveFormatChanged;
  // Saves the page on the canvas in the automatic format. A PDF page joins the pages gathered
  // for the drop's PDF, which finishPdf() writes.
  SaveOutcome saveInAutoSaveFormat();
  // Writes the PDF of the pages gathered so far, named after the first and last page, asking
  // before replacing as a page does. Written when there was nothing to write. After a failure
  // the pages stay gathered for the next try.
  SaveOutcome finishPdf();
  // A run from the command line adds its partly filled last page after the drop: it finishes
  // the PDF itself rather than at the end of the drop.
  void keepPdfOpenAfterDrop() { pdfClosesWithDrop_ = false; }
  // A run with no window, whose quality and design stay as they are: JPEG pages are encoded band
  // by band as their cells fill, and a large canvas holds only the rows still being drawn. Called
  // before Form_Load, no canvas is ever filled whole.
  void encodeJpegPagesAsTheyFill();

  // ---- About ----
  void btnVersion_Click();

 private:
  // Encodes the rows of the page no cell still to be placed can draw into.
  void encodeFinishedRows();
  void buildControls();
  void wireHandlers();
  void setMousePointer(MousePointer pointer);
  void SetBusy(const bool& busy);
  // What a page turn came to: turned (saved or declined, the page number advanced), not written
  // (the page stays on the canvas), or saved as the last page number there is.
  enum class PageTurn { Turned, NotWritten, LastPage };
  PageTurn AutoSavePage();
  // Saves, and while it fails lets the user pick another folder; Failed once the user declines.
  SaveOutcome saveOrChooseFolder(const std::function<SaveOutcome()>& save);
  bool handleFullPage();
  QSize cellSize() const;
  // Why nothing can be dropped on the grid as applied (a cell 0 pixels wide or high) and what to
  // change; empty when drops can be placed.
  QString zeroCellNote() const;
  // Panel 1 after the grid was applied: the zero-cell note, or the invitation to drop once the
  // note no longer applies.
  void showDropReadiness();
  void sizeFieldChanged(TextBox& field, const QString& replacement, const std::function<void()>& writePartner);
  void countFieldChanged(TextBox& field, const std::function<void()>& writePartner);

  std::int16_t CellsPerPage = 0;
  std::int16_t CellCount = 0;
  bool SettingsDirty = false;
  bool CancelRequested = false;
  bool SkipNextChange = false;

  UiServices& ui_;
  SettingsStore& settings_;
  PictureSource& pictures_;
  const SaveFolder saveFolder_;
  QHash<QString, Control*> controls_;
  MousePointer mousePointer_ = MousePointer::Default;
  bool busy_ = false;
  bool unloaded_ = false;
  bool zeroCellShown_ = false;
  PageDesign pageDesign_;
  DropOptions dropOptions_;
  // By cell index; only cells below CellCount belong to the page being built.
  QHash<int, PlacedCell> placedCells_;
  QSet<QString> savedPages_;
  bool watching_ = false;
  // Pictures placed since the drop began, for the captions' running number.
  int dropNumber_ = 0;
  // The added settings' keys the settings file held when it was read.
  QSet<QString> addedKeysStored_;
  // PNG, WebP, TIFF or PDF when chosen beyond the option buttons.
  std::optional<PageFormat> formatBeyondOptions_;
  // The pages gathered for the drop's PDF, and the page numbers of its first and last page.
  std::unique_ptr<PdfPages> pdf_;
  std::unique_ptr<StreamedJpegPage> streamedPage_;  // only while pages are encoded as they fill
  std::int16_t pdfFirstPage_ = 0, pdfLastPage_ = 0;
  bool pdfClosesWithDrop_ = true;
};
