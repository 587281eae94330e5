// The registration files as the register and delete buttons change them:
// appending, overwriting, deleting with renumbering, converting an older
// file, and damaged or unwritable files, which give a message and leave both
// files exactly as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>

#include <sys/stat.h>

#include "data/file_ops.h"
#include "registration/entry_store.h"
#include "registration/recall_drawing.h"
#include "registration/register_drawing.h"
#include "registration_fixture.h"

namespace qora::registration::test {
namespace {

namespace fs = std::filesystem;

struct Files : ::testing::Test {
  RegistrationFixture fx;
  EntryState state;
  void SetUp() override { fx.openWindow(0); }
  std::vector<std::string> list() {
    ClearEntryRecord(state);
    return LoadRegistrationList(fx.s, state);
  }
  int reg(int row, const std::string &title) {
    list();
    return RegisterDrawing(fx.s, state, row, title);
  }
};

// An older file of `count` records of `length` bytes, each with its number,
// title "old k" and a frame word, and its index.
void writeOldFiles(const EntryPaths &p, int length, int count) {
  Bytes ent, en2;
  for (int k = 1; k <= count; ++k) {
    Bytes rec(std::size_t(length), 0);
    put16(rec, 0, std::int16_t(k));
    const EntryTitle t = TitleFromText("old " + std::to_string(k) + " 架構");
    std::copy(t.begin(), t.end(), rec.begin() + 2);
    put16(rec, 52, 100);
    ent.insert(ent.end(), rec.begin(), rec.end());
    EntryIndexRecord idx;
    idx.Number = std::int16_t(k);
    idx.Title = t;
    const Bytes ib = EncodeEntryIndexRecord(idx);
    en2.insert(en2.end(), ib.begin(), ib.end());
  }
  writeBytes(p.ent, ent);
  writeBytes(p.en2, en2);
}

TEST_F(Files, NewRegistrationsAppendAndARegisteredRowIsOverwritten) {
  const EntryPaths p = fx.paths();
  EXPECT_EQ(p.ent, fx.folder.path() + "/data/FRAME.ENT");
  EXPECT_TRUE(list().empty());
  EXPECT_EQ(state.EntryCount, 0);

  EXPECT_EQ(reg(5, "一階伏図   "), 1); // any empty row appends
  EXPECT_EQ(fs::file_size(p.ent), 4918u);
  EXPECT_EQ(fs::file_size(p.en2), 52u);
  EXPECT_EQ(reg(2, "second"), 2);
  EXPECT_EQ(reg(3, "third"), 3);
  EXPECT_EQ(reg(7, "fourth"), 4);
  EXPECT_EQ(reg(2, "second, again"), 2);
  EXPECT_EQ(list(), (std::vector<std::string>{"一階伏図", "second, again", "third", "fourth"}));
  EXPECT_EQ(state.EntryCount, 4);
  EXPECT_EQ(fs::file_size(p.ent), 4u * 4918u);

  const Bytes ent = readBytes(p.ent), en2 = readBytes(p.en2);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(get16(en2, std::size_t(k - 1) * 52), k);
    EXPECT_EQ(get16(ent, std::size_t(k - 1) * 4918), k);
    EXPECT_TRUE(std::equal(en2.begin() + (k - 1) * 52 + 2, en2.begin() + k * 52,
                           ent.begin() + (k - 1) * 4918 + 2));
  }
  EXPECT_TRUE(fx.boxes.shown.empty());
  EXPECT_FALSE(exists(p.temp1));
  EXPECT_FALSE(exists(p.temp2));
}

TEST_F(Files, HundredRegistrationsLeaveNoRowToAppend) {
  for (int k = 1; k <= 100; ++k)
    ASSERT_EQ(reg(k, Numbered("t", k)), k);
  EXPECT_EQ(reg(100, "last"), 100);
  EXPECT_EQ(list().size(), 100u);
  EXPECT_EQ(fs::file_size(fx.paths().ent), 100u * 4918u);
}

TEST_F(Files, DeletingMovesTheLaterRegistrationsDownWithTheirOldNumbers) {
  for (int k = 1; k <= 4; ++k)
    reg(k, Numbered("r", k));
  const Bytes before = readBytes(fx.paths().ent);

  list();
  fx.boxes.answers = {platform::Answer::No};
  EXPECT_FALSE(DeleteDrawingRegistration(fx.s, state, 2));
  ASSERT_EQ(fx.boxes.shown.size(), 1u);
  EXPECT_EQ(fx.boxes.shown[0].text, "レコード番号 2 のデータを削除してもよろしいですか？");
  EXPECT_EQ(fx.boxes.shown[0].title, "登録データ削除の確認");
  EXPECT_EQ(fx.boxes.shown[0].buttons, platform::Buttons::YesNo);
  EXPECT_EQ(readBytes(fx.paths().ent), before);

  EXPECT_FALSE(DeleteDrawingRegistration(fx.s, state, 9)); // an empty row: no question
  EXPECT_EQ(fx.boxes.shown.size(), 1u);

  EXPECT_TRUE(DeleteDrawingRegistration(fx.s, state, 2));
  EXPECT_EQ(list(), (std::vector<std::string>{"r1", "r3", "r4"}));
  const Bytes ent = readBytes(fx.paths().ent), en2 = readBytes(fx.paths().en2);
  ASSERT_EQ(ent.size(), 3u * 4918u);
  EXPECT_TRUE(std::equal(ent.begin() + 4918, ent.end(), before.begin() + 2 * 4918));
  EXPECT_EQ(get16(en2, 52), 3);
  EXPECT_EQ(get16(en2, 104), 4);

  while (state.EntryCount > 1)
    DeleteDrawingRegistration(fx.s, state, 1), list();
  EXPECT_TRUE(DeleteDrawingRegistration(fx.s, state, 1));
  EXPECT_FALSE(exists(fx.paths().ent));
  EXPECT_FALSE(exists(fx.paths().en2));
}

struct Generation {
  int length;
  EntryGeneration generation;
};

class OlderFile : public Files, public ::testing::WithParamInterface<Generation> {};

TEST_P(OlderFile, IsConvertedWhenRegisteredIntoAndStaysOldThroughADelete) {
  const EntryPaths p = fx.paths();
  const int L = GetParam().length;
  writeOldFiles(p, L, 3);
  const Bytes oldEnt = readBytes(p.ent), oldEn2 = readBytes(p.en2);
  // A temporary file left by an interrupted run must not end up in the file.
  writeBytes(p.temp1, Bytes(6 * 4918, 0xEE));

  // Read as it is: a recall does not convert.
  list();
  EXPECT_TRUE(RecallChosenRow(fx.s, state, 1, {}));
  EXPECT_EQ(fx.s.WindowViews[0].FrameDrawing.Order, 100);
  fx.boxes.shown.clear();
  EXPECT_EQ(readBytes(p.ent), oldEnt);

  // A delete copies records in their own length.
  writeBytes(p.temp2, Bytes(1000, 0xEE));
  list();
  EXPECT_TRUE(DeleteDrawingRegistration(fx.s, state, 3));
  EXPECT_EQ(fs::file_size(p.ent), std::size_t(2 * L));
  writeOldFiles(p, L, 3);

  EXPECT_EQ(reg(9, "new"), 4);
  ASSERT_EQ(fx.boxes.shown.size(), 2u); // the delete question, then the notice
  EXPECT_EQ(fx.boxes.shown[1].text,
            "この登録ファイルは旧バージョンの形式なので、新しい形式に変更します。");
  EXPECT_EQ(fx.boxes.shown[1].title, "");
  EXPECT_EQ(fs::file_size(p.ent), 4u * 4918u);
  const Bytes ent = readBytes(p.ent), en2 = readBytes(p.en2);
  EXPECT_TRUE(std::equal(oldEn2.begin(), oldEn2.end(), en2.begin())); // index untouched
  for (int k = 1; k <= 3; ++k) {
    const std::size_t at = std::size_t(k - 1) * 4918;
    EXPECT_EQ(get16(ent, at), k);
    EXPECT_TRUE(std::equal(ent.begin() + at + 2, ent.begin() + at + 52,
                           oldEnt.begin() + std::ptrdiff_t(k - 1) * L + 2));
    EXPECT_EQ(get16(ent, at + 52), 100); // frame word
  }
  // No second conversion: overwriting keeps four current records.
  EXPECT_EQ(reg(2, "over"), 2);
  EXPECT_EQ(fs::file_size(p.ent), 4u * 4918u);
  EXPECT_EQ(fx.boxes.shown.size(), 2u);

  // An overwrite of an older file converts too and keeps the count.
  writeOldFiles(p, L, 3);
  EXPECT_EQ(reg(1, "over"), 1);
  EXPECT_EQ(fs::file_size(p.ent), 3u * 4918u);
}

INSTANTIATE_TEST_SUITE_P(Generations, OlderFile,
                         ::testing::Values(Generation{2600, EntryGeneration::G2600},
                                           Generation{2522, EntryGeneration::G2522},
                                           Generation{2222, EntryGeneration::G2222}),
                         [](const auto &info) { return Numbered("G", info.param.length); });

// Damaged files: every button gives a message and changes nothing.
struct Damage {
  const char *name;
  // Writes the damaged files (three registrations were made before).
  void (*make)(const EntryPaths &p);
  const char *expectedText; // part of the message
};

void cutEnt(const EntryPaths &p, std::size_t size) {
  Bytes b = readBytes(p.ent);
  b.resize(size);
  writeBytes(p.ent, b);
}

const Damage Damages[] = {
    {"UnknownRecordLength", [](const EntryPaths &p) { cutEnt(p, 3 * 3000); },
     "登録ファイルが読み込めません。"},
    {"MissingEntFile", [](const EntryPaths &p) { fs::remove(p.ent); },
     "登録ファイルが読み込めません。"},
    {"EmptyEntFile", [](const EntryPaths &p) { cutEnt(p, 0); }, "登録ファイルが読み込めません。"},
    {"LastRecordCut", [](const EntryPaths &p) { cutEnt(p, 3 * 4918 - 1); },
     "ﾌｧｲﾙが途中で終わっています。"},
};

class DamagedFiles : public Files, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFiles, RecallAndDeleteSayWhatIsWrongAndChangeNothing) {
  for (int k = 1; k <= 3; ++k)
    reg(k, Numbered("r", k));
  const EntryPaths p = fx.paths();
  GetParam().make(p);
  const bool entThere = exists(p.ent);
  const Bytes ent = entThere ? readBytes(p.ent) : Bytes{}, en2 = readBytes(p.en2);
  const engine::WindowView viewBefore = fx.s.WindowViews[0];
  fx.s.WindowViews[0].FrameDrawing.Order = 100;

