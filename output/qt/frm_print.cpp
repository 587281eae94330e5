#include "output/qt/frm_print.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

#include "engine/session.h"
#include "output/print_printer_setup.h"
#include "output/qt/frm_paper.h"
#include "output/qt/frm_print_layout.h"
#include "output/qt/frm_printer_set_c.h"
#include "output/qt/frm_scale.h"
#include "output/qt/printer_object.h"
#include "output/qt/printer_print.h"
#include "platform/qt/qt_fonts.h"

namespace qora::output {

namespace {

QString q(const std::string &s) {
  return QString::fromStdString(s);
}

QRadioButton *option(QWidget *parent, const char *name, int index, const char *caption, int l,
                     int t, int w, int h) {
  auto *b = new QRadioButton(QString::fromUtf8(caption), parent);
  b->setObjectName(QStringLiteral("%1_%2").arg(QString::fromUtf8(name)).arg(index));
  placeTwips(b, l, t, w, h);
  return b;
}

void setPointSize(QWidget *w, double points) {
  QFont f = w->font();
  f.setPointSizeF(points);
  w->setFont(f);
}

// A label over a text box shows the whole of a stored text: broken into
// lines of the label's width (at a blank where there is one, else between
// any two characters, as a title of full-width characters has no blanks),
// the label as tall as its lines within its frame. The blanks that pad the
// stored text are not shown.
void showWrapped(QLabel *label, const std::string &stored) {
  QString text = QString::fromStdString(stored);
  while (!text.isEmpty() && text.back().isSpace())
    text.chop(1);
  QTextLayout layout(text, label->font());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  const int width = label->contentsRect().width();
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    lines << text.mid(line.textStart(), line.textLength());
  }
  layout.endLayout();
  for (QString &line : lines)
    while (!line.isEmpty() && line.back().isSpace())
      line.chop(1);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setText(lines.join(QLatin1Char('\n')));
  const int needed = QFontMetrics(label->font()).lineSpacing() * int(lines.size());
  int height = std::max(twips(350), needed + label->height() - label->contentsRect().height());
  if (QWidget *frame = label->parentWidget()) {
    // Not below the frame's border.
    const int room = frame->contentsRect().bottom() + 1 - label->y();
    height = std::min(height, std::max(room, twips(350)));
  }
  label->resize(label->width(), height);
}

} // namespace

