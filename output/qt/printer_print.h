#pragma once
// A print of the current window on the printer object: the printer, or a PDF
// file when no printer is set up.
#include <QString>
#include <memory>
#include <string>

#include "output/print_drawing.h"

namespace qora::engine {
struct Session;
}

namespace qora::output {

class PrinterSurface;
class QtPrinterObject;

// The printer object's printer (or PDF file at `pdfPath`) as a print device.
class PrinterPrintDevice : public PrintDevice {
public:
  PrinterPrintDevice(const QtPrinterObject &printer, const QString &pdfPath);
  ~PrinterPrintDevice() override;

  void usePlotterArea(float heightCm, float widthCm) override;
  bool beginDocument(std::string &error) override;
  engine::Surface &surface() override;
  bool endDocument(std::string &error) override;
  std::string notice() const override;

  PrinterSurface &printerSurface() { return *surface_; }

private:
  std::unique_ptr<PrinterSurface> surface_;
  bool pageUsable_ = true;
};

// Where the PDF of the current data set goes by default: its folder and
// name with ".pdf".
std::string DefaultPdfPath(const engine::Session &s);

// Prints the current window with the hourglass pointer. Without a printer
// the PDF file is asked for through the session's file dialogs (a cancel
// prints nothing). Returns true when a page went out.
bool PrintCurrentWindow(engine::Session &s);

} // namespace qora::output
