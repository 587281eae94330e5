// The forms of the diagram chains, driven without waiting for a user: each
// nested dialog is answered by a script in place of its modal loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest/QTest>
#include <functional>

#include "chain_fixture.h"
#include "diagrams/chain_window.h"
#include "diagrams/qt/frm_decimal.h"
#include "diagrams/qt/frm_dir_select.h"
#include "diagrams/qt/frm_draw_ouryoku.h"
#include "diagrams/qt/frm_kaju.h"
#include "diagrams/qt/frm_range_dialogs.h"
#include "diagrams/qt/frm_range_field.h"
#include "diagrams/qt/frm_zu_num.h"
#include "diagrams/qt/frm_zu_out.h"
#include "diagrams/qt/frm_zu_scale.h"
#include "diagrams/stress_label_options.h"
#include "engine/redraw.h"

namespace qora::diagrams::test {
namespace {

int argc = 1;
char arg0[] = "test";
char *argv[] = {arg0, nullptr};

struct FormsTest : ::testing::Test, ChainFixture {
  explicit FormsTest(data::DataKind kind = data::DataKind::Result3D, int loadCases = 0)
      : ChainFixture(kind, loadCases) {
    if (!QApplication::instance()) new QApplication(argc, argv);
    services.refresh = [this] {
      ++refreshes;
      engine::RefreshView(s);
    };
    services.enableAll = [this] { ++enables; };
    services.runModal = [this](QDialog &d) {
      shownDialogs.push_back(d.windowTitle().toStdString());
      ids.push_back(s.DialogId);
      if (!script.empty()) {
        auto answer = script.front();
        script.erase(script.begin());
        answer(d);
      }
      return d.result();
    };
  }
  FormServices services;
  std::vector<std::function<void(QDialog &)>> script;
  std::vector<std::string> shownDialogs;
  std::vector<int> ids;
  int refreshes = 0;
  int enables = 0;
};

template <class Form> Form &as(QDialog &d) {
  return dynamic_cast<Form &>(d);
}

TEST_F(FormsTest, CaseBoxesBehaveLikeOptionButtons) {
  s.data.model.ResultCaseCount = 9;
  s.data.model.BasicLoadCaseCount = 9;
  frmKaju form(s, services);
  QTableWidget *grid = form.grid();
  ASSERT_EQ(grid->rowCount(), 9);
  EXPECT_EQ(grid->item(0, 1)->text().toStdString(), "荷重ケース　1");
  EXPECT_EQ(grid->item(0, 0)->checkState(), Qt::Checked);
  EXPECT_EQ(grid->width(), 300); // eight rows or more: a fixed size
  grid->item(3, 0)->setCheckState(Qt::Checked);
  EXPECT_EQ(form.selectedRow(), 4);
  EXPECT_EQ(grid->item(0, 0)->checkState(), Qt::Unchecked);
  grid->item(3, 0)->setCheckState(Qt::Unchecked); // the checked box is locked
  EXPECT_EQ(grid->item(3, 0)->checkState(), Qt::Checked);
  form.confirm();
  EXPECT_EQ(caseId(), "4    ");
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(enables, 1);
  EXPECT_EQ(s.DialogId, 0);
}

TEST_F(FormsTest, MomentChainRunsOutputSelectionThenScale) {
  s.DialogId = ChainId::Moment;
  script = {
      [](QDialog &d) {
        auto &f = as<frmZuNum2>(d);
        EXPECT_EQ(f.option2(1)->text().toStdString(), "自動セット");
        EXPECT_TRUE(f.option2(1)->isChecked());
        f.option2(0)->setChecked(true);
        f.confirm();
      },
      [](QDialog &d) {
        auto &f = as<frmZuOut>(d);
        EXPECT_EQ(f.lbl1(0)->text().toStdString(), "Ｍyを図化する骨組部材");
        f.setCell(0, 0, 0, "2");
        f.setCell(0, 0, 1, "0"); // blanked at once
        EXPECT_EQ(f.grid(0)->item(0, 1)->text().toStdString(), "");
        f.confirm();
      },
      [this](QDialog &d) {
        EXPECT_EQ(view().Moment.Order, engine::LayerState::Kept); // drawn before the scale
        auto &f = as<frmZuScale>(d);
        EXPECT_TRUE(f.option1(1)->isChecked());
        EXPECT_FALSE(f.txt1()->isEnabled());
        f.option1(0)->click();
        EXPECT_TRUE(f.txt1()->isEnabled());
        f.txt1()->setText("3");
        EXPECT_TRUE(f.confirm());
      },
  };
  EXPECT_TRUE(RunValueOutputChain(s, services));
  EXPECT_EQ(shownDialogs,
            (std::vector<std::string>{"モーメント図", "出力指定", "モーメントのスケール変更"}));
  EXPECT_EQ(ids, (std::vector<int>{11, 11, 11}));
  const auto &rec = s.MomentOutput[0];
  EXPECT_EQ(rec.ListMode, 2);
  EXPECT_EQ(rec.ScaleFactor, 3.0f);
  EXPECT_EQ(view().Moment.Lists[0][0], 2);
  EXPECT_EQ(mark(ChainId::Moment), 7);
  EXPECT_EQ(refreshes, 2);
  EXPECT_EQ(s.DialogId, 0);
}

TEST_F(FormsTest, CancelledOutputSelectionStillDrawsAndOffersTheScale) {
  s.DialogId = ChainId::Axial;
  script = {[](QDialog &d) {
              auto &f = as<frmZuNum2>(d);
              f.option2(0)->setChecked(true);
              f.confirm();
            },
            [](QDialog &d) { as<frmZuOut>(d).reject(); },
            [](QDialog &d) { as<frmZuScale>(d).reject(); }};
  RunValueOutputChain(s, services);
  EXPECT_EQ(shownDialogs.size(), 3u);
  EXPECT_EQ(s.AxialOutput[0].MemberChoice, 4);
  EXPECT_EQ(view().Axial.Order, engine::LayerState::Kept);
  EXPECT_EQ(s.DialogId, 0);
}

TEST_F(FormsTest, DeformationFrameFollowsTheValuesOption) {
  s.DialogId = ChainId::Deformation;
  frmZuNum1 f(s, services);
  EXPECT_EQ(f.windowTitle().toStdString(), "変形図");
  EXPECT_FALSE(f.frame2()->isEnabled());
  f.option1(0)->click();
  EXPECT_TRUE(f.frame2()->isEnabled());
  f.reject();
  EXPECT_EQ(s.DialogId, 0);
}

TEST_F(FormsTest, ReactionRangeChainsToDirectionsAndRedrawsUnlessCancelled) {
  s.DialogId = ChainId::ReactionChain;
  view().Reactions.Directions = {0, 0, 1, 0, 0, 0};
  script = {[](QDialog &d) {
              auto &f = as<frmSupHani>(d);
              f.from()->setText("50");
              f.confirm();
            },
            [](QDialog &d) {
              auto &f = as<frmDirSelect>(d);
              EXPECT_TRUE(f.chkDirection(2)->isChecked());
              EXPECT_TRUE(f.optNumSw(0)->isChecked());
              for (int i = 0; i < 6; ++i)
                f.chkDirection(i)->setChecked(false);
              f.confirm();
            }};
  EXPECT_FALSE(frmSupHani::Run(s, services));
  EXPECT_EQ(s.ReactionRangeInput[0][0], 50);
  EXPECT_EQ(view().Reactions.From, 1);
  EXPECT_EQ(view().Reactions.To, 50);
  EXPECT_EQ(s.ReactionChainCancelled, 1);
  EXPECT_EQ(refreshes, 0);
  EXPECT_EQ(s.DialogId, 0);

  s.DialogId = ChainId::ReactionChain;
  script = {[](QDialog &d) {
              auto &f = as<frmSupHani>(d);
              EXPECT_EQ(f.from()->text().toStdString(), "50");
              f.confirm();
            },
            [](QDialog &d) { as<frmDirSelect>(d).confirm(); }};
  s.ReactionChainCancelled = 0;
  EXPECT_TRUE(frmSupHani::Run(s, services));
  EXPECT_EQ(refreshes, 1);
}

TEST_F(FormsTest, RangeFieldRefusesWhatIsNotANumberInRange) {
  frmSupHani f(s, services);
  f.from()->setText("1 2");
  EXPECT_FALSE(f.from()->validate());
  EXPECT_EQ(shownTexts(), std::vector<std::string>{"データの設定に誤りがあります。"});
  f.from()->setText("007");
  EXPECT_TRUE(f.from()->validate());
  EXPECT_EQ(f.from()->text().toStdString(), "7");
  f.reject();
  EXPECT_EQ(s.ReactionRangeInput[0][0], 0);
}

// Enter walks from the lower to the upper bound and on to OK; Enter on the
// focused OK confirms.
TEST_F(FormsTest, ReactionRangeEnterChainEndsByConfirming) {
  s.DialogId = ChainId::ReactionChain;
  frmSupHani f(s, services);
  f.show();
  QApplication::setActiveWindow(&f);
  f.from()->setFocus();
  QTest::keyClicks(f.from(), "101");
  QTest::keyClick(f.from(), Qt::Key_Return);
  ASSERT_EQ(QApplication::focusWidget(), f.to());
  QTest::keyClicks(f.to(), "205");
  QTest::keyClick(f.to(), Qt::Key_Return);
  QWidget *ok = QApplication::focusWidget();
  ASSERT_EQ(ok->objectName(), "cmdOK");
  QTest::keyClick(ok, Qt::Key_Return);
  EXPECT_EQ(s.ReactionRangeInput[0][0], 101);
  EXPECT_EQ(s.ReactionRangeInput[0][1], 205);
  EXPECT_EQ(shownDialogs, std::vector<std::string>{"方向指定"}); // the next dialog of the chain
  EXPECT_TRUE(shownTexts().empty());
}

struct LoadFormsTest : FormsTest {
  LoadFormsTest() : FormsTest(data::DataKind::Input3D, 2) {}
};

TEST_F(LoadFormsTest, LoadRangeGoesStraightToThePreparationForCmqLoads) {
  s.DialogId = ChainId::LoadChain;
  s.LoadDiagramOptions[0].LoadKind = 1;
  int prepared = 0;
  script = {[](QDialog &d) {
    auto &f = as<frmLoadHani>(d);
    EXPECT_EQ(f.label1()->text().toStdString(), "ＣＭＱ荷重");
    f.to()->setText("9");
    f.confirm();
  }};
  EXPECT_TRUE(frmLoadHani::Run(s, services, [&](engine::Session &) {
    ++prepared;
    return 0;
  }));
  EXPECT_EQ(shownDialogs.size(), 1u);
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(view().CmqLoads.To, 9);
  EXPECT_EQ(s.DialogId, 0);
}

TEST_F(LoadFormsTest, TemperatureDirectionsShowValuesOnly) {
  s.DialogId = ChainId::LoadChain;
  s.LoadDiagramOptions[0].LoadKind = 4;
  int prepared = 0;
  script = {[](QDialog &d) { as<frmLoadHani>(d).confirm(); },
            [](QDialog &d) {
              auto &f = as<frmDirSelect>(d);
              EXPECT_TRUE(f.frame1()->isHidden());
              f.reject();
            }};
  EXPECT_FALSE(frmLoadHani::Run(s, services, [&](engine::Session &) { return ++prepared, 0; }));
  EXPECT_EQ(prepared, 0);
  EXPECT_EQ(s.LoadChainCancelled, 1);
}

// The direction choice as shown: as high as its form (less the window
// frame), with or without the frame of the six directions, and nothing of
// the value frame or the buttons cut off.
TEST_F(LoadFormsTest, DirectionChoiceHasTheHeightOfItsForm) {
  struct Row {
    int loadKind;
    int formHeightTwips;
    bool directions;
  };
  const Row rows[] = {{0, 4305, true}, {3, 4305, true}, {4, 2365, false}};
  for (const Row &r : rows) {
    SCOPED_TRACE(r.loadKind);
    s.LoadDiagramOptions[0].LoadKind = std::int16_t(r.loadKind);
    frmDirSelect f(s, services);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.height(), (r.formHeightTwips - 400) * 96 / 1440);
    EXPECT_EQ(f.frame1()->isVisible(), r.directions);
    for (const char *name : {"Frame2", "cmdOK", "cmdCancel"}) {
      auto *w = f.findChild<QWidget *>(name);
      ASSERT_NE(w, nullptr) << name;
      EXPECT_TRUE(f.rect().contains(QRect(w->mapTo(&f, QPoint(0, 0)), w->size()))) << name;
    }
    f.reject();
  }
}

// The six number columns of every grid show in full: no horizontal scroll
// bar hides the last one, whatever width this platform gives the row
// numbers and the vertical scroll bar.
TEST_F(FormsTest, OutputGridsShowEveryColumnWithoutScrolling) {
  for (int id : {ChainId::Deformation, ChainId::Moment}) {
    s.DialogId = std::int16_t(id);
    frmZuOut f(s, services);
    f.show();
    QApplication::processEvents();
    for (int g = 0; g < 3; ++g) {
      QTableWidget *grid = f.grid(g);
      SCOPED_TRACE(g);
      EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
      const int last = grid->columnCount() - 1;
      EXPECT_LE(grid->columnViewportPosition(last) + grid->columnWidth(last),
                grid->viewport()->width());
    }
  }
}

// The output selection form as shown: the height it was drawn with (less
// the window frame), the buttons at their drawn top, and every grid that is
// used whole above them.
TEST_F(FormsTest, OutputSelectionFormHasItsDrawnHeightAndButtonRow) {
  struct Row {
    std::int16_t id;
    int grids, formHeightTwips, buttonTopTwips;
  };
  const Row rows[] = {{ChainId::Moment, 3, 6800, 5800}, {ChainId::CheckRatios, 2, 5000, 4000}};
  auto pixels = [](int twips) { return twips * 96 / 1440; };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.id);
    s.DialogId = r.id;
    engine::CheckOptionRecord checkWork{};
    frmZuOut f(s, services, r.id == ChainId::CheckRatios ? &checkWork : nullptr);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.height(), pixels(r.formHeightTwips - 400));
    auto *ok = f.findChild<QPushButton *>("cmdOK");
    auto *cancel = f.findChild<QPushButton *>("cmdCancel");
    ASSERT_TRUE(ok && cancel);
    for (QPushButton *b : {ok, cancel}) {
      const QRect at(b->mapTo(&f, QPoint(0, 0)), b->size());
      EXPECT_EQ(at.top(), pixels(r.buttonTopTwips)) << b->objectName().toStdString();
      EXPECT_TRUE(f.rect().contains(at)) << b->objectName().toStdString();
      EXPECT_TRUE(b->isVisible());
    }
    for (int g = 0; g < 3; ++g) {
      SCOPED_TRACE(g);
      QTableWidget *grid = f.grid(g);
      EXPECT_EQ(grid->isVisible(), g < r.grids);
      if (g >= r.grids) continue;
      const QRect at(grid->mapTo(&f, QPoint(0, 0)), grid->size());
      EXPECT_LE(at.bottom(), pixels(r.buttonTopTwips));
      const QRect label(f.lbl1(g)->mapTo(&f, QPoint(0, 0)), f.lbl1(g)->size());
      EXPECT_LE(label.bottom(), at.top());
      // The header and four rows show in the grid's five-row height.
      EXPECT_GE(grid->viewport()->height(), 4 * grid->rowHeight(0));
    }
    f.reject();
  }
}

