#pragma once
// "断面記号": for which member kinds (beams, trusses, walls) the window
// writes the section names; OK switches the section-name layer on. The
// logic lives in engine/view_dialog_options.h.
#include <array>

#include "engine/view_dialog_options.h"
#include "views/option_dialog_base.h"

class QCheckBox;
class QPushButton;

namespace qora::views {

class frmDanmen : public OptionDialogBase {
public:
  frmDanmen(engine::Session &session, platform::MessageBoxes &messages, PlaceDialog place = {},
            engine::ViewRefresh refresh = {}, QWidget *parent = nullptr);

  QCheckBox *Check1(int i) const { return checks_[std::size_t(i)]; }
  QPushButton *cmdOK() const { return ok_; }
  void confirm();

private:
  std::array<QCheckBox *, 3> checks_{};
  QPushButton *ok_ = nullptr;
};

} // namespace qora::views
