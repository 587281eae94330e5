// Every file the user keeps is flushed to the disk under its temporary name
// before the rename that puts it in place, and its folder after: a power cut
// right after a registration, an export or the exit cannot leave an empty or
// half-written file where the old one was. (The work files are scratch, made
// again at every open: tests/data/work_file_writes_test.cpp.)
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "data/ini_export.h"
#include "output/dxf_export.h"
#include "platform/settings_store.h"
#include "registration/entry_store.h"
#include "registration/register_drawing.h"
#include "registration_fixture.h"
#include "tests/platform/file_faults.h"

namespace qora::registration::test {
namespace {

namespace fs = std::filesystem;
using qora::testing::FileFaults;

TEST(DurableWrites, EveryRewrittenFileIsOnTheDiskBeforeItTakesItsName) {
  struct Writer {
    const char *name;
    // Writes the file and answers its path.
    std::function<std::string(RegistrationFixture &)> write;
  };
  const Writer writers[] = {
      {"registration",
       [](RegistrationFixture &fx) {
         fx.openWindow(0);
         EntryState state;
         LoadRegistrationList(fx.s, state);
         EXPECT_EQ(WriteRegistration(fx.s, state, 1, "通り 101"), 1);
         return fx.paths().ent;
       }},
      {"registration index",
       [](RegistrationFixture &fx) {
         fx.openWindow(0);
         EntryState state;
         LoadRegistrationList(fx.s, state);
         EXPECT_EQ(WriteRegistration(fx.s, state, 1, "通り 101"), 1);
         return fx.paths().en2;
       }},
      {"DXF",
       [](RegistrationFixture &fx) {
         engine::DxfState dxf;
         dxf.DxfOutputPath = fx.folder.path() + "/data/FRAME.DXF";
         EXPECT_TRUE(output::ExportDxfWith(dxf, &fx.boxes, [] {}));
         return dxf.DxfOutputPath;
       }},
      {"QORAWIN.INI",
       [](RegistrationFixture &fx) {
         auto store = platform::SettingsStore::atPath(fx.folder.path() + "/store.ini");
         fx.s.data.store = &store;
         EXPECT_TRUE(data::WriteIniFile(fx.s.data));
         fx.s.data.store = nullptr;
         return fx.folder.path() + "/QORAWIN.INI";
       }},
      {"settings store",
       [](RegistrationFixture &fx) {
         const std::string path = fx.folder.path() + "/QoraWinVer5.0.ini";
         auto store = platform::SettingsStore::atPath(path);
         store.set("Calcurate Condition", "DrawingType", "3DResult");
         EXPECT_TRUE(store.flush());
         return path;
       }},
  };
  for (const Writer &w : writers) {
    SCOPED_TRACE(w.name);
    RegistrationFixture fx;
    FileFaults faults;
    const std::string path = w.write(fx);
    EXPECT_TRUE(fs::is_regular_file(path));
    EXPECT_TRUE(faults.putInPlaceDurably(path));
    EXPECT_TRUE(fx.boxes.shown.empty()) << fx.boxes.shown.front().text;
  }
}

// The index cannot take its new contents, and the registrations cannot be
// given their old ones back either: both failures are told with their
// causes, and the next listing sets the index right from the registrations,
// so every registration the ".ENT" holds can be recalled.
TEST(DurableWrites, AFailedRestoreIsToldAndTheNextListingSetsTheIndexRight) {
  struct Case {
    const char *name;
    std::function<bool(RegistrationFixture &, EntryState &)> act;
    std::vector<std::string> titles; // listed afterwards
  };
  const Case cases[] = {
      {"a new registration",
       [](RegistrationFixture &fx, EntryState &state) {
         return WriteRegistration(fx.s, state, 4, "r4") != 0;
       },
       {"r1", "r2", "r3", "r4"}},
      {"a deletion",
       [](RegistrationFixture &fx, EntryState &state) {
         fx.boxes.answers = {platform::Answer::Yes};
         return DeleteDrawingRegistration(fx.s, state, 2);
       },
       {"r1", "r3"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    RegistrationFixture fx;
    fx.openWindow(0);
    EntryState state;
    for (int k = 1; k <= 3; ++k) {
      LoadRegistrationList(fx.s, state);
      ASSERT_EQ(WriteRegistration(fx.s, state, k, "r" + std::to_string(k)), k);
    }
    const EntryPaths p = fx.paths();
    LoadRegistrationList(fx.s, state);
    fx.boxes.shown.clear();
    {
      FileFaults faults;
      bool indexFailed = false;
      faults.failWhen([&](const FileFaults::Call &call) {
        if (call.what == "rename" && call.to == p.en2) {
          indexFailed = true;
          return EIO;
        }
        return indexFailed && call.what == "open" && call.path == p.temp1 ? ENOSPC : 0;
      });
      EXPECT_FALSE(c.act(fx, state));
    }
    std::vector<std::string> shown;
    for (const auto &m : fx.boxes.shown)
      if (m.buttons == platform::Buttons::Ok) shown.push_back(m.text);
    EXPECT_EQ(shown, (std::vector<std::string>{p.en2 + "\r\n" + std::strerror(EIO) +
                                                   "\r\nﾌｧｲﾙに書けません。",
                                               p.ent + "\r\n" + std::strerror(ENOSPC) + "\r\n" +
                                                   std::string(TextCannotRestore)}));

    fx.boxes.shown.clear();
    EXPECT_EQ(LoadRegistrationList(fx.s, state), c.titles);
    ASSERT_EQ(fx.boxes.shown.size(), 1u);
    EXPECT_EQ(fx.boxes.shown[0].text, p.en2 + "\r\n" + std::string(TextIndexReconciled));
    for (int row = 1; row <= int(c.titles.size()); ++row)
      EXPECT_TRUE(ReadEntryRecord(fx.s, state, std::int16_t(row), EntryGeneration::Current));
    EXPECT_EQ(TitleText(state.EntryBuffer.Title), c.titles.back());
  }
}

} // namespace
} // namespace qora::registration::test