frmTitle::frmTitle(engine::Session &session, PlaceDialog place, QWidget *parent)
    : QDialog(parent), session_(session) {
  setModal(true);
  setWindowTitle(QString::fromUtf8("印刷"));
  setFont(platform::DialogFont());
  sizeClientTwips(this, 6660, 6300);

  auto *Frame3 = new QGroupBox(QString::fromUtf8("出力先"), this);
  Frame3->setObjectName(QStringLiteral("Frame3"));
  placeTwips(Frame3, 270, 135, 6090, 750);
  Option2_[0] = option(Frame3, "Option2", 0, "プリンタ（Ａ３まで）", 360, 300, 2300, 285);
  Option2_[1] = option(Frame3, "Option2", 1, "プロッタ", 3000, 300, 2300, 285);

  auto *Frame1 = new QGroupBox(QString::fromUtf8(" タイトル "), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  placeTwips(Frame1, 270, 970, 6090, 1700);
  Option1_[0] = option(Frame1, "Option1", 0, " 出力しない", 360, 300, 2500, 250);
  Option1_[1] = option(Frame1, "Option1", 1, " データ入力時のタイトル", 360, 600, 2595, 250);
  Option1_[2] = option(Frame1, "Option1", 2, " 新しいタイトルを入力", 360, 900, 2500, 250);
  Text1_ = new QLineEdit(Frame1);
  Text1_->setObjectName(QStringLiteral("Text1"));
  placeTwips(Text1_, 495, 1200, 5370, 350);
  Label13_ = new QLabel(Frame1);
  Label13_->setObjectName(QStringLiteral("Label13"));
  placeTwips(Label13_, 495, 1200, 5370, 350);

  Frame2_ = new QGroupBox(QString::fromUtf8(" 出力図種類 "), this);
  Frame2_->setObjectName(QStringLiteral("Frame2"));
  placeTwips(Frame2_, 270, 2790, 6090, 1700);
  Option3_[0] = option(Frame2_, "Option3", 0, " 出力しない", 360, 300, 2500, 250);
  Option3_[1] = option(Frame2_, "Option3", 1, " 画面表示内容", 360, 600, 2595, 250);
  Option3_[2] = option(Frame2_, "Option3", 2, " 新しい表示内容を入力", 360, 900, 2500, 250);
  Text2_ = new QLineEdit(Frame2_);
  Text2_->setObjectName(QStringLiteral("Text2"));
  placeTwips(Text2_, 495, 1200, 5370, 350);
  Label14_ = new QLabel(Frame2_);
  Label14_->setObjectName(QStringLiteral("Label14"));
  placeTwips(Label14_, 495, 1200, 5370, 350);
  for (QWidget *w : {static_cast<QWidget *>(Text1_), static_cast<QWidget *>(Text2_),
                     static_cast<QWidget *>(Label13_), static_cast<QWidget *>(Label14_)})
    setPointSize(w, 10.5);

  Check1_ = new QCheckBox(QString::fromUtf8(CaseCheckCaption), this);
  Check1_->setObjectName(QStringLiteral("Check1"));
  placeTwips(Check1_, 450, 4600, 2265, 285);
  Check2_ = new QCheckBox(QString::fromUtf8(" 枠線の表示"), this);
  Check2_->setObjectName(QStringLiteral("Check2"));
  placeTwips(Check2_, 450, 5000, 1400, 285);
  Check3_ = new QCheckBox(QString::fromUtf8(" カラー印刷"), this);
  Check3_->setObjectName(QStringLiteral("Check3"));
  placeTwips(Check3_, 450, 5400, 1400, 285);

  printSetNt_ = new QPushButton(QString::fromUtf8("プリンタの設定(NT)"), this);
  printSetNt_->setObjectName(QStringLiteral("printSetNt"));
  placeTwips(printSetNt_, 2880, 4680, 1935, 375);
  Label1_ = new QLabel(QString::fromUtf8(PrinterSetupNote), this);
  Label1_->setObjectName(QStringLiteral("Label1"));
  Label1_->setWordWrap(true);
  placeTwips(Label1_, 4920, 4560, 1695, 1215);
  cmdPaper_ = new QPushButton(QString::fromUtf8("スケールの設定..."), this);
  cmdPaper_->setObjectName(QStringLiteral("cmdPaper"));
  placeTwips(cmdPaper_, 2880, 5160, 1935, 375);
  cmdOK_ = new QPushButton(QString::fromUtf8("Ｏ Ｋ"), this);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  placeTwips(cmdOK_, 4860, 5700, 1500, 360);
  cmdCancel_ = new QPushButton(QString::fromUtf8("ｷｬﾝｾﾙ"), this);
  cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
  placeTwips(cmdCancel_, 3105, 5700, 1500, 360);
  setPointSize(cmdOK_, 12);
  setPointSize(cmdCancel_, 12);
  for (QPushButton *b : {printSetNt_, cmdPaper_, cmdOK_, cmdCancel_})
    b->setAutoDefault(false);

  for (int i = 0; i < 3; ++i) {
    connect(Option1_[std::size_t(i)], &QRadioButton::clicked, this, [this, i] {
      state_ = controlState();
      SelectTitleOption(session_, state_, i);
      showState(state_);
    });
    connect(Option3_[std::size_t(i)], &QRadioButton::clicked, this, [this, i] {
      state_ = controlState();
      SelectContentOption(session_, state_, i);
      showState(state_);
    });
  }
  connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(cmdPaper_, &QPushButton::clicked, this, [this] { cmdPaper_Click(); });
  connect(printSetNt_, &QPushButton::clicked, this, [this] { printSetNt_Click(); });

  showPaperDialog = [this, place] {
    frmPaper paper(session_, place, this);
    paper.exec();
  };
  printNow = [this] { PrintCurrentWindow(session_); };

  // Form_Load.
  session_.DialogId = PrintDialogId;
  if (place) place(this);
  state_ = LoadPrintDialog(session_, GetWindowsPlatformId());
  ArrangePrintDialog();
  showState(state_);
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

frmTitle::~frmTitle() {
  if (session_.DialogId == PrintDialogId) session_.DialogId = 0;
}

void frmTitle::ArrangePrintDialog() {
  if (session_.data.dataKind == data::DataKind::InputM) {
    Frame2_->hide();
    placeTwips(Check1_, 450, 2800, 2265, 285);
    placeTwips(Check2_, 450, 3200, 1400, 285);
    placeTwips(Check3_, 450, 3600, 1400, 285);
    placeTwips(cmdPaper_, 2880, 2800, 1935, 375);
    placeTwips(cmdOK_, 4860, 3900, 1500, 360);
    placeTwips(cmdCancel_, 3105, 3900, 1500, 360);
    // The shorter dialog would cut off the printer set-up button and its
    // note: they move up beside the scale button, as high above the OK row
    // as in the full dialog.
    placeTwips(printSetNt_, 2880, 3280, 1935, 375);
    placeTwips(Label1_, 4920, 2760, 1695, 1215);
    sizeClientTwips(this, 6660, 4900);
  }
  fitPrinterNote();
}

void frmTitle::fitPrinterNote() {
  // The note's lines, wrapped to its width in the dialog's font, end above
  // the OK row; when the face draws them taller than the room there, the
  // OK row and the dialog's bottom move down by the difference.
  if (!state_.printerSetupVisible) return;
  Label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const int needed = Label1_->heightForWidth(Label1_->width());
  const int room = cmdOK_->y() - Label1_->y();
  if (needed > room) {
    const int more = needed - room;
    for (QPushButton *b : {cmdOK_, cmdCancel_})
      b->move(b->x(), b->y() + more);
    setFixedSize(width(), height() + more);
  }
  Label1_->resize(Label1_->width(), std::max(needed, room));
}

PrintDialogState frmTitle::controlState() const {
  PrintDialogState d = state_;
  d.destination = Option2_[1]->isChecked() ? 1 : 0;
  d.titleOption = Option1_[0]->isChecked() ? 0 : Option1_[1]->isChecked() ? 1 : 2;
  d.titleText = Text1_->text().toStdString();
  d.contentOption = Option3_[0]->isChecked() ? 0 : Option3_[1]->isChecked() ? 1 : 2;
  d.contentText = Text2_->text().toStdString();
  d.caseChecked = Check1_->isChecked();
  d.frameChecked = Check2_->isChecked();
  d.colourChecked = Check3_->isChecked();
  return d;
}

void frmTitle::showState(const PrintDialogState &d) {
  Option2_[std::size_t(d.destination == 1 ? 1 : 0)]->setChecked(true);
  Option1_[std::size_t(d.titleOption)]->setChecked(true);
  Label13_->setVisible(d.titleLabelVisible);
  showWrapped(Label13_, d.titleLabel);
  Text1_->setVisible(d.titleBoxVisible);
  Text1_->setText(q(d.titleText));
  Option3_[std::size_t(d.contentOption)]->setChecked(true);
  Label14_->setVisible(d.contentLabelVisible);
  showWrapped(Label14_, d.contentLabel);
  Text2_->setVisible(d.contentBoxVisible);
  Text2_->setText(q(d.contentText));
  Frame2_->setVisible(d.contentFrameVisible);
  Check1_->setText(q(d.caseCaption));
  Check1_->setChecked(d.caseChecked);
  Check1_->setEnabled(d.caseEnabled);
  Check2_->setChecked(d.frameChecked);
  Check3_->setChecked(d.colourChecked);
  printSetNt_->setVisible(d.printerSetupVisible);
  Label1_->setVisible(d.printerSetupVisible);
}

void frmTitle::cmdOK_Click() {
  state_ = controlState();
  AcceptPrintDialog(session_, state_);
  if (session_.draw.PrintMode == 1) {
    if (printNow) printNow();
  } else if (showPaperDialog) {
    showPaperDialog();
  }
  session_.DialogId = 0;
  accept();
}

void frmTitle::cmdCancel_Click() {
  session_.DialogId = 0;
  reject();
}

void frmTitle::cmdPaper_Click() {
  frmScale scale(session_, this);
  scale.exec();
}

void frmTitle::printSetNt_Click() {
  frmPrinterSetC::showModal(session_, this);
}

void frmTitle::done(int result) {
  // Whichever way the dialog goes away, the dialog id is cleared.
  if (session_.DialogId == PrintDialogId) session_.DialogId = 0;
  QDialog::done(result);
}

} // namespace qora::output
