// The program's windows under a window manager (openbox on an X server of the
// test's own, see under_window_manager.sh). The frame the window manager puts
// around each option dialog lands where the placement rule of its id puts it;
// every dialog and message box, placed or not, and the windows that stay open
// beside the main window can be neither minimised nor maximised, nor resized
// but for the open and save dialogs, and a request to minimise one leaves the
// program on the screen; a dialog stays a modal dialog of the window it came
// from: above the main window, focused, with its own title. A walk through
// every dialog of every command of both programs finds the same title bar.
#include "output/qt/frm_font_color.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_message_boxes.h"
#include "shell_fixture.h"

#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace qora::shell::testing {
namespace {

xcb_connection_t *x11() {
  auto *native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return native ? native->connection() : nullptr;
}

template <class T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The outer rectangle of the window the window manager has put `client` in
// (its ancestor just below the root), on the screen; none before it is
// framed and mapped.
std::optional<QRect> frameOf(xcb_window_t client) {
  xcb_connection_t *c = x11();
  Reply<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, client), nullptr),
      &std::free);
  if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) return std::nullopt;
  xcb_window_t w = client;
  for (;;) {
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr),
                                       &std::free);
    if (!tree) return std::nullopt;
    if (tree->parent == tree->root) break;
    w = tree->parent;
  }
  if (w == client) return std::nullopt; // not framed (yet)
  Reply<xcb_get_geometry_reply_t> g(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr),
                                    &std::free);
  if (!g) return std::nullopt;
  return QRect(g->x, g->y, g->width + 2 * g->border_width, g->height + 2 * g->border_width);
}

// Where the client area of `client` is on the screen.
QPoint clientOrigin(xcb_window_t client) {
  xcb_connection_t *c = x11();
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  Reply<xcb_translate_coordinates_reply_t> t(
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, client, root, 0, 0), nullptr),
      &std::free);
  return t ? QPoint(t->dst_x, t->dst_y) : QPoint();
}

xcb_atom_t atom(const char *name) {
  xcb_connection_t *c = x11();
  Reply<xcb_intern_atom_reply_t> a(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::uint16_t(std::strlen(name)), name),
                            nullptr),
      &std::free);
  return a ? a->atom : xcb_atom_t(XCB_ATOM_NONE);
}

Reply<xcb_get_property_reply_t> property(xcb_window_t w, const char *name, xcb_atom_t type) {
  xcb_connection_t *c = x11();
  return Reply<xcb_get_property_reply_t>(
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, atom(name), type, 0, 1024), nullptr),
      &std::free);
}

// The names of the atoms in the property `name` of `w`.
std::vector<std::string> atomNames(xcb_window_t w, const char *name) {
  xcb_connection_t *c = x11();
  const auto p = property(w, name, XCB_ATOM_ATOM);
  std::vector<std::string> names;
  if (!p) return names;
  const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(p.get()));
  for (int i = 0; i < xcb_get_property_value_length(p.get()) / 4; ++i) {
    Reply<xcb_get_atom_name_reply_t> n(
        xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atoms[i]), nullptr), &std::free);
    if (n)
      names.emplace_back(xcb_get_atom_name_name(n.get()), xcb_get_atom_name_name_length(n.get()));
  }
  return names;
}

// The windows in the property `name` of `w`.
std::vector<xcb_window_t> windows(xcb_window_t w, const char *name) {
  const auto p = property(w, name, XCB_ATOM_WINDOW);
  if (!p) return {};
  const auto *ids = static_cast<const xcb_window_t *>(xcb_get_property_value(p.get()));
  return {ids, ids + xcb_get_property_value_length(p.get()) / 4};
}

xcb_window_t rootWindow() {
  return xcb_setup_roots_iterator(xcb_get_setup(x11())).data->root;
}

// The title the window manager shows for `client`.
QString shownTitle(xcb_window_t client) {
  const auto p = property(client, "_NET_WM_VISIBLE_NAME", atom("UTF8_STRING"));
  if (!p) return {};
  return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(p.get())),
                           xcb_get_property_value_length(p.get()));
}

