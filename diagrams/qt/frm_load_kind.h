#pragma once
// "荷重種別指定": the first dialog of the load-diagram chain. The user picks
// one of the five load kinds; OK runs the rest of the chain: the case dialog
// for a per-case kind, the range dialog, which goes on to the direction
// dialog, the preparation and the redraw.
#include <QDialog>
#include <array>
#include <cstdint>

#include "diagrams/load_chain.h"
#include "diagrams/qt/frm_services.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace qora::engine {
struct Session;
}

namespace qora::diagrams {

class frmLoadKind : public QDialog {
public:
  frmLoadKind(engine::Session &session, FormServices services);
  ~frmLoadKind() override;

  // Runs the chain from this dialog (the command has set DialogId 23).
  static void Run(engine::Session &session, const FormServices &services);

  // The index of the selected option button, -1 when none is selected.
  int selectedKind() const;
  void selectKind(int kind);

  // OK and Cancel as the buttons do them.
  void confirm();
  void reject() override;
  void done(int result) override;

  QGroupBox *Frame1 = nullptr;
  std::array<QRadioButton *, 5> optLoadKind{};
  QPushButton *cmdOK = nullptr;
  QPushButton *cmdCancel = nullptr;

private:
  engine::Session &session_;
  FormServices services_;
  bool answered_ = false;
};

// The hooks of the chain on the real forms.
LoadChainDialogs LoadChainForms(engine::Session &session, const FormServices &services);

// PrepareLoadDiagram with the case dialog as its form (the recall of a
// registered drawing uses it); 0 when the layer was switched on.
std::int16_t PrepareLoadDiagramWithForms(engine::Session &session, const FormServices &services);

} // namespace qora::diagrams
