#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include "platform/qt/numeric_key_filter.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_message_boxes.h"
#include "test_support.h"

using namespace qora::platform;

namespace {
QApplication &app() {
  static int argc = 1;
  static char name[] = "test_settings_qt";
  static char *argv[] = {name, nullptr};
  static QApplication *a = new QApplication(argc, argv);
  return *a;
}

// Runs `inspect` on the modal dialog of type T once it is up.
template <class T, class F> void whenShown(F inspect) {
  QTimer::singleShot(0, [inspect] {
    auto *w = qobject_cast<T *>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    inspect(w);
  });
}

QStringList buttonTexts(QMessageBox *box) {
  QStringList out;
  for (QAbstractButton *b : box->buttons())
    out << b->text();
  out.sort();
  return out;
}
} // namespace

TEST(QtMessageBoxes, JapaneseButtonsTitleAndAnswer) {
  app();
  QtMessageBoxes boxes("QORA");
  whenShown<QMessageBox>([](QMessageBox *box) {
    QStringList expected{"はい", "いいえ", "キャンセル"};
    expected.sort();
    EXPECT_EQ(buttonTexts(box), expected);
    EXPECT_EQ(box->windowTitle(), "確認");
    EXPECT_EQ(box->text(), "一行目\n二行目");
    box->button(QMessageBox::No)->click();
  });
  EXPECT_EQ(boxes.show("一行目\r\n二行目", "確認", Buttons::YesNoCancel, Icon::Question),
            Answer::No);

  whenShown<QMessageBox>([](QMessageBox *box) {
    EXPECT_EQ(buttonTexts(box), QStringList{"OK"});
    EXPECT_EQ(box->windowTitle(), "QORA"); // no title of its own
    box->button(QMessageBox::Ok)->click();
  });
  EXPECT_EQ(boxes.show("数字以外の入力はできません。"), Answer::Ok);

  whenShown<QMessageBox>([](QMessageBox *box) { box->reject(); });
  EXPECT_EQ(boxes.show("x", "", Buttons::YesNo), Answer::No);
}

TEST(QtFileDialogs, NameFiltersTakeEitherCase) {
  app();
  EXPECT_EQ(qtNameFilters("図化ファイル(*.plt)|*.plt"), QStringList{"図化ファイル (*.plt *.PLT)"});
  EXPECT_EQ(qtNameFilters("A|*.ENT;*.en2|All|*.*"),
            (QStringList{"A (*.ENT *.ent *.en2 *.EN2)", "All (*.*)"}));
  EXPECT_TRUE(qtNameFilters("").isEmpty());
  EXPECT_TRUE(qtNameFilters("label only").isEmpty());
}

TEST(QtFileDialogs, OpenDialogReturnsTheChosenFileOrACancel) {
  app();
  qora::testing::TempFolder dir;
  qora::testing::writeFile(dir.str("frame.PLT"), "xyz");
  QtFileDialogs dialogs;
  dialogs.setUseQtDialog(true);
  FileDialogRequest r{"図化ファイルを開く", "図化ファイル(*.plt)|*.plt", "plt",
                      dir.str("frame.PLT")};
  whenShown<QFileDialog>([](QFileDialog *d) {
    EXPECT_EQ(d->windowTitle(), "図化ファイルを開く");
    EXPECT_EQ(d->defaultSuffix(), "plt");
    static_cast<QDialog *>(d)->accept();
  });
  auto chosen = dialogs.getOpenFileName(r);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, dir.str("frame.PLT"));

  whenShown<QFileDialog>([](QFileDialog *d) { d->reject(); });
  EXPECT_FALSE(dialogs.getOpenFileName(r).has_value());
}

namespace {
struct Boxes {
  QWidget window;
  QLineEdit *box = new QLineEdit(&window);
  QLineEdit *next = new QLineEdit(&window);
  Boxes() {
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(box);
    layout->addWidget(next);
    window.show();
    window.activateWindow();
    box->setFocus();
  }
};
} // namespace

TEST(NumericKeyFilterAttachment, SecondPointIsTakenBack) {
  app();
  Boxes b;
  ScriptedMessageBoxes messages;
  KeyFilterGlobals globals;
  attachNumericKeyFilter(b.box, NumericFilter::UnsignedReal, messages, b.next, globals);
  QTest::keyClicks(b.box, "1.5.");
  EXPECT_EQ(b.box->text(), "1.5");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "小数点の入力は１個までです。");
}

TEST(NumericKeyFilterAttachment, LettersNeverReachTheBox) {
  app();
  Boxes b;
  ScriptedMessageBoxes messages;
  KeyFilterGlobals globals;
  attachNumericKeyFilter(b.box, NumericFilter::SignedInteger, messages, b.next, globals);
  QTest::keyClicks(b.box, "-1a2 ");
  EXPECT_EQ(b.box->text(), "-12 ");
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, "数字以外の入力はできません。");
  // A text the program sets afterwards is not taken back.
  b.box->setText("99");
  EXPECT_EQ(b.box->text(), "99");
  QTest::keyClick(b.box, Qt::Key_Backspace);
  EXPECT_EQ(b.box->text(), "9");
}

