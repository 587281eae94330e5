#include "diagrams/qt/frm_draw_ouryoku.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "engine/session.h"
#include "engine/window_slots.h"
#include "platform/qt/place_on_show.h"

namespace qora::diagrams {
namespace {

using data::StressLabelOption;

// A pair or triple of option buttons in its own frame and group.
template <std::size_t N>
QGroupBox *optionFrame(QWidget *parent, const char *title, const std::array<const char *, N> &names,
                       std::array<QRadioButton *, N> &out) {
  auto *box = new QGroupBox(QString::fromUtf8(title), parent);
  auto *l = new QVBoxLayout(box);
  auto *group = new QButtonGroup(box);
  for (std::size_t i = 0; i < N; ++i) {
    out[i] = new QRadioButton(QString::fromUtf8(names[i]), box);
    group->addButton(out[i]);
    l->addWidget(out[i]);
  }
  return box;
}

} // namespace

frmDrawOuryoku::frmDrawOuryoku(engine::Session &session, FormServices services)
    : QDialog(services.parent), session_(session), services_(std::move(services)) {
  setWindowTitle(QString::fromUtf8("応力表示形式"));
  setModal(true);
  auto *layout = new QVBoxLayout(this);
  auto *row = new QHBoxLayout;
  static const char *const Titles[3] = {"モーメント図", "せん断力図", "軸力図"};
  static const std::vector<const char *> Positions[3] = {
      {"材端", "中央", "応力分割点", "分割点の最大"},
      {"材端", "中央", "応力分割点"},
      {"材端", "中央", "応力分割点"}};
  for (int k = 0; k < 3; ++k) {
    const auto d = LabelDiagram(k);
    auto *outer = new QGroupBox(QString::fromUtf8(Titles[k]), this);
    auto *ol = new QVBoxLayout(outer);
    auto *position = new QGroupBox(QString::fromUtf8("数値出力位置"), outer);
    auto *pl = new QVBoxLayout(position);
    auto *pairRow = new QHBoxLayout;
    auto *group = new QButtonGroup(position);
    for (int i = 0; i < 2; ++i) {
      auto *b = new QRadioButton(QString::fromUtf8(i == 0 ? "自動" : "手動"), position);
      group->addButton(b);
      pairRow->addWidget(b);
      frame(d).automatic[std::size_t(i)] = b;
      connect(b, &QRadioButton::clicked, this, [this, d, i] { enablePositions(d, i == 1); });
    }
    pl->addLayout(pairRow);
    for (const char *name : Positions[k]) {
      auto *c = new QCheckBox(QString::fromUtf8(name), position);
      pl->addWidget(c);
      frame(d).positions.push_back(c);
    }
    ol->addWidget(position);
    if (k == 0)
      ol->addWidget(optionFrame<3>(outer, "数値出力の向き",
                                   {"自動判定", "部材に平行", "部材に垂直"}, momDir_));
    else
      ol->addWidget(optionFrame<2>(outer, "数値出力の向き", {"部材に平行", "部材に垂直"},
                                   k == 1 ? shrDir_ : axiDir_));
    if (k > 0)
      ol->addWidget(
          optionFrame<2>(outer, "表示形式", {"矢印表示", "分布表示"}, k == 1 ? shrDrw_ : axiDrw_));
    ol->addStretch();
    row->addWidget(outer);
  }
  layout->addLayout(row);
  auto *note =
      new QLabel(QString::fromUtf8("(注)軸力の分布図は、部材座標系に従って描画されますので、"
                                   "表現される向きは必ずしも一致しません。"),
                 this);
  note->setObjectName(QStringLiteral("Label1"));
  note->setWordWrap(true);
  layout->addWidget(note);
  auto *buttons = new QHBoxLayout;
  auto *ok = new QPushButton(QStringLiteral("OK"), this);
  auto *cancel = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
  auto *defaults = new QPushButton(QString::fromUtf8("デフォルトに戻す"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  cancel->setObjectName(QStringLiteral("btnCancel"));
  defaults->setObjectName(QStringLiteral("btnDefault"));
  buttons->addWidget(defaults);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(defaults, &QPushButton::clicked, this, [this] { restoreDefaults(); });
  loadLabelOptions();
  // Not placed by the dialog rule: shown over the main window, at its size.
  platform::keepWhereShown(this);
}

QRadioButton *frmDrawOuryoku::autoOption(LabelDiagram d, int i) const {
  return frames_[std::size_t(d)].automatic[std::size_t(i)];
}

QCheckBox *frmDrawOuryoku::positionBox(LabelDiagram d, int i) const {
  return frames_[std::size_t(d)].positions[std::size_t(i)];
}

void frmDrawOuryoku::enablePositions(LabelDiagram d, bool on) {
  for (QCheckBox *c : frame(d).positions)
    c->setEnabled(on);
}

void frmDrawOuryoku::loadLabelOptions() {
  const auto &o = session_.data.settings.StressLabelOptions;
  auto isTrue = [&](int k) { return o[std::size_t(k)] == data::SettingTrue; };
  for (int k = 0; k < 3; ++k) {
    const auto d = LabelDiagram(k);
    const bool automatic = isTrue(AutomaticOption(d));
    frame(d).automatic[0]->setChecked(automatic);
    frame(d).automatic[1]->setChecked(!automatic);
    enablePositions(d, !automatic);
    const auto &keys = PositionOptions(d);
    for (std::size_t i = 0; i < keys.size(); ++i)
      frame(d).positions[i]->setChecked(isTrue(keys[i]));
  }
  const int dir = o[data::MomCharDirct];
  if (dir >= 0 && dir <= 2) momDir_[std::size_t(dir)]->setChecked(true);
  auto pair = [&](std::array<QRadioButton *, 2> &b, int key) {
    b[0]->setChecked(isTrue(key));
    b[1]->setChecked(!isTrue(key));
  };
  pair(shrDir_, data::ShearCharDirctPara);
  pair(shrDrw_, data::ShearDrawArrow);
  pair(axiDir_, data::AxialCharDirctPara);
  pair(axiDrw_, data::AxialDrawArrow);
}

StressLabelValues frmDrawOuryoku::controls() const {
  StressLabelValues v{};
  auto flag = [](bool on) { return on ? data::SettingTrue : std::int16_t(0); };
  for (int k = 0; k < 3; ++k) {
    const auto d = LabelDiagram(k);
    const Frame &f = frames_[std::size_t(k)];
    v[std::size_t(AutomaticOption(d))] = flag(f.automatic[0]->isChecked());
    const auto &keys = PositionOptions(d);
    for (std::size_t i = 0; i < keys.size(); ++i)
      v[std::size_t(keys[i])] = flag(f.positions[i]->isChecked());
  }
  v[data::MomCharDirct] = momDir_[0]->isChecked() ? 0 : momDir_[1]->isChecked() ? 1 : 2;
  v[data::ShearCharDirctPara] = flag(shrDir_[0]->isChecked());
  v[data::ShearDrawArrow] = flag(shrDrw_[0]->isChecked());
  v[data::AxialCharDirctPara] = flag(axiDir_[0]->isChecked());
  v[data::AxialDrawArrow] = flag(axiDrw_[0]->isChecked());
  return v;
}

void frmDrawOuryoku::confirm() {
  StoreLabelOptions(session_.data.settings, controls());
  // Every kept layer of the current window is drawn again with the labels.
  if (engine::WindowSlotValid(session_, session_.CurrentWindow)) {
    session_.RepaintNeeded = 1;
    services_.Refresh(session_);
  }
  accept();
}

void frmDrawOuryoku::restoreDefaults() {
  SetDefaultLabelOptions(session_.data.settings);
  loadLabelOptions();
}

bool frmDrawOuryoku::Run(engine::Session &session, const FormServices &services) {
  frmDrawOuryoku form(session, services);
  return services.Run(form, session.DialogId) == QDialog::Accepted;
}

} // namespace qora::diagrams
