#pragma once
// "視点変更": how a window is projected and from where it is seen. There is
// no OK: the change command, a preset view and every dial action write the
// form into the window at once and redraw it; "終了" only closes. The logic
// lives in engine/view_dialog_direction.h; this form mirrors it.
#include <array>
#include <functional>

#include "engine/view_dialog_direction.h"
#include "views/option_dialog_base.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;

namespace qora::views {

class AngleDialPicture;

class frmHoukou : public OptionDialogBase {
public:
  // `help` shows the help topic of a context number; may be empty.
  frmHoukou(engine::Session &session, platform::MessageBoxes &messages, PlaceDialog place = {},
            engine::ViewRefresh refresh = {}, std::function<void(int)> help = {},
            QWidget *parent = nullptr);

  engine::ViewDirectionForm &form() { return form_; }

  // The controls, for the tests of the form.
  QRadioButton *Option1(int i) const { return option_[std::size_t(i)]; }
  QLineEdit *Text1(int i) const { return eye_[std::size_t(i)]; }
  QLineEdit *txt1(int i) const { return angle_[std::size_t(i)]; }
  QScrollBar *hsb1(int i) const { return scroll_[std::size_t(i)]; }
  AngleDialPicture *pic1(int i) const { return dial_[std::size_t(i)]; }
  QLabel *Label3(int i) const { return unit_[std::size_t(i)]; }
  // Toolbar buttons 2 to 9 and 11.
  QToolButton *toolButton(int button) const { return tools_[std::size_t(button)]; }

  // The actions as the controls run them.
  void changeCommand();
  void toolbarButton(int button);
  void angleFieldLeft(int dial);
  void userScroll(int dial, int value);
  void help();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void pull();
  void push();
  void dialMouse(int dial, int kind, float x, float y, bool leftPlain);

  engine::ViewDirectionForm form_;
  std::function<void(int)> help_;
  std::array<QRadioButton *, 2> option_{};
  std::array<QLineEdit *, 3> eye_{};
  std::array<QLabel *, 3> caption_{}, unit_{};
  std::array<QLineEdit *, 2> angle_{};
  std::array<QScrollBar *, 2> scroll_{};
  std::array<AngleDialPicture *, 2> dial_{};
  std::array<QLabel *, 2> dialLabel_{};
  std::array<QToolButton *, 12> tools_{};
  QGroupBox *eyeFrame_ = nullptr;
  QLineEdit *base_ = nullptr;
  QPushButton *change_ = nullptr;
  bool busy_ = false;
};

} // namespace qora::views
