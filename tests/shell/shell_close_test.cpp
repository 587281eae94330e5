// The end of the program: the closing refused while a dialog is open, every
// way out saving the state, the DDE "Close" that comes while boxes and
// dialogs are open, and the texts and senders that come as the program ends.
#include "shell_fixture.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <fstream>
#include <functional>
#include <optional>

#include "data/file_names.h"
#include "dde_senders.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_message_boxes.h"
#include "shell/dde_address.h"
#include "shell/dialog_names.h"
#include "shell/drawing_kind_window.h"

namespace qora::shell::testing {
namespace {
namespace fs = std::filesystem;
using data::DataKind;

class ShellClose : public ShellFixture {
protected:
  // Runs each drawing-kind command and tries to close the main window under
  // the command's first dialog.
  void closeMainWindowUnderEveryDialog(int kind);
};

TEST_F(ShellClose, ShutdownIsRefusedWhileADialogIsOpenThenSavesEverything) {
  writeDataSet(DataKind::Result3D);
  dialogs.answers.push_back(pltPath());
  ASSERT_TRUE(start());
  ASSERT_TRUE(fs::exists(appDir / "temp" / "CONTROL.WOK"));
  session->DialogId = 11;
  window->close();
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "「モーメント図」画面が表示されています。\r\n"
                                    "図化プログラムを終了する前にこの画面を閉じてください。");
  EXPECT_EQ(endCalls, 0);
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(fs::exists(appDir / "QORAWIN.INI"));

