#include "output/qt/printer_print.h"

#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <cmath>

#include "engine/session.h"
#include "engine/window_slots.h"
#include "output/qt/printer_hourglass.h"
#include "output/qt/printer_object.h"
#include "output/qt/printer_surface.h"

namespace qora::output {

namespace {

std::string trimRight(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
    s.pop_back();
  return s;
}

} // namespace

PrinterPrintDevice::PrinterPrintDevice(const QtPrinterObject &printer, const QString &pdfPath)
    : surface_(std::make_unique<PrinterSurface>(pdfPath, printer.printsToPdf()
                                                             ? PrinterSurface::Target::Pdf
                                                             : PrinterSurface::Target::Automatic)) {
  printer.applyTo(surface_->printer());
}

PrinterPrintDevice::~PrinterPrintDevice() = default;

void PrinterPrintDevice::usePlotterArea(float heightCm, float widthCm) {
  // A real printer keeps its set-up; the PDF file gets a sheet of the drawing
  // area without margins.
  if (!surface_->printsToPdf()) return;
  if (!(heightCm > 0) || !(widthCm > 0) || !std::isfinite(heightCm) || !std::isfinite(widthCm)) {
    pageUsable_ = false;
    return;
  }
  QPrinter &p = surface_->printer();
  p.setPageOrientation(QPageLayout::Portrait);
  p.setPageSize(QPageSize(QSizeF(widthCm * 10.0, heightCm * 10.0), QPageSize::Millimeter, QString(),
                          QPageSize::ExactMatch));
  p.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

bool PrinterPrintDevice::beginDocument(std::string &error) {
  if (!pageUsable_) {
    error = "用紙の大きさが正しくありません。";
    return false;
  }
  if (surface_->beginDocument()) return true;
  error = surface_->failure();
  return false;
}

engine::Surface &PrinterPrintDevice::surface() {
  return *surface_;
}

bool PrinterPrintDevice::endDocument(std::string &error) {
  if (surface_->endDocument()) return true;
  error = surface_->failure();
  return false;
}

std::string PrinterPrintDevice::notice() const {
  return surface_->notice();
}

std::string DefaultPdfPath(const engine::Session &s) {
  const auto &st = s.data.settings;
  const bool m = !data::is3DFamily(s.data.dataKind);
  std::string folder = trimRight(m ? st.DataFolderM : st.DataFolder3D);
  std::string name = trimRight(m ? st.DataNameM : st.DataName3D);
  if (name.empty()) name = "print";
  if (folder.empty()) folder = s.data.applicationFolder;
  return folder.empty() ? name + ".pdf" : folder + "/" + name + ".pdf";
}

bool PrintCurrentWindow(engine::Session &s) {
  if (!engine::WindowSlotValid(s, s.CurrentWindow)) return false;
  QtPrinterObject &printer = currentPrinterObject();
  std::string path;
  if (printer.printsToPdf()) {
    path = DefaultPdfPath(s);
    if (s.data.fileDialogs) {
      const auto chosen =
          s.data.fileDialogs->getSaveFileName({"印刷", "PDF (*.pdf)|*.pdf", "pdf", path});
      if (!chosen) return false;
      path = *chosen;
    }
  }
  HourglassPointer hourglass;
  PrinterPrintDevice device(printer, QString::fromStdString(path));
  return PrintDrawing(s, device);
}

} // namespace qora::output
