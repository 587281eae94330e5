#include "output/qt/font_chooser.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "data/settings_values.h"
#include "platform/font_substitutes.h"
#include "platform/message_box.h"
#include "platform/qt/place_on_show.h"

namespace qora::output {

namespace {

QString q(std::string_view s) {
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

QString sizeText(float size) {
  return q(FontSizeText(size));
}

// The faces offered: the Windows faces the settings use (where the face that
// draws them is installed), then the installed scalable faces, and the
// preset face when it is none of these, so that it is never replaced
// unasked.
QStringList offeredFaces(const QString &preset) {
  const QStringList installed = QFontDatabase::families();
  QStringList out;
  for (const platform::FontSubstitute &s : platform::FontSubstitutes)
    if (installed.contains(q(s.installed))) out << q(s.face);
  for (const QString &f : installed) {
    if (!QFontDatabase::isScalable(f) || QFontDatabase::isPrivateFamily(f)) continue;
    // A family that several foundries make is listed once per foundry
    // ("C059 [urw]"); the settings hold the family alone.
    QString family = f;
    family.remove(QRegularExpression(QStringLiteral("\\s*\\[[^\\]]*\\]$")));
    if (!out.contains(family)) out << family;
  }
  if (!preset.isEmpty() && !out.contains(preset)) out.prepend(preset);
  return out;
}

void selectRow(QListWidget *list, const QString &text) {
  const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
  if (found.isEmpty()) {
    list->clearSelection();
    list->setCurrentRow(-1);
    return;
  }
  list->setCurrentItem(found.front());
  list->scrollToItem(found.front());
}

} // namespace

std::optional<float> ParseFontSize(const QString &text) {
  std::optional<float> v = data::parseSettingNumber(text.trimmed().toStdString());
  if (!v || !(*v >= SmallestFontSize && *v <= LargestFontSize)) return std::nullopt;
  return v;
}

FontChooser::FontChooser(const FontChoice &preset, platform::MessageBoxes &messages,
                         QWidget *parent)
    : QDialog(parent), messages_(messages) {
  setWindowTitle(QStringLiteral("フォント"));

  faces_ = new QListWidget(this);
  faces_->setObjectName(QStringLiteral("faceList"));
  presetFace_ = q(preset.name).trimmed();
  faces_->addItems(offeredFaces(presetFace_));
  styles_ = new QListWidget(this);
  styles_->setObjectName(QStringLiteral("styleList"));
  // Rows in the order bold * 2 + italic, named as the editor names them.
  for (bool bold : {false, true})
    for (bool italic : {false, true})
      styles_->addItem(q(StyleText(bold, italic)));
  sizes_ = new QListWidget(this);
  sizes_->setObjectName(QStringLiteral("sizeList"));
  for (float s : FontSizeChoices)
    sizes_->addItem(sizeText(s));
  sizeEdit_ = new QLineEdit(this);
  sizeEdit_->setObjectName(QStringLiteral("sizeEdit"));
  // Digits with one decimal point; whether the size is one a font may have
  // is checked at OK, where a message can say so.
  sizeEdit_->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[0-9]{0,6}(\\.[0-9]{0,3})?")), sizeEdit_));

  auto *decoration = new QGroupBox(QStringLiteral("文字飾り"), this);
  strikeOut_ = new QCheckBox(QStringLiteral("取り消し線"), decoration);
  underline_ = new QCheckBox(QStringLiteral("下線"), decoration);
  auto *decorationLayout = new QVBoxLayout(decoration);
  decorationLayout->addWidget(strikeOut_);
  decorationLayout->addWidget(underline_);

  auto *sampleBox = new QGroupBox(QStringLiteral("サンプル"), this);
  sample_ = new QLabel(QStringLiteral("Aaあぁアァ亜宇"), sampleBox);
  sample_->setObjectName(QStringLiteral("sample"));
  sample_->setAlignment(Qt::AlignCenter);
  sample_->setMinimumSize(220, 60);
  auto *sampleLayout = new QVBoxLayout(sampleBox);
  sampleLayout->addWidget(sample_);

  auto *buttons = new QDialogButtonBox(this);
  auto *ok = buttons->addButton(QStringLiteral("Ｏ Ｋ"), QDialogButtonBox::AcceptRole);
  auto *cancel = buttons->addButton(QStringLiteral("ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
  ok->setObjectName(QStringLiteral("cmdOK"));
  cancel->setObjectName(QStringLiteral("cmdCancel"));
  ok->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &FontChooser::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &FontChooser::reject);

  auto *grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("フォント名"), this), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("スタイル"), this), 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("サイズ"), this), 0, 2);
  grid->addWidget(faces_, 1, 0, 2, 1);
  grid->addWidget(styles_, 1, 1, 2, 1);
  grid->addWidget(sizeEdit_, 1, 2);
  grid->addWidget(sizes_, 2, 2);
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 2);
  grid->setColumnStretch(2, 1);
  auto *lower = new QHBoxLayout;
  lower->addWidget(decoration);
  lower->addWidget(sampleBox, 1);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(lower);
  layout->addWidget(buttons);

  // The preset.
  selectRow(faces_, presetFace_);
  styles_->setCurrentRow(int(preset.bold) * 2 + int(preset.italic));
  if (std::optional<float> s = ParseFontSize(sizeText(preset.size))) size_ = *s;
  if (size_ > 0) sizeEdit_->setText(sizeText(size_));
  selectRow(sizes_, sizeEdit_->text());
  strikeOut_->setChecked(preset.strikethru);
  underline_->setChecked(preset.underline);
  showSample();

  connect(faces_, &QListWidget::currentRowChanged, this, [this] { showSample(); });
  connect(styles_, &QListWidget::currentRowChanged, this, [this] { showSample(); });
  connect(sizes_, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
    sizeEdit_->setText(item->text());
    if (std::optional<float> s = ParseFontSize(item->text())) size_ = *s;
    showSample();
  });
  connect(sizeEdit_, &QLineEdit::textEdited, this, [this] { sizeTyped(); });
  connect(strikeOut_, &QCheckBox::toggled, this, [this] { showSample(); });
  connect(underline_, &QCheckBox::toggled, this, [this] { showSample(); });
  sizeEdit_->setFocus();
  sizeEdit_->selectAll();
  platform::keepWhereShown(this);
}