TEST_F(FormsTest, DecimalBoxesAreCheckedWhenLeftAndOnOk) {
  s.DecimalOptions[0] = {3, 1, 1, 1, 1, 0};
  frmDecimal f(s, services);
  EXPECT_EQ(s.DialogId, ChainId::Decimals);
  EXPECT_EQ(f.txt1(0)->text().toStdString(), "3");
  f.txt1(1)->setText("-2");
  EXPECT_FALSE(f.checkBox(1));
  EXPECT_FALSE(f.confirm());
  EXPECT_EQ(s.DecimalOptions[0][1], 1);
  f.txt1(1)->setText("");
  EXPECT_TRUE(f.checkBox(1));
  EXPECT_EQ(f.txt1(1)->text().toStdString(), "0");
  EXPECT_TRUE(f.confirm());
  EXPECT_EQ(s.DecimalOptions[0][1], 0);
  EXPECT_EQ(s.DialogId, 0);
  EXPECT_EQ(refreshes, 0);
}

TEST_F(FormsTest, LabelOptionsOpenAtDefaultsAndOkClearsAutomaticPositions) {
  SetDefaultLabelOptions(s.data.settings);
  {
    frmDrawOuryoku f(s, services);
    EXPECT_TRUE(f.autoOption(LabelDiagram::Moment, 0)->isChecked());
    EXPECT_FALSE(f.positionBox(LabelDiagram::Moment, 0)->isEnabled());
    EXPECT_TRUE(f.positionBox(LabelDiagram::Moment, 0)->isChecked());
    EXPECT_TRUE(f.axiDrwOption(0)->isChecked());
    f.autoOption(LabelDiagram::Shear, 1)->click();
    EXPECT_TRUE(f.positionBox(LabelDiagram::Shear, 1)->isEnabled());
    f.positionBox(LabelDiagram::Shear, 0)->setChecked(false);
    f.positionBox(LabelDiagram::Shear, 1)->setChecked(true);
    f.axiDrwOption(1)->setChecked(true);
    f.confirm();
  }
  const auto &o = s.data.settings.StressLabelOptions;
  EXPECT_EQ(o[data::MomCharPosiEnd], 0);
  EXPECT_EQ(o[data::ShearCharAutoDisp], 0);
  EXPECT_EQ(o[data::ShearCharPosiCent], -1);
  EXPECT_EQ(o[data::ShearCharPosiEnd], 0);
  EXPECT_EQ(o[data::AxialDrawArrow], 0);
  EXPECT_EQ(refreshes, 1);
  {
    frmDrawOuryoku f(s, services);
    f.restoreDefaults();
    f.reject();
  }
  EXPECT_EQ(o[data::AxialDrawArrow], -1); // defaults stay after a cancel
}

} // namespace
} // namespace qora::diagrams::test
