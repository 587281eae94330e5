#pragma once
// The font dialog of the colour and font editor: face, style, size and
// decoration. Unlike Qt's own font dialog it takes sizes with a decimal
// (10.5 pt) and offers the Windows faces the settings name, so that OK
// returns the face that was preset unless the user chose another one.
#include <QDialog>
#include <optional>

#include "output/appearance_editor.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace qora::platform {
class MessageBoxes;
}

namespace qora::output {

// The sizes a font is offered in; any other size can be typed.
inline constexpr float FontSizeChoices[] = {8,  9,  10, 10.5f, 11, 12, 14, 16, 18,
                                            20, 22, 24, 26,    28, 36, 48, 72};
// The sizes a font may have, in points.
inline constexpr float SmallestFontSize = 1, LargestFontSize = 1638;
// Shown when OK finds a size outside them (or no number).
inline constexpr const char *FontSizeRangeMessage =
    "サイズは 1 から 1638 までの数値で入力してください。";

class FontChooser : public QDialog {
public:
  // `messages` shows the size message; it must outlive the dialog.
  FontChooser(const FontChoice &preset, platform::MessageBoxes &messages,
              QWidget *parent = nullptr);

  // What the controls show; valid after the dialog was accepted.
  FontChoice choice() const;

  QListWidget *faceList() const { return faces_; }
  QListWidget *sizeList() const { return sizes_; }
  QLineEdit *sizeEdit() const { return sizeEdit_; }
  QLabel *sample() const { return sample_; }

  // OK: refused, with the size message, while the size box holds no size a
  // font may have; the box then shows the size it held before the typing.
  void accept() override;

private:
  void sizeTyped();
  void showSample();

  platform::MessageBoxes &messages_;
  QListWidget *faces_ = nullptr, *styles_ = nullptr, *sizes_ = nullptr;
  QLineEdit *sizeEdit_ = nullptr;
  QCheckBox *strikeOut_ = nullptr, *underline_ = nullptr;
  QLabel *sample_ = nullptr;
  QString presetFace_; // returned when no face is selected
  float size_ = 0;     // the size preset or picked from the list
};

// Shows the dialog modally; nullopt is a cancel.
std::optional<FontChoice> ChooseFont(const FontChoice &preset, platform::MessageBoxes &messages,
                                     QWidget *parent);

// A size as the user typed it, when it is one a font may have.
std::optional<float> ParseFontSize(const QString &text);

} // namespace qora::output
