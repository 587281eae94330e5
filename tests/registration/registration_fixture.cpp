#include "registration_fixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "data/model_loader.h"
#include "data/unpack_result.h"
#include "engine/ranges.h"
#include "engine/window_slots.h"
#include "tools/gen/frame_gen.h"

namespace qora::registration::test {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
  static std::atomic<int> counter{0};
  const fs::path base =
      fs::temp_directory_path() /
      ("qora-registration-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  fs::remove_all(base);
  fs::create_directories(base);
  path_ = base.string();
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

RegistrationFixture::RegistrationFixture(data::DataKind kind) {
  s.data.messages = &boxes;
  s.data.dataKind = data::DataKind::Result3D;
  s.data.applicationFolder = folder.path();
  s.data.workFolder = folder.path() + "/temp";
  fs::create_directories(s.data.workFolder);
  fs::create_directories(folder.path() + "/data");
  s.draw.screen = &picture;

  gen::FrameShape shape;
  shape.baysX = 2;
  shape.baysY = 1;
  shape.storeys = 2;
  shape.cases = 3;
  shape.combinations = 1;
  gen::Frame frame;
  EXPECT_TRUE(gen::buildFrame(shape, frame).ok);
  const std::string plt = folder.path() + "/data/FRAME.PLT";
  EXPECT_TRUE(gen::writePlt(plt, frame).ok);
  EXPECT_TRUE(data::UnpackResultDrawingFile(s.data, plt).ok());
  EXPECT_TRUE(data::LoadModelFromWorkFiles(s.data).ok);

  // Folder and name as the settings hold them: trailing blanks are not part
  // of the file names.
  s.data.settings.DataFolder3D = folder.path() + "/data  ";
  s.data.settings.DataName3D = "FRAME ";
  s.data.settings.DataFolderM = folder.path() + "/data";
  s.data.settings.DataNameM = "MFRAME";
  s.data.dataKind = kind;
}

void RegistrationFixture::openWindow(int slot) {
  ASSERT_TRUE(engine::GrowWindowArrays(s, slot));
  ASSERT_TRUE(engine::PrepareWindowViewArrays(s, slot));
  s.data.results.startWindow(slot);
  if (s.CaptionSlotCount.size() <= std::size_t(slot)) {
    s.CaptionSlotCount.resize(std::size_t(slot) + 1);
    s.CaptionSlotOrder.resize(std::size_t(slot) + 1);
  }
  s.CurrentWindow = std::int16_t(slot);
  s.DialogWindow = std::int16_t(slot);
  engine::WindowView &v = s.WindowViews[std::size_t(slot)];
  engine::ClearLayerWords(v);
  const auto &bb = s.data.model.NodeBoundingBox;
  v.FrameDrawing.RangeBox = {bb[0], bb[1], bb[2], bb[3], bb[4], bb[5]};
  v.Projection = 0;
  v.Eye = {1, -1, 0.9902427f};
  s.ViewAngles[std::size_t(slot)] = {35.26f, 315.0f, 0.0f, 35.26f};
  s.ViewDirty = 1;
  engine::InitViewSettings(v, s.data.dataKind, s.data.model.ModelTitle);
  v.FrameDrawing.Order = 1;
  v.FrameDrawing.NodeList[0] = 1;
  v.FrameDrawing.NodeList[1] = -99999;
  v.FrameDrawing.BeamList[0] = 1;
  v.FrameDrawing.BeamList[1] = -99999;
  engine::ApplyDrawingRanges(s);
}

void RegistrationFixture::select(int slot) {
  s.CurrentWindow = std::int16_t(slot);
  s.DialogWindow = std::int16_t(slot);
}

std::vector<std::string> RegistrationFixture::messageTexts() const {
  std::vector<std::string> out;
  for (const auto &m : boxes.shown)
    out.push_back(m.text);
  return out;
}

Bytes readBytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::string &path, const Bytes &bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
}

bool exists(const std::string &path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

void put16(Bytes &b, std::size_t at, std::int16_t v) {
  const auto u = std::uint16_t(v);
  b.at(at) = std::uint8_t(u & 0xFF);
  b.at(at + 1) = std::uint8_t(u >> 8);
}
void put32(Bytes &b, std::size_t at, std::int32_t v) {
  const auto u = std::uint32_t(v);
  for (int k = 0; k < 4; ++k)
    b.at(at + std::size_t(k)) = std::uint8_t((u >> (8 * k)) & 0xFF);
}
void putF(Bytes &b, std::size_t at, float v) {
  std::uint32_t u;
  std::memcpy(&u, &v, 4);
  put32(b, at, std::int32_t(u));
}
std::int16_t get16(const Bytes &b, std::size_t at) {
  return std::int16_t(std::uint16_t(b.at(at) | (b.at(at + 1) << 8)));
}
std::int32_t get32(const Bytes &b, std::size_t at) {
  std::uint32_t u = 0;
  for (int k = 0; k < 4; ++k)
    u |= std::uint32_t(b.at(at + std::size_t(k))) << (8 * k);
  return std::int32_t(u);
}
float getF(const Bytes &b, std::size_t at) {
  const auto u = std::uint32_t(get32(b, at));
  float v;
  std::memcpy(&v, &u, 4);
  return v;
}

} // namespace qora::registration::test
