#include "engine/session.h"

#include "engine/painter_surface.h"

#include "shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QToolBar>
#include <cmath>
#include <cstdio>

#include "data/file_names.h"
#include "data/staged_data_set.h"
#include "data/work_folder.h"
#include "engine/default_view.h"
#include "engine/dxf_entities.h"
#include "engine/window_slots.h"
#include "output/dxf_export.h"
#include "platform/app_folder.h"
#include "platform/qt/place_on_show.h"
#include "shell/about_box.h"
#include "shell/busy_cursor.h"
#include "shell/button_tip.h"
#include "shell/data_set_opening.h"
#include "shell/dde_address.h"
#include "shell/dde_server.h"
#include "shell/drawing_kind_window.h"
#include "shell/drawing_kinds.h"
#include "shell/drawing_window.h"
#include "shell/help_file.h"
#include "shell/menu_switching.h"
#include "shell/picture_box.h"
#include "shell/subsystem_calls.h"

namespace qora::shell {
namespace {

using data::DataKind;

constexpr int ProgramMajor = 5, ProgramMinor = 0, ProgramRevision = 0;

// Pattern "0" / "00" kept to `width` characters.
std::string versionPart(int v, int width) {
  char buf[16];
  std::snprintf(buf, sizeof buf, width == 1 ? "%d" : "%02d", v);
  return std::string(buf).substr(0, size_t(width));
}

QString q(const std::string &s) {
  return QString::fromStdString(s);
}

// Toolbar pictures, drawn here so the program needs no image files.
QIcon toolbarIcon(int button) {
  QPixmap p(24, 24);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  QPen pen(QColor(30, 30, 30), 1.6);
  g.setPen(pen);
  switch (button) {
  case 2: // drawing kinds: a list
    for (int i = 0; i < 4; ++i)
      g.drawLine(5, 6 + i * 4, 19, 6 + i * 4);
    break;
  case 4: // view point: an eye
    g.drawEllipse(QRectF(3, 7, 18, 10));
    g.setBrush(QColor(30, 30, 30));
    g.drawEllipse(QPointF(12, 12), 2.5, 2.5);
    break;
  case 5: // range: a dashed box
    pen.setStyle(Qt::DashLine);
    g.setPen(pen);
    g.drawRect(4, 5, 16, 14);
    break;
  case 7: // zoom: a magnifier
    g.drawEllipse(QRectF(4, 4, 11, 11));
    g.drawLine(13, 13, 20, 20);
    break;
  case 8: // move: a cross of arrows
    g.drawLine(12, 3, 12, 21);
    g.drawLine(3, 12, 21, 12);
    for (QPoint tip : {QPoint(12, 3), QPoint(12, 21), QPoint(3, 12), QPoint(21, 12)}) {
      QPoint back((12 - tip.x()) / 3, (12 - tip.y()) / 3); // towards the centre
      QPoint side(back.y(), back.x());
      g.drawLine(tip, tip + back + side);
      g.drawLine(tip, tip + back - side);
    }
    break;
  case 10: // clear: a frame with an eraser line
    g.drawRect(4, 6, 16, 13);
    g.drawLine(4, 6, 12, 2);
    g.drawLine(20, 6, 12, 2);
    break;
  case 11: // print: a printer
    g.drawRect(4, 10, 16, 8);
    g.drawRect(7, 4, 10, 6);
    break;
  case 12: // DXF
  {
    QFont f = g.font();
    f.setPixelSize(9);
    f.setBold(true);
    g.setFont(f);
    g.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, QStringLiteral("DXF"));
    break;
  }
  }
  return QIcon(p);
}

} // namespace

MainWindow::MainWindow(engine::Session &session, Variant variant, std::string ddeSocketPath)
    : session_(session), variant_(variant), ddeSocketPath_(std::move(ddeSocketPath)) {
  session_.data.variant = variant;
  mdi_ = new QMdiArea(this);
  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdi_);
  connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *sw) {
    for (auto &w : DrawingWindows_)
      if (w && w->subWindow() != sw) w->onDeactivate();
    if (!sw) return;
    if (auto *dw = qobject_cast<DrawingWindow *>(sw->widget())) dw->onActivate();
  });
  buildMenus();
  buildToolbar();
  frmDrawKind_ = new DrawingKindWindow(this);
  connect(frmDrawKind_, &DrawingKindWindow::itemChosen, this,
          [this](const QString &c) { dispatchDrawingKind(c.toStdString()); });
  shotocut_ = new QMenu(QStringLiteral("ショートカット"), this);
  registerSubsystemCommands(commands_);

  // The engine's window services.
  session_.layers.setWindowCaption = [this](engine::Session &, int slot, const std::string &t) {
    if (auto *w = drawingWindow(slot))
      if (auto *sw = w->subWindow()) sw->setWindowTitle(q(t));
  };
  session_.layers.beginBusy = [] { QApplication::setOverrideCursor(Qt::WaitCursor); };
  session_.layers.endBusy = [] {
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  };
  calls::RegisterLayerRenderers(session_);
  DataSetWindows windows;
  windows.loadsOffered = [this] { return loadsOffered(); };
  windows.closeAll = [this] {
    unloadAllWindows();
    engine::ReleaseWindowSlot(session_, -1);
  };
  windows.openFirst = [this] { openFirstWindow(); };
  windows.closeDataSet = [this] { closeDataSet(); };
  opening_ = std::make_unique<DataSetOpening>(session_, std::move(windows), OpenDialogFilter,
                                              OpenDialogTitle);
  if (auto atoms = WmCloseRequests::x11Atoms()) watchWindowManagerClose(*atoms);
}

MainWindow::~MainWindow() {
  for (auto &w : DrawingWindows_)
    if (w) w->disconnect();
  session_.layers.setWindowCaption = nullptr;
  session_.draw.screen = nullptr;
}

// --- menus and toolbar ------------------------------------------------------------