TEST(NumericKeyFilterAttachment, EnterMovesToTheNextControl) {
  app();
  Boxes b;
  ScriptedMessageBoxes messages;
  KeyFilterGlobals globals;
  attachNumericKeyFilter(b.box, NumericFilter::Digit, messages, b.next, globals);
  QApplication::setActiveWindow(&b.window);
  b.box->setFocus();
  QTest::keyClicks(b.box, "42");
  QTest::keyClick(b.box, Qt::Key_Return);
  EXPECT_EQ(b.box->text(), "42");
  EXPECT_EQ(QApplication::focusWidget(), b.next);
  EXPECT_TRUE(messages.shown.empty());
}

namespace {
// The ways a user pastes into a box; a text dropped from elsewhere goes in
// at the start of the box here.
enum class PasteRoute { CtrlV, ShiftInsert, ContextMenu, Drop };

void pasteInto(QLineEdit *box, PasteRoute route) {
  switch (route) {
  case PasteRoute::CtrlV:
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    break;
  case PasteRoute::ShiftInsert:
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    break;
  case PasteRoute::Drop: {
    QMimeData data;
    data.setText(QGuiApplication::clipboard()->text());
    QDragEnterEvent enter(QPoint(1, 4), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    QDropEvent drop(QPointF(1, 4), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
    break;
  }
  case PasteRoute::ContextMenu: {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4), box->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(box, &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction *pasteAction = nullptr;
    for (QAction *a : menu->actions())
      if (a->text().contains("Paste")) pasteAction = a;
    ASSERT_NE(pasteAction, nullptr);
    pasteAction->trigger();
    menu->close();
    break;
  }
  }
}
} // namespace

TEST(NumericKeyFilterAttachment, PasteGoesThroughTheFilterByEveryRoute) {
  app();
  const std::string digits10000(10000, '7');
  std::string prose;
  while (prose.size() < 10000)
    prose += "Node 101 to 205, span 4.5 m; ";
  prose.resize(10000);
  struct Case {
    const char *name;
    NumericFilter filter;
    int maxLength;
    const char *before;
    bool selectAll;
    std::string pasted;
    PasteRoute route;
    const char *after;
    const char *message; // empty: none
  };
  const Case cases[] = {
      {"digits", NumericFilter::Digit, 5, "1", false, "205", PasteRoute::CtrlV, "1205", ""},
      {"letter", NumericFilter::Digit, 5, "1", false, "2a", PasteRoute::ShiftInsert, "1",
       "数字以外の入力はできません。"},
      {"minus in a digit box", NumericFilter::Digit, 5, "", false, "-5", PasteRoute::ContextMenu,
       "", "数字以外の入力はできません。"},
      {"signed integer", NumericFilter::SignedInteger, 32767, "", false, "-15",
       PasteRoute::ContextMenu, "-15", ""},
      {"second point", NumericFilter::UnsignedReal, 32767, "1.5", false, ".25", PasteRoute::CtrlV,
       "1.5", "小数点の入力は１個までです。"},
      {"replaces the selected point", NumericFilter::UnsignedReal, 32767, "1.5", true, "2.75",
       PasteRoute::ShiftInsert, "2.75", ""},
      {"exponent", NumericFilter::RealExponent, 32767, "", false, "1E+03", PasteRoute::CtrlV,
       "1E+03", ""},
      {"line feed", NumericFilter::Digit, 5, "12", false, "34\n", PasteRoute::CtrlV, "12",
       "数字以外の入力はできません。"},
      {"carriage return", NumericFilter::SignedReal, 32767, "-2.5", false, "\r\n",
       PasteRoute::ContextMenu, "-2.5", "数字以外の入力はできません。"},
      {"10000 digits in a 5 box", NumericFilter::Digit, 5, "101", false, digits10000,
       PasteRoute::CtrlV, "101", "貼り付ける文字が多すぎます。"},
      {"letters that would not fit either", NumericFilter::Digit, 5, "101", false, "abc",
       PasteRoute::ContextMenu, "101", "数字以外の入力はできません。"},
      {"digits that would not fit", NumericFilter::Digit, 5, "205", false, "101",
       PasteRoute::ShiftInsert, "205", "貼り付ける文字が多すぎます。"},
      {"dropped number", NumericFilter::SignedReal, 32767, "", false, "-2.5", PasteRoute::Drop,
       "-2.5", ""},
      {"dropped words", NumericFilter::SignedReal, 32767, "1.5", false, "span 4.5 m",
       PasteRoute::Drop, "1.5", "数字以外の入力はできません。"},
      {"10000 characters of prose", NumericFilter::SignedReal, 32767, "12.5", false, prose,
       PasteRoute::ContextMenu, "12.5", "数字以外の入力はできません。"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Boxes b;
    ScriptedMessageBoxes messages;
    KeyFilterGlobals globals;
    b.box->setMaxLength(c.maxLength);
    b.box->setText(QString::fromUtf8(c.before));
    if (c.selectAll) b.box->selectAll();
    attachNumericKeyFilter(b.box, c.filter, messages, b.next, globals);
    QGuiApplication::clipboard()->setText(QString::fromStdString(c.pasted));
    pasteInto(b.box, c.route);
    EXPECT_EQ(b.box->text().toStdString(), c.after);
    if (*c.message == 0) {
      EXPECT_TRUE(messages.shown.empty());
    } else {
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.shown[0].text, c.message);
    }
    // Typing goes on as before after a paste, taken or refused.
    QTest::keyClick(b.box, Qt::Key_End);
    QTest::keyClicks(b.box, "x");
    EXPECT_EQ(b.box->text().toStdString(), c.after);
  }
}
