#pragma once
// "図化範囲指定": a box in building coordinates (X, Y, Z from and to) that
// limits the drawing of a window; blank sides take the extreme node
// coordinates. The logic lives in engine/view_dialog_range.h.
#include <array>
#include <functional>

#include "engine/view_dialog_range.h"
#include "views/option_dialog_base.h"

class QLineEdit;

namespace qora::views {

class frmHani : public OptionDialogBase {
public:
  // `unload` runs when the dialog closes, whichever way (the main window
  // shows its range button released again).
  frmHani(engine::Session &session, platform::MessageBoxes &messages, PlaceDialog place = {},
          engine::ViewRefresh refresh = {}, std::function<void()> unload = {},
          QWidget *parent = nullptr);

  QLineEdit *txt1(int i) const { return fields_[std::size_t(i)]; }
  // The check of leaving field i; false after the message when refused.
  bool checkField(int i);
  void confirm();
  void done(int result) override;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  std::array<QLineEdit *, 6> fields_{};
  std::array<QString, 6> tags_{};
  std::array<QString, 6> refused_{}; // text refused last, per field
  std::function<void()> unload_;
  bool checking_ = false;
};

} // namespace qora::views
