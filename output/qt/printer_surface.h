#pragma once
// The printer as a drawing surface: the screen's painter surface on a
// QPrinter page. Without a printer set up (or when asked) the pages go to a
// PDF file. While a document is open the user scale is centimetres of the
// printable area, origin at its top left, Y growing downwards.
//
// The PDF file is written as a temporary file beside it and put in its place
// only when the whole document is on the disk: a print that fails (a full
// disk, a folder that cannot be written) leaves an earlier file of that name
// byte for byte and tells the path and the cause.
#include <QString>
#include <memory>
#include <string>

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
  // Ends the document (for a PDF: puts the file in place); false when none
  // was open or it could not be finished.
  bool endDocument();
  bool documentOpen() const { return painting(); }
  // Why the last beginDocument or endDocument failed: for a PDF the path, a
  // line break and the platform's error text; for a printer its name.
  const std::string &failure() const { return failure_; }
  // What the user is told about a PDF that endDocument put in place but
  // could not confirm on the disk (its folder was not flushed), else empty.
  const std::string &notice() const { return notice_; }

  // Paper size and the top-left corner of the printable area on it, in
  // centimetres.
  double paperWidthCm() const;
  double paperHeightCm() const;
  double printableLeftCm() const;
  double printableTopCm() const;

private:
  void useCentimetres();
  bool failWith(const std::string &cause);
  bool putPdfInPlace();

  std::unique_ptr<QPrinter> printer_;
  bool pdf_ = false;
  std::string pdfPath_, tempPath_;
  std::string failure_;
  std::string notice_;
};

} // namespace qora::output
