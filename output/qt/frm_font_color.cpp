#include "output/qt/frm_font_color.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "data/colour_names.h"
#include "output/qt/font_chooser.h"
#include "platform/qt/place_on_show.h"
#include "platform/qt/qt_message_boxes.h"

namespace qora::output {

namespace {

QString q(std::string_view s) {
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

QColor toQColor(data::DisplayColor c) {
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void paintSwatch(QLabel *swatch, data::DisplayColor c) {
  swatch->setStyleSheet(
      QStringLiteral("background-color: %1; border: 1px solid gray;").arg(toQColor(c).name()));
}

} // namespace

std::optional<data::DisplayColor> ChooseNamedColour(data::DisplayColor current, QWidget *parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(QStringLiteral("色の設定"));
  std::optional<data::DisplayColor> chosen;
  auto *grid = new QGridLayout;
  int i = 0;
  for (const auto &entry : data::ColorNameTable) {
    auto *b = new QPushButton(&dialog);
    QPixmap chip(28, 20);
    chip.fill(toQColor(entry.value));
    b->setIcon(QIcon(chip));
    b->setIconSize(chip.size());
    b->setToolTip(q(entry.name));
    b->setObjectName(q(entry.name));
    b->setCheckable(true);
    b->setChecked(entry.value == current);
    const data::DisplayColor value = entry.value;
    QObject::connect(b, &QPushButton::clicked, &dialog, [&dialog, &chosen, value] {
      chosen = value;
      dialog.accept();
    });
    grid->addWidget(b, i / 4, i % 4);
    ++i;
  }
  auto *cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), &dialog);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  auto *layout = new QVBoxLayout(&dialog);
  layout->addLayout(grid);
  layout->addWidget(cancel, 0, Qt::AlignRight);
  platform::keepWhereShown(&dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return chosen;
}

frmFontColor::frmFontColor(data::DrawingSettings &settings, data::DataKind kind,
                           bool loadDiagramsEnabled, std::function<void()> repaint, QWidget *parent)
    : QDialog(parent),
      editor_(std::make_unique<FontColorEditor>(settings, kind, loadDiagramsEnabled)),
      repaint_(std::move(repaint)), colourDialog_(ChooseNamedColour) {
  fontDialog_ = [this](const FontChoice &preset, QWidget *owner) {
    if (messages_) return ChooseFont(preset, *messages_, owner);
    platform::QtMessageBoxes own("フォント", owner);
    return ChooseFont(preset, own, owner);
  };
  setWindowTitle(QStringLiteral("表示色・フォントの変更"));

  auto label = [this](const char *text) { return new QLabel(QString::fromUtf8(text), this); };
  auto value = [this] {
    auto *l = new QLabel(this);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setMinimumWidth(140);
    return l;
  };
  auto swatch = [this] {
    auto *l = new QLabel(this);
    l->setFixedSize(60, 22);
    return l;
  };

  combo1_ = new QComboBox(this);
  for (const DisplayElement *e : editor_->controls().list)
    combo1_->addItem(q(e->text));
  combo3_ = new QComboBox(this);
  combo3_->addItems(
      {QStringLiteral("基準線(1pt)"), QStringLiteral("中太線(2pt)"), QStringLiteral("太線(3pt)")});
  combo2_ = new QComboBox(this);
  combo2_->addItems({QStringLiteral("実線"), QStringLiteral("鎖線"), QStringLiteral("点線"),
                     QStringLiteral("1点鎖線"), QStringLiteral("2点鎖線")});

  swatch0_ = swatch();
  swatch1_ = swatch();
  backgroundCaption_ = label("背景色");
  fontCaption_ = label("フォント");
  label5_ = value();
  styleCaption_ = label("スタイル");
  label10_ = value();
  sizeCaption_ = label("サイズ");
  label6_ = value();
  label6_->setMinimumWidth(50);
  ptLabel_ = label("pt");
  decorationCaption_ = label("文字飾り");
  label12_ = value();
  label5_->setObjectName(QStringLiteral("Label5"));
  label6_->setObjectName(QStringLiteral("Label6"));
  label10_->setObjectName(QStringLiteral("Label10"));
  label12_->setObjectName(QStringLiteral("Label12"));
  widthCaption_ = label("線幅");
  lineTypeCaption_ = label("線種");

  auto *grid = new QGridLayout;
  grid->addWidget(label("図種類"), 0, 0);
  grid->addWidget(combo1_, 0, 1, 1, 3);
  grid->addWidget(label("表示色"), 1, 0);
  grid->addWidget(swatch0_, 1, 1);
  grid->addWidget(backgroundCaption_, 1, 2);
  grid->addWidget(swatch1_, 1, 3);
  grid->addWidget(fontCaption_, 2, 0);
  grid->addWidget(label5_, 2, 1);
  grid->addWidget(styleCaption_, 2, 2);
  grid->addWidget(label10_, 2, 3);
  auto *sizeBox = new QHBoxLayout;
  sizeBox->addWidget(label6_);
  sizeBox->addWidget(ptLabel_);
  grid->addWidget(sizeCaption_, 3, 0);
  grid->addLayout(sizeBox, 3, 1);
  grid->addWidget(decorationCaption_, 3, 2);
  grid->addWidget(label12_, 3, 3);
  // The width list and the line-type list share one place.
  grid->addWidget(widthCaption_, 4, 0);
  grid->addWidget(lineTypeCaption_, 4, 0);
  grid->addWidget(combo3_, 4, 1);
  grid->addWidget(combo2_, 4, 1);

  auto *change = new QPushButton(QStringLiteral("変更..."), this);
  auto *clr = new QPushButton(QStringLiteral("デフォルトに戻す"), this);
  auto *ok = new QPushButton(QStringLiteral("Ｏ Ｋ"), this);
  auto *cancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
  change->setObjectName("cmdChange");
  clr->setObjectName("cmdCLR");
  ok->setObjectName("cmdOK");
  cancel->setObjectName("cmdCancel");
  ok->setDefault(true);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(change);
  buttons->addWidget(clr);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  auto *layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);

