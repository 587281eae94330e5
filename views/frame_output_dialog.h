#pragma once
// The frame output control dialog " 架構図　出力コントロール": four number
// grids (nodes, beams, trusses, walls) choosing what the frame view of the
// active window shows. The logic lives in engine/frame_output_control.h.
#include <array>

#include "views/option_dialog_base.h"

class QTableWidget;
class QTableWidgetItem;

namespace qora::engine {
struct Session;
}
namespace qora::platform {
class MessageBoxes;
}

namespace qora::views {

class FrameOutputDialog : public OptionDialogBase {
public:
  // `place` positions the dialog by its dialog id (the main window's
  // PlaceOptionDialog); `refresh` redraws the window after OK, as the other
  // option dialogs do; either may be empty.
  FrameOutputDialog(engine::Session &session, platform::MessageBoxes &messages,
                    const PlaceDialog &place = {}, engine::ViewRefresh refresh = {},
                    QWidget *parent = nullptr);

  // The grids, 0 nodes to 3 walls (for tests of the form).
  QTableWidget *grid(int index) const { return grids_[std::size_t(index)]; }
  // OK and Cancel as the buttons do them.
  void confirm();

private:
  void fillGrid(int index);
  void cellChanged(QTableWidgetItem *item);

  std::array<QTableWidget *, 4> grids_{};
  bool filling_ = false;
};

} // namespace qora::views
