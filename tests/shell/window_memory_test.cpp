// Drawing windows give their memory back: a closed window's picture at once,
// and the rest of it by the time the event loop has run, so that many
// windows opened and closed leave the heap where one did.
#include <QApplication>
#include <QMdiSubWindow>
#include <cstddef>
#include <malloc.h>

#include "shell/drawing_window.h"
#include "tests/shell/shell_fixture.h"

namespace qora::shell::testing {
namespace {

// Bytes the allocator has handed out and not had back, after it returned
// what it could to the system.
std::size_t heapInUse() {
  ::malloc_trim(0);
  const struct mallinfo2 m = ::mallinfo2();
  return m.uordblks + m.hblkhd;
}

// Far below one window's picture (about 0.8 MiB at the 7000-twip square a
// window opens with), above what its frame and caption widgets hold.
constexpr std::size_t Bound = 256 * 1024;

// How a window is opened and closed: beside the first one, or as the only
// one (the last window closed and a new one opened in slot 0).
enum class Cycle { SecondWindow, OnlyWindow };

struct Case {
  const char *name;
  gen::FrameShape shape;
  Cycle cycle;
};

const Case Cases[] = {
    {"second window, 60 nodes", gen::FrameShape{}, Cycle::SecondWindow},
    {"only window, 60 nodes", gen::FrameShape{}, Cycle::OnlyWindow},
    {"second window, 5000 nodes", gen::shapeForTarget(5000, 18000, 1, 0), Cycle::SecondWindow},
};

class WindowMemory : public ShellFixture {
protected:
  bool startOn(const Case &c) {
    TearDown();
    SetUp();
    writeDataSet(data::DataKind::Result3D, c.shape);
    dialogs.answers.push_back(pltPath());
    if (!start()) return false;
    runEventLoop();
    return true;
  }
  // File > New, then the new window's close box, in one go: the event loop
  // does not run in between, as in a command that closes windows and goes
  // on working. The window's slot is then free again.
  void openAndClose(Cycle cycle) {
    const int slot = cycle == Cycle::SecondWindow ? 1 : 0;
    if (cycle == Cycle::OnlyWindow) {
      ASSERT_NE(window->drawingWindow(0), nullptr);
      window->drawingWindow(0)->subWindow()->close();
      ASSERT_EQ(session->OpenWindowCount, 0);
    }
    window->runCommand(CommandId::NewDrawing);
    ASSERT_NE(window->drawingWindow(slot), nullptr);
    window->drawingWindow(slot)->subWindow()->close();
    ASSERT_EQ(window->drawingWindow(slot), nullptr);
    if (cycle == Cycle::OnlyWindow) window->runCommand(CommandId::NewDrawing);
  }
  // What returning to the program's event loop does: pending events are
  // handled and the closed windows deleted.
  static void runEventLoop() {
    for (int i = 0; i < 3; ++i) {
      QApplication::processEvents();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
};

// A window closed in the middle of a command leaves no picture behind while
// the command goes on, whichever window it was and however large the frame.
TEST_F(WindowMemory, ClosedWindowGivesItsPictureBackAtOnce) {
  for (const Case &c : Cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(startOn(c));
    openAndClose(c.cycle); // the caches that live as long as the program
    runEventLoop();
    for (int i = 0; i < 5; ++i) {
      const std::size_t before = heapInUse();
      openAndClose(c.cycle);
      const std::size_t after = heapInUse();
      EXPECT_LT(after, before + Bound)
          << "cycle " << i << ": " << before << " bytes in use before, " << after << " after";
    }
    runEventLoop();
    window.reset();
  }
}

// 50 windows opened and closed, the event loop running after each as it
// does in the program, leave the heap where one did: what a window holds
// does not depend on how many came before it.
TEST_F(WindowMemory, FiftyWindowsOpenedAndClosedLeaveTheHeapWhereOneDid) {
  for (const Case &c : Cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(startOn(c));
    // The first window of a kind fills the caches that live as long as the
    // program (fonts, glyphs, the data set's).
    openAndClose(c.cycle);
    runEventLoop();
    const std::size_t afterOne = heapInUse();
    for (int i = 0; i < 50; ++i) {
      openAndClose(c.cycle);
      runEventLoop();
    }
    const std::size_t afterFifty = heapInUse();
    EXPECT_LT(afterFifty, afterOne + Bound)
        << afterOne << " bytes in use after one window, " << afterFifty << " after 50 more";
    window.reset();
  }
}

} // namespace
} // namespace qora::shell::testing