void MainWindow::buildMenus() {
  auto add = [](QMenu *m, std::vector<QAction *> &arr, const char *caption, auto slot) {
    QAction *a = caption ? m->addAction(QString::fromUtf8(caption)) : m->addSeparator();
    if (caption) QObject::connect(a, &QAction::triggered, slot);
    arr.push_back(a);
    return a;
  };
  auto cmd = [this](CommandId id) { return [this, id] { runCommand(id); }; };

  mnuFile_ = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
  add(mnuFile_, mnuFileNo_, "新規図面(&N)", cmd(CommandId::NewDrawing));
  add(mnuFile_, mnuFileNo_, "ファイルを開く(&O)...", cmd(CommandId::OpenFile));
  add(mnuFile_, mnuFileNo_, nullptr, [] {});
  add(mnuFile_, mnuFileNo_, "プリンタ・プロッタの設定(&S)...", cmd(CommandId::PrinterSettings));
  add(mnuFile_, mnuFileNo_, "印刷(&P)...", cmd(CommandId::PrintCurrentDrawing));
  add(mnuFile_, mnuFileNo_, nullptr, [] {});
  add(mnuFile_, mnuFileNo_, "ＤＸＦファイル出力", cmd(CommandId::DxfOutput));
  add(mnuFile_, mnuFileNo_, "終了(&U)", cmd(CommandId::ExitProgram));

  mnuEntry_ = menuBar()->addMenu(QStringLiteral("登録(&E)"));
  add(mnuEntry_, mnuEntryNo_, "図化データ　登録／抹消...", cmd(CommandId::RegisterDrawings));
  add(mnuEntry_, mnuEntryNo_, "登録データによる図化...", cmd(CommandId::DrawFromRegistration));

  mnuOption_ = menuBar()->addMenu(QStringLiteral("オプション(&O)"));
  add(mnuOption_, mnuOptionNo_, "重ねて表示(&C)", cmd(CommandId::CascadeWindows));
  add(mnuOption_, mnuOptionNo_, "並べて表示(&T)", cmd(CommandId::TileWindows));
  add(mnuOption_, mnuOptionNo_, "アイコンの整列(&A)", cmd(CommandId::ArrangeIcons));
  add(mnuOption_, mnuOptionNo_, "表示色・フォントの変更(&B)...",
      cmd(CommandId::ChangeColoursAndFonts));
  mnuOptionNo1Menu_ = new QMenu(QStringLiteral("デフォルトに戻す"), mnuOption_);
  mnuOptionNo_.push_back(mnuOption_->addMenu(mnuOptionNo1Menu_));
  add(mnuOptionNo1Menu_, mnuOptionNo1_, "表示色", cmd(CommandId::DefaultColours));
  add(mnuOptionNo1Menu_, mnuOptionNo1_, "フォント", cmd(CommandId::DefaultFonts));
  add(mnuOptionNo1Menu_, mnuOptionNo1_, "線種・線幅", cmd(CommandId::DefaultLineStyles));
  add(mnuOption_, mnuOptionNo_, "表示色・フォント一覧...", cmd(CommandId::ListColoursAndFonts));

  mnuHelp_ = menuBar()->addMenu(QStringLiteral("&?"));
  add(mnuHelp_, mnuHelpNo_, "目次(&C)", cmd(CommandId::HelpContents));
  add(mnuHelp_, mnuHelpNo_, "キーワードで検索(&S)...", cmd(CommandId::HelpKeywordSearch));
  add(mnuHelp_, mnuHelpNo_, nullptr, [] {});
  add(mnuHelp_, mnuHelpNo_, "ＱＯＲＡ／３Ｄについて(&I)", cmd(CommandId::HelpOverview));
  add(mnuHelp_, mnuHelpNo_, "バージョン情報(&A)...", cmd(CommandId::VersionInfo));
  // The caption of item 3 follows the data kind each time the menu opens.
  connect(mnuHelp_, &QMenu::aboutToShow, this, [this] {
    mnuHelpNo_[3]->setText(code(session_.data.dataKind) > 9
                               ? QStringLiteral("ＱＯＲＡ／Ｍについて(&I)")
                               : QStringLiteral("ＱＯＲＡ／３Ｄについて(&I)"));
  });
}

void MainWindow::buildToolbar() {
  Toolbar1_ = addToolBar(QStringLiteral("Toolbar1"));
  Toolbar1_->setObjectName(QStringLiteral("Toolbar1"));
  Toolbar1_->setMovable(false);
  Toolbar1_->setIconSize(QSize(24, 24));
  struct B {
    int n;
    const char *tip;
    bool toggle;
  };
  const B buttons[] = {{2, "図化選択", false}, {4, "視点変更", true},
                       {5, "範囲指定", true},  {7, "部分拡大", true},
                       {8, "移動", true},      {10, "架構図以外をクリア", false},
                       {11, "印刷", true},     {12, "DXFファイル出力", false}};
  int next = 0;
  for (int pos = 1; pos <= 12; ++pos) {
    if (isToolbarSeparator(pos)) {
      toolbarButtons_[size_t(pos)] = Toolbar1_->addSeparator();
      continue;
    }
    const B &b = buttons[next++];
    QAction *a = Toolbar1_->addAction(toolbarIcon(pos), QString::fromUtf8(b.tip));
    a->setToolTip(QString::fromUtf8(b.tip));
    a->setCheckable(b.toggle);
    connect(a, &QAction::triggered, this, [this, pos] { onToolbarButton(pos); });
    toolbarButtons_[size_t(pos)] = a;
  }
}

QAction *MainWindow::menuItem(int menu, int index) const {
  const std::vector<QAction *> *arr[] = {&mnuFileNo_, &mnuEntryNo_, &mnuOptionNo_, &mnuHelpNo_,
                                         &mnuOptionNo1_};
  if (menu < 0 || menu > 4) return nullptr;
  const auto &a = *arr[menu];
  return index >= 0 && index < int(a.size()) ? a[size_t(index)] : nullptr;
}

QMenu *MainWindow::topMenu(int menu) const {
  QMenu *m[] = {mnuFile_, mnuEntry_, mnuOption_, mnuHelp_};
  return menu >= 0 && menu < 4 ? m[menu] : nullptr;
}

