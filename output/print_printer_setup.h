#pragma once
// Printer set-up free of widgets: the printer object the prints use, the
// paper sizes that set-up knows, the list of those the printer offers, the
// set-up dialog's steps and the orientation probe of the plotter dialog.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qora::platform {
class MessageBoxes;
}
namespace qora::data {
struct DrawingSettings;
}

namespace qora::output {

// The platform's printer object: the default printer (or, without one, the
// PDF writer), with the paper size and orientation the next print uses.
class PrinterObject {
public:
  virtual ~PrinterObject() = default;
  virtual std::string deviceName() const = 0;
  virtual std::string port() const = 0;
  // Paper code (the platform's paper-size numbers: 9 A4, 8 A3, ...).
  virtual std::int32_t paperSize() const = 0;
  virtual void setPaperSize(std::int32_t code) = 0;
  // 1 portrait, 2 landscape; 0 when the printer reports none.
  virtual std::int32_t orientation() const = 0;
  virtual void setOrientation(std::int32_t orientation) = 0;
  // The paper codes the driver supports, in its order; -1 when the query
  // fails.
  virtual int supportedPaperCodes(std::vector<std::int32_t> &codes) const = 0;
  // Lets pending window events run.
  virtual void processEvents() {}
};

struct PrinterPaperCode {
  std::int32_t code;
  const char *label;
};
inline constexpr std::array<PrinterPaperCode, 9> PrinterPaperCodes{{{8, "A3"},
                                                                    {9, "A4"},
                                                                    {11, "A5"},
                                                                    {12, "B4"},
                                                                    {13, "B5"},
                                                                    {264, "ISOA4"},
                                                                    {265, "ISOA3"},
                                                                    {266, "ISOA2"},
                                                                    {267, "ISOA1"}}};

// Element 0 the count n (at most 8), elements 1 to n the offered codes.
using OfferedPaperCodeList = std::array<std::int32_t, 9>;
inline constexpr int MaxOfferedPapers = 8;

inline constexpr const char *NoDefaultPrinterMessage = "通常使うプリンタを検出できません";
inline constexpr const char *NoPaperMessage = "対応する用紙が有りません";

// The platform family: 2 gives the program's own set-up dialog, which is
// the set-up this program always uses.
int GetWindowsPlatformId();

// Label of a known code, or null.
const char *PrinterPaperLabel(std::int32_t code);

// Fills the paper box and the code list with the known sizes the printer
// offers, in the driver's order. A printer that reports no size shows
// NoDefaultPrinterMessage. More than eight entries are not taken: box and
// list stay in step.
void FillPrinterPaperSizes(PrinterObject &printer, platform::MessageBoxes *messages,
                           std::vector<std::string> &paperBox, OfferedPaperCodeList &codes);

// The printer set-up dialog's state while it is open.
struct PrinterSetupState {
  std::string printerName; // the one entry of the printer box
  std::vector<std::string> paperLabels;
  std::string paperText; // the text of the paper box
  OfferedPaperCodeList OfferedPaperCodes{};
  std::int32_t ChosenPaperCode = 0;
  std::string ChosenPaperLabel;
  std::int32_t ChosenOrientation = 1;
  int orientationButton = 0; // 0 "縦", 1 "横"
  bool applyEnabled = true;
};

std::int32_t myOrientaionCheck(const PrinterSetupState &d);
void myOrientaionSet(PrinterSetupState &d, std::int32_t orientation);
void myPaperLabelSelect(PrinterSetupState &d, std::int32_t code);
void myPaperSizeNo(PrinterSetupState &d);
// Reads the printer into the dialog; a current paper the printer does not
// offer is replaced by the first offered one at once.
void myPrinterRefresh(PrinterObject &printer, platform::MessageBoxes *messages,
                      PrinterSetupState &d);
// Opening: the printer box and myPrinterRefresh.
void LoadPrinterSetup(PrinterObject &printer, platform::MessageBoxes *messages,
                      PrinterSetupState &d);
// "設定": the chosen (or the first offered) paper and the orientation go to
// the printer object.
void ApplyPrinterSetup(PrinterObject &printer, PrinterSetupState &d);

// The orientation probe of the plotter dialog: the printer's orientation
// code, 0 when there is no printer or it reports none.
int GetPrinterOrientation(const PrinterObject *printer);
// Sets PlotterPaperOrientation from the printer (landscape gives 0).
void ReadPrinterOrientation(const PrinterObject *printer, data::DrawingSettings &st);

} // namespace qora::output
