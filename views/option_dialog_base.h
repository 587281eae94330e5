#pragma once
// What every model-option dialog shares: it sets its dialog id when it
// opens, places itself through the main window, asks the window for its
// redraw through the given refresh and sets the dialog id back to 0 when it
// closes, whichever way.
#include <QDialog>
#include <cstdint>
#include <functional>

#include "engine/view_dialog_common.h"

class QBoxLayout;
class QPushButton;

namespace qora::engine {
struct Session;
}
namespace qora::platform {
class MessageBoxes;
}

namespace qora::views {

class NumberRangeField;

// Positions a dialog by the dialog id in force (the main window's
// PlaceOptionDialog); may be empty.
using PlaceDialog = std::function<void(QWidget *)>;

class OptionDialogBase : public QDialog {
public:
  std::int16_t dialogId() const { return id_; }
  void done(int result) override;
  ~OptionDialogBase() override;

protected:
  OptionDialogBase(engine::Session &session, platform::MessageBoxes &messages, std::int16_t id,
                   engine::ViewRefresh refresh, QWidget *parent);
  // The load step: the dialog id, then the place (call once the controls
  // exist, so the size is known).
  void openAs(const PlaceDialog &place);
  // The from and to boxes of a number range ("txt1_0" ～ "txt1_1"), added
  // to `row`.
  void addRangeFields(QBoxLayout *row, NumberRangeField *&from, NumberRangeField *&to);
  // The "Ｏ Ｋ" ("cmdOK") and "ｷｬﾝｾﾙ" ("cmdCancel") buttons at the right of a
  // row added to `layout`, neither a default button: OK runs `confirm`,
  // Cancel rejects. Returns the OK button.
  QPushButton *addOkCancelRow(QBoxLayout *layout, std::function<void()> confirm);

  engine::Session &session_;
  platform::MessageBoxes &messages_;
  engine::ViewRefresh refresh_;

private:
  std::int16_t id_;
};

} // namespace qora::views