  session->DialogId = 0;
  window->close();
  EXPECT_EQ(endCalls, 1);
  EXPECT_EQ(session->OpenWindowCount, 0);
  EXPECT_TRUE(fs::exists(appDir / "QORAWIN.INI"));
  EXPECT_FALSE(fs::exists(appDir / "temp" / "CONTROL.WOK"));
  EXPECT_FALSE(fs::exists(appDir / "temp" / "STRS1.WOK"));
  platform::SettingsStore saved("QoraWinVer5.0");
  EXPECT_EQ(saved.get("Data File", "3DDataFileName"),
            data::JoinDataFileValue(dataDir.string(), "FRAME"));
}

TEST_F(ShellClose, EveryWayOutSavesTheState) {
  struct Row {
    const char *name;
    int dialogId; // in progress when the program is told to end
    std::function<void()> end;
  };
  const Row rows[] = {
      {"File > Exit during a dialog chain", 11,
       [this] { window->runCommand(CommandId::ExitProgram); }},
      {"DDE Close during a dialog", 1, [this] { window->onDdeExecute("Close"); }},
      {"closing the main window", 0, [this] { window->close(); }},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    TearDown();
    SetUp();
    messages.shown.clear();
    endCalls = 0;
    writeDataSet(DataKind::Result3D);
    dialogs.answers.push_back(pltPath());
    ASSERT_TRUE(start());
    window->runCommand(CommandId::NewDrawing);
    ASSERT_TRUE(fs::exists(appDir / "temp" / "CONTROL.WOK"));
    ASSERT_FALSE(fs::exists(appDir / "QORAWIN.INI"));
    ASSERT_TRUE(
        platform::SettingsStore("QoraWinVer5.0").get("3DDrawingParameter", "BeamColor").empty());
    session->DialogId = std::int16_t(r.dialogId);
    r.end();
    EXPECT_EQ(endCalls, 1);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(fs::exists(appDir / "QORAWIN.INI"));
    EXPECT_FALSE(fs::exists(appDir / "temp" / "CONTROL.WOK"));
    EXPECT_FALSE(fs::exists(appDir / "temp" / "SETTEN.WOK"));
    // The drawing parameters are written only by the saving.
    platform::SettingsStore saved("QoraWinVer5.0");
    EXPECT_EQ(saved.get("3DDrawingParameter", "BeamColor"), "Yellow");
    // Only the closing of the main window unloads the drawing windows first.
    EXPECT_EQ(session->OpenWindowCount, r.dialogId == 0 ? 0 : 2);
    session->DialogId = 0;
    window.reset();
  }
}

TEST_F(ShellClose, ShutdownIsRefusedUnderEveryDrawingKindDialog) {
  forEveryDataKind([this](int kind) { closeMainWindowUnderEveryDialog(kind); });
}

void ShellClose::closeMainWindowUnderEveryDialog(int kind) {
  DialogNameTable names{};
  frm_WNameSet(names);
  for (const std::string &caption : window->drawingKindWindow()->items()) {
    if (caption == "全体座標方向軸") continue; // no dialog
    SCOPED_TRACE(std::to_string(kind) + " " + caption);
    messages.shown.clear();
    int idAtClose = -1;
    QWidget *dialog = nullptr, *focused = nullptr;
    QTimer sweeper;
    QObject::connect(&sweeper, &QTimer::timeout, [&] {
      auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
      if (!d) return;
      if (!dialog) {
        dialog = d;
        idAtClose = session->DialogId;
        window->close();
        focused = QApplication::activeModalWidget();
      }
      d->reject();
    });
    sweeper.start(0);
    window->dispatchDrawingKind(caption);
    sweeper.stop();
    if (!dialog) continue; // the command showed no dialog here
    // The stress-label dialog is the one that does not count as in progress.
    if (caption == "応力表示形式") {
      EXPECT_EQ(idAtClose, 0);
      EXPECT_EQ(endCalls, 1);
      return; // the program has ended
    }
    ASSERT_NE(idAtClose, 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, shutdownRefusalText(names, idAtClose));
    EXPECT_EQ(focused, dialog);
    EXPECT_EQ(endCalls, 0);
    EXPECT_EQ(session->DialogId, 0);
  }
}

TEST_F(ShellClose, RefusedShutdownFocusesTheDialogThatIsOpen) {
  writeDataSet(DataKind::Result3D);
  dialogs.answers.push_back(pltPath());
  ASSERT_TRUE(start());
  std::string focused;
  // The mode choice shares id 9 with the load-case choice.
  window->commands().set(CommandId::ModeShapeDiagram, [&](ShellHost &host) {
    QDialog modeChoice(host.dialogParent());
    modeChoice.setObjectName("frmJisu");
    host.session().DialogId = 9;
    host.dialogOpened(&modeChoice, 9);
    QTimer::singleShot(0, [&] {
      window->close();
      if (QWidget *m = QApplication::activeModalWidget()) focused = m->objectName().toStdString();
      modeChoice.reject();
    });
    modeChoice.exec();
    host.dialogClosed(&modeChoice);
    host.session().DialogId = 0;
  });
  window->runCommand(CommandId::ModeShapeDiagram);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text,
            "「荷重ケース指定または計算次数指定」画面が表示されています。\r\n"
            "図化プログラムを終了する前にこの画面を閉じてください。");
  EXPECT_EQ(focused, "frmJisu");
  EXPECT_EQ(endCalls, 0);
}

// Texts that come while the program ends find nobody to run them: after the
// end, and while the end waits for the command under which "Close" came. A
// Redraw that ran would stop at the node file with its message.
TEST_F(ShellClose, DdeTextsArrivingWhileTheProgramEndsAreIgnored) {
  for (bool underACommand : {false, true}) {
    SCOPED_TRACE(underACommand ? "under a command" : "after the end");
    TearDown();
    SetUp();
    endCalls = 0;
    ASSERT_TRUE(startOnFrame());
    std::ofstream(appDir / "temp" / "SETTEN.WOK", std::ios::trunc).close();
    messages.shown.clear();
    bool endedUnderTheCommand = true;
    const auto texts = [this] {
      window->onDdeExecute("Close");
      for (const char *t : {"Redraw", "Close", "Redraw"})
        window->onDdeExecute(t);
    };
    if (underACommand) {
      window->commands().set(CommandId::FrameDiagram, [&](ShellHost &) {
        texts();
        endedUnderTheCommand = window->ended();
      });
      window->dispatchDrawingKind("架構図");
      EXPECT_FALSE(endedUnderTheCommand);
    } else {
      texts();
    }
    EXPECT_TRUE(messages.shown.empty()) << messages.shown[0].text;
    EXPECT_EQ(endCalls, 1);
    EXPECT_TRUE(window->ended());
    EXPECT_TRUE(fs::exists(appDir / "QORAWIN.INI"));
  }
}

