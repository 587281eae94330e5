#pragma once
// The printer as a drawing surface: the screen's painter surface on a
// QPrinter page. Without a printer set up (or when asked) the pages go to a
// PDF file. While a document is open the user scale is centimetres of the
// printable area, origin at its top left, Y growing downwards.
#include <QString>
#include <memory>

#include "engine/painter_surface.h"

class QPrinter;

namespace qora::output {

class PrinterSurface : public engine::PainterSurface {
public:
  enum class Target {
    Automatic, // the default printer, or the PDF file when there is none
    Pdf        // always the PDF file
  };
  explicit PrinterSurface(const QString &pdfPath, Target target = Target::Automatic);
  ~PrinterSurface() override;

  // Whether the platform has a printer set up.
  static bool printerAvailable();
  bool printsToPdf() const { return pdf_; }
  QPrinter &printer() { return *printer_; }

  // Opens the document and resets the user scale to centimetres; false when
  // the printer or the file cannot be opened.
  bool beginDocument();
  // Starts the next page; false when no document is open or it fails.
  bool newPage();
  // Ends the document (writes the PDF file); false when none was open.
  bool endDocument();
  bool documentOpen() const { return painting(); }

  // Paper size and the top-left corner of the printable area on it, in
  // centimetres.
  double paperWidthCm() const;
  double paperHeightCm() const;
  double printableLeftCm() const;
  double printableTopCm() const;

private:
  void useCentimetres();

  std::unique_ptr<QPrinter> printer_;
  bool pdf_ = false;
};

} // namespace qora::output
