#pragma once
// Draws a data set as a user picks drawings from the drawing-kind list: the
// program's own main window starts on the data set (as it does from its
// settings), its first drawing window is sized to the picture, and each
// caption goes through the program's dispatch (list -> command -> dialog
// chain) with every dialog answered by its defaults.
#include <optional>
#include <string>
#include <vector>

#include "platform/variant.h"
#include "tools/qora-render/render_session.h"

namespace qora::render {

struct DrawingRequest {
  std::string input; // .PLT, .PLE, .PLM (M variant) or an input work folder
  Variant variant = Variant::ThreeD;
  std::vector<std::string> captions; // items of the drawing-kind list, in order
  std::optional<std::string> caseId; // "1", "c2"; a mode; a check case
  // Every frame-model layer of the first window switched on after start-up,
  // as qora-render draws a data set without captions.
  bool frameLayers = false;
  int width = 1600, height = 1000;
  std::string png, pdf, dxf; // outputs; empty: not written
  Paper paper;               // of the PDF
};

// Runs the request; the exit status of qora-render (0 done, 1 a caption, a
// case or an output failed, with the reason on standard error).
int RunDrawings(const DrawingRequest &request);

} // namespace qora::render
