#pragma once
// "表示色・フォント一覧": every display element of the loaded data kind with
// its colour mark, font name and font size. Display only; nothing is read
// back from the grid.
#include <QDialog>

#include "data/data_kind.h"

class QTableWidget;

namespace qora::data {
struct DrawingSettings;
}

namespace qora::output {

class frmFColorList : public QDialog {
public:
  frmFColorList(data::DataKind kind, const data::DrawingSettings &settings,
                QWidget *parent = nullptr);

  QTableWidget *vaSpread1() const { return grid_; }

private:
  void FillColourFontList(data::DataKind kind, const data::DrawingSettings &settings);

  QTableWidget *grid_ = nullptr;
};

} // namespace qora::output
