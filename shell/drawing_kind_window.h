#pragma once
// frmDrawKind: the modeless drawing-kind list window with its list box
// lstDrawKind. It hides itself when an item is clicked (or chosen with the
// arrow keys and Enter) and reports the caption; the main window dispatches
// it.
#include <QWidget>
#include <string>
#include <vector>

class QListWidget;
class QListWidgetItem;

namespace qora::shell {

class DrawingKindWindow : public QWidget {
  Q_OBJECT
public:
  explicit DrawingKindWindow(QWidget *parent = nullptr);
  // Replaces the items and sets list and window height (210 twips an item).
  void setItems(const std::vector<std::string> &captions);
  std::vector<std::string> items() const;
  QListWidget *list() const { return lstDrawKind_; }
  int listHeightPixels() const;
  // Clicks an item as the user would (tests).
  void clickItem(int index);

signals:
  void itemChosen(const QString &caption);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void choose(QListWidgetItem *item);
  QListWidget *lstDrawKind_ = nullptr;
};

// Twips of the original layout in pixels of the screen.
int twipsToPixels(int twips);
int pixelsToTwips(int pixels);

} // namespace qora::shell
