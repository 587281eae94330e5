#include "diagrams/qt/frm_zu_out.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "diagrams/chain_window.h"
#include "diagrams/qt/frm_twips.h"
#include "diagrams/qt/frm_zu_scale.h"
#include "engine/session.h"
#include "platform/qt/dialog_buttons.h"

namespace qora::diagrams {
namespace {

constexpr int ColumnTwips = 1100;

} // namespace

frmZuOut::frmZuOut(engine::Session &session, FormServices services,
                   engine::CheckOptionRecord *checkWork)
    : QDialog(services.parent), session_(session), services_(std::move(services)),
      checkWork_(checkWork) {
  setWindowTitle(QString::fromUtf8("出力指定"));
  setModal(true);
  selection_ = OpenOutputSelection(session_, checkWork_);
  // The form has the height it was drawn with and its buttons stand at the
  // drawn top: the grids take the room above the buttons.
  const int clientHeight = ClientHeightPixels(selection_.FormHeightTwips);
  const int buttonTop = TwipsToPixels(selection_.ButtonTopTwips);
  auto *layout = new QVBoxLayout(this);
  layout->setSpacing(2);
  layout->setContentsMargins(TwipsToPixels(120), TwipsToPixels(120), TwipsToPixels(120),
                             clientHeight - buttonTop);
  // Rows as high as a line of text, so that a grid shows its header and four
  // rows in its five-row height.
  const int rowHeight = fontMetrics().height() + 4;
  for (int g = 0; g < 3; ++g) {
    lbl1_[std::size_t(g)] =
        new QLabel(QString::fromStdString(selection_.Captions[std::size_t(g)]), this);
    lbl1_[std::size_t(g)]->setObjectName(QStringLiteral("lbl1_%1").arg(g));
    auto *table = new QTableWidget(OutputGridRows, OutputGridColumns, this);
    table->setObjectName(QStringLiteral("spr1_%1").arg(g));
    table->verticalHeader()->setMinimumSectionSize(rowHeight);
    table->verticalHeader()->setDefaultSectionSize(rowHeight);
    table->horizontalHeader()->setFixedHeight(rowHeight);
    for (int c = 0; c < OutputGridColumns; ++c)
      table->setColumnWidth(c, TwipsToPixels(ColumnTwips));
    // The 330 twips stand for the row numbers and the scroll bar; where this
    // platform draws those wider, the grid grows so that every column shows
    // without a horizontal scroll bar.
    const int chrome = table->verticalHeader()->sizeHint().width() +
                       table->verticalScrollBar()->sizeHint().width() + 2 * table->frameWidth();
    table->setFixedWidth(std::max(TwipsToPixels(ColumnTwips * OutputGridColumns + 330),
                                  TwipsToPixels(ColumnTwips) * OutputGridColumns + chrome));
    table->setFixedHeight(5 * (table->rowHeight(0) + 1) + 2 * table->frameWidth());
    spr1_[std::size_t(g)] = table;
    layout->addWidget(lbl1_[std::size_t(g)]);
    layout->addWidget(table);
    layout->addSpacing(TwipsToPixels(120));
    connect(table, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem *item) { cellChanged(item); });
    const bool used = g < selection_.GridCount;
    lbl1_[std::size_t(g)]->setVisible(used);
    table->setVisible(used);
  }
  // Fill the grids from the work record (empty before the first choice).
  filling_ = true;
  for (int g = 0; g < selection_.GridCount; ++g)
    for (int r = 0; r < OutputGridRows; ++r)
      for (int c = 0; c < OutputGridColumns; ++c) {
        const std::int32_t v = selection_.Grids[std::size_t(g)][std::size_t(7 * r + c)];
        if (v != 0) spr1_[std::size_t(g)]->setItem(r, c, new QTableWidgetItem(QString::number(v)));
      }
  filling_ = false;
  layout->addStretch();
  // The button row lies below the layout's area, at its drawn top.
  buttons_ = new QWidget(this);
  auto *row = new QVBoxLayout(buttons_);
  row->setContentsMargins(TwipsToPixels(120), 0, TwipsToPixels(120), 0);
  platform::addOkCancelRow(*this, row, [this] { confirm(); });
  buttons_->move(0, buttonTop);
  setFixedHeight(clientHeight);
  services_.Place(this);
}

void frmZuOut::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  buttons_->resize(width(), buttons_->sizeHint().height());
}

void frmZuOut::setCell(int g, int row, int column, const QString &text) {
  QTableWidget *t = spr1_[std::size_t(g)];
  if (QTableWidgetItem *item = t->item(row, column))
    item->setText(text);
  else
    t->setItem(row, column, new QTableWidgetItem(text));
}

void frmZuOut::cellChanged(QTableWidgetItem *item) {
  if (filling_ || !item) return;
  // A typed 0 blanks the cell at once: an empty cell ends the packed list.
  const std::string text = item->text().toStdString();
  if (!text.empty() && OutputCellValue(text) == 0) {
    filling_ = true;
    item->setText(QString());
    filling_ = false;
  }
}

std::array<engine::SelectionGrid, 3> frmZuOut::typedGrids() const {
  std::array<engine::SelectionGrid, 3> grids{};
  // Cells the grids do not show keep what the work record holds.
  if (selection_.DialogId == ChainId::CheckRatios) {
    if (checkWork_) {
      grids[0] = checkWork_->MemberGridM;
      grids[1] = checkWork_->MemberGridQ;
    }
  } else {
    grids = session_.ValueOutputWork.SelectionGrids;
  }
  for (int g = 0; g < selection_.GridCount; ++g)
    for (int r = 0; r < OutputGridRows; ++r)
      for (int c = 0; c < OutputGridColumns; ++c) {
        const QTableWidgetItem *item = spr1_[std::size_t(g)]->item(r, c);
        grids[std::size_t(g)][std::size_t(7 * r + c)] =
            item ? OutputCellValue(item->text().toStdString()) : 0;
      }
  return grids;
}

void frmZuOut::confirm() {
  if (answered_) return;
  answered_ = true;
  hide();
  const bool check = selection_.DialogId == ChainId::CheckRatios;
  if (!services_.WindowOpen()) {
    session_.DialogId = 0;
    QDialog::reject();
    return;
  }
  if (ConfirmOutputSelection(session_, typedGrids(), checkWork_)) {
    services_.Refresh(session_);
    if (check)
      services_.EnableAll();
    else if (services_.WindowOpen())
      frmZuScale::Run(session_, services_);
  }
  accept();
}

void frmZuOut::reject() {
  if (answered_) {
    QDialog::reject();
    return;
  }
  answered_ = true;
  hide();
  const bool check = selection_.DialogId == ChainId::CheckRatios;
  if (services_.WindowOpen() && CancelOutputSelection(session_)) {
    services_.Refresh(session_);
    if (!check && services_.WindowOpen()) frmZuScale::Run(session_, services_);
  } else if (!check) {
    session_.DialogId = 0;
  }
  QDialog::reject();
}

bool frmZuOut::RunForValues(engine::Session &session, const FormServices &services) {
  frmZuOut form(session, services);
  return services.Run(form, session.DialogId) == QDialog::Accepted;
}

bool frmZuOut::RunForChecks(engine::Session &session, const FormServices &services,
                            engine::CheckOptionRecord &checkWork) {
  frmZuOut form(session, services, &checkWork);
  return services.Run(form, session.DialogId) == QDialog::Accepted;
}

} // namespace qora::diagrams