// Several senders send "Close" at once while the program is idle, all of
// them before its event loop turns: the program ends once, every sender is
// answered, and Qt has nothing to say on stderr. A sender that sends again
// once the program has gone is refused at once.
TEST_F(ShellClose, EveryCloseSentAtOnceIsAnsweredAndTheProgramEndsOnce) {
  for (int senders : {2, 4}) {
    SCOPED_TRACE(senders);
    TearDown();
    SetUp();
    endCalls = 0;
    ASSERT_TRUE(startOnFrame());
    const std::string socket = ddeSocketPathIn(ddeFolderUnder(runDir.string()));
    QtWarnings warnings;
    std::vector<int> fds;
    for (int i = 0; i < senders; ++i) {
      fds.push_back(connectAndWrite(socket, "Close\n"));
      ASSERT_GE(fds.back(), 0) << i;
    }
    QEventLoop loop;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
    for (int i = 0; i < senders; ++i)
      EXPECT_EQ(answerTo(fds[std::size_t(i)]), "ok\n") << "sender " << i;
    EXPECT_EQ(endCalls, 1);
    EXPECT_TRUE(fs::exists(appDir / "QORAWIN.INI"));
    EXPECT_FALSE(fs::exists(socket));
    EXPECT_EQ(connectAndWrite(socket, "Close\n"), -1);
    EXPECT_EQ(QtWarnings::seen(), std::vector<std::string>{});
  }
}

// The ticks of the test's 10 ms timer are counted turns of whatever event
// loop runs, not time: the program closes what is open at a "Close" within
// a few turns. A run the program leaves open is ended by the test's fallback
// long after; the fallback notes that it fired, and a test that needed it
// fails.
constexpr int CloseTicks = 100;
constexpr int FallbackTicks = 1000;

// Plays the user and the input program on every tick, in whatever event loop
// runs, from start() on. After FallbackTicks it stops playing, closes what is
// still open and runs `fallback` on every further tick.
class Driver {
public:
  explicit Driver(std::function<void()> tick, std::function<void()> fallback = {})
      : tick_(std::move(tick)), fallback_(std::move(fallback)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (++ticks > FallbackTicks) {
        fallbackFired = true;
        if (QWidget *top = QApplication::activeModalWidget()) top->close();
        if (fallback_) fallback_();
        return;
      }
      tick_();
    });
  }
  void start() { timer_.start(10); }
  void stop() { timer_.stop(); }
  int ticks = 0;
  bool fallbackFired = false;

private:
  QTimer timer_;
  std::function<void()> tick_, fallback_;
};

