// The option dialogs as the user meets them in the running main window: the
// picture on the screen after a dialog's OK, where each dialog is shown, and
// the main window's close request while a dialog is open.
#include "shell_fixture.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QtTest/QTest>
#include <functional>
#include <set>
#include <vector>
#if __has_include(<xcb/xproto.h>)
#include <xcb/xproto.h>
#endif

#include "shell/dialog_names.h"
#include "shell/drawing_window.h"
#include "shell/picture_box.h"
#include "views/frame_output_dialog.h"

namespace qora::shell::testing {
namespace {

// What the screen shows of `w`: the window system's copy of the top-level
// window, cut to the widget (not a fresh paint of it).
QImage onScreen(QWidget *w) {
  QWidget *top = w->window();
  const QImage whole = top->screen()->grabWindow(top->winId()).toImage();
  const QPoint at = w->mapTo(top, QPoint(0, 0));
  return whole.copy(QRect(at, w->size())).convertToFormat(QImage::Format_RGB32);
}

int differingPixels(const QImage &a, const QImage &b) {
  if (a.size() != b.size()) return a.width() * a.height();
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) ++n;
  return n;
}

// Runs `command` and calls `act` with the first modal dialog it shows.
void underFirstDialog(MainWindow &window, CommandId command,
                      const std::function<void(QDialog &)> &act) {
  bool done = false;
  QTimer sweeper;
  QObject::connect(&sweeper, &QTimer::timeout, [&] {
    auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (!d || done) return;
    done = true;
    act(*d);
  });
  sweeper.start(0);
  window.runCommand(command);
  sweeper.stop();
  ASSERT_TRUE(done) << "no dialog came";
}

// Runs the drawing kind `caption` as its item of the drawing window's popup
// menu does and hands each modal dialog that is up to `answer`, as
// runCommandAnswering does.
void runDrawingKindAnswering(MainWindow &window, const char *caption,
                             const std::function<void(QDialog &)> &answer) {
  QAction *item = nullptr;
  for (QAction *a : window.popupMenu()->actions())
    if (a->text() == QString::fromUtf8(caption)) item = a;
  ASSERT_NE(item, nullptr) << caption;
  QObject guard;
  std::function<void()> tick = [&] {
    QTimer::singleShot(1, &guard, tick);
    auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (d && d->isVisible()) answer(*d);
  };
  QTimer::singleShot(0, &guard, tick);
  item->trigger();
}

// Calls `seen` when the watched dialog is hidden.
class HideWatch : public QObject {
public:
  explicit HideWatch(std::function<void()> seen) : seen_(std::move(seen)) {}
  bool eventFilter(QObject *, QEvent *e) override {
    if (e->type() == QEvent::Hide) seen_();
    return false;
  }

private:
  std::function<void()> seen_;
};

class ShellDialogs : public ShellFixture {};

TEST_F(ShellDialogs, FrameOutputOkShowsTheNewPictureOnTheScreenAtOnce) {
  ASSERT_TRUE(startOnFrame());
  PictureBox *picture = window->drawingWindow(0)->picture();
  const QImage before = onScreen(picture);
  ASSERT_EQ(
      differingPixels(before, picture->grab().toImage().convertToFormat(QImage::Format_RGB32)), 0)
      << "the screen does not show the window's picture to begin with";

  // What the screen shows as the dialog goes away, before anything else
  // happens (a window activation, a click into the window) that would
  // repaint the window by itself.
  QImage atClose;
  HideWatch watch([&] {
    QCoreApplication::sendPostedEvents();
    atClose = onScreen(picture);
  });
  underFirstDialog(*window, CommandId::FrameDiagram, [&](QDialog &d) {
    auto *form = dynamic_cast<views::FrameOutputDialog *>(&d);
    ASSERT_NE(form, nullptr);
    d.installEventFilter(&watch);
    // Beam 1 alone, no trusses, no walls: the view fits to one member.
    form->grid(1)->item(0, 0)->setText("1");
    form->grid(2)->item(0, 0)->setText("");
    form->grid(3)->item(0, 0)->setText("");
    d.findChild<QPushButton *>("cmdOK")->click();
  });

  const QImage current = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_GT(differingPixels(before, current), 500) << "OK did not change the picture";
  ASSERT_FALSE(atClose.isNull());
  EXPECT_EQ(differingPixels(atClose, current), 0) << "the screen still shows the old picture";
}

// Where each dialog is shown: its frame, once shown, against the placement
// rule of the dialog id it loads with. The dialogs that lead to the one
// measured are confirmed on the way.
TEST_F(ShellDialogs, EveryDialogIsShownWhereTheRuleOfItsIdPutsIt) {
  enum Rule { ScreenCentre, BelowToolbar, NearMainTopLeft };
  struct Row {
    const char *name;
    data::DataKind kind;
    CommandId command;
    int dialogId;
    Rule rule;
  };
  const Row rows[] = {
      {"load-case choice", data::DataKind::Result3D, CommandId::LoadCaseChoice, 9, ScreenCentre},
      {"mode choice", data::DataKind::EigenResult3D, CommandId::ModeShapeDiagram, 9, ScreenCentre},
      {"check-case choice", data::DataKind::ResultM, CommandId::LoadCaseChoice, 9, ScreenCentre},
      {"view direction", data::DataKind::Result3D, CommandId::ChangeViewPoint, 16, ScreenCentre},
      {"register", data::DataKind::Result3D, CommandId::RegisterDrawings, 18, BelowToolbar},
      {"recall", data::DataKind::Result3D, CommandId::DrawFromRegistration, 19, BelowToolbar},
      {"print", data::DataKind::Result3D, CommandId::PrintCurrentDrawing, 21, BelowToolbar},
      {"reaction directions", data::DataKind::Result3D, CommandId::ReactionDiagram, 24,
       BelowToolbar},
      {"frame output control", data::DataKind::Result3D, CommandId::FrameDiagram, 1,
       NearMainTopLeft},
      {"drawing range", data::DataKind::Result3D, CommandId::SetDrawingRange, 17, NearMainTopLeft},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(startAfreshOn(r.kind));
    window->move(40, 30);
    window->resize(900, 650);
    QApplication::processEvents();

    QRect shown;
    int clientHeight = 0, steps = 0;
    runCommandAnswering(r.command, [&](QDialog &d) {
      if (++steps > 20) {
        d.reject(); // a dialog that does not take its OK
      } else if (session->DialogId == r.dialogId && shown.isNull()) {
        shown = d.frameGeometry();
        clientHeight = d.height();
        d.reject();
      } else if (auto *ok = d.findChild<QPushButton *>("cmdOK")) {
        ok->click();
      } else {
        d.reject();
      }
    });
    ASSERT_FALSE(shown.isNull()) << "the dialog did not come";
    // The direction choice is as high as its form, less the title bar and
    // borders that the window system adds.
    if (r.dialogId == 24) {
      EXPECT_EQ(clientHeight, (4305 - 400) * 96 / 1440);
    }

    const QRect screen = window->screen()->geometry();
    const QRect main = window->frameGeometry();
    const int toolbarBottom =
        window->toolbar()->geometry().bottom() + 1 + (window->geometry().top() - main.top());
    switch (r.rule) {
    case ScreenCentre:
      EXPECT_NEAR(shown.center().x(), screen.center().x(), 1) << "width " << shown.width();
      EXPECT_NEAR(shown.center().y(), screen.center().y(), 1) << "height " << shown.height();
      break;
    case BelowToolbar:
      EXPECT_NEAR(shown.center().x(), screen.center().x(), 1) << "width " << shown.width();
      EXPECT_NEAR(shown.top(), main.top() + toolbarBottom + 45, 1); // 670 twips
      break;
    case NearMainTopLeft:
      EXPECT_NEAR(shown.left(), main.left() + 2, 1); // 30 twips
      EXPECT_NEAR(shown.top(), main.top() + 67, 1);  // 1000 twips
      break;
    }
    window.reset();
  }
}

// The number dialogs as the keyboard meets them once shown: the focus is in
// the box with the text it opens with selected, so that what is typed
// replaces it; Return after typing a value stores it and closes the dialog,
// Escape closes it and stores nothing. A box emptied before Return stores
// nothing: the mode choice says the number is not valid.
TEST_F(ShellDialogs, ReturnInTheNumberBoxConfirmsAndEscapeCancels) {
  struct Row {
    const char *name;
    data::DataKind kind;
    CommandId command;
    const char *title; // of the dialog typed into
    const char *lead;  // the button that opens it from the dialog before it
    const char *typed; // after the keys of `emptied`, when set
    Qt::Key key;
    std::function<std::string(engine::Session &)> stored;
    bool emptied = false;          // Backspace and Delete first
    const char *message = nullptr; // what Return shows
  };
  const auto modeOfWindow = [](engine::Session &s) {
    std::string id = s.data.results.WindowCaseIds.at(0);
    while (!id.empty() && id.back() == ' ')
      id.pop_back();
    return id;
  };
  const auto modelScale = [](engine::Session &s) {
    return QString::number(double(s.data.settings.DrawModelScale)).toStdString();
  };
  const Row rows[] = {
      {"mode number, Return", data::DataKind::EigenResult3D, CommandId::ModeShapeDiagram,
       "計算次数指定", nullptr, "3", Qt::Key_Return, modeOfWindow},
      {"mode number, keypad Enter", data::DataKind::EigenResult3D, CommandId::ModeShapeDiagram,
       "計算次数指定", nullptr, "2", Qt::Key_Enter, modeOfWindow},
      {"mode number, Escape", data::DataKind::EigenResult3D, CommandId::ModeShapeDiagram,
       "計算次数指定", nullptr, "3", Qt::Key_Escape, modeOfWindow},
      {"model scale, Return", data::DataKind::Result3D, CommandId::PrintCurrentDrawing,
       "印刷スケールの設定", "スケールの設定...", "250", Qt::Key_Return, modelScale},
      {"model scale, Escape", data::DataKind::Result3D, CommandId::PrintCurrentDrawing,
       "印刷スケールの設定", "スケールの設定...", "250", Qt::Key_Escape, modelScale},
      {"mode number emptied, Return", data::DataKind::EigenResult3D, CommandId::ModeShapeDiagram,
       "計算次数指定", nullptr, "", Qt::Key_Return, modeOfWindow, true,
       "指定されたモード次数は無効です"},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(startAfreshOn(r.kind));
    const std::string before = r.stored(*session);
    ASSERT_NE(before, r.typed);
    messages.shown.clear();

    bool typedIn = false, closedByKey = false;
    std::string focusedBox;
    runCommandAnswering(r.command, [&](QDialog &d) {
      if (typedIn) {
        d.reject(); // what follows the dialog (the scale choice, the print)
      } else if (d.windowTitle() == QString::fromUtf8(r.title)) {
        typedIn = true;
        QApplication::setActiveWindow(&d);
        auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        if (!box || box->window() != &d) {
          d.reject();
          return;
        }
        focusedBox = box->objectName().toStdString();
        if (r.emptied) {
          QTest::keyClick(box, Qt::Key_Backspace);
          QTest::keyClick(box, Qt::Key_Delete);
        }
        QTest::keyClicks(box, QString::fromUtf8(r.typed));
        QTest::keyClick(box, r.key);
        closedByKey = !d.isVisible();
        if (!closedByKey) d.reject();
      } else if (QPushButton *lead = r.lead ? buttonLabelled(d, r.lead) : nullptr) {
        lead->click();
      } else {
        d.reject();
      }
    });
    ASSERT_TRUE(typedIn) << "the dialog did not come";
    EXPECT_FALSE(focusedBox.empty()) << "the focus is not in a box of the dialog";
    EXPECT_TRUE(closedByKey);
    const bool kept = r.key == Qt::Key_Escape || r.message;
    EXPECT_EQ(r.stored(*session), kept ? before : std::string(r.typed));
    if (r.message) {
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.shown[0].text, r.message);
    } else {
      EXPECT_TRUE(messages.shown.empty()) << messages.shown[0].text;
    }
    window.reset();
  }
}

