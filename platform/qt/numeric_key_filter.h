#pragma once
// Attaches a numeric key filter (platform/key_filter.h) to a QLineEdit: key
// presses go through the filter, and each edit through RestoreRejectedText.
#include <QObject>
#include <QPointer>

#include "platform/key_filter.h"

class QLineEdit;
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
