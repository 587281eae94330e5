#pragma once
// The "Ｏ Ｋ" / "ｷｬﾝｾﾙ" row that closes most option dialogs.
#include <functional>

class QBoxLayout;
class QDialog;
class QPushButton;

namespace qora::platform {

struct OkCancelButtons {
  QPushButton *ok;
  QPushButton *cancel;
};

// Adds the buttons ("cmdOK", "cmdCancel") at the right of a new row of
// `layout`: OK runs `confirm`, Cancel rejects the dialog. Each answers Enter
// while it has the focus.
OkCancelButtons addOkCancelRow(QDialog &dialog, QBoxLayout *layout, std::function<void()> confirm);

} // namespace qora::platform
