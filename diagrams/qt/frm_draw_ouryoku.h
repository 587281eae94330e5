#pragma once
// "応力表示形式": the global placement, direction and display form of the
// moment, shear and axial value labels. OK redraws the current window.
#include <QDialog>
#include <array>
#include <vector>

#include "diagrams/qt/frm_services.h"
#include "diagrams/stress_label_options.h"

class QCheckBox;
class QRadioButton;

namespace qora::diagrams {

class frmDrawOuryoku : public QDialog {
public:
  frmDrawOuryoku(engine::Session &session, FormServices services);
  static bool Run(engine::Session &session, const FormServices &services);

  // Automatic/manual pair (0 "自動", 1 "手動") and position boxes per frame.
  QRadioButton *autoOption(LabelDiagram d, int i) const;
  QCheckBox *positionBox(LabelDiagram d, int i) const;
  // MomDirOption 0..2; ShrDirOption, AxiDirOption, ShrDrwOption, AxiDrwOption 0..1.
  QRadioButton *momDirOption(int i) const { return momDir_[std::size_t(i)]; }
  QRadioButton *shrDirOption(int i) const { return shrDir_[std::size_t(i)]; }
  QRadioButton *axiDirOption(int i) const { return axiDir_[std::size_t(i)]; }
  QRadioButton *shrDrwOption(int i) const { return shrDrw_[std::size_t(i)]; }
  QRadioButton *axiDrwOption(int i) const { return axiDrw_[std::size_t(i)]; }

  void confirm();
  void restoreDefaults();

private:
  struct Frame {
    std::array<QRadioButton *, 2> automatic{};
    std::vector<QCheckBox *> positions;
  };
  void loadLabelOptions();
  StressLabelValues controls() const;
  void enablePositions(LabelDiagram d, bool on);
  Frame &frame(LabelDiagram d) { return frames_[std::size_t(d)]; }

  engine::Session &session_;
  FormServices services_;
  std::array<Frame, 3> frames_;
  std::array<QRadioButton *, 3> momDir_{};
  std::array<QRadioButton *, 2> shrDir_{}, axiDir_{}, shrDrw_{}, axiDrw_{};
};

} // namespace qora::diagrams
