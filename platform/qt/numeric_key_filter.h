#pragma once
// Attaches a numeric key filter (platform/key_filter.h) to a QLineEdit: key
// presses go through the filter, and each edit through RestoreRejectedText.
// Every way of pasting (Ctrl+V, Shift+Insert, the context menu, the middle
// button, a drop) is judged by the same filter and refused whole, with its
// message, when the box would not take it.
#include <QObject>
#include <QPointer>
#include <QString>
#include <string_view>

#include "platform/key_filter.h"

class QContextMenuEvent;
class QDropEvent;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;
class QWidget;

namespace qora::platform {

class MessageBoxes;

// The state every box of the program shares (one key is handled at a time).
KeyFilterGlobals &sharedKeyFilterGlobals();

class NumericKeyFilter : public QObject {
public:
  NumericKeyFilter(QLineEdit *box, NumericFilter filter, MessageBoxes &messages,
                   QWidget *nextControl, KeyFilterGlobals &globals);
  void setNextControl(QWidget *next) { next_ = next; }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void onEdited();
  bool keyPressed(QKeyEvent *key);
  bool contextMenu(QContextMenuEvent *event);
  bool mouseReleased(QMouseEvent *event);
  bool dropped(QDropEvent *event);
  // Why a box that keeps `kept` does not take `pasted` (empty: it does).
  std::string_view refusalOf(const QString &kept, const QString &pasted) const;
  // Puts `pasted` in place of the selection (or at the caret) when the
  // filter takes it; otherwise shows why and leaves the box as it was.
  void paste(const QString &pasted);
  QLineEdit *box_;
  NumericFilter filter_;
  MessageBoxes &messages_;
  QPointer<QWidget> next_;
  KeyFilterGlobals &globals_;
};

// Guards `box` with `filter`; Enter moves the focus to `nextControl` (when
// given). The filter object is a child of the box and lives as long as it.
NumericKeyFilter *attachNumericKeyFilter(QLineEdit *box, NumericFilter filter,
                                         MessageBoxes &messages, QWidget *nextControl = nullptr,
                                         KeyFilterGlobals &globals = sharedKeyFilterGlobals());

} // namespace qora::platform
