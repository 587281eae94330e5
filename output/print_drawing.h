#pragma once
// The print driver: one page of the current window on the printer device,
// in printer mode (platform fonts) or plotter mode (stroke font).
#include <string>

namespace qora::engine {
struct Session;
class Surface;
} // namespace qora::engine

namespace qora::output {

// Where a print goes: a printer, a PDF file, or a recording for tests.
class PrintDevice {
public:
  virtual ~PrintDevice() = default;
  // Before the document opens in plotter mode: the drawing area in cm
  // (height, width). A device that makes its own paper (a PDF file) takes
  // this size; a real printer keeps its set-up.
  virtual void usePlotterArea(float heightCm, float widthCm) {
    (void)heightCm;
    (void)widthCm;
  }
  // Opens the one-page document; the surface then works in centimetres of
  // the printable area, y downwards. On failure `error` says why.
  virtual bool beginDocument(std::string &error) = 0;
  virtual engine::Surface &surface() = 0;
  // Ends the document, which sends the page out.
  virtual bool endDocument(std::string &error) = 0;
  // After a document that ended: what the user should still be told about
  // it (a file in place that could not be confirmed on the disk), or empty.
  virtual std::string notice() const { return {}; }
};

// Text shown when a print cannot be started or finished; the device's reason
// follows on the next line.
inline constexpr const char *PrintFailedMessage = "印刷できませんでした。";

// Prints the current window on one page of `device`: the page layout, then
// every layer drawn on screen and the caption block. OutputDevice is the
// printer only while the page is drawn and the screen again afterwards,
// also after a failure. Returns false (after a message) when the device
// failed.
bool PrintDrawing(engine::Session &s, PrintDevice &device);

} // namespace qora::output
