#pragma once
// The end of the program "at once" (File > Exit, the DDE text "Close", a
// signal) without pulling the ground from under a command in progress.
// A "Close" is handled in whatever event loop runs, also in the one of a
// message box or dialog that a command waits on; ending there would save
// the state, discard the tables and delete the work files while that
// command, once its box returns, goes on working on them. So while a
// command is in progress the end closes every modal box, dialog and popup
// now open, closes at once every one the command still opens (each returns
// as cancelled), and comes when the outermost command has returned.
#include <QObject>
#include <functional>

class QWidget;

namespace qora::shell {

class ProgramEnd : public QObject {
public:
  // `end` saves the state and leaves the event loop.
  explicit ProgramEnd(std::function<void()> end);
  ~ProgramEnd() override;

  // Held by a command entry point for as long as its command runs.
  class Scope {
  public:
    explicit Scope(ProgramEnd &end);
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;

  private:
    ProgramEnd &end_;
  };

  // Ends now when no command is in progress, else once the last one has
  // returned. Asking again while the end is on its way changes nothing.
  void request();
  // True from the first request on: commands that still arrive are not run.
  bool requested() const { return requested_; }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void finish();
  static bool isModalStep(const QWidget *w);
  static void closeModalStep(QWidget *w);

  std::function<void()> end_;
  int commands_ = 0;
  bool requested_ = false;
  bool finished_ = false;
  bool watching_ = false;
};

} // namespace qora::shell