QAction *MainWindow::toolbarButton(int button) const {
  return button >= 1 && button <= 12 ? toolbarButtons_[size_t(button)] : nullptr;
}

void MainWindow::setToolbarButtonPressed(int button, bool pressed) {
  if (QAction *a = toolbarButton(button); a && a->isCheckable()) a->setChecked(pressed);
}

void MainWindow::EnableMainMenus(int enable, int exceptIndex) {
  auto on = mainMenusEnabled(enable != 0, exceptIndex, session_.data.dataKind);
  mnuFile_->menuAction()->setEnabled(on[MenuFile]);
  mnuEntry_->menuAction()->setEnabled(on[MenuEntry]);
  mnuHelp_->menuAction()->setEnabled(on[MenuHelp]);
}

void MainWindow::EnableToolbarButtons(int mode, int exceptIndex) {
  for (int b = 1; b <= 12; ++b)
    if (!isToolbarSeparator(b))
      toolbarButtons_[size_t(b)]->setEnabled(toolbarButtonEnabled(mode, exceptIndex, b));
}

// --- start-up ---------------------------------------------------------------------

void MainWindow::BuildVersionStrings3D() {
  std::string major = versionPart(ProgramMajor, 1), minor = versionPart(ProgramMinor, 2),
              rev = versionPart(ProgramRevision, 2);
  ProgramVersion3D = major + "." + minor + "." + rev;
  ProgramMajorMinor3D = major + "." + minor;
  DataVersion3D = "1.00";
}

void MainWindow::BuildVersionStringsM() {
  ProgramVersionM = versionPart(ProgramMajor, 1) + "." + versionPart(ProgramMinor, 2) + "." +
                    versionPart(ProgramRevision, 2);
}

void MainWindow::SetDxfLayerNames() {
  // The export and its layer dialog read the engine's table.
  session_.dxf.DxfLayerNames = engine::DefaultDxfLayerNames();
}

void MainWindow::placeMainWindow() {
  QScreen *scr = QGuiApplication::primaryScreen();
  QRect avail = scr ? scr->availableGeometry() : QRect(0, 0, 1280, 1024);
  int top = twipsToPixels(200);
  DataKind k = session_.data.dataKind;
  int left = twipsToPixels(k == DataKind::Input3D || k == DataKind::InputM ? 7000 : 200);
  int w = std::max(400, avail.width() - twipsToPixels(200) - left);
  int h = std::max(300, avail.height() - twipsToPixels(200) - top);
  placement_ = QRect(avail.left() + left, avail.top() + top, w, h);
  move(placement_.topLeft());
  resize(w, h);
}

void MainWindow::fitFrameToPlacement() {
  // The placement is of the outer frame; the window manager's decoration is
  // known only some time after the window is shown. Fitted once.
  if (frameFitted_ || !placement_.isValid()) return;
  QSize decoration = frameGeometry().size() - size();
  if (decoration == QSize(0, 0)) return;
  frameFitted_ = true;
  resize(placement_.size() - decoration);
  move(placement_.topLeft());
}

void MainWindow::moveEvent(QMoveEvent *e) {
  QMainWindow::moveEvent(e);
  if (isVisible()) fitFrameToPlacement();
}

