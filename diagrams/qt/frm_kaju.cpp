#include "diagrams/qt/frm_kaju.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "diagrams/qt/frm_twips.h"
#include "engine/session.h"
#include "platform/qt/dialog_buttons.h"

namespace qora::diagrams {
namespace {

// More rows than this scroll inside a grid of fixed size.
constexpr int SelfSizingRows = 7;

} // namespace

frmKaju::frmKaju(engine::Session &session, FormServices services)
    : QDialog(services.parent), session_(session), services_(std::move(services)) {
  setWindowTitle(QString::fromUtf8("荷重ケース指定"));
  setModal(true);
  auto *layout = new QVBoxLayout(this);
  auto *label = new QLabel(QString::fromUtf8("図化する荷重ケースの選択"), this);
  label->setObjectName(QStringLiteral("Label1"));
  layout->addWidget(label);
  spr1_ = new QTableWidget(this);
  spr1_->setObjectName(QStringLiteral("spr1"));
  spr1_->setColumnCount(2);
  spr1_->horizontalHeader()->setVisible(false);
  spr1_->verticalHeader()->setVisible(false);
  spr1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  spr1_->setSelectionMode(QAbstractItemView::NoSelection);
  layout->addWidget(spr1_);
  platform::addOkCancelRow(*this, layout, [this] { confirm(); });
  connect(spr1_, &QTableWidget::itemChanged, this,
          [this](QTableWidgetItem *item) { boxChanged(item); });

  // Load: mode and DialogId first, then the place and the rows.
  loaded_ = false;
  choice_ = OpenCaseChoice(session_);
  services_.Place(this);
  fillGrid();
  loaded_ = true;
}

void frmKaju::fillGrid() {
  const int rows = int(choice_.RowNames.size());
  spr1_->setRowCount(rows);
  for (int r = 0; r < rows; ++r) {
    auto *box = new QTableWidgetItem;
    box->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    box->setCheckState(r + 1 == choice_.SelectedRow ? Qt::Checked : Qt::Unchecked);
    box->setTextAlignment(Qt::AlignCenter);
    spr1_->setItem(r, 0, box);
    auto *name = new QTableWidgetItem(QString::fromStdString(choice_.RowNames[std::size_t(r)]));
    name->setFlags(Qt::ItemIsEnabled);
    spr1_->setItem(r, 1, name);
    spr1_->setRowHeight(r, 20);
  }
  spr1_->resizeColumnToContents(0);
  spr1_->resizeColumnToContents(1);
  if (rows > SelfSizingRows) spr1_->setFixedSize(TwipsToPixels(4500), TwipsToPixels(2400));
}

void frmKaju::boxChanged(QTableWidgetItem *item) {
  if (!loaded_ || !item || item->column() != 0) return;
  const int row = item->row() + 1;
  const bool checked = item->checkState() == Qt::Checked;
  if (checked && row != choice_.SelectedRow) {
    clickBox(row);
  } else if (!checked && row == choice_.SelectedRow) {
    // The checked box is locked: a click on it leaves it checked.
    loaded_ = false;
    item->setCheckState(Qt::Checked);
    loaded_ = true;
  }
}

void frmKaju::clickBox(int row) {
  const int previous = choice_.SelectedRow;
  if (!SelectCaseRow(choice_, row)) return;
  loaded_ = false;
  if (previous >= 1 && previous <= spr1_->rowCount() && previous != row)
    spr1_->item(previous - 1, 0)->setCheckState(Qt::Unchecked);
  spr1_->item(row - 1, 0)->setCheckState(Qt::Checked);
  loaded_ = true;
}

void frmKaju::confirm() {
  if (answered_) return;
  answered_ = true;
  if (!services_.WindowOpen()) {
    CancelCaseChoice(session_, choice_);
    QDialog::reject();
    return;
  }
  const bool resultMode = !choice_.loadMode();
  ConfirmCaseChoice(session_, choice_);
  // The layers were cleared back to the bare frame: show it.
  if (resultMode) services_.Refresh(session_);
  accept();
}

void frmKaju::reject() {
  if (!answered_) {
    answered_ = true;
    CancelCaseChoice(session_, choice_);
  }
  QDialog::reject();
}

void frmKaju::done(int result) {
  services_.EnableAll();
  QDialog::done(result);
}

bool frmKaju::Run(engine::Session &session, const FormServices &services) {
  frmKaju form(session, services);
  return services.Run(form, session.DialogId) == QDialog::Accepted;
}

} // namespace qora::diagrams
