#include "output/qt/printer_object.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace qora::output {

namespace {

// What the PDF writer offers, A4 first as a printer driver would.
constexpr std::int32_t PdfPaperCodes[] = {9, 8, 11, 12, 13};

// The page of a paper code. The driver-defined ISO codes have no platform
// number here; they are the ISO A sizes.
QPageSize pageSizeOf(std::int32_t code) {
  switch (code) {
  case 264:
    return QPageSize(QPageSize::A4);
  case 265:
    return QPageSize(QPageSize::A3);
  case 266:
    return QPageSize(QPageSize::A2);
  case 267:
    return QPageSize(QPageSize::A1);
  default:
    break;
  }
  const QPageSize::PageSizeId id = QPageSize::id(int(code));
  if (id == QPageSize::Custom) return QPageSize();
  return QPageSize(id);
}

} // namespace

QtPrinterObject::QtPrinterObject() : QtPrinterObject(QPrinterInfo::defaultPrinter().isNull()) {}

QtPrinterObject::QtPrinterObject(bool pdf) : pdf_(pdf) {
  if (pdf_) return;
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  printerName_ = info.printerName();
  const int code = info.defaultPageSize().windowsId();
  if (code > 0) paper_ = code;
}

QtPrinterObject QtPrinterObject::pdfWriter() {
  return QtPrinterObject(true);
}

std::string QtPrinterObject::deviceName() const {
  return pdf_ ? std::string("PDF") : printerName_.toStdString();
}

std::string QtPrinterObject::port() const {
  return pdf_ ? std::string("FILE:") : std::string();
}

int QtPrinterObject::supportedPaperCodes(std::vector<std::int32_t> &codes) const {
  codes.clear();
  if (pdf_) {
    codes.assign(std::begin(PdfPaperCodes), std::end(PdfPaperCodes));
    return int(codes.size());
  }
  const QPrinterInfo info = QPrinterInfo::printerInfo(printerName_);
  if (info.isNull()) return -1;
  for (const QPageSize &p : info.supportedPageSizes())
    codes.push_back(p.windowsId());
  return int(codes.size());
}

void QtPrinterObject::processEvents() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

void QtPrinterObject::applyTo(QPrinter &printer) const {
  if (!pdf_ && !printerName_.isEmpty()) printer.setPrinterName(printerName_);
  const QPageSize size = pageSizeOf(paper_);
  if (size.isValid()) printer.setPageSize(size);
  printer.setPageOrientation(orientation_ == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QtPrinterObject &currentPrinterObject() {
  static QtPrinterObject printer;
  return printer;
}

} // namespace qora::output