bool MainWindow::startUp() {
  // Start-up is a command of its own: its dialogs are modal steps too.
  const ProgramEnd::Scope command(programEnd_);
  platform::MessageBoxes &msg = *session_.data.messages;
  // 1. The data kind; anything else ends the run without a word.
  calls::ReadDrawingType(session_);
  DataKind kind = session_.data.dataKind;
  if (kind != DataKind::Input3D && kind != DataKind::Result3D && kind != DataKind::EigenResult3D &&
      kind != DataKind::InputM && kind != DataKind::ResultM)
    return false;

  // 2. A second copy on the same work folder is refused by the folder's lock,
  // and one that answers on the socket by the socket; the socket also serves
  // the DDE commands.
  std::string error;
  const std::string workFolder =
      data::WorkFolderPath(data::StripTrailingBackslash(platform::applicationFolder()));
  bool locked = false;
  switch (workLock_.take(workFolder, &error)) {
  case WorkFolderLock::Result::HeldByOtherCopy:
    msg.show("既に図化プログラムが起動しています。", "プログラムの起動確認");
    return false;
  case WorkFolderLock::Result::Unavailable:
    std::fprintf(stderr, "The work folder %s cannot be locked: %s\n", workFolder.c_str(),
                 error.c_str());
    break;
  case WorkFolderLock::Result::Taken:
    locked = true;
    break;
  }
  dde_ = new DdeServer(this);
  std::string path = ddeSocketPath_.empty() ? ddeSocketPath() : ddeSocketPath_;
  switch (dde_->start(path, &error)) {
  case DdeServer::StartResult::OtherCopyRunning:
    workLock_.release();
    msg.show("既に図化プログラムが起動しています。", "プログラムの起動確認");
    return false;
  case DdeServer::StartResult::Failed:
    std::fprintf(stderr, "DDE commands are not available: cannot listen at %s: %s\n", path.c_str(),
                 error.c_str());
    break;
  case DdeServer::StartResult::Listening:
    break;
  }
  dde_->setHandler([this](const std::string &t) { onDdeExecute(t); });
  // "Close" ends the program whatever is open, also a message box of a
  // "Redraw" still being handled.
  dde_->setUrgent([](const std::string &t) { return t == "Close"; });

  // 4. to 6. Folders and the device limits.
  AppFolder = data::StripTrailingBackslash(platform::applicationFolder());
  session_.data.applicationFolder = AppFolder;
  double dpiX = 96, dpiY = 96;
  if (QScreen *s = QGuiApplication::primaryScreen()) {
    dpiX = s->logicalDotsPerInchX();
    dpiY = s->logicalDotsPerInchY();
  }
  double tppX = 1440.0 / dpiX, tppY = 1440.0 / dpiY;
  session_.VirtualRangeLimits = {
      std::int32_t(std::lround(tppX * 32767)), std::int32_t(std::lround(tppX * -32768)),
      std::int32_t(std::lround(tppY * 32767)), std::int32_t(std::lround(tppY * -32768))};
  calls::CreateWorkFolder(session_);
  // What a run that ended during File > Open left; only with the lock held
  // are they surely no other copy's.
  if (locked) data::RemoveStagingFolders(session_.data);

  // 7. The filter of the open dialog.
  switch (kind) {
  case DataKind::Result3D:
    OpenDialogFilter = "図化ファイル(*.plt)|*.plt";
    break;
  case DataKind::EigenResult3D:
    OpenDialogFilter = "固有値図化ファイル(*.ple)|*.ple";
    break;
  case DataKind::ResultM:
    OpenDialogFilter = "検定値ファイル(*.plm)|*.plm";
    break;
  default:
    OpenDialogFilter.clear();
  }

  // 8. to 10.
  if (code(kind) > 9)
    BuildVersionStringsM();
  else
    BuildVersionStrings3D();
  // The load rule reads the 3D version texts in both families.
  if (ProgramMajorMinor3D.empty()) BuildVersionStrings3D();
  switch (kind) {
  case DataKind::Input3D:
    setWindowTitle(QStringLiteral("ＱＯＲＡ／３Ｄ 入力"));
    break;
  case DataKind::Result3D:
    setWindowTitle(QStringLiteral("ＱＯＲＡ／３Ｄ 解析結果"));
    break;
  case DataKind::EigenResult3D:
    setWindowTitle(QStringLiteral("ＱＯＲＡ／３Ｄ－Ｅ 固有値解析結果"));
    break;
  case DataKind::InputM:
    setWindowTitle(QStringLiteral("ＱＯＲＡ／Ｍ 入力"));
    break;
  case DataKind::ResultM:
    setWindowTitle(QStringLiteral("ＱＯＲＡ／Ｍ 計算結果"));
    break;
  default:
    break;
  }
  frm_WNameSet(DialogNameTable_);

  // 11. to 16.
  engine::ReleaseWindowSlot(session_, -1);
  placeMainWindow();
  toolbarButtons_[12]->setVisible(false);
  toolbarButtons_[12]->setEnabled(false);
  if (kind == DataKind::Input3D) {
    toolbarButtons_[12]->setEnabled(true);
    toolbarButtons_[12]->setVisible(true);
    SetDxfLayerNames();
  }
  // Nothing to act on until the first window opens.
  EnableToolbarButtons(0, -1);
  calls::InitLogFont(session_);
  session_.draw.PrintScale = {1.0f, 100.0f, 1.0f};

  // 17. and 18.
  show();
  QApplication::processEvents();
  if (ending()) return false; // closed or told to close while showing
  fitFrameToPlacement();
  bool opened = code(kind) > 9 ? OpenDataSetM(0) : OpenDataSet3D(0);
  // A DDE "Close" that came while the start-up dialogs were open ends the
  // run as start-up returns.
  if (ending()) return false;
  if (!opened) {
    // Nothing was opened: remove what this run may have unpacked, leave the
    // settings as the other programs wrote them.
    calls::DeleteWorkFiles(session_);
    dde_->stop();
    return false;
  }

  // 19.
  if (code(kind) > 9) {
    MainHelpFile = AppFolder + "/ZEVUR32.HLP";
    OverviewHelpFile = AppFolder + "/MGAIYOU32.HLP";
  } else {
    MainHelpFile = AppFolder + "/DURU32.HLP";
    OverviewHelpFile = AppFolder + "/GAIYOU32.HLP";
  }
  startedUp_ = true;
  return true;
}

// --- opening a data set -------------------------------------------------------------

void MainWindow::EnableMenusByKind() {
  DataKind k = session_.data.dataKind;
  if (k == DataKind::EigenResult3D) mnuEntry_->menuAction()->setEnabled(false);
  if (k == DataKind::Input3D || k == DataKind::EigenResult3D || k == DataKind::InputM)
    mnuFileNo_[1]->setEnabled(false);
  if (k != DataKind::Input3D) mnuFileNo_[6]->setEnabled(false);
}

void MainWindow::ClearModelData() {
  shell::ClearModelData(session_.data.model);
}

void MainWindow::unloadAllWindows() {
  for (int slot = 0; slot <= session_.HighestWindowSlot && slot < 10; ++slot)
    if (auto *w = drawingWindow(slot)) w->runClosing();
  mdi_->closeAllSubWindows();
}

bool MainWindow::OpenDataSet3D(int mode) {
  return opening_->open3D(mode);
}

bool MainWindow::OpenDataSetM(int mode) {
  return opening_->openM(mode);
}

void MainWindow::closeDataSet() {
  unloadAllWindows();
  engine::ReleaseWindowSlot(session_, -1);
  ClearModelData();
  // No new drawing until another data set opens: it would read the work
  // folder, which this one no longer describes.
  dataSetOpen_ = false;
  mnuFileNo_[0]->setEnabled(false);
  RebuildDrawingKindList();
  frmDrawKind_->hide();
}

void MainWindow::openFirstWindow() {
  dataSetOpen_ = true;
  mnuFileNo_[0]->setEnabled(true);
  RebuildDrawingKindList();
  session_.MouseMode = 0;
  setToolbarButtonPressed(7, false);
  setToolbarButtonPressed(8, false);
  EnableMenusByKind();
  engine::GrowWindowArrays(session_, 0);
  session_.FirstWindowOpened = 0;
  session_.OpenWindowCount = 0;
  OpenDrawingWindow(0);
  session_.FirstWindowOpened = 1;
}

// --- drawing-kind list and popup ----------------------------------------------------

void MainWindow::BuildDrawingKindList() {
  auto items = drawingKindItems(session_.data.dataKind, int(session_.data.model.AnalysisKind),
                                loadsOffered(), session_.LoadCaseTotal);
  frmDrawKind_->setItems(items);
  shotocut_->clear();
  if (items.empty()) {
    shotocut_->addAction(QString::fromUtf8(NoShortcutCaption));
  } else {
    for (const auto &c : items)
      shotocut_->addAction(q(c));
  }
  for (QAction *a : shotocut_->actions())
    connect(a, &QAction::triggered, this,
            [this, a] { dispatchDrawingKind(a->text().toStdString()); });
}

