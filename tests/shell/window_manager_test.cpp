// The option dialogs under a window manager (openbox on an X server of the
// test's own, see under_window_manager.sh): the frame the window manager puts
// around each dialog lands where the placement rule of its id puts it; the
// dialog can be neither minimised, maximised nor resized, and stays a modal
// dialog of the main window: above it, focused, with its own title. The
// dialogs of the Option and File menus that no rule places (the DXF layer
// names, the colour and font editor and its font dialog) have the same title
// bar and fixed size.
#include "output/qt/frm_font_color.h"
#include "shell_fixture.h"

#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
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

class WindowManager : public ShellFixture {};

TEST_F(WindowManager, DialogFramesLandWhereTheRulePutsThemWithOnlyACloseButton) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under_window_manager.sh";
  enum Rule { ScreenCentre, BelowToolbar, WhereShown };
  struct Row {
    const char *name;
    CommandId command;
    int dialogId;
    Rule rule;
    const char *title = nullptr; // the dialog measured, when not the one of the id
    const char *lead = nullptr;  // the button that opens it from the dialog before
    data::DataKind kind = data::DataKind::Result3D;
    std::function<void(QDialog &)> beforeLead = {};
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
      {"load-case choice", CommandId::LoadCaseChoice, 9, ScreenCentre},
      {"register", CommandId::RegisterDrawings, 18, BelowToolbar},
      {"reaction directions", CommandId::ReactionDiagram, 24, BelowToolbar},
      {"print scale", CommandId::PrintCurrentDrawing, 21, ScreenCentre, "印刷スケールの設定",
       "スケールの設定..."},
      {"DXF layer names", CommandId::DxfOutput, 0, WhereShown, "レイヤー名一覧", nullptr,
       data::DataKind::Input3D},
      {"colour and font editor", CommandId::ChangeColoursAndFonts, 0, WhereShown,
       "表示色・フォントの変更"},
      {"font dialog", CommandId::ChangeColoursAndFonts, 0, WhereShown, "フォント", "変更...",
       data::DataKind::Result3D, nodeNumberRow},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    TearDown();
    SetUp();
    writeDataSet(r.kind);
    if (r.kind == data::DataKind::Result3D) dialogs.answers.push_back(pltPath());
    ASSERT_TRUE(start());
    window->move(40, 30);
    window->resize(900, 650);
    const auto mainWindow = xcb_window_t(window->winId());
    ASSERT_TRUE(waitFor([&] { return frameOf(mainWindow).has_value(); }))
        << "the main window was not framed";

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

    std::optional<QRect> shown;
    QPoint wanted;
    std::vector<std::string> actions, state;
    std::vector<xcb_window_t> transientFor, stacking;
    xcb_window_t dialogWindow = XCB_NONE, leadWindow = XCB_NONE;
    bool focused = false;
    QString title, titleShown;
    int steps = 0;
    // The dialogs that lead to the one measured are confirmed on the way.
    // The measuring waits run the event loop, whose timer would hand the
    // dialog over again meanwhile.
    bool measuring = false;
    runCommandAnswering(r.command, [&](QDialog &d) {
      if (measuring) return;
      if (++steps > 20) {
        d.reject();
      } else if (!shown && (r.title ? d.windowTitle() == QString::fromUtf8(r.title)
                                    : session->DialogId == r.dialogId)) {
        // Mapped, framed by the window manager and put in place.
        const auto client = xcb_window_t(d.winId());
        measuring = true;
        waitFor([&] {
          shown = frameOf(client);
          if (shown) wanted = expected(shown->size());
          return shown && (r.rule == WhereShown || near(shown->topLeft(), wanted));
        });
        focused = waitFor([&] {
          const auto active = windows(rootWindow(), "_NET_ACTIVE_WINDOW");
          return !active.empty() && active.front() == client;
        });
        measuring = false;
        dialogWindow = client;
        actions = atomNames(client, "_NET_WM_ALLOWED_ACTIONS");
        state = atomNames(client, "_NET_WM_STATE");
        transientFor = windows(client, "WM_TRANSIENT_FOR");
        stacking = windows(rootWindow(), "_NET_CLIENT_LIST_STACKING");
        title = d.windowTitle();
        titleShown = shownTitle(client);
        d.reject();
      } else if (QPushButton *lead = r.lead && !shown ? buttonLabelled(d, r.lead) : nullptr) {
        leadWindow = xcb_window_t(d.winId());
        if (r.beforeLead) r.beforeLead(d);
        lead->click();
      } else if (auto *ok = d.findChild<QPushButton *>("cmdOK")) {
        ok->click();
      } else {
        d.reject();
      }
    });
    ASSERT_TRUE(shown.has_value()) << "the dialog did not come or was not framed";
    if (r.rule != WhereShown) {
      EXPECT_NEAR(shown->left(), wanted.x(), 2) << "frame width " << shown->width();
      EXPECT_NEAR(shown->top(), wanted.y(), 2) << "frame height " << shown->height();
    }
    // Only a close button: the window manager offers neither to minimise nor
    // to maximise the dialog, nor to resize it.
    EXPECT_TRUE(holds(actions, "_NET_WM_ACTION_CLOSE"));
    EXPECT_TRUE(holds(actions, "_NET_WM_ACTION_MOVE"));
    EXPECT_FALSE(holds(actions, "_NET_WM_ACTION_MINIMIZE"));
    EXPECT_FALSE(holds(actions, "_NET_WM_ACTION_MAXIMIZE"));
    EXPECT_FALSE(holds(actions, "_NET_WM_ACTION_MAXIMIZE_HORZ"));
    EXPECT_FALSE(holds(actions, "_NET_WM_ACTION_MAXIMIZE_VERT"));
    EXPECT_FALSE(holds(actions, "_NET_WM_ACTION_RESIZE"));
    // Still a modal dialog of the window it came from, above the main
    // window and focused, with its own title on the frame.
    EXPECT_TRUE(holds(state, "_NET_WM_STATE_MODAL"));
    EXPECT_EQ(transientFor, std::vector<xcb_window_t>{r.lead ? leadWindow : mainWindow});
    const auto at = [&](xcb_window_t w) {
      return std::find(stacking.begin(), stacking.end(), w) - stacking.begin();
    };
    EXPECT_LT(at(mainWindow), at(dialogWindow)) << "the dialog is not above the main window";
    EXPECT_LT(at(dialogWindow), std::ptrdiff_t(stacking.size()));
    EXPECT_TRUE(focused) << "the dialog did not get the focus";
    EXPECT_TRUE(std::any_of(title.begin(), title.end(), [](QChar ch) { return ch >= u'\u3000'; }))
        << title.toStdString();
    EXPECT_EQ(titleShown, title);
    window.reset();
  }
}

} // namespace
} // namespace qora::shell::testing
