// The three forms driven through their controls (offscreen): the layer-name
// grid with its save dialog, the colour and font editor with scripted font
// and colour dialogs, and the colour list rendered to a picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest/QTest>
#include <filesystem>
#include <ostream>
#include <string>

#include "engine/session.h"
#include "output/appearance_defaults.h"
#include "output/qt/font_chooser.h"
#include "output/qt/frm_fcolor_list.h"
#include "output/qt/frm_font_color.h"
#include "output/qt/frm_layer.h"
#include "platform/message_box.h"

namespace {

using namespace qora;

QApplication &app() {
  static int argc = 1;
  static char name[] = "appearance_forms_test";
  static char *argv[] = {name, nullptr};
  // Left to the end of the process: the test pointer devices must not
  // outlive it.
  static QApplication *a = new QApplication(argc, argv);
  return *a;
}

// Shows the editor, its colour dialog keeping the colour it is given, on the
// node-number row.
void ShowOnNodeNumbers(output::frmFontColor &form, platform::MessageBoxes &messages) {
  form.setMessages(&messages);
  form.setColourDialog([](data::DisplayColor current, QWidget *) {
    return std::optional<data::DisplayColor>(current);
  });
  form.show();
  const int row = form.Combo1()->findText("節点番号");
  ASSERT_GE(row, 0);
  form.Combo1()->setCurrentIndex(row);
  form.Combo1_Click(row);
}

TEST(LayerForm, GridEditsReachTheNamesAndTheSaveDialog) {
  app();
  engine::Session s;
  platform::ScriptedFileDialogs dialogs;
  s.data.fileDialogs = &dialogs;
  s.data.settings.DataFolder3D = "/nowhere";
  s.data.settings.DataName3D = "model";
  s.dxf.DxfCancelled = 0; // as a previous command left it
  output::frmLayer form(s);
  EXPECT_EQ(form.windowTitle(), "レイヤー名一覧");
  // Until OK the command counts as cancelled.
  EXPECT_EQ(s.dxf.DxfCancelled, 1);
  QTableWidget *grid = form.vaSpread1();
  ASSERT_EQ(grid->rowCount(), 13);
  ASSERT_EQ(grid->columnCount(), 2);
  EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "レイヤー名");
  EXPECT_EQ(grid->item(0, 0)->text(), "架構図(節点)");
  EXPECT_FALSE(grid->item(0, 0)->flags() & Qt::ItemIsEditable);
  EXPECT_EQ(grid->item(12, 1)->text(), "Title");
  grid->item(1, 1)->setText("  Hari ");
  dialogs.answers.push_back("/tmp/chosen.dxf");
  form.cmdOK_Click();
  EXPECT_EQ(form.result(), QDialog::Accepted);
  EXPECT_EQ(s.dxf.DxfLayerNames[2], "Hari");
  EXPECT_EQ(s.dxf.DxfOutputPath, "/tmp/chosen.dxf");
  EXPECT_EQ(s.dxf.DxfCancelled, 0);
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].initialPath, "/nowhere/model.dxf");
}