void MainWindow::RebuildDrawingKindList() {
  BuildDrawingKindList();
}

void MainWindow::showDrawingKindPopup(const QPoint &globalPos) {
  shotocut_->popup(globalPos);
}

void MainWindow::dispatchDrawingKind(const std::string &caption) {
  DrawingKindCommand c = drawingKindCommand(caption);
  if (c.command == CommandId::None) return;
  dispatchCommandWithDialogId(c.command, c.dialogId);
}

void MainWindow::dispatchCommandWithDialogId(CommandId id, int dialogId) {
  const ProgramEnd::Scope command(programEnd_);
  if (id == CommandId::GlobalAxes) {
    if (!engine::WindowSlotValid(session_, session_.CurrentWindow)) return;
    bindCurrentScreen();
    calls::EnableGlobalAxesLayer(session_);
    updateCurrentPicture();
    return;
  }
  if (!commands_.has(id)) {
    notAvailable(id);
    return;
  }
  if (dialogId != 0) session_.DialogId = std::int16_t(dialogId);
  dialogWindowOpen_ = true;
  bindCurrentScreen();
  commands_.run(id, *this);
}

void MainWindow::notAvailable(CommandId id) {
  // Not part of this build yet: say so plainly and change nothing.
  session_.data.messages->show(notAvailableText(id));
}

void MainWindow::updateCurrentPicture() {
  if (auto *w = drawingWindow(session_.CurrentWindow)) w->picture()->update();
}

void MainWindow::exportDxf() {
  if (commands_.has(CommandId::DxfOutput)) {
    commands_.run(CommandId::DxfOutput, *this);
    return;
  }
  // Without the layer-name dialog: the default layer names and a plain save
  // dialog for the path; a cancel writes nothing.
  if (!engine::WindowSlotValid(session_, session_.CurrentWindow)) return;
  if (!session_.data.fileDialogs) return;
  platform::FileDialogRequest request;
  request.title = "ＤＸＦファイル出力";
  request.filter = "DXFファイル(*.dxf)|*.dxf";
  request.defaultExt = "dxf";
  std::optional<std::string> path = session_.data.fileDialogs->getSaveFileName(request);
  if (!path || path->empty()) return;
  session_.dxf.DxfOutputPath = *path;
  BusyCursor busy;
  bindCurrentScreen();
  engine::ComputeDxfScale(session_.dxf, session_.data.model);
  output::ExportDxf(session_);
}

// --- commands ---------------------------------------------------------------------------

void MainWindow::runCommand(CommandId id) {
  const ProgramEnd::Scope command(programEnd_);
  switch (id) {
  case CommandId::NewDrawing:
    newDrawing();
    return;
  case CommandId::OpenFile:
    if (code(session_.data.dataKind) > 9)
      OpenDataSetM(1);
    else
      OpenDataSet3D(1);
    return;
  case CommandId::ExitProgram:
    programEnd_.request();
    return;
  case CommandId::CascadeWindows:
    arrangeWindows(0);
    return;
  case CommandId::TileWindows:
    arrangeWindows(2);
    return;
  case CommandId::ArrangeIcons:
    arrangeWindows(3);
    return;
  case CommandId::HelpContents:
    showHelp(0);
    return;
  case CommandId::HelpKeywordSearch:
    showHelp(1);
    return;
  case CommandId::HelpOverview:
    showHelp(2);
    return;
  case CommandId::VersionInfo: {
    bool m = code(session_.data.dataKind) > 9;
    AboutBox box(m ? "QORA/M" : "QORA/3D", m ? ProgramVersionM : ProgramVersion3D, this);
    box.exec();
    return;
  }
  case CommandId::DxfOutput:
    exportDxf();
    return;
  case CommandId::Redraw:
    redraw();
    return;
  case CommandId::Close:
    programEnd_.request();
    return;
  default:
    break;
  }
  dispatchCommandWithDialogId(id, 0);
}

void MainWindow::newDrawing() {
  if (!dataSetOpen_) return;
  platform::MessageBoxes &msg = *session_.data.messages;
  if (session_.OpenWindowCount > 0) {
    if (auto *w = drawingWindow(session_.CurrentWindow);
        w && w->subWindow() && w->subWindow()->isMaximized()) {
      msg.show("ウィンドウが最大表示のとき、新規図面を開くことはできません");
      return;
    }
  }
  int slot = engine::FindFreeWindowSlot(session_);
  if (slot == engine::NoFreeWindowSlot) {
    msg.show("図面は " + std::string(" 10") + "枚までです", "図面枚数の制限");
    return;
  }
  if (engine::GrowWindowArrays(session_, slot)) {
    OpenDrawingWindow(slot);
    session_.DialogWindow = std::int16_t(slot);
  } else {
    msg.show("図面が表示出来ませんでした。");
  }
}

void MainWindow::arrangeWindows(int code) {
  switch (code) {
  case 0:
    mdi_->cascadeSubWindows();
    break;
  case 2:
    mdi_->tileSubWindows();
    break;
  default:
    // Minimised windows lined up along the bottom edge.
    {
      int x = 0;
      for (QMdiSubWindow *sw : mdi_->subWindowList())
        if (sw->isMinimized()) {
          sw->move(x, mdi_->viewport()->height() - sw->height());
          x += sw->width();
        }
    }
  }
}

void MainWindow::showHelp(int which) {
  showHelpFile(*session_.data.messages, which == 2 ? OverviewHelpFile : MainHelpFile);
}

