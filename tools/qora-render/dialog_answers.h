#pragma once
// Answers every dialog a drawing-kind command opens, as a user who takes the
// defaults would: the OK button of each dialog of the chain. A case given on
// the command line answers the case choice ("1", "c2"), the mode choice of a
// mode shape ("2") and the check-case choice of the M kinds ("1" to "5", or
// "L", "SX", "SY", "S", "LS"). A case the data set does not have cancels the
// dialog and is reported.
#include <QObject>
#include <optional>
#include <string>
#include <vector>

class QDialog;

namespace qora::engine {
struct Session;
}

namespace qora::render {

class DialogAnswers : public QObject {
public:
  DialogAnswers(engine::Session &session, std::optional<std::string> caseId);
  ~DialogAnswers() override;

  // True once a case, mode or check-case choice took the given case.
  bool caseAnswered() const { return caseAnswered_; }
  // Empty, or why a dialog could not be answered (a case the data set lacks).
  const std::string &failure() const { return failure_; }
  // Titles of the dialogs answered, in order.
  const std::vector<std::string> &answered() const { return answered_; }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void answer(QDialog &dialog);
  // Picks the case in a choice dialog; false (with failure_ set) when the data
  // set has no such case. Dialogs without a case choice return true.
  bool chooseCase(QDialog &dialog);

  engine::Session &session_;
  std::optional<std::string> caseId_;
  bool caseAnswered_ = false;
  std::string failure_;
  std::vector<std::string> answered_;
};

} // namespace qora::render