TEST(FontColorForm, ControlsFollowTheRowAndOkStoresAndRepaints) {
  app();
  data::DrawingSettings st = output::DefaultDisplayStyles();
  int repaints = 0;
  output::frmFontColor form(st, data::DataKind::Result3D, true, [&] { ++repaints; });
  form.show();
  EXPECT_EQ(form.windowTitle(), "表示色・フォントの変更");
  EXPECT_EQ(form.Combo1()->count(), 19);
  EXPECT_EQ(form.Combo1()->currentText(), "架構図");
  EXPECT_TRUE(form.Combo3()->isVisible());
  EXPECT_FALSE(form.Combo2()->isVisible());

  int fontAsked = 0, colourAsked = 0;
  form.setFontDialog([&](const output::FontChoice &preset, QWidget *) {
    ++fontAsked;
    EXPECT_EQ(preset.name, "ＭＳ ゴシック");
    EXPECT_EQ(preset.size, 8.0f);
    return std::optional<output::FontChoice>(output::FontChoice{"Serif", 10.5f, true, true});
  });
  form.setColourDialog([&](data::DisplayColor, QWidget *) {
    ++colourAsked;
    return std::optional<data::DisplayColor>(0x00FF00);
  });

  int row = form.Combo1()->findText("変形図");
  ASSERT_GE(row, 0);
  form.Combo1()->setCurrentIndex(row);
  form.Combo1_Click(row);
  EXPECT_FALSE(form.Combo3()->isVisible());
  EXPECT_TRUE(form.Combo2()->isVisible());
  EXPECT_EQ(form.Combo2()->currentIndex(), 2);
  form.cmdChange_Click();
  EXPECT_EQ(fontAsked, 1);
  EXPECT_EQ(colourAsked, 1);
  form.Combo2()->setCurrentIndex(3);
  emit form.Combo2()->activated(3);
  form.cmdOK_Click();
  EXPECT_EQ(repaints, 1);
  EXPECT_EQ(st.DisplacementStyle.FontName, "Serif");
  EXPECT_EQ(st.DisplacementStyle.FontSize, 10.5f);
  EXPECT_EQ(st.DisplacementStyle.FontBold, -1);
  EXPECT_EQ(st.DisplacementStyle.Color, 0x00FF00);
  EXPECT_EQ(st.DeformationLineType, 3);
  if (const char *out = std::getenv("QORA_APPEARANCE_EDITOR_PNG"))
    form.grab().toImage().save(QString::fromUtf8(out));
}

TEST(FontColorForm, CancelledFontDialogAndCancelChangeNothing) {
  app();
  data::DrawingSettings st = output::DefaultDisplayStyles();
  int repaints = 0, colourAsked = 0;
  output::frmFontColor form(st, data::DataKind::Input3D, false, [&] { ++repaints; });
  EXPECT_EQ(form.Combo1()->count(), 14);
  form.setFontDialog(
      [](const output::FontChoice &, QWidget *) { return std::optional<output::FontChoice>(); });
  form.setColourDialog([&](data::DisplayColor, QWidget *) {
    ++colourAsked;
    return std::optional<data::DisplayColor>(0);
  });
  form.Combo1_Click(form.Combo1()->findText("節点番号"));
  form.cmdChange_Click();
  EXPECT_EQ(colourAsked, 0);
  EXPECT_EQ(form.editor().controls().fontName, "ＭＳ ゴシック");
  form.cmdCLR_Click();
  form.cmdCancel_Click();
  EXPECT_EQ(form.result(), QDialog::Rejected);
  EXPECT_EQ(repaints, 0);
  EXPECT_EQ(st.NodeStyle.Color, 0x0000FF);
}

// The editor's own font dialog, as the user meets it through "変更...": a
// size is typed into its size box (or picked from its list) and confirmed
// with Enter. A size with a decimal reaches the editor and the settings as
// typed; a size no font can have is refused with a message and the box
// shows the last good size again. The face shown stays the one the settings
// hold.
struct TypedSizeCase {
  const char *what;
  const char *typed;  // into the emptied size box; null: "10.5" picked from the list
  const char *stored; // the size text the editor shows after OK; null: refused
  const char *face = "ＭＳ ゴシック"; // as the settings hold it
};

void PrintTo(const TypedSizeCase &c, std::ostream *os) {
  *os << c.what;
}

class FontDialogSize : public ::testing::TestWithParam<TypedSizeCase> {};

