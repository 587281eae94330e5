// Every file the user keeps is flushed to the disk under its temporary name
// before the rename that puts it in place, and its folder after: a power cut
// right after a registration, an export or the exit cannot leave an empty or
// half-written file where the old one was. (The work files are scratch, made
// again at every open: tests/data/work_file_writes_test.cpp.)
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>

#include "data/ini_export.h"
#include "data/settings_io.h"
#include "output/dxf_export.h"
#include "platform/settings_store.h"
#include "registration/entry_store.h"
#include "registration/recall_drawing.h"
#include "registration/register_drawing.h"
#include "registration_fixture.h"
#include "tests/platform/file_faults.h"

namespace qora::registration::test {
namespace {

namespace fs = std::filesystem;
using qora::testing::FileFaults;

// Registers the picture of a new window in slot 0 as row 1 under `title`;
// the row it took.
int registerFirstRow(RegistrationFixture &fx, const std::string &title) {
  fx.openWindow(0);
  EntryState state;
  LoadRegistrationList(fx.s, state);
  return WriteRegistration(fx.s, state, 1, title);
}

TEST(DurableWrites, EveryRewrittenFileIsOnTheDiskBeforeItTakesItsName) {
  struct Writer {
    const char *name;
    // Writes the file and answers its path.
    std::function<std::string(RegistrationFixture &)> write;
  };
  const Writer writers[] = {
      {"registration",
       [](RegistrationFixture &fx) {
         EXPECT_EQ(registerFirstRow(fx, "通り 101"), 1);
         return fx.paths().ent;
       }},
      {"registration index",
       [](RegistrationFixture &fx) {
         EXPECT_EQ(registerFirstRow(fx, "通り 101"), 1);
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

std::string wholeFile(const std::string &path) {
  const Bytes b = readBytes(path);
  return std::string(b.begin(), b.end());
}

// The new file has taken its name but its folder cannot be flushed (the
// folder cannot be opened, or its flush fails): the user is told that the
// file is written and that its safety on the disk is not confirmed, with the
// path and the platform's text, and the file counts as written.
TEST(DurableWrites, AFolderThatCannotBeFlushedLeavesTheFileWrittenAndSaysSo) {
  struct Writer {
    const char *name;
    // Writes the file as the user does; answers its path.
    std::function<std::string(RegistrationFixture &)> write;
    // With the folder sound again: the file is there and holds what was written.
    std::function<void(RegistrationFixture &, const std::string &)> kept;
    // The files named in the notice, one a line, when more than the one written.
    std::function<std::string(RegistrationFixture &)> named = nullptr;
  };
  const Writer writers[] = {
      {"settings store",
       [](RegistrationFixture &fx) {
         const std::string path = fx.folder.path() + "/QoraWinVer5.0.ini";
         auto store = platform::SettingsStore::atPath(path);
         fx.s.data.store = &store;
         fx.s.data.settings.DataName3D = "FRAME101";
         EXPECT_TRUE(data::SaveSettings(fx.s.data));
         fx.s.data.store = nullptr;
         return path;
       },
       [](RegistrationFixture &, const std::string &path) {
         const auto reread = platform::SettingsStore::atPath(path);
         EXPECT_NE(reread.get("Data File", "3DDataFileName").find("FRAME101"), std::string::npos);
       }},
      {"QORAWIN.INI",
       [](RegistrationFixture &fx) {
         auto store = platform::SettingsStore::atPath(fx.folder.path() + "/store.ini");
         store.set("Calcurate Condition", "DrawingType", "3DResult");
         fx.s.data.store = &store;
         EXPECT_TRUE(data::WriteIniFile(fx.s.data));
         fx.s.data.store = nullptr;
         return fx.folder.path() + "/QORAWIN.INI";
       },
       [](RegistrationFixture &, const std::string &path) {
         EXPECT_NE(wholeFile(path).find("3DResult"), std::string::npos);
       }},
      {"registration",
       [](RegistrationFixture &fx) {
         EXPECT_EQ(registerFirstRow(fx, "二階伏図 通り 101-104"), 1);
         return fx.paths().ent;
       },
       [](RegistrationFixture &fx, const std::string &) {
         EntryState state;
         EXPECT_EQ(LoadRegistrationList(fx.s, state),
                   std::vector<std::string>{"二階伏図 通り 101-104"});
         EXPECT_TRUE(RecallChosenRow(fx.s, state, 1, {}));
         EXPECT_TRUE(fx.boxes.shown.empty()) << fx.boxes.shown.front().text;
       },
       // The registration and its index are both written.
       [](RegistrationFixture &fx) { return fx.paths().ent + "\r\n" + fx.paths().en2; }},
      {"DXF",
       [](RegistrationFixture &fx) {
         engine::DxfState dxf;
         dxf.DxfOutputPath = fx.folder.path() + "/data/FRAME101.DXF";
         EXPECT_TRUE(output::ExportDxfWith(dxf, &fx.boxes, [] {}));
         return dxf.DxfOutputPath;
       },
       [](RegistrationFixture &, const std::string &path) {
         const std::string dxf = wholeFile(path);
         EXPECT_EQ(dxf.substr(dxf.size() - 5), "EOF\r\n");
       }},
  };
  const struct {
    const char *name;
    const char *step; // on the folder
    int error;
  } faults[] = {{"the folder's flush fails", "fsync", EIO},
                {"the folder cannot be opened", "open", EACCES}};
  for (const Writer &w : writers) {
    for (const auto &f : faults) {
      SCOPED_TRACE(std::string(w.name) + ", " + f.name);
      RegistrationFixture fx;
      std::string path;
      {
        FileFaults calls;
        calls.failWhen([&](const FileFaults::Call &call) {
          return call.what == f.step && fs::is_directory(call.path) ? f.error : 0;
        });
        path = w.write(fx);
      }
      std::vector<std::string> shown;
      for (const auto &m : fx.boxes.shown)
        shown.push_back(m.text);
      EXPECT_EQ(shown,
                std::vector<std::string>{
                    (w.named ? w.named(fx) : path) + "\r\n" + std::strerror(f.error) +
                    "\r\nﾌｧｲﾙは書き込みましたが、ディスクに確実に保存されたか確認できません。"});
      std::vector<std::string> left;
      for (const auto &e : fs::directory_iterator(fs::path(path).parent_path()))
        if (e.path().filename().string().find(".tmp") != std::string::npos ||
            e.path().filename().string().rfind("DUMMY", 0) == 0)
          left.push_back(e.path().filename().string());
      EXPECT_TRUE(left.empty()) << left.front();
      fx.boxes.shown.clear();
      ASSERT_TRUE(fs::is_regular_file(path));
      w.kept(fx, path);
    }
  }
}

// Deleting the last registration removes both files; when their folder
// cannot then be flushed, the user is told they are gone but that this is
// not yet safe on the disk, not that they could not be written.
TEST(DurableWrites, ALastDeletionWhoseFolderCannotBeFlushedSaysTheFilesAreGone) {
  RegistrationFixture fx;
  ASSERT_EQ(registerFirstRow(fx, "基礎伏図"), 1);
  EntryState state;
  LoadRegistrationList(fx.s, state);
  fx.boxes.shown.clear();
  fx.boxes.answers = {platform::Answer::Yes};
  {
    FileFaults calls;
    calls.failWhen([](const FileFaults::Call &call) {
      return call.what == "fsync" && fs::is_directory(call.path) ? EIO : 0;
    });
    EXPECT_TRUE(DeleteDrawingRegistration(fx.s, state, 1));
  }
  EXPECT_FALSE(exists(fx.paths().ent));
  EXPECT_FALSE(exists(fx.paths().en2));
  const std::vector<std::string> shown = fx.messageTexts();
  ASSERT_EQ(shown.size(), 2u); // the question, then the notice
  EXPECT_EQ(shown[1], fx.paths().ent + "\r\n" + fx.paths().en2 + "\r\n" + std::strerror(EIO) +
                          "\r\nﾌｧｲﾙは削除しましたが、ディスクに確実に反映されたか確認できません。");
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
    int changedRow;                  // the row that recalls the new drawing; 0: none
  };
  // The drawing registered anew is told apart by its view.
  constexpr float newLatitude = 47.0f;
  const Case cases[] = {
      {"a new registration",
       [](RegistrationFixture &fx, EntryState &state) {
         return WriteRegistration(fx.s, state, 4, "r4") != 0;
       },
       {"r1", "r2", "r3", "r4"},
       0},
      {"a deletion",
       [](RegistrationFixture &fx, EntryState &state) {
         fx.boxes.answers = {platform::Answer::Yes};
         return DeleteDrawingRegistration(fx.s, state, 2);
       },
       {"r1", "r3"},
       0},
      // The counts still agree: only the row itself tells the index is stale.
      {"registering row 2 anew",
       [=](RegistrationFixture &fx, EntryState &state) {
         fx.s.ViewAngles[0][0] = newLatitude;
         return WriteRegistration(fx.s, state, 2, "二階伏図 Y1-Y4 通り") != 0;
       },
       {"r1", "二階伏図 Y1-Y4 通り", "r3"},
       2},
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
    if (c.changedRow > 0) {
      fx.s.ViewAngles[0][0] = 0.0f;
      EXPECT_TRUE(RecallChosenRow(fx.s, state, c.changedRow, {}));
      EXPECT_EQ(fx.s.ViewAngles[0][0], newLatitude);
      EXPECT_EQ(TitleText(state.EntryBuffer.Title), c.titles[std::size_t(c.changedRow - 1)]);
    }
  }
}

// The index cannot take its new contents; the registrations are given their
// old contents back (or, new, removed again), but their folder cannot then be
// flushed. The notice says the file was put back, not that it was written,
// which would read as if the new registration were saved.
TEST(DurableWrites, ARestoreWhoseFolderCannotBeFlushedSaysTheFileWasPutBack) {
  const struct {
    const char *name;
    int before; // registrations already there
    std::string told;
  } cases[] = {
      {"a fourth registration", 3,
       "ﾌｧｲﾙは元の内容に戻しましたが、ディスクに確実に保存されたか確認できません。"},
      {"the first registration", 0,
       "新しく作ったﾌｧｲﾙは削除して元に戻しましたが、ディスクに確実に反映されたか確認できません。"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    RegistrationFixture fx;
    fx.openWindow(0);
    EntryState state;
    for (int k = 1; k <= c.before; ++k) {
      LoadRegistrationList(fx.s, state);
      ASSERT_EQ(WriteRegistration(fx.s, state, k, "通り " + std::to_string(100 + 2 * k)), k);
    }
    const EntryPaths p = fx.paths();
    const std::string entBefore = c.before ? wholeFile(p.ent) : std::string();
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
        return indexFailed && call.what == "fsync" && fs::is_directory(call.path) ? EIO : 0;
      });
      EXPECT_EQ(WriteRegistration(fx.s, state, c.before + 1, "三階伏図 通り 101-109"), 0);
    }
    EXPECT_EQ(fx.messageTexts(), (std::vector<std::string>{
                                     p.en2 + "\r\n" + std::strerror(EIO) + "\r\nﾌｧｲﾙに書けません。",
                                     p.ent + "\r\n" + std::strerror(EIO) + "\r\n" + c.told}));
    if (c.before) {
      EXPECT_EQ(wholeFile(p.ent), entBefore);
    } else {
      EXPECT_FALSE(exists(p.ent));
    }
  }
}

} // namespace
} // namespace qora::registration::test
