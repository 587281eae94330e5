#pragma once
// MDIfrmDraw: the main window. It starts the run (data kind, second-copy
// refusal, work folder, the first data set), carries the menus, the toolbar,
// the drawing-kind list and the drawing windows, answers the DDE execute
// texts "Redraw" and "Close", and saves the state on every way out.
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/variant.h"
#include "shell/command_id.h"
#include "shell/command_registry.h"
#include "shell/dialog_names.h"
#include "shell/program_end.h"
#include "shell/shell_host.h"
#include "shell/wm_close_request.h"
#include "shell/work_folder_lock.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace qora::engine {
struct Session;
}

namespace qora::shell {

class ButtonTip;
class DataSetOpening;
class DdeServer;
class DrawingKindWindow;
class DrawingWindow;

class MainWindow : public QMainWindow, public ShellHost {
  Q_OBJECT
public:
  // The session must outlive the window. `ddeSocketPath` empty: the per-user
  // default.
  MainWindow(engine::Session &session, Variant variant, std::string ddeSocketPath = {});
  ~MainWindow() override;

  // Start-up, in the order of the main window's load. False: the program
  // ends (the reason has been shown, or there is none to show).
  bool startUp();
  // How the program ends "at once" (File > Exit, DDE "Close"), once no
  // command is left in progress. The default leaves the event loop; tests
  // replace it.
  void setEndProgram(std::function<void()> f) { endProgram_ = std::move(f); }
  bool ended() const { return ended_; }
  // True from the request to end on, while a command still unwinds.
  bool ending() const { return ended_ || programEnd_.requested(); }
  // Watches the window manager's close requests of this window on the X
  // server with these atoms (start-up does it on X11; tests give their own).
  void watchWindowManagerClose(WmCloseRequests::Atoms atoms);

  // Commands -------------------------------------------------------------------
  void runCommand(CommandId id);
  void dispatchDrawingKind(const std::string &caption); // list and popup
  void onToolbarButton(int button);
  void onDdeExecute(const std::string &text);
  CommandRegistry &commands() { return commands_; }

  // Opening a data set (mode 0 start-up, 1 File > Open; see DataSetOpening).
  bool OpenDataSet3D(int mode);
  bool OpenDataSetM(int mode);
  void OpenDrawingWindow(int slot);
  void ClearModelData();
  bool SaveStateOnExit();
  void RebuildDrawingKindList();
  void BuildDrawingKindList();
  void EnableMenusByKind();
  void BuildVersionStrings3D();
  void BuildVersionStringsM();
  void SetDxfLayerNames();

  // ShellHost -----------------------------------------------------------------
  engine::Session &session() override { return session_; }
  QWidget *dialogParent() override { return this; }
  void PlaceOptionDialog(QWidget *dialog) override;
  void dialogOpened(QWidget *dialog, int dialogId) override;
  void dialogClosed(QWidget *dialog) override;
  bool dialogWindowOpen() const override { return dialogWindowOpen_; }
  void FocusOptionDialog(int dialogId) override;
  void EnableMainMenus(int enable, int exceptIndex) override;
  void EnableToolbarButtons(int mode, int exceptIndex) override;
  void setToolbarButtonPressed(int button, bool pressed) override;
  void bindCurrentScreen() override;
  void refreshCurrentWindow() override;

  // Drawing windows --------------------------------------------------------------
  DrawingWindow *drawingWindow(int slot) const;
  QMdiArea *mdiArea() const { return mdi_; }
  void drawingWindowClosing(DrawingWindow *w); // query unload + unload
  void showDrawingKindPopup(const QPoint &globalPos);
  QMenu *popupMenu() const { return shotocut_; }
  ButtonTip *buttonTip();
  void unloadButtonTip();

  // Widgets and texts (tests) ------------------------------------------------------
  QAction *menuItem(int menu,
                    int index) const; // 0 File, 1 Entry, 2 Option, 3 Help; 4 Option>Defaults
  QMenu *topMenu(int menu) const;
  QAction *toolbarButton(int button) const;
  QToolBar *toolbar() const { return Toolbar1_; }
  DrawingKindWindow *drawingKindWindow() const { return frmDrawKind_; }
  const DialogNameTable &dialogNames() const { return DialogNameTable_; }

  // Values set at start-up, kept by their names.
  std::string LF = "\n", LS = "\n\n", TB = "\t", CRLF = "\r\n";
  std::string AppFolder;
  std::string ProgramVersion3D, ProgramMajorMinor3D, DataVersion3D, ProgramVersionM;
  std::string MainHelpFile, OverviewHelpFile;
  std::string OpenDialogFilter, OpenDialogTitle;
  std::array<std::int16_t, 11> MinimisedFlags{};
  bool loadsOffered() const override { return ProgramMajorMinor3D != DataVersion3D; }

protected:
  void closeEvent(QCloseEvent *e) override;
  void changeEvent(QEvent *e) override;
  void moveEvent(QMoveEvent *e) override;

private:
  void buildMenus();
  void buildToolbar();
  void placeMainWindow();
  void fitFrameToPlacement();
  void endProgram();
  void endAtOnce();   // SaveStateOnExit, then the end
  bool QueryUnload(); // true: the closing may go on
  void unloadAllWindows();
  void redraw();
  void notAvailable(CommandId id);
  void updateCurrentPicture();
  void exportDxf();
  void openFirstWindow(); // the common end of every data-set opening
  void closeDataSet();    // windows, model and menus as with no data set
  void newDrawing();
  void showHelp(int which);
  bool reloadModelChecked();
  void dispatchCommandWithDialogId(CommandId id, int dialogId);
  void arrangeWindows(int code);
  void placeDialogNow(QWidget *dialog, int dialogId);

  engine::Session &session_;
  Variant variant_;
  std::string ddeSocketPath_;
  CommandRegistry commands_;
  DialogNameTable DialogNameTable_{};

  QMdiArea *mdi_ = nullptr;
  QMenu *mnuFile_ = nullptr, *mnuEntry_ = nullptr, *mnuOption_ = nullptr, *mnuHelp_ = nullptr,
        *mnuOptionNo1Menu_ = nullptr;
  std::vector<QAction *> mnuFileNo_, mnuEntryNo_, mnuOptionNo_, mnuOptionNo1_, mnuHelpNo_;
  QToolBar *Toolbar1_ = nullptr;
  std::array<QAction *, 13> toolbarButtons_{};
  DrawingKindWindow *frmDrawKind_ = nullptr;
  QMenu *shotocut_ = nullptr;
  QPointer<ButtonTip> ButtonTip_;
  DdeServer *dde_ = nullptr;
  WorkFolderLock workLock_;
  std::unique_ptr<DataSetOpening> opening_;

  std::array<QPointer<DrawingWindow>, 10> DrawingWindows_{};
  QPointer<QWidget> openDialog_;
  std::unique_ptr<WmCloseRequests> wmClose_;
  int openDialogId_ = 0;
  bool dialogWindowOpen_ = true;

  QRect placement_; // the main window's outer frame as start-up places it
  bool frameFitted_ = false;
  std::function<void()> endProgram_;
  ProgramEnd programEnd_{[this] { endAtOnce(); }};
  bool ended_ = false;
  bool stateSaved_ = false;
  bool startedUp_ = false;
  bool dataSetOpen_ = false;
};

} // namespace qora::shell