TEST_P(FontDialogSize, TypedOrPickedSizeReachesTheSettings) {
  app();
  const TypedSizeCase &c = GetParam();
  data::DrawingSettings st = output::DefaultDisplayStyles();
  st.NodeStyle.FontSize = 8;
  st.NodeStyle.FontName = c.face;
  platform::ScriptedMessageBoxes messages;
  output::frmFontColor form(st, data::DataKind::Result3D, true);
  ASSERT_NO_FATAL_FAILURE(ShowOnNodeNumbers(form, messages));

  QString face, boxAfter, sampleSize;
  QStringList styles;
  bool stillOpen = false;
  QTimer::singleShot(0, [&] {
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto *faces = dialog->findChild<QListWidget *>("faceList");
    auto *sizes = dialog->findChild<QListWidget *>("sizeList");
    auto *box = dialog->findChild<QLineEdit *>("sizeEdit");
    if (!faces || !sizes || !box) {
      ADD_FAILURE() << "the font dialog has no face list, size list and size box";
      dialog->reject();
      return;
    }
    face = faces->currentItem() ? faces->currentItem()->text() : QString();
    if (auto *styleList = dialog->findChild<QListWidget *>("styleList"))
      for (int i = 0; i < styleList->count(); ++i)
        styles << styleList->item(i)->text();
    for (int i = 0; i < faces->count(); ++i)
      EXPECT_FALSE(faces->item(i)->text().endsWith(']')) << faces->item(i)->text().toStdString();
    if (c.typed) {
      box->setFocus();
      box->selectAll();
      QTest::keyClick(box, Qt::Key_Delete);
      QTest::keyClicks(box, QString::fromUtf8(c.typed));
    } else {
      QListWidgetItem *item = sizes->findItems("10.5", Qt::MatchExactly).value(0);
      ASSERT_NE(item, nullptr);
      sizes->scrollToItem(item);
      QTest::mouseClick(sizes->viewport(), Qt::LeftButton, {},
                        sizes->visualItemRect(item).center());
    }
    QTest::keyClick(box, Qt::Key_Return);
    stillOpen = dialog->isVisible();
    boxAfter = box->text();
    if (stillOpen) dialog->reject();
  });
  form.cmdChange_Click();

  EXPECT_EQ(face, QString::fromUtf8(c.face));
  // The styles in Japanese, whatever names the installed faces give theirs.
  EXPECT_EQ(styles, QStringList({QString::fromUtf8("標準"), QString::fromUtf8("斜体"),
                                 QString::fromUtf8("太字"), QString::fromUtf8("太字 斜体")}));
  auto *sizeText = form.findChild<QLabel *>("Label6");
  ASSERT_NE(sizeText, nullptr);
  if (c.stored) {
    EXPECT_FALSE(stillOpen);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(sizeText->text(), QString::fromUtf8(c.stored));
    form.cmdOK_Click();
    EXPECT_EQ(st.NodeStyle.FontSize, std::stof(c.stored));
  } else {
    EXPECT_TRUE(stillOpen) << "a size no font can have was taken";
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, output::FontSizeRangeMessage);
    EXPECT_EQ(boxAfter, QStringLiteral("8")); // the last good size
    EXPECT_EQ(sizeText->text(), QStringLiteral("8"));
    form.cmdOK_Click();
    EXPECT_EQ(st.NodeStyle.FontSize, 8.0f);
  }
  // Whatever the size, OK keeps the face the settings hold, installed or
  // not.
  EXPECT_EQ(st.NodeStyle.FontName, c.face);
  EXPECT_EQ(form.findChild<QLabel *>("Label5")->text(), QString::fromUtf8(c.face));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, FontDialogSize,
    ::testing::Values(TypedSizeCase{"ten_and_a_half", "10.5", "10.5"},
                      TypedSizeCase{"nine_and_a_half_mincho", "9.5", "9.5", "ＭＳ 明朝"},
                      TypedSizeCase{"whole_in_a_face_not_installed", "14", "14", "Arial Narrow"},
                      TypedSizeCase{"picked_from_the_list", nullptr, "10.5"},
                      TypedSizeCase{"zero", "0", nullptr},
                      TypedSizeCase{"four_thousand", "4000", nullptr},
                      TypedSizeCase{"emptied", "", nullptr}),
    [](const ::testing::TestParamInfo<TypedSizeCase> &i) { return std::string(i.param.what); });