// Every dialog of the commands' chains as it opens: when the focus is in a
// box that holds a text, the whole text is selected, so that typing
// replaces it. The dialogs of a chain are confirmed on the way (a print is
// never confirmed: its scale dialog is opened instead).
TEST_F(ShellDialogs, EveryDialogOpensWithTheTextOfItsFocusedBoxSelected) {
  struct Row {
    data::DataKind kind;
    CommandId command;
    const char *lead = nullptr;        // the button that opens the next dialog
    const char *drawingKind = nullptr; // run from the popup menu instead
  };
  const Row rows[] = {
      {data::DataKind::EigenResult3D, CommandId::ModeShapeDiagram},
      {data::DataKind::Result3D, CommandId::LoadCaseChoice},
      {data::DataKind::Result3D, CommandId::None, nullptr, "変形図"},
      {data::DataKind::Result3D, CommandId::None, nullptr, "モーメント図"},
      {data::DataKind::Result3D, CommandId::ReactionDiagram},
      {data::DataKind::Result3D, CommandId::DecimalPlaces},
      {data::DataKind::Result3D, CommandId::ChangeViewPoint},
      {data::DataKind::Result3D, CommandId::SetDrawingRange},
      {data::DataKind::Result3D, CommandId::FrameDiagram},
      {data::DataKind::Result3D, CommandId::NumberLabels},
      {data::DataKind::Result3D, CommandId::RegisterDrawings},
      {data::DataKind::Result3D, CommandId::PrintCurrentDrawing, "スケールの設定..."},
      {data::DataKind::ResultM, CommandId::CheckRatioDisplay},
  };
  std::set<std::string> checked; // dialogs that opened with a filled box in focus
  for (const Row &r : rows) {
    SCOPED_TRACE(r.drawingKind ? r.drawingKind : commandName(r.command));
    ASSERT_TRUE(startAfreshOn(r.kind));

    std::set<QDialog *> seen;
    std::set<QString> titles;
    int steps = 0;
    const auto answer = [&](QDialog &d) {
      if (++steps > 20 || titles.count(d.windowTitle())) {
        d.reject(); // back in a dialog seen before, or one that does not take its OK
        return;
      }
      if (!seen.insert(&d).second) return;
      titles.insert(d.windowTitle());
      const std::string title = d.windowTitle().toStdString();
      QApplication::setActiveWindow(&d);
      if (auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
          box && box->window() == &d && !box->text().isEmpty()) {
        checked.insert(title);
        EXPECT_EQ(box->selectedText(), box->text())
            << title << ": " << box->objectName().toStdString() << " holds \""
            << box->text().toStdString() << "\"";
      }
      if (QPushButton *lead = r.lead ? buttonLabelled(d, r.lead) : nullptr)
        lead->click();
      else if (auto *ok = d.findChild<QPushButton *>("cmdOK"))
        ok->click();
      else
        d.reject();
    };
    if (r.drawingKind)
      runDrawingKindAnswering(*window, r.drawingKind, answer);
    else
      runCommandAnswering(r.command, answer);
    window.reset();
  }
  for (const char *title : {"計算次数指定", "印刷スケールの設定"})
    EXPECT_TRUE(checked.count(title)) << title << " did not open with a filled box in focus";
}

