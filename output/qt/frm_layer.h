#pragma once
// "レイヤー名一覧": the thirteen DXF layer names in a grid for editing, then
// the save dialog for the output file. The logic is in
// output/dxf_layer_names.h.
#include <QDialog>

class QTableWidget;

namespace qora::engine {
struct Session;
}

namespace qora::output {

class frmLayer : public QDialog {
public:
  explicit frmLayer(engine::Session &session, QWidget *parent = nullptr);

  QTableWidget *vaSpread1() const { return grid_; }
  // The only button: stores the names, asks for the file and closes.
  void cmdOK_Click();

private:
  engine::Session &session_;
  QTableWidget *grid_ = nullptr;
};

} // namespace qora::output
