#pragma once
// "表示色・フォントの変更": the colour, font and line style of one display
// element at a time. The editing logic is output/appearance_editor.h; this
// form maps its controls to it.
#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

#include "data/data_kind.h"
#include "output/appearance_editor.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace qora::platform {
class MessageBoxes;
}

namespace qora::output {

class frmFontColor : public QDialog {
public:
  // `repaint` runs after OK has stored the element (the current drawing
  // window's repaint); may be empty.
  frmFontColor(data::DrawingSettings &settings, data::DataKind kind, bool loadDiagramsEnabled,
               std::function<void()> repaint = {}, QWidget *parent = nullptr);
  ~frmFontColor() override;

  // The font and colour dialogs; tests replace them. nullopt is a cancel.
  using FontDialog = std::function<std::optional<FontChoice>(const FontChoice &, QWidget *)>;
  using ColourDialog =
      std::function<std::optional<data::DisplayColor>(data::DisplayColor, QWidget *)>;
  void setFontDialog(FontDialog d) { fontDialog_ = std::move(d); }
  void setColourDialog(ColourDialog d) { colourDialog_ = std::move(d); }
  // Where the font dialog's messages go; without one they show in message
  // boxes of their own.
  void setMessages(platform::MessageBoxes *messages) { messages_ = messages; }

  const FontColorEditor &editor() const { return *editor_; }
  QComboBox *Combo1() const { return combo1_; }
  QComboBox *Combo2() const { return combo2_; }
  QComboBox *Combo3() const { return combo3_; }

  // The handlers, as the controls call them.
  void Combo1_Click(int index);
  void cmdChange_Click();
  void cmdCLR_Click();
  void cmdOK_Click();
  void cmdCancel_Click();

private:
  void showControls();

  std::unique_ptr<FontColorEditor> editor_;
  std::function<void()> repaint_;
  platform::MessageBoxes *messages_ = nullptr;
  FontDialog fontDialog_;
  ColourDialog colourDialog_;

  QComboBox *combo1_ = nullptr, *combo2_ = nullptr, *combo3_ = nullptr;
  QLabel *swatch0_ = nullptr, *swatch1_ = nullptr, *backgroundCaption_ = nullptr;
  QLabel *fontCaption_ = nullptr, *label5_ = nullptr, *styleCaption_ = nullptr, *label10_ = nullptr;
  QLabel *sizeCaption_ = nullptr, *label6_ = nullptr, *ptLabel_ = nullptr;
  QLabel *decorationCaption_ = nullptr, *label12_ = nullptr;
  QLabel *widthCaption_ = nullptr, *lineTypeCaption_ = nullptr;
};

// The colour choice of the editor: the 16 colours the settings store names.
std::optional<data::DisplayColor> ChooseNamedColour(data::DisplayColor current, QWidget *parent);

} // namespace qora::output