// "Close" comes in the event loop of whatever box or dialog is open; the
// program ends once the command that opened them has returned, every one of
// them closed as cancelled, never under a command still at work.
TEST_F(ShellClose, DdeCloseEndsTheProgramWhateverIsOpen) {
  struct Row {
    const char *name;
    // Done once the option dialog is shown; what is then on top.
    std::function<void()> open;
    std::string onTop;
  };
  const Row rows[] = {
      {"the message box of a Redraw under an option dialog", [this] { sendDde(runDir, "Redraw"); },
       "message box"},
      {"the closing refusal over an option dialog",
       [this] {
         QMetaObject::invokeMethod(
             window.get(), [this] { window->close(); }, Qt::QueuedConnection);
       },
       "message box"},
      {"an option dialog", [] {}, "単独節点"},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    TearDown();
    SetUp();
    endCalls = 0;
    ASSERT_TRUE(startOnFrame());
    ASSERT_TRUE(fs::exists(appDir / "temp" / "CONTROL.WOK"));
    ASSERT_FALSE(fs::exists(appDir / "QORAWIN.INI"));
    // Real boxes from here on: each runs its own event loop, as the user sees it.
    platform::QtMessageBoxes boxes("Qora3dPlot", window.get());
    session->data.messages = &boxes;
    // What the user sees on top: a message box, or the dialog by its title.
    const auto shownOnTop = []() -> std::string {
      QWidget *m = QApplication::activeModalWidget();
      if (!m) return {};
      return qobject_cast<QMessageBox *>(m) ? "message box" : m->windowTitle().toStdString();
    };
    std::string openAtEnd = "not ended";
    int dialogIdAtEnd = -1;
    bool savedAtEnd = false;
    window->setEndProgram([&] {
      ++endCalls;
      openAtEnd = shownOnTop();
      dialogIdAtEnd = session->DialogId;
      savedAtEnd =
          fs::exists(appDir / "QORAWIN.INI") && !fs::exists(appDir / "temp" / "CONTROL.WOK") &&
          platform::SettingsStore("QoraWinVer5.0").get("3DDrawingParameter", "BeamColor") ==
              "Yellow";
    });
    enum { Opening, Closing, Done } step = Opening;
    int closeTick = -1;
    Driver driver([&] {
      QWidget *top = QApplication::activeModalWidget();
      if (step == Opening && top) {
        r.open();
        step = Closing;
      } else if (step == Closing && top && shownOnTop() == r.onTop) {
        sendDde(runDir, "Close");
        closeTick = driver.ticks;
        step = Done;
      }
    });
    driver.start();
    window->runCommand(CommandId::IsolatedNodes);
    driver.stop();
    const int returnTick = driver.ticks;
    EXPECT_FALSE(driver.fallbackFired) << "the test, not the program, closed what was open";
    ASSERT_GE(closeTick, 0) << "never came to the Close";
    // Every box and dialog returned because of the Close, within a few turns.
    EXPECT_LE(returnTick - closeTick, CloseTicks);
    EXPECT_EQ(endCalls, 1);
    EXPECT_EQ(openAtEnd, "");
    EXPECT_EQ(dialogIdAtEnd, 0) << "the option dialog's command was still at work";
    EXPECT_TRUE(savedAtEnd);
    session->data.messages = &messages;
  }
}

// Real message boxes that note, as each one returns into the command that
// showed it, whether the run had already ended under that command, and the
// driver's tick.
class NotingMessageBoxes : public platform::MessageBoxes {
public:
  NotingMessageBoxes(const MainWindow &window, fs::path workFile, const Driver &driver)
      : window_(window), workFile_(std::move(workFile)), driver_(driver),
        boxes_("Qora3dPlot", nullptr) {}
  void setParent(QWidget *parent) { boxes_.setParent(parent); }
  platform::Answer show(const std::string &text, const std::string &title,
                        platform::Buttons buttons, platform::Icon icon) override {
    const platform::Answer a = boxes_.show(text, title, buttons, icon);
    returned.push_back({text, window_.ended(), fs::exists(workFile_), driver_.ticks});
    return a;
  }
  struct Returned {
    std::string text;
    bool ended, workFileThere;
    int tick;
  };
  std::vector<Returned> returned;

private:
  const MainWindow &window_;
  fs::path workFile_;
  const Driver &driver_;
  platform::QtMessageBoxes boxes_;
};

