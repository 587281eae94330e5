#include "output/qt/printer_surface.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "data/file_ops.h"
#include "platform/durable_file.h"

namespace qora::output {

namespace {
constexpr double CentimetresPerInch = 2.54;

// Whether the PDF at `path` was written to its end: the writer closes every
// document with its end-of-file marker, which a file cut short by a full
// disk lacks.
bool pdfComplete(const std::string &path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char tail[64];
  const off_t size = ::lseek(fd, 0, SEEK_END);
  const off_t from = size > off_t(sizeof tail) ? size - off_t(sizeof tail) : 0;
  const ssize_t n = size > 0 ? ::pread(fd, tail, std::size_t(size - from), from) : 0;
  ::close(fd);
  return n > 0 && std::string_view(tail, std::size_t(n)).find("%%EOF") != std::string_view::npos;
}

// The platform's reason why `path` cannot take more bytes. The PDF writer
// does not tell why it stopped; writing to the same file again does.
std::string whyUnwritable(const std::string &path) {
  const platform::FileSystemCalls &fs = platform::fileSystemCalls();
  const int fd = fs.open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC, 0);
  if (fd < 0) return std::strerror(errno);
  const std::vector<char> block(64 * 1024, 0);
  errno = 0;
  const ssize_t n = fs.write(fd, block.data(), block.size());
  int err = n < 0 ? errno : 0;
  if (err == 0 && fs.fsync(fd) != 0) err = errno;
  fs.close(fd);
  return std::strerror(err ? err : EIO);
}
} // namespace

bool PrinterSurface::printerAvailable() {
  return !QPrinterInfo::defaultPrinter().isNull();
}

PrinterSurface::PrinterSurface(const QString &pdfPath, Target target)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  pdf_ = target == Target::Pdf || !printerAvailable();
  if (pdf_) {
    pdfPath_ = pdfPath.toStdString();
    tempPath_ = platform::temporaryPathFor(pdfPath_);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(QString::fromStdString(tempPath_));
  }
  attachDevice(printer_.get());
  useCentimetres();
}

PrinterSurface::~PrinterSurface() {
  endPainting();
  // A document that was not ended never replaces the file.
  if (!tempPath_.empty()) ::unlink(tempPath_.c_str());
}

bool PrinterSurface::failWith(const std::string &cause) {
  failure_ = pdf_ ? pdfPath_ + "\r\n" + cause : printer_->printerName().toStdString();
  if (pdf_) ::unlink(tempPath_.c_str());
  return false;
}

void PrinterSurface::useCentimetres() {
  const double dpiX = printer_->logicalDpiX() > 0 ? printer_->logicalDpiX() : 1200;
  const double dpiY = printer_->logicalDpiY() > 0 ? printer_->logicalDpiY() : 1200;
  setUserScale(
      {0, 0, pixelWidth() * CentimetresPerInch / dpiX, pixelHeight() * CentimetresPerInch / dpiY});
}

bool PrinterSurface::beginDocument() {
  if (painting()) return true;
  failure_.clear();
  if (pdf_) {
    // The writer says only that it could not open the file; opening it here
    // first gives the reason.
    const int fd = platform::fileSystemCalls().open(tempPath_.c_str(),
                                                    O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failWith(std::strerror(errno));
    platform::fileSystemCalls().close(fd);
  }
  if (!beginPainting()) return failWith(std::strerror(EIO));
  useCentimetres();
  return true;
}

bool PrinterSurface::newPage() {
  return painting() && printer_->newPage();
}

bool PrinterSurface::endDocument() {
  if (!painting()) return false;
  failure_.clear();
  notice_.clear();
  const bool ended = endPainting();
  if (!pdf_) return ended || failWith({});
  if (!ended || !pdfComplete(tempPath_)) return failWith(whyUnwritable(tempPath_));
  return putPdfInPlace();
}

bool PrinterSurface::putPdfInPlace() {
  std::string error;
  if (!platform::syncFile(tempPath_, error)) return failWith(error);
  bool inPlace = false;
  if (!platform::moveIntoPlace(tempPath_, pdfPath_, error, &inPlace)) {
    if (!inPlace) return failWith(error);
    // The whole document is the file; only its safety on the disk is in doubt.
    notice_ = data::fileErrorMessage(pdfPath_, error, data::TextWrittenUnconfirmed);
  }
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