  list();
  fx.boxes.shown.clear();
  EXPECT_FALSE(RecallChosenRow(fx.s, state, 3, {}));
  ASSERT_FALSE(fx.boxes.shown.empty());
  EXPECT_NE(fx.boxes.shown.back().text.find(GetParam().expectedText), std::string::npos)
      << fx.boxes.shown.back().text;
  EXPECT_EQ(fx.s.WindowViews[0].FrameDrawing.Order, 100);
  EXPECT_EQ(fx.s.WindowViews[0].FrameDrawing.NodeList, viewBefore.FrameDrawing.NodeList);

  fx.boxes.shown.clear();
  EXPECT_FALSE(DeleteDrawingRegistration(fx.s, state, 2));
  EXPECT_FALSE(fx.boxes.shown.empty());
  EXPECT_EQ(exists(p.ent), entThere);
  if (entThere) {
    EXPECT_EQ(readBytes(p.ent), ent);
  }
  EXPECT_EQ(readBytes(p.en2), en2);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedFiles, ::testing::ValuesIn(Damages),
                         [](const auto &info) { return std::string(info.param.name); });

// A view value that is not a number cannot be fitted or drawn: the record
// is refused like any other that cannot be read, and the window keeps its
// view.
TEST_F(Files, ARecordWhoseViewIsNotANumberIsNotRecalled) {
  const float NaN = std::numeric_limits<float>::quiet_NaN();
  const float Inf = std::numeric_limits<float>::infinity();
  const struct {
    const char *name;
    void (*mark)(EntryRecord &r);
    float value;
  } cases[] = {
      {"RangeLimitNotANumber", [](EntryRecord &r) { r.RangeLimits[3] = 4321.5f; }, NaN},
      {"RangeLimitInfinite", [](EntryRecord &r) { r.RangeLimits[0] = 4321.5f; }, -Inf},
      {"ViewAngleNotANumber", [](EntryRecord &r) { r.ViewBlock.ViewAngles[1] = 4321.5f; }, NaN},
      {"EyeInfinite", [](EntryRecord &r) { r.ViewBlock.Eye[2] = 4321.5f; }, Inf},
  };
  for (int k = 1; k <= 3; ++k)
    reg(k, Numbered("r", k));
  const EntryPaths p = fx.paths();
  const Bytes good = readBytes(p.ent);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // The field's place in a record: where a marked value lands.
    EntryRecord marked;
    c.mark(marked);
    const Bytes m = EncodeEntryRecord(marked);
    std::size_t at = 0;
    while (getF(m, at) != 4321.5f)
      ++at;
    Bytes ent = good;
    putF(ent, 2 * 4918 + at, c.value);
    writeBytes(p.ent, ent);
    const engine::WindowView viewBefore = fx.s.WindowViews[0];
    list();
    fx.boxes.shown.clear();
    EXPECT_FALSE(RecallChosenRow(fx.s, state, 3, {}));
    ASSERT_EQ(fx.boxes.shown.size(), 1u);
    EXPECT_EQ(fx.boxes.shown[0].text, p.ent + "\r\n登録ファイルが読み込めません。");
    EXPECT_EQ(fx.s.WindowViews[0].FrameDrawing.RangeBox, viewBefore.FrameDrawing.RangeBox);
    EXPECT_EQ(fx.s.WindowViews[0].Eye, viewBefore.Eye);
    // The other records are read as before.
    EXPECT_TRUE(RecallChosenRow(fx.s, state, 2, {}));
  }
}

