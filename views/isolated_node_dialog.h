#pragma once
// "単独節点": asks whether the window marks the nodes that no member
// connects to. はい marks them, いいえ removes the marks, ｷｬﾝｾﾙ only drops the
// isolated-node choice. The logic lives in engine/view_dialog_options.h.
#include "engine/view_dialog_options.h"
#include "views/option_dialog_base.h"

class QPushButton;

namespace qora::views {

class frmTandoku : public OptionDialogBase {
public:
  frmTandoku(engine::Session &session, platform::MessageBoxes &messages, PlaceDialog place = {},
             engine::ViewRefresh refresh = {}, QWidget *parent = nullptr);

  // The three answers as the buttons give them.
  void answer(engine::IsolatedNodeAnswer a);
  QPushButton *cmdYes() const { return yes_; }

private:
  QPushButton *yes_ = nullptr;
};

} // namespace qora::views