// The editor's style field as the user meets it: each style picked in the
// editor's own font dialog comes back in the words the dialog's list uses,
// and the record opens in those words too.
TEST(FontColorForm, StyleFieldShowsTheStyleInTheFontDialogsWords) {
  app();
  struct Row {
    const char *picked; // the style list row clicked
    std::int16_t bold, italic;
  };
  const Row rows[] = {{"太字", -1, 0}, {"斜体", 0, -1}, {"太字 斜体", -1, -1}, {"標準", 0, 0}};
  for (const Row &r : rows) {
    SCOPED_TRACE(r.picked);
    data::DrawingSettings st = output::DefaultDisplayStyles();
    st.NodeStyle.FontBold = r.bold ? 0 : -1; // opens on another style
    st.NodeStyle.FontItalic = 0;
    platform::ScriptedMessageBoxes messages;
    output::frmFontColor form(st, data::DataKind::Result3D, true);
    ASSERT_NO_FATAL_FAILURE(ShowOnNodeNumbers(form, messages));
    auto *style = form.findChild<QLabel *>("Label10");
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->text(), QString::fromUtf8(r.bold ? "標準" : "太字"));

    QStringList offered;
    QTimer::singleShot(0, [&] {
      auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      auto *styles = dialog->findChild<QListWidget *>("styleList");
      if (!styles) {
        ADD_FAILURE() << "the font dialog has no style list";
        dialog->reject();
        return;
      }
      for (int i = 0; i < styles->count(); ++i)
        offered << styles->item(i)->text();
      QListWidgetItem *item =
          styles->findItems(QString::fromUtf8(r.picked), Qt::MatchExactly).value(0);
      if (item) {
        styles->scrollToItem(item);
        QTest::mouseClick(styles->viewport(), Qt::LeftButton, {},
                          styles->visualItemRect(item).center());
      }
      dialog->findChild<QPushButton *>("cmdOK")->click();
      if (dialog->isVisible()) dialog->reject();
    });
    form.cmdChange_Click();
    EXPECT_TRUE(offered.contains(QString::fromUtf8(r.picked)));
    EXPECT_TRUE(offered.contains(style->text())) << style->text().toStdString();
    EXPECT_EQ(style->text(), QString::fromUtf8(r.picked));
    form.cmdOK_Click();
    EXPECT_EQ(st.NodeStyle.FontBold, r.bold);
    EXPECT_EQ(st.NodeStyle.FontItalic, r.italic);
  }
}

TEST(ColourListForm, RowsAndPicture) {
  app();
  data::DrawingSettings st = output::DefaultDisplayStyles();
  st.NodeStyle.FontSize = 10.5f;
  output::frmFColorList form(data::DataKind::Result3D, st);
  EXPECT_EQ(form.windowTitle(), "表示色・フォント一覧");
  QTableWidget *grid = form.vaSpread1();
  ASSERT_EQ(grid->rowCount(), 20);
  ASSERT_EQ(grid->columnCount(), 4);
  EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), "ﾌｫﾝﾄ種類");
  EXPECT_EQ(grid->item(0, 1)->text(), "□");
  EXPECT_EQ(grid->item(0, 1)->foreground().color(), QColor(0, 0, 0));
  EXPECT_EQ(grid->item(3, 1)->foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(grid->item(3, 3)->text(), "10.5");
  EXPECT_EQ(grid->item(1, 2)->text(), "─");
  EXPECT_FALSE(grid->item(3, 2)->flags() & Qt::ItemIsEditable);
  form.show();
  QApplication::processEvents();
  QImage picture = form.grab().toImage();
  EXPECT_GT(picture.width(), 200);
  // Every row is visible without scrolling.
  EXPECT_GE(grid->viewport()->height(), grid->rowViewportPosition(19) + grid->rowHeight(19));
  const char *out = std::getenv("QORA_APPEARANCE_PNG");
  if (out) picture.save(QString::fromUtf8(out));
}

} // namespace
