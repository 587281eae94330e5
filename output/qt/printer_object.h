#pragma once
// The printer object of the run: the default printer with the paper size and
// orientation the printer set-up chose, or, when no printer is set up, a PDF
// writer that offers the standard paper sizes.
#include <QString>
#include <cstdint>

#include "output/print_printer_setup.h"

class QPrinter;

namespace qora::output {

class QtPrinterObject : public PrinterObject {
public:
  // The default printer when there is one, else the PDF writer.
  QtPrinterObject();
  // Always the PDF writer (tests and machines without printers).
  static QtPrinterObject pdfWriter();

  bool printsToPdf() const { return pdf_; }

  std::string deviceName() const override;
  std::string port() const override;
  std::int32_t paperSize() const override { return paper_; }
  void setPaperSize(std::int32_t code) override { paper_ = code; }
  std::int32_t orientation() const override { return orientation_; }
  void setOrientation(std::int32_t orientation) override { orientation_ = orientation; }
  int supportedPaperCodes(std::vector<std::int32_t> &codes) const override;
  void processEvents() override;

  // Gives a printer that has not opened its document yet this object's
  // paper size and orientation.
  void applyTo(QPrinter &printer) const;

private:
  explicit QtPrinterObject(bool pdf);
  bool pdf_ = true;
  QString printerName_;
  std::int32_t paper_ = 9; // A4
  std::int32_t orientation_ = 1;
};

// The one printer object of the program, made on first use.
QtPrinterObject &currentPrinterObject();

} // namespace qora::output
