// The option dialogs under a window manager (openbox on an X server of the
// test's own, see under_window_manager.sh): the frame the window manager puts
// around each dialog lands where the placement rule of its id puts it, and
// the dialog can be neither maximised nor resized.
#include "shell_fixture.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <cstdlib>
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
  return a ? a->atom : XCB_ATOM_NONE;
}

// The names of the actions the window manager allows on `client`.
std::vector<std::string> allowedActions(xcb_window_t client) {
  xcb_connection_t *c = x11();
  Reply<xcb_get_property_reply_t> p(
      xcb_get_property_reply(
          c, xcb_get_property(c, 0, client, atom("_NET_WM_ALLOWED_ACTIONS"), XCB_ATOM_ATOM, 0, 64),
          nullptr),
      &std::free);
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

TEST_F(WindowManager, DialogFramesLandWhereTheRulePutsThemAndCannotBeMaximised) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run under_window_manager.sh";
  enum Rule { ScreenCentre, BelowToolbar };
  struct Row {
    const char *name;
    CommandId command;
    int dialogId;
    Rule rule;
    const char *title = nullptr; // the dialog measured, when not the one of the id
    const char *lead = nullptr;  // the button that opens it from the dialog before
  };
  const Row rows[] = {
      {"load-case choice", CommandId::LoadCaseChoice, 9, ScreenCentre},
      {"register", CommandId::RegisterDrawings, 18, BelowToolbar},
      {"reaction directions", CommandId::ReactionDiagram, 24, BelowToolbar},
      {"print scale", CommandId::PrintCurrentDrawing, 21, ScreenCentre, "印刷スケールの設定",
       "スケールの設定..."},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    TearDown();
    SetUp();
    writeDataSet(data::DataKind::Result3D);
    dialogs.answers.push_back(pltPath());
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
    std::vector<std::string> actions;
    int steps = 0;
    // The dialogs that lead to the one measured are confirmed on the way; a
    // chain runs its next dialog inside the previous one's OK, so each step
    // comes from a fresh timer.
    QObject guard;
    bool measuring = false;
    const auto leadOf = [&](QDialog *d) -> QPushButton * {
      if (!r.lead || shown) return nullptr;
      for (QPushButton *b : d->findChildren<QPushButton *>())
        if (b->text() == QString::fromUtf8(r.lead)) return b;
      return nullptr;
    };
    std::function<void()> tick = [&] {
      QTimer::singleShot(1, &guard, tick);
      auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
      if (!d || !d->isVisible() || measuring) return;
      if (++steps > 20) {
        d->reject();
      } else if (!shown && (r.title ? d->windowTitle() == QString::fromUtf8(r.title)
                                    : session->DialogId == r.dialogId)) {
        // Mapped, framed by the window manager and put in place.
        const auto client = xcb_window_t(d->winId());
        measuring = true;
        waitFor([&] {
          shown = frameOf(client);
          if (shown) wanted = expected(shown->size());
          return shown && near(shown->topLeft(), wanted);
        });
        measuring = false;
        actions = allowedActions(client);
        d->reject();
      } else if (QPushButton *lead = leadOf(d)) {
        lead->click();
      } else if (auto *ok = d->findChild<QPushButton *>("cmdOK")) {
        ok->click();
      } else {
        d->reject();
      }
    };
    QTimer::singleShot(0, &guard, tick);
    window->runCommand(r.command);
    ASSERT_TRUE(shown.has_value()) << "the dialog did not come or was not framed";
    EXPECT_NEAR(shown->left(), wanted.x(), 2) << "frame width " << shown->width();
    EXPECT_NEAR(shown->top(), wanted.y(), 2) << "frame height " << shown->height();
    const auto offered = [&](const char *name) {
      return std::find(actions.begin(), actions.end(), name) != actions.end();
    };
    EXPECT_TRUE(offered("_NET_WM_ACTION_CLOSE"));
    EXPECT_TRUE(offered("_NET_WM_ACTION_MOVE"));
    EXPECT_FALSE(offered("_NET_WM_ACTION_MAXIMIZE_HORZ"));
    EXPECT_FALSE(offered("_NET_WM_ACTION_MAXIMIZE_VERT"));
    EXPECT_FALSE(offered("_NET_WM_ACTION_RESIZE"));
    window.reset();
  }
}

} // namespace
} // namespace qora::shell::testing