void MainWindow::onToolbarButton(int button) {
  const ProgramEnd::Scope command(programEnd_);
  platform::MessageBoxes &msg = *session_.data.messages;
  QAction *a = toolbarButton(button);
  if (button == 10 && session_.OpenWindowCount == 0) {
    msg.show("図画面が開いていないので再描画できません。", "ＱＯＲＡ／３Ｄ　図化");
    return;
  }
  if (session_.DialogId != 0) {
    // A dialog is in progress: the button does nothing, a toggle stays as it was.
    if (a && a->isCheckable()) a->setChecked(!a->isChecked());
    return;
  }
  switch (button) {
  case 2:
    frmDrawKind_->move(x() + twipsToPixels(30), y() + twipsToPixels(1000));
    frmDrawKind_->show();
    frmDrawKind_->raise();
    frmDrawKind_->activateWindow();
    return;
  case 4:
    setToolbarButtonPressed(4, true);
    dispatchCommandWithDialogId(CommandId::ChangeViewPoint, 0);
    setToolbarButtonPressed(4, false);
    return;
  case 5:
    setToolbarButtonPressed(5, true);
    dispatchCommandWithDialogId(CommandId::SetDrawingRange, 0);
    // The range dialog sets the button back when it unloads; without one
    // nothing is pressed.
    if (!commands_.has(CommandId::SetDrawingRange)) setToolbarButtonPressed(5, false);
    return;
  case 7: {
    auto c = pressZoomButton(session_.MouseMode);
    session_.MouseMode = std::int16_t(c.mouseMode);
    setToolbarButtonPressed(7, c.zoomPressed);
    setToolbarButtonPressed(8, c.movePressed);
    return;
  }
  case 8: {
    auto c = pressMoveButton(session_.MouseMode);
    session_.MouseMode = std::int16_t(c.mouseMode);
    setToolbarButtonPressed(7, c.zoomPressed);
    setToolbarButtonPressed(8, c.movePressed);
    return;
  }
  case 10:
    if (!engine::WindowSlotValid(session_, session_.CurrentWindow)) return;
    bindCurrentScreen();
    calls::ClearViewLayers(session_);
    updateCurrentPicture();
    return;
  case 11:
    setToolbarButtonPressed(11, true);
    dispatchCommandWithDialogId(CommandId::PrintCurrentDrawing, 0);
    setToolbarButtonPressed(11, false);
    return;
  case 12:
    if (session_.data.dataKind == DataKind::Input3D) runCommand(CommandId::DxfOutput);
    return;
  default:
    return;
  }
}

// --- dialogs --------------------------------------------------------------------------

void MainWindow::PlaceOptionDialog(QWidget *dialog) {
  // The rule is the one of the dialog id in force when the dialog loads; the
  // size is the one it is shown with.
  const int dialogId = session_.DialogId;
  platform::placeWhenShown(dialog, [this, dialogId](QWidget *d) { placeDialogNow(d, dialogId); });
}

void MainWindow::placeDialogNow(QWidget *dialog, int dialogId) {
  QScreen *scr = QGuiApplication::primaryScreen();
  QRect sg = scr ? scr->geometry() : QRect(0, 0, 1280, 1024);
  QRect fg = frameGeometry();
  int toolbarBottom = (Toolbar1_->geometry().bottom() + 1) + (geometry().top() - fg.top());
  // The rule places the frame, which the window manager adds around the
  // dialog.
  const QSize ds = dialog->size().grownBy(platform::dialogFrameMargins(dialog));
  Placement p = placeOptionDialog(dialogId, {sg.left(), sg.top(), sg.width(), sg.height()},
                                  {fg.left(), fg.top(), fg.width(), fg.height()}, toolbarBottom,
                                  ds.width(), ds.height(), twipsToPixels(1000) / 1000.0);
  platform::moveFrameTo(dialog, QPoint(p.left, p.top));
}

void MainWindow::dialogOpened(QWidget *dialog, int dialogId) {
  openDialog_ = dialog;
  openDialogId_ = dialogId;
  dialogWindowOpen_ = true;
}

void MainWindow::dialogClosed(QWidget *dialog) {
  if (openDialog_ == dialog) {
    openDialog_ = nullptr;
    openDialogId_ = 0;
  }
}

void MainWindow::FocusOptionDialog(int dialogId) {
  // The dialog that is actually open gets the focus, whichever of the forms
  // sharing an id it is.
  (void)dialogId;
  if (openDialog_) {
    openDialog_->raise();
    openDialog_->activateWindow();
    openDialog_->setFocus();
  }
}

// --- drawing windows --------------------------------------------------------------------

DrawingWindow *MainWindow::drawingWindow(int slot) const {
  return slot >= 0 && slot < 10 ? DrawingWindows_[size_t(slot)].data() : nullptr;
}

void MainWindow::bindCurrentScreen() {
  DrawingWindow *w = drawingWindow(session_.CurrentWindow);
  session_.draw.screen = w ? w->picture()->surface() : nullptr;
}

void MainWindow::refreshCurrentWindow() {
  if (!engine::WindowSlotValid(session_, session_.CurrentWindow)) return;
  bindCurrentScreen();
  if (!session_.draw.screen) return;
  calls::RefreshView(session_);
  if (auto *w = drawingWindow(session_.CurrentWindow)) w->picture()->update();
}

ButtonTip *MainWindow::buttonTip() {
  if (!ButtonTip_) ButtonTip_ = new ButtonTip(this);
  return ButtonTip_;
}

void MainWindow::unloadButtonTip() {
  if (ButtonTip_) {
    ButtonTip_->hide();
    ButtonTip_->deleteLater();
    ButtonTip_ = nullptr;
  }
}