  connect(combo1_, &QComboBox::activated, this, [this](int i) { Combo1_Click(i); });
  connect(combo3_, &QComboBox::activated, this,
          [this](int i) { editor_->setLineWidthPosition(i); });
  connect(combo2_, &QComboBox::activated, this, [this](int i) { editor_->setLineTypePosition(i); });
  connect(change, &QPushButton::clicked, this, [this] { cmdChange_Click(); });
  connect(clr, &QPushButton::clicked, this, [this] { cmdCLR_Click(); });
  connect(ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

  // Room for every control a row can show, while all are still shown: the
  // size is fixed once the dialog opens, whichever row it opens on.
  resize(sizeHint());
  platform::keepWhereShown(this);
  showControls();
}

frmFontColor::~frmFontColor() = default;

void frmFontColor::showControls() {
  const FontColorControls &c = editor_->controls();
  {
    QSignalBlocker b1(combo1_), b2(combo2_), b3(combo3_);
    combo1_->setCurrentIndex(c.listIndex);
    combo3_->setCurrentIndex(c.lineWidthPosition);
    combo2_->setCurrentIndex(c.lineTypePosition);
  }
  paintSwatch(swatch0_, c.swatch);
  paintSwatch(swatch1_, c.backgroundSwatch);
  label5_->setText(q(c.fontName));
  label6_->setText(q(c.sizeText));
  label10_->setText(q(c.styleText));
  label12_->setText(q(c.decorationText));
  const ElementControlsShown &s = c.shown;
  backgroundCaption_->setVisible(s.background);
  swatch1_->setVisible(s.background);
  for (QWidget *w : {static_cast<QWidget *>(fontCaption_), static_cast<QWidget *>(label5_),
                     static_cast<QWidget *>(styleCaption_), static_cast<QWidget *>(label10_)})
    w->setVisible(s.font);
  for (QWidget *w : {static_cast<QWidget *>(sizeCaption_), static_cast<QWidget *>(label6_),
                     static_cast<QWidget *>(ptLabel_), static_cast<QWidget *>(decorationCaption_),
                     static_cast<QWidget *>(label12_)})
    w->setVisible(s.size);
  widthCaption_->setVisible(s.width);
  combo3_->setVisible(s.width);
  lineTypeCaption_->setVisible(s.lineType);
  combo2_->setVisible(s.lineType);
}

void frmFontColor::Combo1_Click(int index) {
  editor_->selectRow(index);
  showControls();
}

void frmFontColor::cmdChange_Click() {
  if (editor_->changeChoosesFont()) {
    std::optional<FontChoice> font =
        fontDialog_ ? fontDialog_(editor_->fontPreset(), this) : std::nullopt;
    if (!font) return; // a cancelled font dialog changes nothing
    editor_->takeFont(font);
  }
  if (colourDialog_) editor_->takeColour(colourDialog_(editor_->controls().swatch, this));
  showControls();
}

void frmFontColor::cmdCLR_Click() {
  editor_->restoreDefaults();
  showControls();
}

void frmFontColor::cmdOK_Click() {
  editor_->saveElementStyle();
  if (repaint_) repaint_();
  accept();
}

void frmFontColor::cmdCancel_Click() {
  reject();
}

} // namespace qora::output