TEST_F(Files, RegisteringIntoAFileOfUnknownLengthWritesNothingAndSaysSo) {
  for (int k = 1; k <= 3; ++k)
    reg(k, Numbered("r", k));
  const EntryPaths p = fx.paths();
  cutEnt(p, 3 * 3000);
  const Bytes ent = readBytes(p.ent), en2 = readBytes(p.en2);
  fx.boxes.shown.clear();
  EXPECT_EQ(reg(4, "new"), 0);
  ASSERT_EQ(fx.boxes.shown.size(), 1u);
  EXPECT_EQ(fx.boxes.shown[0].text, p.ent + "\r\n登録ファイルが読み込めません。");
  EXPECT_EQ(readBytes(p.ent), ent);
  EXPECT_EQ(readBytes(p.en2), en2);
}

// An index and registrations that disagree (what a replacement of the pair
// leaves when it failed half way and could not be undone) are set right when
// the registrations are next listed: every registration the ".ENT" holds is
// listed again and can be recalled, and the ".ENT" itself is not touched.
TEST(FilesThatDisagree, AreSetRightWhenListed) {
  struct Case {
    const char *name;
    // Leaves the pair disagreeing, from four registrations r1 to r4.
    std::function<void(const EntryPaths &)> spoil;
    std::vector<std::string> titles;
  };
  const Case cases[] = {
      {"the index lacks the last registration",
       [](const EntryPaths &p) {
         Bytes en2 = readBytes(p.en2);
         en2.resize(3 * 52);
         writeBytes(p.en2, en2);
       },
       {"r1", "r2", "r3", "r4"}},
      {"no index at all", [](const EntryPaths &p) { fs::remove(p.en2); }, {"r1", "r2", "r3", "r4"}},
      {"the index still lists a deleted registration",
       [](const EntryPaths &p) {
         Bytes ent = readBytes(p.ent);
         ent.erase(ent.begin() + 4918, ent.begin() + 2 * 4918); // r2 went
         writeBytes(p.ent, ent);
       },
       {"r1", "r3", "r4"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    RegistrationFixture fx;
    fx.openWindow(0);
    EntryState state;
    auto list = [&] {
      ClearEntryRecord(state);
      return LoadRegistrationList(fx.s, state);
    };
    for (int k = 1; k <= 4; ++k) {
      list();
      ASSERT_EQ(RegisterDrawing(fx.s, state, k, Numbered("r", k)), k);
    }
    const EntryPaths p = fx.paths();
    c.spoil(p);
    const Bytes ent = readBytes(p.ent);

    fx.boxes.shown.clear();
    EXPECT_EQ(list(), c.titles);
    ASSERT_EQ(fx.boxes.shown.size(), 1u);
    EXPECT_EQ(fx.boxes.shown[0].text, p.en2 + "\r\n" + std::string(TextIndexReconciled));
    EXPECT_EQ(readBytes(p.ent), ent);
    EXPECT_EQ(fs::file_size(p.en2), c.titles.size() * 52u);

    // Listed again: nothing more to set right; the last one recalls.
    fx.boxes.shown.clear();
    EXPECT_EQ(list(), c.titles);
    EXPECT_TRUE(RecallChosenRow(fx.s, state, int(c.titles.size()), {}));
    EXPECT_TRUE(fx.boxes.shown.empty()) << fx.boxes.shown.front().text;
  }
}

TEST_F(Files, AnIndexEndingInsideARecordListsTheWholeRecordsAndSaysSo) {
  reg(1, "r1");
  reg(2, "r2");
  const EntryPaths p = fx.paths();
  Bytes en2 = readBytes(p.en2);
  en2.resize(52 + 30);
  writeBytes(p.en2, en2);
  fs::remove(p.ent); // no registrations to set the index right from
  fx.boxes.shown.clear();
  EXPECT_EQ(list(), (std::vector<std::string>{"r1"}));
  EXPECT_EQ(state.EntryCount, 1);
  ASSERT_EQ(fx.boxes.shown.size(), 1u);
  EXPECT_EQ(fx.boxes.shown[0].text, p.en2 + "\r\nﾌｧｲﾙが途中で終わっています。");
}

// With the registrations beside it, an index cut inside a record is set
// right from them: the registration it lost is listed again.
TEST_F(Files, AnIndexEndingInsideARecordIsSetRightFromTheRegistrations) {
  reg(1, "r1");
  reg(2, "r2");
  const EntryPaths p = fx.paths();
  Bytes en2 = readBytes(p.en2);
  en2.resize(52 + 30);
  writeBytes(p.en2, en2);
  fx.boxes.shown.clear();
  EXPECT_EQ(list(), (std::vector<std::string>{"r1", "r2"}));
  EXPECT_EQ(state.EntryCount, 2);
  ASSERT_EQ(fx.boxes.shown.size(), 1u);
  EXPECT_EQ(fx.boxes.shown[0].text, p.en2 + "\r\n" + std::string(TextIndexReconciled));
}

// A temporary file that cannot be written (here: a folder of that name)
// makes the step fail; both files keep their contents.
TEST_F(Files, AFailedWriteLeavesBothFilesAsTheyWere) {
  for (int k = 1; k <= 3; ++k)
    reg(k, Numbered("r", k));
  const EntryPaths p = fx.paths();
  const Bytes ent = readBytes(p.ent), en2 = readBytes(p.en2);

  fs::create_directories(p.temp1 + "/x");
  fx.boxes.shown.clear();
  EXPECT_EQ(reg(9, "new"), 0); // the index was written first and is put back
  EXPECT_EQ(readBytes(p.ent), ent);
  EXPECT_EQ(readBytes(p.en2), en2);
  EXPECT_EQ(state.EntryCount, 3);
  ASSERT_FALSE(fx.boxes.shown.empty());
  EXPECT_NE(fx.boxes.shown[0].text.find("ﾌｧｲﾙに書けません。"), std::string::npos);
  fs::remove_all(p.temp1);

  fs::create_directories(p.temp2 + "/x");
  list();
  fx.boxes.shown.clear();
  EXPECT_FALSE(DeleteDrawingRegistration(fx.s, state, 1)); // the ".ENT" is put back
  EXPECT_EQ(readBytes(p.ent), ent);
  EXPECT_EQ(readBytes(p.en2), en2);
  fs::remove_all(p.temp2);

  writeOldFiles(p, 2600, 3);
  const Bytes old = readBytes(p.ent);
  fs::create_directories(p.temp1 + "/x");
  EXPECT_EQ(reg(9, "new"), 0); // the conversion fails: the old file stays
  EXPECT_EQ(readBytes(p.ent), old);
  fs::remove_all(p.temp1);
}

// Both files of a registration are written in full beside the originals
// before either is replaced: when the registration cannot be written the
// index is never touched, so no moment exists in which it lists a
// registration the ".ENT" lacks (which would make every registration
// unreadable should putting the index back fail too).
TEST_F(Files, ARegistrationThatCannotBeWrittenNeverTouchesTheIndex) {
  for (int k = 1; k <= 2; ++k)
    reg(k, Numbered("r", k));
  const EntryPaths p = fx.paths();
  struct stat before {};
  ASSERT_EQ(::stat(p.en2.c_str(), &before), 0);
  fs::create_directories(p.temp1 + "/x");
  for (int row : {3, 1}) { // a new registration, an overwrite
    EXPECT_EQ(reg(row, "new"), 0);
    struct stat after {};
    ASSERT_EQ(::stat(p.en2.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "row " << row;
    EXPECT_EQ(state.EntryCount, 2);
    EXPECT_FALSE(exists(p.temp2));
  }
  fs::remove_all(p.temp1);
  EXPECT_EQ(list(), (std::vector<std::string>{"r1", "r2"}));
}

// A file of a temporary name left in the data folder, even a link to a file
// elsewhere, is replaced and never written through.
TEST_F(Files, LeftoverTemporaryFilesAreNotWrittenThrough) {
  reg(1, "r1");
  const EntryPaths p = fx.paths();
  const std::string other = fx.folder.path() + "/other.txt";
  writeBytes(other, Bytes{'k', 'e', 'e', 'p'});
  fs::create_symlink(other, p.temp1);
  writeBytes(p.temp2, Bytes(52 * 7, 'x')); // longer than the new index
  EXPECT_EQ(reg(2, "r2"), 2);
  EXPECT_EQ(readBytes(other), (Bytes{'k', 'e', 'e', 'p'}));
  EXPECT_FALSE(fs::is_symlink(p.ent));
  EXPECT_EQ(readBytes(p.ent).size(), 2u * 4918u);
  EXPECT_EQ(readBytes(p.en2).size(), 2u * 52u);
  EXPECT_FALSE(exists(p.temp1));
  EXPECT_FALSE(exists(p.temp2));
  EXPECT_EQ(list(), (std::vector<std::string>{"r1", "r2"}));
}

TEST_F(Files, TheMFamilyUsesItsOwnPair) {
  fx.s.data.dataKind = data::DataKind::ResultM;
  EXPECT_EQ(fx.paths().ent, fx.folder.path() + "/data/MFRAME.ENT");
  EXPECT_EQ(fx.paths().en2, fx.folder.path() + "/data/MFRAME.EN2");
  EXPECT_EQ(fx.paths().temp1, fx.folder.path() + "/data/DUMMY1");
  fx.s.data.dataKind = data::DataKind::Input3D;
  EXPECT_EQ(fx.paths().ent, fx.folder.path() + "/data/FRAME.ENT");
}

} // namespace
} // namespace qora::registration::test