// The scale dialog that ends a diagram chain, as the keyboard meets it:
// "する" clicked, Tab into the factor box (its text then selected), a digit
// typed and one Return: the dialog closes and the digit is the factor the
// diagram is drawn with. A box emptied before Return stores the factor 1.
TEST_F(ShellDialogs, OneReturnInTheFactorBoxConfirmsTheScale) {
  struct Row {
    const char *name;
    data::DataKind kind;
    CommandId command;
    const char *title;
    std::vector<engine::ValueOutputOptions> engine::Session::*record;
    const char *drawingKind = nullptr; // run from the popup menu instead
    const char *typed = "3";           // over the selected text
    float factor = 3;
  };
  const Row rows[] = {
      {"mode shape", data::DataKind::EigenResult3D, CommandId::ModeShapeDiagram,
       "固有モードのスケール変更", &engine::Session::DeformationOutput},
      {"deformation", data::DataKind::Result3D, CommandId::None, "変位のスケール変更",
       &engine::Session::DeformationOutput, "変形図"},
      {"moment", data::DataKind::Result3D, CommandId::None, "モーメントのスケール変更",
       &engine::Session::MomentOutput, "モーメント図"},
      {"mode shape, box emptied", data::DataKind::EigenResult3D, CommandId::ModeShapeDiagram,
       "固有モードのスケール変更", &engine::Session::DeformationOutput, nullptr, "", 1},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(startAfreshOn(r.kind));
    messages.shown.clear();

    bool typedIn = false, inFactorBox = false, closedByOneReturn = false;
    int steps = 0;
    const auto answer = [&](QDialog &d) {
      if (typedIn || ++steps > 20) {
        d.reject();
      } else if (d.windowTitle() == QString::fromUtf8(r.title)) {
        typedIn = true;
        QApplication::setActiveWindow(&d);
        QAbstractButton *change = nullptr;
        for (auto *b : d.findChildren<QAbstractButton *>())
          if (b->text() == QString::fromUtf8("する")) change = b;
        auto *factor = d.findChild<QLineEdit *>("txt1");
        if (!change || !factor) {
          d.reject();
          return;
        }
        // On its round mark: the button takes clicks on its mark and text only.
        QTest::mouseClick(change, Qt::LeftButton, {}, QPoint(6, change->height() / 2));
        for (int i = 0; i < 6 && QApplication::focusWidget() != factor; ++i)
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        inFactorBox = QApplication::focusWidget() == factor;
        if (!inFactorBox) {
          d.reject();
          return;
        }
        if (!*r.typed) QTest::keyClick(factor, Qt::Key_Backspace);
        QTest::keyClicks(factor, QString::fromUtf8(r.typed));
        QTest::keyClick(factor, Qt::Key_Return);
        closedByOneReturn = !d.isVisible();
        if (!closedByOneReturn) d.reject();
      } else if (auto *ok = d.findChild<QPushButton *>("cmdOK")) {
        ok->click();
      } else {
        d.reject();
      }
    };
    if (r.drawingKind)
      runDrawingKindAnswering(*window, r.drawingKind, answer);
    else
      runCommandAnswering(r.command, answer);
    ASSERT_TRUE(typedIn) << "the dialog did not come";
    EXPECT_TRUE(inFactorBox) << "Tab does not reach the factor box";
    EXPECT_TRUE(closedByOneReturn);
    EXPECT_TRUE(messages.shown.empty()) << messages.shown[0].text;
    const engine::ValueOutputOptions &stored = ((*session).*(r.record)).at(0);
    EXPECT_EQ(stored.ScaleChange, 1);
    EXPECT_EQ(stored.ScaleFactor, r.factor);
    window.reset();
  }
}