bool holds(const std::vector<std::string> &names, const char *name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Runs the event loop until `done` holds, or at most `ms` milliseconds.
bool waitFor(const std::function<bool()> &done, int ms = 10000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

bool hiddenByTheWindowManager(xcb_window_t client) {
  return holds(atomNames(client, "_NET_WM_STATE"), "_NET_WM_STATE_HIDDEN");
}

void sendToWindowManager(xcb_window_t client, const char *message,
                         std::array<std::uint32_t, 5> data) {
  xcb_connection_t *c = x11();
  xcb_client_message_event_t e{};
  e.response_type = XCB_CLIENT_MESSAGE;
  e.format = 32;
  e.window = client;
  e.type = atom(message);
  std::copy(data.begin(), data.end(), e.data.data32);
  xcb_send_event(c, 0, rootWindow(),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char *>(&e));
  xcb_flush(c);
}

// Asks the window manager to minimise `client`, as a minimise button, a
// keyboard shortcut or a pager asks it, and then to keep it above the other
// windows, which it grants: once that shows, the first request has been
// dealt with too. Whether the program is still on the screen then: the main
// window and `client` not hidden (openbox hides a window's whole family
// when it minimises one of them).
bool staysOnScreenWhenMinimised(xcb_window_t client, xcb_window_t mainWindow) {
  constexpr std::uint32_t IconicState = 3, Add = 1, FromApplication = 1;
  sendToWindowManager(client, "WM_CHANGE_STATE", {IconicState, 0, 0, 0, 0});
  sendToWindowManager(client, "_NET_WM_STATE",
                      {Add, atom("_NET_WM_STATE_ABOVE"), 0, FromApplication, 0});
  const bool answered =
      waitFor([&] { return holds(atomNames(client, "_NET_WM_STATE"), "_NET_WM_STATE_ABOVE"); });
  EXPECT_TRUE(answered) << "the window manager did not answer";
  return answered && !hiddenByTheWindowManager(mainWindow) && !hiddenByTheWindowManager(client);
}

// What the window manager shows of a window it has framed.
struct Shown {
  QRect frame;
  std::vector<std::string> actions, state;
  std::vector<xcb_window_t> transientFor, stacking;
  QString title;
  bool focused = false;
};

// Only a close button: the window manager offers neither to minimise nor to
// maximise the window, nor to resize it unless it is `resizable`.
void expectOnlyACloseButton(const Shown &s, bool resizable) {
  EXPECT_TRUE(holds(s.actions, "_NET_WM_ACTION_CLOSE"));
  EXPECT_TRUE(holds(s.actions, "_NET_WM_ACTION_MOVE"));
  EXPECT_FALSE(holds(s.actions, "_NET_WM_ACTION_MINIMIZE"));
  EXPECT_FALSE(holds(s.actions, "_NET_WM_ACTION_MAXIMIZE"));
  EXPECT_FALSE(holds(s.actions, "_NET_WM_ACTION_MAXIMIZE_HORZ"));
  EXPECT_FALSE(holds(s.actions, "_NET_WM_ACTION_MAXIMIZE_VERT"));
  EXPECT_FALSE(holds(s.actions, "_NET_WM_ACTION_FULLSCREEN"));
  if (!resizable) {
    EXPECT_FALSE(holds(s.actions, "_NET_WM_ACTION_RESIZE"));
  }
}

// Reads what the window manager shows of `client` once it has framed it;
// `framed` says when it stands where it should.
std::optional<Shown> shownOnceFramed(xcb_window_t client,
                                     const std::function<bool(QRect)> &framed) {
  Shown s;
  std::optional<QRect> frame;
  waitFor([&] {
    frame = frameOf(client);
    return frame && framed(*frame);
  });
  if (!frame) return std::nullopt;
  s.frame = *frame;
  s.focused = waitFor([&] {
    const auto active = windows(rootWindow(), "_NET_ACTIVE_WINDOW");
    return !active.empty() && active.front() == client;
  });
  s.actions = atomNames(client, "_NET_WM_ALLOWED_ACTIONS");
  s.state = atomNames(client, "_NET_WM_STATE");
  s.transientFor = windows(client, "WM_TRANSIENT_FOR");
  s.stacking = windows(rootWindow(), "_NET_CLIENT_LIST_STACKING");
  s.title = shownTitle(client);
  return s;
}

std::ptrdiff_t stackingPlace(const Shown &s, xcb_window_t w) {
  return std::find(s.stacking.begin(), s.stacking.end(), w) - s.stacking.begin();
}

class WindowManager : public ShellFixture {
protected:
  // Starts afresh on a data set of `kind` with the main window framed at a
  // known place; the open dialog of a result is answered with its file.
  bool startFramed(data::DataKind kind, Variant variant) {
    TearDown();
    SetUp();
    writeDataSet(kind);
    if (kind == data::DataKind::Result3D) dialogs.answers.push_back(pltPath());
    if (kind == data::DataKind::EigenResult3D)
      dialogs.answers.push_back((dataDir / "FRAME.PLE").string());
    if (kind == data::DataKind::ResultM)
      dialogs.answers.push_back((dataDir / "CHECK.PLM").string());
    if (!start(variant)) return false;
    window->move(40, 30);
    window->resize(900, 650);
    mainWindow = xcb_window_t(window->winId());
    // Framed and active, as the user finds it: a window shown before the
    // main window is activated would be covered by it (the drawing-kind list
    // hides then).
    return waitFor([&] {
      return frameOf(mainWindow).has_value() && QApplication::activeWindow() == window.get();
    });
  }

  xcb_window_t mainWindow = XCB_NONE;
};

// Which dialog is measured.
using Match = std::function<bool(const QDialog &, const engine::Session &)>;

Match titled(const char *title) {
  return [title](const QDialog &d, const engine::Session &) {
    return d.windowTitle() == QString::fromUtf8(title);
  };
}

Match ofDialogId(int id) {
  return [id](const QDialog &, const engine::Session &s) { return s.DialogId == id; };
}

template <class Dialog> Match a() {
  return [](const QDialog &d, const engine::Session &) {
    return qobject_cast<const Dialog *>(&d) != nullptr;
  };
}

// On the way to the dialog measured: opens it from the dialog before it, and
// says whether it did.
using Lead = std::function<bool(QDialog &)>;

Lead pressing(const char *button, std::function<void(QDialog &)> before = {}) {
  return [button, before](QDialog &d) {
    QPushButton *b = buttonLabelled(d, button);
    if (!b) return false;
    if (before) before(d);
    b->click();
    return true;
  };
}

// The open dialog confirmed with the name of a file that does not exist: it
// says so in a message box of its own.
bool openingAMissingFile(QDialog &d) {
  auto *files = qobject_cast<QFileDialog *>(&d);
  if (!files) return false;
  files->selectFile(QStringLiteral("MISSING.PLT"));
  d.accept(); // the file dialog's own confirmation
  return true;
}

TEST_F(WindowManager, DialogFramesLandWhereTheRulePutsThemWithOnlyACloseButton) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under_window_manager.sh";
  enum Rule { ScreenCentre, BelowToolbar, WhereShown };
  enum Owner { MainWindowOwns, LeadOwns, NoOwner };
  // The dialogs the program shows itself with the toolkit's message boxes
  // and file dialogs, rather than the test's scripted ones.
  enum Boxes { Scripted, Real };
  struct Row {
    const char *name;
    CommandId command;
    Match measured;
    Rule rule;
    Lead lead = {};
    data::DataKind kind = data::DataKind::Result3D;
    Variant variant = Variant::ThreeD;
    Owner owner = MainWindowOwns;
    Boxes boxes = Scripted;
    bool resizable = false;
  };
  // The editor's "変更..." opens the font dialog on a row with a font.
  const auto nodeNumberRow = [](QDialog &d) {
    if (auto *editor = dynamic_cast<output::frmFontColor *>(&d)) {
      const int row = editor->Combo1()->findText(QString::fromUtf8("節点番号"));
      editor->Combo1()->setCurrentIndex(row);
      editor->Combo1_Click(row);
    }
  };
  const Row rows[] = {
      {"load-case choice", CommandId::LoadCaseChoice, ofDialogId(9), ScreenCentre},
      {"register", CommandId::RegisterDrawings, ofDialogId(18), BelowToolbar},
      {"reaction directions", CommandId::ReactionDiagram, ofDialogId(24), BelowToolbar},
      {"print scale", CommandId::PrintCurrentDrawing, titled("印刷スケールの設定"), ScreenCentre,
       pressing("スケールの設定..."), data::DataKind::Result3D, Variant::ThreeD, LeadOwns},
      {"printer set-up of the print dialog", CommandId::PrintCurrentDrawing,
       titled("プリンタの設定"), WhereShown, pressing("プリンタの設定(NT)"),
       data::DataKind::Result3D, Variant::ThreeD, LeadOwns},
      {"DXF layer names",
       CommandId::DxfOutput,
       titled("レイヤー名一覧"),
       WhereShown,
       {},
       data::DataKind::Input3D},
      {"colour and font editor", CommandId::ChangeColoursAndFonts, titled("表示色・フォントの変更"),
       WhereShown},
      {"font dialog", CommandId::ChangeColoursAndFonts, titled("フォント"), WhereShown,
       pressing("変更...", nodeNumberRow), data::DataKind::Result3D, Variant::ThreeD, LeadOwns},
      {"named colours", CommandId::ChangeColoursAndFonts, titled("色の設定"), WhereShown,
       pressing("変更..."), data::DataKind::Result3D, Variant::ThreeD, LeadOwns},
      {"colour and font list",
       CommandId::ListColoursAndFonts,
       titled("表示色・フォント一覧"),
       ScreenCentre,
       {},
       data::DataKind::Result3D,
       Variant::ThreeD,
       NoOwner},
      {"stress label style", CommandId::StressLabelStyle, titled("応力表示形式"), WhereShown},
      {"about box, 3D", CommandId::VersionInfo, titled("バージョン情報"), ScreenCentre},
      {"about box, M",
       CommandId::VersionInfo,
       titled("バージョン情報"),
       ScreenCentre,
       {},
       data::DataKind::InputM,
       Variant::M},
      {"message box",
       CommandId::HelpContents,
       a<QMessageBox>(),
       WhereShown,
       {},
       data::DataKind::Result3D,
       Variant::ThreeD,
       MainWindowOwns,
       Real},
      {"message box, M",
       CommandId::HelpContents,
       a<QMessageBox>(),
       WhereShown,
       {},
       data::DataKind::InputM,
       Variant::M,
       MainWindowOwns,
       Real},
      {"open dialog",
       CommandId::OpenFile,
       a<QFileDialog>(),
       WhereShown,
       {},
       data::DataKind::Result3D,
       Variant::ThreeD,
       MainWindowOwns,
       Real,
       true},
      {"message box of the open dialog", CommandId::OpenFile, a<QMessageBox>(), WhereShown,
       openingAMissingFile, data::DataKind::Result3D, Variant::ThreeD, LeadOwns, Real},
      {"save dialog",
       CommandId::DxfOutput,
       a<QFileDialog>(),
       WhereShown,
       {},
       data::DataKind::Input3D,
       Variant::ThreeD,
       MainWindowOwns,
       Real,
       true},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(startFramed(r.kind, r.variant)) << "the main window was not framed and active";
    platform::QtMessageBoxes realMessages("Qora3dPlot", window.get());
    platform::QtFileDialogs realFileDialogs(window.get());
    realFileDialogs.setUseQtDialog(true);
    if (r.boxes == Real) {
      session->data.messages = &realMessages;
      session->data.fileDialogs = &realFileDialogs;
    }

    const QRect screen = window->screen()->geometry();
    // Where the rule puts the dialog's frame, given its size.
    const auto expected = [&](QSize frame) {
      const QRect main = *frameOf(mainWindow);
      const int toolbarBottom =
          window->toolbar()->geometry().bottom() + 1 + (clientOrigin(mainWindow).y() - main.top());
      const int left = screen.left() + screen.width() / 2 - frame.width() / 2;
      if (r.rule == ScreenCentre)
        return QPoint(left, screen.top() + screen.height() / 2 - frame.height() / 2);
      return QPoint(left, main.top() + toolbarBottom + 45); // 670 twips
    };
    const auto near = [](QPoint a, QPoint b) {
      return std::abs(a.x() - b.x()) <= 2 && std::abs(a.y() - b.y()) <= 2;
    };

    std::optional<Shown> shown;
    xcb_window_t dialogWindow = XCB_NONE, leadWindow = XCB_NONE;
    QString title;
    bool onScreen = false;
    int steps = 0;
    // The dialogs that lead to the one measured are confirmed on the way.
    // The measuring waits run the event loop, whose timer would hand the
    // dialog over again meanwhile.
    bool measuring = false;
    runCommandAnswering(r.command, [&](QDialog &d) {
      if (measuring) return;
      if (++steps > 20) {
        d.reject();
      } else if (!shown && r.measured(d, *session)) {
        // Mapped, framed by the window manager and put in place.
        dialogWindow = xcb_window_t(d.winId());
        measuring = true;
        shown = shownOnceFramed(dialogWindow, [&](QRect frame) {
          return r.rule == WhereShown || near(frame.topLeft(), expected(frame.size()));
        });
        if (shown) onScreen = staysOnScreenWhenMinimised(dialogWindow, mainWindow);
        measuring = false;
        title = d.windowTitle();
        d.reject();
      } else if (const auto opener = xcb_window_t(d.winId()); !shown && r.lead && r.lead(d)) {
        leadWindow = opener;
      } else if (auto *ok = d.findChild<QPushButton *>("cmdOK")) {
        ok->click();
      } else {
        d.reject();
      }
    });
    session->data.messages = &messages;
    session->data.fileDialogs = &dialogs;
    ASSERT_TRUE(shown.has_value()) << "the dialog did not come or was not framed";
    if (r.rule != WhereShown) {
      const QPoint wanted = expected(shown->frame.size());
      EXPECT_NEAR(shown->frame.left(), wanted.x(), 2) << "frame width " << shown->frame.width();
      EXPECT_NEAR(shown->frame.top(), wanted.y(), 2) << "frame height " << shown->frame.height();
    }
    expectOnlyACloseButton(*shown, r.resizable);
    EXPECT_TRUE(onScreen) << "minimising the dialog took the program off the screen";
    // Still a modal dialog of the window it came from, above the main
    // window and focused, with its own title on the frame.
    EXPECT_TRUE(holds(shown->state, "_NET_WM_STATE_MODAL"));
    // A dialog without an owner window belongs to the program as a whole.
    const std::vector<xcb_window_t> owners[] = {
        {mainWindow}, {leadWindow}, windows(mainWindow, "WM_CLIENT_LEADER")};
    EXPECT_EQ(shown->transientFor, owners[r.owner]);
    EXPECT_LT(stackingPlace(*shown, mainWindow), stackingPlace(*shown, dialogWindow))
        << "the dialog is not above the main window";
    EXPECT_LT(stackingPlace(*shown, dialogWindow), std::ptrdiff_t(shown->stacking.size()));
    EXPECT_TRUE(shown->focused) << "the dialog did not get the focus";
    EXPECT_FALSE(title.isEmpty());
    EXPECT_EQ(shown->title, title);
    window.reset();
  }
}

// The windows that stay open beside the main window: the printer set-up of
// the File menu and the drawing-kind list of the toolbar. They have only a
// close button too, and minimising them leaves the program on the screen.
TEST_F(WindowManager, ModelessWindowsHaveOnlyACloseButton) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under_window_manager.sh";
  struct Row {
    const char *name;
    std::function<void(MainWindow &)> open;
    const char *title;
    data::DataKind kind = data::DataKind::Result3D;
    Variant variant = Variant::ThreeD;
  };
  const auto command = [](CommandId id) { return [id](MainWindow &w) { w.runCommand(id); }; };
  const auto drawingKindButton = [](MainWindow &w) { w.onToolbarButton(2); };
  const Row rows[] = {
      {"printer set-up", command(CommandId::PrinterSettings), "プリンタの設定"},
      {"drawing-kind list, 3D", drawingKindButton, "図化選択"},
      {"drawing-kind list, M", drawingKindButton, "図化選択", data::DataKind::InputM, Variant::M},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(startFramed(r.kind, r.variant)) << "the main window was not framed and active";
    r.open(*window);
    QWidget *opened = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->windowTitle() == QString::fromUtf8(r.title)) opened = w;
    ASSERT_NE(opened, nullptr) << "the window did not open";
    const auto client = xcb_window_t(opened->winId());
    const std::optional<Shown> shown = shownOnceFramed(client, [](QRect) { return true; });
    ASSERT_TRUE(shown.has_value()) << "the window was not framed";
    expectOnlyACloseButton(*shown, false);
    EXPECT_TRUE(staysOnScreenWhenMinimised(client, mainWindow))
        << "minimising the window took the program off the screen";
    EXPECT_EQ(shown->transientFor, std::vector<xcb_window_t>{mainWindow});
    EXPECT_FALSE(holds(shown->state, "_NET_WM_STATE_MODAL"));
    EXPECT_LT(stackingPlace(*shown, mainWindow), stackingPlace(*shown, client))
        << "the window is not above the main window";
    EXPECT_TRUE(shown->focused) << "the window did not get the focus";
    EXPECT_EQ(shown->title, QString::fromUtf8(r.title));
    opened->close();
    window.reset();
  }
}