// Real open dialogs that note what each one gave back, and the driver's tick.
class NotingFileDialogs : public platform::FileDialogs {
public:
  explicit NotingFileDialogs(const Driver &driver) : driver_(driver) {}
  std::optional<std::string> getOpenFileName(const platform::FileDialogRequest &r) override {
    answers.push_back(dialogs.getOpenFileName(r));
    ticks.push_back(driver_.ticks);
    return answers.back();
  }
  std::optional<std::string> getSaveFileName(const platform::FileDialogRequest &r) override {
    return dialogs.getSaveFileName(r);
  }
  platform::QtFileDialogs dialogs;
  std::vector<std::optional<std::string>> answers;
  std::vector<int> ticks;

private:
  const Driver &driver_;
};

// Runs `command` as the program runs its commands, from its own event loop,
// with the program's own end (no stand-in), `driver` playing the user and
// the input program: returns the loop's exit code. A driver for this ends
// the loop in its fallback.
int runAsTheProgram(Driver &driver, const std::function<void()> &command) {
  driver.start();
  QTimer::singleShot(0, command);
  const int code = QCoreApplication::exec();
  driver.stop();
  return code;
}

TEST_F(ShellClose, CloseSentTwiceDuringTheMessageBoxOfARedrawEndsTheRunWhenTheRedrawHasReturned) {
  ASSERT_TRUE(startOnFrame());
  const fs::path control = appDir / "temp" / "CONTROL.WOK";
  ASSERT_TRUE(fs::exists(control));
  window->setEndProgram({});
  bool closeSent = false, redrawReturned = false, endedAfterRedraw = false;
  int closeTick = -1;
  Driver driver(
      [&] {
        if (!closeSent && qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
          sendDde(runDir, "Close");
          sendDde(runDir, "Close");
          closeSent = true;
          closeTick = driver.ticks;
        }
      },
      [] { QCoreApplication::exit(-1); });
  NotingMessageBoxes boxes(*window, control, driver);
  boxes.setParent(window.get());
  session->data.messages = &boxes;
  // The input program rewrites the nodes and asks for a redraw: the model
  // read of the redraw stops at the file with its message.
  std::ofstream(appDir / "temp" / "SETTEN.WOK", std::ios::trunc).close();
  const int code = runAsTheProgram(driver, [&] {
    window->runCommand(CommandId::Redraw);
    redrawReturned = true;
    endedAfterRedraw = window->ended();
  });
  session->data.messages = &messages;
  EXPECT_FALSE(driver.fallbackFired) << "the test, not the program, closed what was open";
  EXPECT_EQ(code, 0);
  ASSERT_TRUE(closeSent);
  // The box returned because of the Close, into a redraw that still had its
  // data set; the run ended as the redraw returned, once.
  ASSERT_FALSE(boxes.returned.empty());
  for (const auto &r : boxes.returned) {
    SCOPED_TRACE(r.text);
    EXPECT_LE(r.tick - closeTick, CloseTicks);
    EXPECT_FALSE(r.ended) << "the run ended under the redraw";
    EXPECT_TRUE(r.workFileThere) << "the work files went under the redraw";
  }
  EXPECT_TRUE(redrawReturned);
  EXPECT_TRUE(endedAfterRedraw);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(fs::exists(appDir / "QORAWIN.INI"));
  EXPECT_FALSE(fs::exists(control));
  EXPECT_FALSE(fs::exists(appDir / "temp" / "SETTEN.WOK"));
  EXPECT_FALSE(fs::exists(ddeSocketPathIn(ddeFolderUnder(runDir.string()))));
  platform::SettingsStore saved("QoraWinVer5.0");
  EXPECT_EQ(saved.get("3DDrawingParameter", "BeamColor"), "Yellow");
  EXPECT_EQ(saved.get("Data File", "3DDataFileName"),
            data::JoinDataFileValue(dataDir.string(), "FRAME"));
}