void FontChooser::sizeTyped() {
  const std::optional<float> typed = ParseFontSize(sizeEdit_->text());
  QSignalBlocker block(sizes_);
  selectRow(sizes_, typed ? sizeText(*typed) : QString());
  if (typed) showSample();
}

void FontChooser::showSample() {
  QFont f(faces_->currentItem() ? faces_->currentItem()->text() : presetFace_);
  const float size = ParseFontSize(sizeEdit_->text()).value_or(size_);
  if (size > 0) f.setPointSizeF(size);
  const int style = std::max(0, styles_->currentRow());
  f.setBold(style >= 2);
  f.setItalic(style % 2 == 1);
  f.setStrikeOut(strikeOut_->isChecked());
  f.setUnderline(underline_->isChecked());
  sample_->setFont(f);
}

FontChoice FontChooser::choice() const {
  FontChoice c;
  c.name = (faces_->currentItem() ? faces_->currentItem()->text() : presetFace_).toStdString();
  c.size = ParseFontSize(sizeEdit_->text()).value_or(size_);
  const int style = std::max(0, styles_->currentRow());
  c.bold = style >= 2;
  c.italic = style % 2 == 1;
  c.strikethru = strikeOut_->isChecked();
  c.underline = underline_->isChecked();
  return c;
}

void FontChooser::accept() {
  if (!ParseFontSize(sizeEdit_->text())) {
    messages_.show(FontSizeRangeMessage, {}, platform::Buttons::Ok, platform::Icon::Warning);
    // The box shows again the size it held before the typing began.
    sizeEdit_->setText(size_ > 0 ? sizeText(size_) : QString());
    selectRow(sizes_, sizeEdit_->text());
    sizeEdit_->setFocus();
    sizeEdit_->selectAll();
    return;
  }
  size_ = *ParseFontSize(sizeEdit_->text());
  QDialog::accept();
}

std::optional<FontChoice> ChooseFont(const FontChoice &preset, platform::MessageBoxes &messages,
                                     QWidget *parent) {
  FontChooser dialog(preset, messages, parent);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.choice();
}

} // namespace qora::output