void MainWindow::OpenDrawingWindow(int slot) {
  engine::Session &s = session_;
  DataKind kind = s.data.dataKind;
  const data::DrawingSettings &st = s.data.settings;
  s.WindowOpening = 1;
  if (slot == 0 && s.FirstWindowOpened == 0)
    s.WindowNumber = 1;
  else
    s.WindowNumber = std::int16_t(s.WindowNumber + 1);
  engine::PrepareWindowViewArrays(s, slot);

  auto *w = new DrawingWindow(*this, slot);
  DrawingWindows_[size_t(slot)] = w;
  QMdiSubWindow *sw = mdi_->addSubWindow(w);
  sw->setAttribute(Qt::WA_DeleteOnClose);
  sw->resize(twipsToPixels(7000), twipsToPixels(7000));
  w->onLoad();
  sw->show();

  std::string n = std::to_string(s.WindowNumber);
  std::string caption;
  switch (kind) {
  case DataKind::Input3D:
  case DataKind::InputM: {
    // The first 20 characters of the title, blanks included.
    QString t = q(s.data.model.ModelTitle).left(20);
    caption = t.toStdString() + " : " + n;
    break;
  }
  case DataKind::Result3D:
    caption = st.DataName3D + " : " + n;
    break;
  case DataKind::EigenResult3D:
    caption = st.DataName3DE + " : " + n;
    break;
  case DataKind::ResultM:
    caption = "断面算定（" + st.DataNameM + ")  応力計算（" + st.DataName3D + "）" + " : " + n;
    break;
  default:
    break;
  }
  if (int(s.WindowCaptions.size()) > slot) {
    s.WindowCaptions[size_t(slot)][0] = caption;
    s.WindowCaptions[size_t(slot)][1] = caption;
  }
  sw->setWindowTitle(q(caption));
  s.CurrentWindow = std::int16_t(slot);
  s.WindowOpening = 0;

  engine::SetDefaultView(s, slot);
  s.ViewDirty = 1;
  if (kind == DataKind::ResultM && int(s.CheckOptions.size()) > slot) {
    auto &c = s.CheckOptions[size_t(slot)];
    c.ShowRatio[0] = 1;
    c.ShowRatio[1] = 1;
    c.WarningLevel = 0.8f;
  }
  if (int(s.DecimalOptions.size()) > slot) {
    auto &d = s.DecimalOptions[size_t(slot)];
    if (kind == DataKind::Result3D) {
      for (int i = 0; i <= 4; ++i)
        d[size_t(i)] = 1;
      d[0] = 3;
    } else if (kind == DataKind::Input3D) {
      for (int i = 0; i <= 3; ++i)
        d[size_t(i)] = 1;
    }
  }
  if (kind == DataKind::Result3D || kind == DataKind::EigenResult3D || kind == DataKind::ResultM) {
    auto &r = s.data.results;
    if (int(r.WindowCaseIds.size()) > slot) r.WindowCaseIds[size_t(slot)] = "-1   ";
    if (int(r.WindowCaseFileNumbers.size()) > slot) r.WindowCaseFileNumbers[size_t(slot)] = 1;
    if (int(r.WindowResultLoaded.size()) > slot)
      r.WindowResultLoaded[size_t(slot)][1] = r.WindowResultLoaded[size_t(slot)][2] =
          r.WindowResultLoaded[size_t(slot)][3] = 0;
  }
  if (kind == DataKind::Input3D && s.LoadCaseTotal != 0 &&
      int(s.LoadDiagramOptions.size()) > slot) {
    auto &o = s.LoadDiagramOptions[size_t(slot)];
    o.LoadKind = 0;
    for (int k = 0; k <= 4; ++k) {
      o.CaseRows[size_t(k)] = -1;
      o.FromTo[size_t(k)][0] = 0;
      o.FromTo[size_t(k)][1] = 0;
    }
  }
  s.RepaintNeeded = 0;
  s.OpenWindowCount = std::int16_t(s.OpenWindowCount + 1);
  if (s.OpenWindowCount == 1) {
    mnuFileNo_[4]->setEnabled(true);
    // The input kind's DXF item comes back with its toolbar button, which the
    // closing of the last window switched off together with it.
    if (kind == DataKind::Input3D) mnuFileNo_[6]->setEnabled(true);
    if (kind != DataKind::EigenResult3D) mnuEntry_->menuAction()->setEnabled(true);
    mnuOption_->menuAction()->setEnabled(true);
  }
  bindCurrentScreen();
  if (engine::Surface *surf = w->picture()->surface())
    surf->setBaseFont("ＭＳ ゴシック", surf->baseFontSize() > 0 ? surf->baseFontSize() : 9);
  calls::InitViewSettings(s, slot);
  calls::ApplyDrawingRanges(s);
  refreshCurrentWindow();
}

void MainWindow::drawingWindowClosing(DrawingWindow *w) {
  engine::Session &s = session_;
  int slot = w->slot();
  // Query unload.
  if (slot < int(s.WindowViews.size())) {
    for (auto &row : s.WindowViews[size_t(slot)].CaptionTable)
      row.fill(0);
  }
  if (slot < int(s.CaptionSlotCount.size())) s.CaptionSlotCount[size_t(slot)] = 0;
  if (slot < int(s.CaptionSlotOrder.size())) s.CaptionSlotOrder[size_t(slot)].fill(0);
  if (s.DialogId != 0 && s.DialogWindow == slot) {
    // The open dialog works on this window: it must not store anything into
    // the slot that is going away, so it is closed unconfirmed.
    dialogWindowOpen_ = false;
    if (auto *d = qobject_cast<QDialog *>(openDialog_.data()))
      d->reject();
    else if (openDialog_)
      openDialog_->close();
  }
  // The slot is released whether or not a dialog is in progress.
  engine::ReleaseWindowSlot(s, slot);
  if (engine::WindowSlotValid(s, s.CurrentWindow))
    s.WindowViews[size_t(s.CurrentWindow)].Zoomed = 0;
  s.CurrentWindow = s.HighestWindowSlot == -1 ? 0 : s.HighestWindowSlot;
  if (s.DialogWindow == slot && s.HighestWindowSlot != -1) s.DialogWindow = s.CurrentWindow;
  if (s.HighestWindowSlot == -1) {
    EnableToolbarButtons(0, -1);
    EnableMainMenus(1, 1);
  }
  DrawingWindows_[size_t(slot)] = nullptr;
  if (session_.draw.screen == w->picture()->surface()) session_.draw.screen = nullptr;
  // Unload.
  s.OpenWindowCount = std::int16_t(s.OpenWindowCount - 1);
  if (s.OpenWindowCount <= 0) {
    s.OpenWindowCount = 0;
    for (int b : {2, 4, 5, 7, 8, 11, 12})
      toolbarButtons_[size_t(b)]->setEnabled(false);
    mnuFileNo_[4]->setEnabled(false);
    mnuFileNo_[6]->setEnabled(false);
    mnuEntry_->menuAction()->setEnabled(false);
    mnuOption_->menuAction()->setEnabled(false);
  }
}

