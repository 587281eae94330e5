#pragma once
// The two twin dialogs that set the range of beam numbers of one member
// layer of a window and switch that layer on: "材端条件" (member-end
// condition codes) and "部材座標方向軸" (member local axes). The logic lives
// in engine/view_dialog_options.h.
#include "engine/view_dialog_options.h"
#include "views/option_dialog_base.h"

namespace qora::views {

class NumberRangeField;

class MemberRangeDialog : public OptionDialogBase {
public:
  NumberRangeField *txt1(int i) const { return i == 0 ? from_ : to_; }
  void confirm();

protected:
  // `dialogId` is engine::EndConditionDialogId or engine::LocalAxisDialogId.
  MemberRangeDialog(engine::Session &session, platform::MessageBoxes &messages,
                    std::int16_t dialogId, const char *caption, const char *label,
                    const PlaceDialog &place, engine::ViewRefresh refresh, QWidget *parent);

private:
  NumberRangeField *from_ = nullptr;
  NumberRangeField *to_ = nullptr;
};

// "材端条件", dialog id 6.
class frmZaitan : public MemberRangeDialog {
public:
  frmZaitan(engine::Session &session, platform::MessageBoxes &messages, PlaceDialog place = {},
            engine::ViewRefresh refresh = {}, QWidget *parent = nullptr);
};

// "部材座標方向軸", dialog id 7.
class frmBuzai : public MemberRangeDialog {
public:
  frmBuzai(engine::Session &session, platform::MessageBoxes &messages, PlaceDialog place = {},
           engine::ViewRefresh refresh = {}, QWidget *parent = nullptr);
};

} // namespace qora::views