// Every dialog that the drawing-kind items and the dialog commands of the
// menus and the toolbar open, in both programs and for every data kind,
// walked as a user confirms them one after another: none offers to be
// minimised, maximised or resized.
TEST_F(WindowManager, EveryDialogOfEveryCommandHasOnlyACloseButton) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under_window_manager.sh";
  struct Row {
    data::DataKind kind;
    Variant variant;
  };
  const Row rows[] = {
      {data::DataKind::Result3D, Variant::ThreeD}, {data::DataKind::EigenResult3D, Variant::ThreeD},
      {data::DataKind::Input3D, Variant::ThreeD},  {data::DataKind::ResultM, Variant::M},
      {data::DataKind::InputM, Variant::M},
  };
  const CommandId menuCommands[] = {
      CommandId::PrintCurrentDrawing,   CommandId::DxfOutput,
      CommandId::RegisterDrawings,      CommandId::DrawFromRegistration,
      CommandId::ChangeColoursAndFonts, CommandId::ListColoursAndFonts,
      CommandId::VersionInfo,           CommandId::ChangeViewPoint,
      CommandId::SetDrawingRange,
  };
  std::set<std::string> walked;
  for (const Row &r : rows) {
    SCOPED_TRACE(std::string("data kind ") + std::to_string(int(r.kind)));
    ASSERT_TRUE(startFramed(r.kind, r.variant)) << "the main window was not framed and active";
    std::set<QString> seen; // in the command walked: a dialog met again is closed
    int steps = 0;
    bool measuring = false;
    const auto answer = [&](QDialog &d) {
      if (measuring) return;
      const QString title = d.windowTitle();
      if (++steps > 30 || !seen.insert(title).second) {
        d.reject();
        return;
      }
      SCOPED_TRACE(title.toStdString());
      measuring = true;
      const std::optional<Shown> shown =
          shownOnceFramed(xcb_window_t(d.winId()), [](QRect) { return true; });
      measuring = false;
      EXPECT_TRUE(shown.has_value()) << "not framed";
      if (shown) {
        expectOnlyACloseButton(*shown, false);
        EXPECT_TRUE(shown->focused) << "the dialog did not get the focus";
      }
      walked.insert(title.toStdString());
      // The print dialog leads to its scale dialog; it never prints.
      if (QPushButton *scale = buttonLabelled(d, "スケールの設定...")) {
        scale->click();
        return;
      }
      for (const char *ok : {"cmdOK", "btnOK"})
        if (auto *b = d.findChild<QPushButton *>(ok); b && b->isEnabled()) {
          b->click();
          return;
        }
      d.reject();
    };
    const auto walk = [&](const std::function<void()> &run) {
      seen.clear();
      steps = 0;
      QObject guard;
      std::function<void()> tick = [&] {
        QTimer::singleShot(1, &guard, tick);
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (d && d->isVisible()) answer(*d);
      };
      QTimer::singleShot(0, &guard, tick);
      run();
    };
    for (QAction *item : window->popupMenu()->actions())
      if (item->isEnabled() && !item->isSeparator()) {
        SCOPED_TRACE(item->text().toStdString());
        walk([item] { item->trigger(); });
      }
    for (CommandId command : menuCommands) {
      SCOPED_TRACE(commandName(command));
      walk([&] { window->runCommand(command); });
    }
    window.reset();
  }
  // The walk reached the dialogs of every family of data kinds.
  for (const char *title :
       {"応力表示形式", "表示色・フォント一覧", "バージョン情報", "印刷スケールの設定",
        "計算次数指定", "荷重種別指定", "検定値の図化指定", "計算指定部材の図化条件",
        "登録図化データによる作図", "視点変更"})
    EXPECT_TRUE(walked.count(title)) << title << " was not met on the walk";
}

} // namespace
} // namespace qora::shell::testing
