#pragma once
// Opens a data set without a display the way the program's first drawing
// window shows it: the drawing file unpacked (or the input work folder read)
// through the program's own unpacker and model loader, window slot 0 with
// the default view, fitted to a picture of the given size, every frame layer
// switched on. Used by qora-render and by the redraw benchmark.
#include "engine/session.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/painter_surface.h"
#include "platform/message_box.h"

namespace qora::render {

// Message boxes of a tool: every text goes to standard error.
class StderrMessageBoxes : public platform::MessageBoxes {
public:
  platform::Answer show(const std::string &text, const std::string &title,
                        platform::Buttons buttons, platform::Icon icon) override;
  int count = 0;
};

struct RenderSession {
  engine::Session session;
  std::unique_ptr<engine::PainterSurface> screen;
  StderrMessageBoxes messages;
  std::string scratchFolder; // work folder of an unpacked drawing file (removed at the end)
  ~RenderSession();
};

// Opens `input`: a ".PLT" or ".PLE" drawing file, or a folder holding the
// input program's work files. False with `error` set when it cannot be opened.
bool OpenDataSet(RenderSession &r, const std::string &input, std::string &error);

// Window slot 0 with the default view on a width x height picture; `allLayers`
// switches every frame-model layer on. Draws nothing yet.
bool OpenFirstWindow(RenderSession &r, int width, int height, bool allLayers);

// Switches every frame-model layer of the current window on (to be drawn).
void SwitchFrameLayersOn(engine::Session &s);

// Brings the picture up to date (RefreshView).
void DrawScreen(RenderSession &r);

// A paper of the printer set-up: its paper code and orientation (1
// portrait, 2 landscape). A4 landscape unless asked otherwise.
struct Paper {
  std::int32_t code = 9;
  std::int32_t orientation = 2;
};
// The papers the printer set-up offers when it prints into a PDF file, by
// name: the size as the set-up lists it, in small letters, and the
// orientation ("a4-portrait", "a3-landscape", ...).
std::vector<std::string> PaperNames();
std::optional<Paper> PaperByName(const std::string &name);

// Prints the current window to a PDF file through the program's print
// driver, as 印刷 prints in printer mode on `paper` with the data title, the
// figure names shown on screen, the case line and the page frame chosen;
// the window's print options are left so. False with `error` set on failure.
bool WritePdf(RenderSession &r, const std::string &path, std::string &error,
              const Paper &paper = {});
bool WritePdf(engine::Session &s, const std::string &path, std::string &error,
              const Paper &paper = {});

// DXF export of the current window (the input kind only). False with
// `error` set when the kind has no DXF output or the file failed.
bool WriteDxf(RenderSession &r, const std::string &path, std::string &error);
bool WriteDxf(engine::Session &s, const std::string &path, std::string &error);

} // namespace qora::render
