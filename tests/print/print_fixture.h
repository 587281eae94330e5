#pragma once
// A session with one drawing window and a recording printer whose user
// scale is centimetres of a printable area, for the page layout and the
// print driver.
#include <gtest/gtest.h>

#include <string>

#include "engine/recording_surface.h"
#include "engine/session.h"
#include "engine/window_slots.h"
#include "output/print_drawing.h"
#include "platform/message_box.h"

namespace print_test {

using namespace qora;

// 600 dpi: 2.4 twips to a pixel.
constexpr double PrinterTwips = 2.4;
constexpr double PixelsPerCm = 600 / 2.54;

inline void sizeAsPaper(engine::RecordingSurface &p, double widthCm, double heightCm) {
  p.setUserScale({0, 0, widthCm, heightCm});
}

// A print device that records: the page is a recording surface of the given
// printable size; begin and end can be made to fail.
class RecordingPrintDevice : public output::PrintDevice {
public:
  RecordingPrintDevice(double widthCm, double heightCm)
      : surface_(int(widthCm * PixelsPerCm), int(heightCm * PixelsPerCm), PrinterTwips) {
    sizeAsPaper(surface_, widthCm, heightCm);
  }
  void usePlotterArea(float h, float w) override {
    plotterArea = {h, w};
    sizeAsPaper(surface_, w, h);
  }
  bool beginDocument(std::string &error) override {
    ++begun;
    if (failBegin) error = "no printer";
    return !failBegin;
  }
  engine::Surface &surface() override { return surface_; }
  bool endDocument(std::string &error) override {
    ++ended;
    if (failEnd) error = "spooler";
    return !failEnd;
  }
  engine::RecordingSurface &recording() { return surface_; }

  bool failBegin = false, failEnd = false;
  int begun = 0, ended = 0;
  std::array<float, 2> plotterArea{};

private:
  engine::RecordingSurface surface_;
};

class PrintFixture : public ::testing::Test {
protected:
  PrintFixture() {
    s.data.messages = &boxes;
    s.data.dataKind = data::DataKind::Result3D;
    s.WindowViews.resize(1);
    s.data.results.WindowCaseFileNumbers.assign(1, 1);
    s.CurrentWindow = 0;
    auto &st = s.data.settings;
    st.TitleStyle = {0x0000FF, "ＭＳ 明朝", 14, 0, 0, 0, 0};
    st.LoadCaseStyle = {0x0000FF, "ＭＳ ゴシック", 12, 0, 0, 0, 0};
    st.SubTitleStyle = {0, "ＭＳ ゴシック", 10, 0, 0, 0, 0};
    st.PrintMargins = {2.5f, 2.0f, 2.0f, 2.0f};
    s.data.model.BasicLoadCaseCount = 8;
    view().ViewBox = {0, 10, 0, 5};
  }
  engine::WindowView &view() { return s.WindowViews[0]; }

  engine::Session s;
  platform::ScriptedMessageBoxes boxes;
};

} // namespace print_test