// File > Open of a file that does not unpack: its message box is open when
// "Close" comes. The retry dialog that follows closes as soon as it shows,
// and the run saves the data set in use, not the file that failed.
TEST_F(ShellClose, CloseDuringFileOpenClosesTheRetryDialogAndSavesTheDataSetInUse) {
  ASSERT_TRUE(startOnFrame());
  writeTruncated(pltPath(), pltPath("BAD"), 300);
  const fs::path control = appDir / "temp" / "CONTROL.WOK";
  window->setEndProgram({});
  int fileDialogsAnswered = 0;
  bool closeSent = false;
  int closeTick = -1;
  Driver driver(
      [&] {
        QWidget *top = QApplication::activeModalWidget();
        // Answer again on the next tick until the dialog has gone (its name
        // box may not have taken the name yet); the retry dialog after the
        // Close is left alone.
        if (auto *d = qobject_cast<QFileDialog *>(top); d && d->isVisible() && !closeSent) {
          fileDialogsAnswered = 1;
          // Answered from the event loop, not from within this tick, so that
          // the dialog's own loop is running when it is told to close.
          QTimer::singleShot(0, d, [this, d] {
            const QString bad = QString::fromStdString(pltPath("BAD"));
            d->selectFile(bad);
            // The whole path in the name box: what is typed there wins over
            // the selection.
            if (auto *edit = d->findChild<QLineEdit *>("fileNameEdit")) edit->setText(bad);
            if (auto *b = d->findChild<QDialogButtonBox *>()) {
              QPushButton *open = b->button(QDialogButtonBox::Open);
              if (open) open->click();
            }
          });
        } else if (!closeSent && qobject_cast<QMessageBox *>(top)) {
          sendDde(runDir, "Close");
          closeSent = true;
          closeTick = driver.ticks;
        }
      },
      [] { QCoreApplication::exit(-1); });
  NotingMessageBoxes boxes(*window, control, driver);
  boxes.setParent(window.get());
  NotingFileDialogs openDialogs(driver);
  openDialogs.dialogs.setParent(window.get());
  session->data.messages = &boxes;
  session->data.fileDialogs = &openDialogs;
  const int code = runAsTheProgram(driver, [&] { window->runCommand(CommandId::OpenFile); });
  session->data.messages = &messages;
  session->data.fileDialogs = &dialogs;
  EXPECT_FALSE(driver.fallbackFired) << "the test, not the program, closed what was open";
  EXPECT_EQ(code, 0);
  ASSERT_TRUE(closeSent);
  ASSERT_EQ(boxes.returned.size(), 1u);
  // The fixed text, then the file and why it could not be opened.
  EXPECT_EQ(boxes.returned[0].text.rfind("指定されたファイルをオープンできません\r\n", 0), 0u)
      << boxes.returned[0].text;
  EXPECT_NE(boxes.returned[0].text.find("BAD.PLT"), std::string::npos) << boxes.returned[0].text;
  EXPECT_FALSE(boxes.returned[0].ended) << "the run ended under File > Open";
  EXPECT_LE(boxes.returned[0].tick - closeTick, CloseTicks);
  // The retry dialog came up after the box and went at once, without an
  // answer from the user.
  ASSERT_EQ(openDialogs.answers.size(), 2u);
  EXPECT_EQ(openDialogs.answers[1], std::nullopt);
  EXPECT_LE(openDialogs.ticks[1] - closeTick, CloseTicks);
  EXPECT_EQ(fileDialogsAnswered, 1);
  EXPECT_TRUE(window->ended());
  EXPECT_FALSE(fs::exists(control));
  platform::SettingsStore saved("QoraWinVer5.0");
  EXPECT_EQ(saved.get("Data File", "3DDataFileName"),
            data::JoinDataFileValue(dataDir.string(), "FRAME"));
  std::ifstream in(appDir / "QORAWIN.INI", std::ios::binary);
  const std::string ini((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(ini.find("3DDataFileName = " + data::JoinDataFileValue(dataDir.string(), "FRAME")),
            std::string::npos)
      << ini;
}

} // namespace
} // namespace qora::shell::testing
