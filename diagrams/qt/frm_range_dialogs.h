#pragma once
// "図化範囲": the range of item numbers drawn by the support-reaction diagram
// (frmSupHani) and by a load diagram (frmLoadHani). OK stores the typed pair
// in the window, copies it normalised into the layer, chains to the
// direction dialog where the diagram has directions, and redraws (reactions)
// or prepares the load diagram (loads).
#include <QDialog>
#include <functional>

#include "diagrams/qt/frm_services.h"

class QLabel;

namespace qora::diagrams {

class RangeField;

// The twin forms share their controls.
class RangeDialogBase : public QDialog {
public:
  RangeField *from() const { return txt1_[0]; }
  RangeField *to() const { return txt1_[1]; }
  QLabel *label1() const { return label1_; }
  // OK as the button does it.
  virtual void confirm() = 0;
  void reject() override;

protected:
  RangeDialogBase(engine::Session &session, FormServices services, const QString &label);
  // OK's check of both fields; false after the message of the first refused.
  bool fieldsAccepted();
  void done(int result) override;

  engine::Session &session_;
  FormServices services_;
  RangeField *txt1_[2] = {nullptr, nullptr};
  QLabel *label1_ = nullptr;
  bool answered_ = false;
};

class frmSupHani : public RangeDialogBase {
public:
  frmSupHani(engine::Session &session, FormServices services);
  // Runs the reaction range dialog (and the direction dialog after its OK);
  // true when the chain ended in a redraw.
  static bool Run(engine::Session &session, const FormServices &services);
  void confirm() override;
  bool redrawn() const { return redrawn_; }

private:
  bool redrawn_ = false;
};

// The load preparation the load chain runs after the range (and direction)
// choice; 0 when the diagram can be drawn.
using PrepareLoadFn = std::function<int(engine::Session &)>;

class frmLoadHani : public RangeDialogBase {
public:
  frmLoadHani(engine::Session &session, FormServices services, PrepareLoadFn prepare);
  // Runs the load range dialog; true when the chain ended in a redraw.
  static bool Run(engine::Session &session, const FormServices &services, PrepareLoadFn prepare);
  void confirm() override;
  int loadKind() const { return kind_; }
  bool redrawn() const { return redrawn_; }

private:
  PrepareLoadFn prepare_;
  int kind_ = -1;
  bool redrawn_ = false;
};

} // namespace qora::diagrams