#ifdef QORA_HAVE_XCB
// The window manager asks to close the main window, as the X server
// delivers the request to the program, with the frame output control open
// or not. Qt on its own drops the request while the dialog blocks the
// window; the program refuses it, names the dialog and gives it the focus.
TEST_F(ShellDialogs, WindowManagerCloseUnderADialogIsRefusedNamingIt) {
  constexpr std::uint32_t Protocols = 311, DeleteWindow = 312, TakeFocus = 313; // a server's atoms
  struct Row {
    const char *name;
    std::uint32_t protocol;
    bool underDialog;
    bool taken; // the program answers it (not passed on to Qt)
  };
  const Row rows[] = {
      {"close under the dialog", DeleteWindow, true, true},
      {"another protocol message under the dialog", TakeFocus, true, false},
      {"close with no dialog open: Qt's own closing", DeleteWindow, false, false},
  };
  DialogNameTable names{};
  frm_WNameSet(names);
  for (const Row &r : rows) {
    SCOPED_TRACE(r.name);
    TearDown();
    SetUp();
    messages.shown.clear();
    endCalls = 0;
    ASSERT_TRUE(startOnFrame());
    window->watchWindowManagerClose({Protocols, DeleteWindow});
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = xcb_window_t(window->winId());
    request.type = Protocols;
    request.data.data32[0] = r.protocol;
    auto deliver = [&] {
      qintptr result = 0;
      return QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t",
                                                                     &request, &result);
    };

    bool taken = false;
    QWidget *dialog = nullptr, *focused = nullptr;
    if (r.underDialog) {
      underFirstDialog(*window, CommandId::FrameDiagram, [&](QDialog &d) {
        dialog = &d;
        taken = deliver();
        QApplication::processEvents();
        focused = QApplication::activeModalWidget();
        d.reject();
      });
    } else {
      taken = deliver();
      QApplication::processEvents();
    }
    EXPECT_EQ(taken, r.taken);
    EXPECT_EQ(endCalls, 0);
    EXPECT_TRUE(window->isVisible());
    if (r.taken) {
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.shown[0].text, shutdownRefusalText(names, 1));
      EXPECT_EQ(messages.shown[0].text, "「架構図 出力コントロール」画面が表示されています。\r\n"
                                        "図化プログラムを終了する前にこの画面を閉じてください。");
      EXPECT_EQ(focused, dialog);
    } else {
      EXPECT_TRUE(messages.shown.empty());
    }
    window.reset();
  }
}
#endif

} // namespace
} // namespace qora::shell::testing
