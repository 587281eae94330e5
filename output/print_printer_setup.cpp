#include "output/print_printer_setup.h"

#include "data/drawing_settings.h"
#include "output/print_paper.h"
#include "platform/message_box.h"

namespace qora::output {

int GetWindowsPlatformId() {
  return 2;
}

const char *PrinterPaperLabel(std::int32_t code) {
  for (const auto &p : PrinterPaperCodes)
    if (p.code == code) return p.label;
  return nullptr;
}

void FillPrinterPaperSizes(PrinterObject &printer, platform::MessageBoxes *messages,
                           std::vector<std::string> &paperBox, OfferedPaperCodeList &codes) {
  printer.processEvents();
  paperBox.clear();
  codes.fill(0);
  std::vector<std::int32_t> supported;
  const int count = printer.supportedPaperCodes(supported);
  if (count < 1) {
    if (messages) messages->show(NoDefaultPrinterMessage);
    return;
  }
  for (std::int32_t code : supported) {
    const char *label = PrinterPaperLabel(code);
    if (!label) continue;
    if (codes[0] >= MaxOfferedPapers) break;
    paperBox.emplace_back(label);
    ++codes[0];
    codes[std::size_t(codes[0])] = code;
  }
}

std::int32_t myOrientaionCheck(const PrinterSetupState &d) {
  return d.orientationButton == 0 ? 1 : 2;
}

void myOrientaionSet(PrinterSetupState &d, std::int32_t orientation) {
  d.orientationButton = orientation == 1 ? 0 : 1;
}

void myPaperLabelSelect(PrinterSetupState &d, std::int32_t code) {
  if (const char *label = PrinterPaperLabel(code)) d.ChosenPaperLabel = label;
}

void myPaperSizeNo(PrinterSetupState &d) {
  d.ChosenPaperCode = 0;
  for (const auto &p : PrinterPaperCodes)
    if (d.paperText == p.label) {
      d.ChosenPaperCode = p.code;
      return;
    }
}

namespace {

bool offered(const OfferedPaperCodeList &codes, std::int32_t code) {
  for (int i = 1; i <= codes[0] && i <= MaxOfferedPapers; ++i)
    if (codes[std::size_t(i)] == code) return true;
  return false;
}

} // namespace

void myPrinterRefresh(PrinterObject &printer, platform::MessageBoxes *messages,
                      PrinterSetupState &d) {
  FillPrinterPaperSizes(printer, messages, d.paperLabels, d.OfferedPaperCodes);
  d.applyEnabled = true;
  if (d.OfferedPaperCodes[0] == 0) {
    if (messages) messages->show(NoPaperMessage);
    d.applyEnabled = false;
    d.paperText.clear();
    return;
  }
  if (!offered(d.OfferedPaperCodes, printer.paperSize()))
    printer.setPaperSize(d.OfferedPaperCodes[1]);
  myPaperLabelSelect(d, printer.paperSize());
  d.paperText = d.ChosenPaperLabel;
  myOrientaionSet(d, printer.orientation());
}

void LoadPrinterSetup(PrinterObject &printer, platform::MessageBoxes *messages,
                      PrinterSetupState &d) {
  d.printerName = printer.deviceName();
  myPrinterRefresh(printer, messages, d);
}

void ApplyPrinterSetup(PrinterObject &printer, PrinterSetupState &d) {
  if (d.OfferedPaperCodes[0] == 0) return; // nothing offered: nothing to apply
  myPaperSizeNo(d);
  d.ChosenOrientation = myOrientaionCheck(d);
  const std::int32_t code =
      offered(d.OfferedPaperCodes, d.ChosenPaperCode) ? d.ChosenPaperCode : d.OfferedPaperCodes[1];
  printer.setPaperSize(code);
  printer.setOrientation(d.ChosenOrientation);
}

int GetPrinterOrientation(const PrinterObject *printer) {
  if (!printer) return 0;
  const int o = printer->orientation();
  return o == 1 || o == 2 ? o : 0;
}

void ReadPrinterOrientation(const PrinterObject *printer, data::DrawingSettings &st) {
  st.PlotterPaperOrientation = PlotterOrientationFromPrinter(GetPrinterOrientation(printer));
}

} // namespace qora::output
