#include "output/qt/printer_surface.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace qora::output {

namespace {
constexpr double CentimetresPerInch = 2.54;
}

bool PrinterSurface::printerAvailable() {
  return !QPrinterInfo::defaultPrinter().isNull();
}

PrinterSurface::PrinterSurface(const QString &pdfPath, Target target)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  pdf_ = target == Target::Pdf || !printerAvailable();
  if (pdf_) {
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(pdfPath);
  }
  attachDevice(printer_.get());
  useCentimetres();
}

PrinterSurface::~PrinterSurface() {
  endPainting();
}

void PrinterSurface::useCentimetres() {
  const double dpiX = printer_->logicalDpiX() > 0 ? printer_->logicalDpiX() : 1200;
  const double dpiY = printer_->logicalDpiY() > 0 ? printer_->logicalDpiY() : 1200;
  setUserScale(
      {0, 0, pixelWidth() * CentimetresPerInch / dpiX, pixelHeight() * CentimetresPerInch / dpiY});
}

bool PrinterSurface::beginDocument() {
  if (painting()) return true;
  if (!beginPainting()) return false;
  useCentimetres();
  return true;
}

bool PrinterSurface::newPage() {
  return painting() && printer_->newPage();
}

bool PrinterSurface::endDocument() {
  if (!painting()) return false;
  endPainting();
  return true;
}

double PrinterSurface::paperWidthCm() const {
  return printer_->pageLayout().fullRect(QPageLayout::Millimeter).width() / 10;
}
double PrinterSurface::paperHeightCm() const {
  return printer_->pageLayout().fullRect(QPageLayout::Millimeter).height() / 10;
}
double PrinterSurface::printableLeftCm() const {
  return printer_->pageLayout().paintRect(QPageLayout::Millimeter).left() / 10;
}
double PrinterSurface::printableTopCm() const {
  return printer_->pageLayout().paintRect(QPageLayout::Millimeter).top() / 10;
}

} // namespace qora::output