// --- DDE and shutdown -------------------------------------------------------------------

void MainWindow::onDdeExecute(const std::string &text) {
  if (ending()) return;
  if (text == "Redraw")
    runCommand(CommandId::Redraw);
  else if (text == "Close")
    runCommand(CommandId::Close);
  // Any other text is not ours and is ignored.
}

bool MainWindow::reloadModelChecked() {
  return calls::LoadModelFromWorkFiles(session_);
}

void MainWindow::redraw() {
  engine::Session &s = session_;
  bool input = s.data.dataKind == DataKind::Input3D;
  if (input) {
    s.PreviousNodalLoadMax = s.NodalLoadMax;
    s.PreviousCmqLoadMax = s.CmqLoadMax;
    s.PreviousMemberLoadMax = s.MemberLoadMax;
  }
  if (s.HighestWindowSlot != -1) {
    // The model is read once for all windows; a model that fails its checks
    // leaves the previous one in place (the reader has said why).
    if (input) {
      calls::ReadLoadControl(s);
      // The whole-file tables may have changed as well: a window that shows
      // them reads them again below, any other when it first draws them.
      calls::ClearLoadReadFlags(s);
    }
    if (reloadModelChecked()) {
      // A dialog open under the redraw goes on working on its own window.
      const std::int16_t current = s.CurrentWindow;
      int highest = s.HighestWindowSlot;
      engine::ResizeWindowModelArrays(s, highest);
      for (int slot = 0; slot <= highest; ++slot) {
        if (slot >= int(s.WindowSlots.size()) || s.WindowSlots[size_t(slot)].InUse != 1) continue;
        DrawingWindow *w = drawingWindow(slot);
        if (!w) continue;
        s.CurrentWindow = std::int16_t(slot);
        bindCurrentScreen();
        engine::WindowView &v = s.WindowViews.at(size_t(slot));
        if (s.WindowFitToRange.at(size_t(slot)) != 1) {
          const auto &bb = s.data.model.NodeBoundingBox;
          for (int i = 0; i < 6; ++i)
            v.FrameDrawing.RangeBox[size_t(i)] = bb[size_t(i)];
        }
        if (s.draw.screen) s.draw.screen->clear(engine::rgb(255, 255, 255));
        calls::ApplyDrawingRanges(s);
        calls::ViewChangedHook(s);
        if (input) calls::RereadWindowLoads(s, slot);
        s.RepaintNeeded = 1;
        refreshCurrentWindow();
        s.RepaintNeeded = 0;
      }
      if (engine::WindowSlotValid(s, current) && s.WindowSlots[size_t(current)].InUse == 1) {
        s.CurrentWindow = current;
        bindCurrentScreen();
      }
    }
  }
  if (QApplication::activeModalWidget()) {
    s.data.messages->show("ダイアログ表示中の図化ボタンは無効となります");
  } else {
    raise();
    activateWindow();
  }
}

bool MainWindow::SaveStateOnExit() {
  // Settings that this run has not read yet (a "Close" or a signal before
  // the data set is opened) would be written back empty over the user's.
  if (opening_->settingsLoaded()) {
    calls::SaveSettings(session_);
    calls::WriteIniFile(session_);
  }
  calls::DeleteWorkFiles(session_);
  stateSaved_ = true;
  return true;
}

void MainWindow::endAtOnce() {
  if (ended_) return;
  // Texts that still arrive would find nobody to run them.
  if (dde_) dde_->stop();
  if (SaveStateOnExit()) endProgram();
}

void MainWindow::endProgram() {
  ended_ = true;
  if (dde_) dde_->stop();
  workLock_.release();
  calls::DiscardLoadStartTables(session_);
  unloadButtonTip();
  if (endProgram_) {
    endProgram_();
    return;
  }
  frmDrawKind_->hide();
  hide();
  QCoreApplication::exit(0);
}

void MainWindow::watchWindowManagerClose(WmCloseRequests::Atoms atoms) {
  wmClose_ = std::make_unique<WmCloseRequests>(atoms, [this](std::uintptr_t window) {
    // Only a request that Qt would drop is taken: this window's, while a
    // modal dialog of a command in progress blocks it. It then goes the
    // closing's own way, which refuses and names the dialog.
    if (!testAttribute(Qt::WA_WState_Created) || window != std::uintptr_t(winId())) return false;
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || modal == this || session_.DialogId == 0) return false;
    QMetaObject::invokeMethod(
        this, [this] { close(); }, Qt::QueuedConnection);
    return true;
  });
  QCoreApplication::instance()->installNativeEventFilter(wmClose_.get());
}

bool MainWindow::QueryUnload() {
  engine::Session &s = session_;
  if (s.DialogId != 0) {
    s.data.messages->show(shutdownRefusalText(DialogNameTable_, s.DialogId));
    FocusOptionDialog(s.DialogId);
    return false;
  }
  for (int slot = 0; slot <= s.HighestWindowSlot && slot < 10; ++slot)
    if (slot < int(s.WindowSlots.size()) && s.WindowSlots[size_t(slot)].InUse == 1)
      if (auto *w = drawingWindow(slot)) w->runClosing();
  return SaveStateOnExit();
}

void MainWindow::closeEvent(QCloseEvent *e) {
  if (ended_) {
    e->accept();
    return;
  }
  if (!startedUp_) {
    // Closed while the run is still starting: it ends there, as on "Close";
    // a hidden window left running would be a program nobody can end.
    e->accept();
    programEnd_.request();
    return;
  }
  if (!QueryUnload()) {
    e->ignore();
    return;
  }
  e->accept();
  endProgram();
}

void MainWindow::changeEvent(QEvent *e) {
  // Only the main window itself becoming active hides the list: the list
  // window is a tool window of it, and its own activation counts as the main
  // window's for isActiveWindow().
  if (e->type() == QEvent::ActivationChange && QApplication::activeWindow() == this &&
      frmDrawKind_ && frmDrawKind_->isVisible())
    frmDrawKind_->hide();
  QMainWindow::changeEvent(e);
}

} // namespace qora::shell
