#include <gtest/gtest.h>

#include "data/settings_data_files.h"
#include "data/settings_io.h"
#include "platform/settings_store.h"
#include "test_support.h"

using namespace qora;
using namespace qora::data;
using qora::platform::SettingsStore;

namespace {
constexpr const char *Prog = "/opt/qora";

class DataFileSections : public ::testing::Test {
protected:
  qora::testing::TempFolder dir;
  SettingsStore store = SettingsStore::atPath(dir.str("QoraWinVer5.0.ini"));

  void put(const char *section, const char *key, const char *value) {
    store.set(section, key, value);
  }
  std::string get(const char *section, const char *key) {
    return store.get(section, key, "<none>");
  }
  // Keys written to the two sections by one save on an empty store.
  std::set<std::string> savedKeys(Variant v, DataKind k, DrawingSettings s = {}) {
    auto fresh = SettingsStore::atPath(dir.str("keys.ini"));
    SaveDataFileSections(fresh, v, k, s);
    EXPECT_TRUE(fresh.flush());
    std::set<std::string> out;
    for (const auto &[section, keys] : qora::testing::storeKeys(fresh.filePath()))
      for (const auto &key : keys)
        out.insert(section + "/" + key);
    std::filesystem::remove(fresh.filePath());
    return out;
  }
};
} // namespace

TEST_F(DataFileSections, StoredValueIsSplitAndSavedBackUnchanged) {
  put("Data File", "3DDataFileName", "C:\\DATA\\FRAME1");
  DrawingSettings s;
  LoadDataFileSections(store, Variant::ThreeD, DataKind::Result3D, Prog, s);
  EXPECT_EQ(s.DataFolder3D, "C:\\DATA");
  EXPECT_EQ(s.DataName3D, "FRAME1");
  store.set("Data File", "3DDataFileName", "changed");
  SaveDataFileSections(store, Variant::ThreeD, DataKind::Result3D, s);
  EXPECT_EQ(get("Data File", "3DDataFileName"), "C:\\DATA\\FRAME1");
}

TEST_F(DataFileSections, MissingValueGivesTheProgramFolderAndIsSavedWithABackslash) {
  DrawingSettings s;
  LoadDataFileSections(store, Variant::ThreeD, DataKind::Result3D, Prog, s);
  EXPECT_EQ(s.DataFolder3D, Prog);
  EXPECT_EQ(s.DataName3D, "");
  SaveDataFileSections(store, Variant::ThreeD, DataKind::Result3D, s);
  EXPECT_EQ(get("Data File", "3DDataFileName"), "/opt/qora\\");
}

TEST_F(DataFileSections, BlanksAreTrimmedOnSave) {
  DrawingSettings s;
  s.DataFolder3D = "  /data/job ";
  s.DataName3D = " FRAME1  ";
  SaveDataFileSections(store, Variant::ThreeD, DataKind::Input3D, s);
  EXPECT_EQ(get("Data File", "3DDataFileName"), "/data/job\\FRAME1");
}

TEST_F(DataFileSections, KeysEachKindReadsAndWrites3D) {
  const std::string df = "Data File/", cc = "Calcurate Condition/";
  using Set = std::set<std::string>;
  EXPECT_EQ(savedKeys(Variant::ThreeD, DataKind::Input3D), Set{df + "3DDataFileName"});
  EXPECT_EQ(savedKeys(Variant::ThreeD, DataKind::Result3D), Set{df + "3DDataFileName"});
  EXPECT_EQ(savedKeys(Variant::ThreeD, DataKind::EigenResult3D),
            (Set{df + "3DDataFileName", df + "3DEDataFileName"}));
  EXPECT_EQ(savedKeys(Variant::ThreeD, DataKind::InputM), Set{df + "3DDataFileName"});
  EXPECT_EQ(savedKeys(Variant::ThreeD, DataKind::ResultM),
            (Set{df + "3DDataFileName", df + "MDataFileName", df + "STR1FileName",
                 df + "STR2FileName", cc + "SectionDesignType", cc + "VintarApplication"}));
}

TEST_F(DataFileSections, KeysEachKindWritesM) {
  const std::string df = "Data File/";
  using Set = std::set<std::string>;
  for (DataKind k :
       {DataKind::Input3D, DataKind::Result3D, DataKind::EigenResult3D, DataKind::InputM})
    EXPECT_EQ(savedKeys(Variant::M, k), Set{df + "3DDataFileName"}) << code(k);
  EXPECT_EQ(savedKeys(Variant::M, DataKind::ResultM),
            (Set{df + "3DDataFileName", df + "MDataFileName"}));
}

TEST_F(DataFileSections, Kind4ReadsOnlyThe3DPair) {
  put("Data File", "3DEDataFileName", "/e\\E");
  put("Data File", "MDataFileName", "/m\\M");
  put("Data File", "STR1FileName", "/s1\\S1");
  put("Data File", "STR2FileName", "/s2\\S2");
  put("Calcurate Condition", "SectionDesignType", "3D1");
  put("Calcurate Condition", "VintarApplication", "yes");
  DrawingSettings s;
  LoadDataFileSections(store, Variant::ThreeD, DataKind::Result3D, Prog, s);
  EXPECT_EQ(s.DataFolder3DE, "");
  EXPECT_EQ(s.DataFolderM, "");
  EXPECT_EQ(s.DataFolderStr2, "");
  EXPECT_EQ(s.DataFolder3D, Prog);
  EXPECT_EQ(s.SectionDesignType, 0);
  EXPECT_EQ(s.VintarApplication, "   ");
}

TEST_F(DataFileSections, Kind6ReadsTheEigenPair) {
  put("Data File", "3DEDataFileName", "/e\\EIG");
  DrawingSettings s;
  LoadDataFileSections(store, Variant::ThreeD, DataKind::EigenResult3D, Prog, s);
  EXPECT_EQ(s.DataFolder3DE, "/e");
  EXPECT_EQ(s.DataName3DE, "EIG");
}

TEST_F(DataFileSections, Kind14StressFileReplacesThe3DPair) {
  put("Data File", "3DDataFileName", "C:\\A\\X");
  put("Data File", "STR1FileName", "C:\\B\\Y");
  put("Data File", "STR2FileName", "C:\\C\\Z");
  put("Data File", "MDataFileName", "C:\\M\\CHK");
  for (const char *type : {"3D2", "MONO", "2D", "3D1", "G", ""}) {
    put("Calcurate Condition", "SectionDesignType", type);
    auto s2 = SettingsStore::atPath(dir.str("copy.ini"));
    for (const char *k : {"3DDataFileName", "STR1FileName", "STR2FileName", "MDataFileName"})
      s2.set("Data File", k, store.get("Data File", k));
    s2.set("Calcurate Condition", "SectionDesignType", type);
    DrawingSettings s;
    LoadDataFileSections(s2, Variant::ThreeD, DataKind::ResultM, Prog, s);
    EXPECT_EQ(s.DataFolder3D, "C:\\B");
    EXPECT_EQ(s.DataName3D, "Y");
    EXPECT_EQ(s.DataFolderM, "C:\\M");
    EXPECT_EQ(s.DataNameM, "CHK");
    EXPECT_EQ(s.DataNameStr2, "Z");
    SaveDataFileSections(s2, Variant::ThreeD, DataKind::ResultM, s);
    const std::string t = type;
    EXPECT_EQ(s2.get("Data File", "3DDataFileName"), "C:\\B\\Y") << t;
    EXPECT_EQ(s2.get("Data File", "MDataFileName"), "C:\\M\\CHK") << t;
    EXPECT_EQ(s2.get("Data File", "STR1FileName"), t == "MONO" ? "\\" : "C:\\B\\Y") << t;
    const bool str2Kept = t == "3D2" || t.empty();
    EXPECT_EQ(s2.get("Data File", "STR2FileName"), str2Kept ? "C:\\C\\Z" : "\\") << t;
    EXPECT_EQ(s2.get("Calcurate Condition", "SectionDesignType"), t) << t;
  }
}

TEST_F(DataFileSections, SectionDesignTypeAndVintarCodes) {
  const std::pair<const char *, int> types[] = {{"MONO", 1}, {"2D", 2},   {"3D1", 3}, {"3D2", 4},
                                                {"G", 5},    {"mono", 0}, {"", 0},    {"3d1", 0}};
  for (const auto &[text, codeValue] : types) {
    EXPECT_EQ(SectionDesignTypeFromText(text), codeValue) << text;
  }
  EXPECT_EQ(SectionDesignTypeText(0), "");
  EXPECT_EQ(SectionDesignTypeText(6), "");
  EXPECT_EQ(SectionDesignTypeText(4), "3D2");
  EXPECT_EQ(VintarApplicationFromText("yes"), "  1");
  EXPECT_EQ(VintarApplicationFromText("no"), "  0");
  EXPECT_EQ(VintarApplicationFromText("Yes"), "   ");
  EXPECT_EQ(VintarApplicationText("  1"), "yes");
  EXPECT_EQ(VintarApplicationText("  0"), "no");
  EXPECT_EQ(VintarApplicationText("   "), "");

  put("Calcurate Condition", "SectionDesignType", "mono");
  put("Calcurate Condition", "VintarApplication", "Yes");
  DrawingSettings s;
  LoadDataFileSections(store, Variant::ThreeD, DataKind::ResultM, Prog, s);
  EXPECT_EQ(s.SectionDesignType, 0);
  EXPECT_EQ(s.VintarApplication, "   ");
  SaveDataFileSections(store, Variant::ThreeD, DataKind::ResultM, s);
  EXPECT_EQ(get("Calcurate Condition", "SectionDesignType"), "");
  EXPECT_EQ(get("Calcurate Condition", "VintarApplication"), "");
}

TEST_F(DataFileSections, Kind11ReadsConditionsButDoesNotWriteThem) {
  put("Calcurate Condition", "SectionDesignType", "3D1");
  put("Calcurate Condition", "VintarApplication", "no");
  DrawingSettings s;
  LoadDataFileSections(store, Variant::ThreeD, DataKind::InputM, Prog, s);
  EXPECT_EQ(s.SectionDesignType, 3);
  EXPECT_EQ(s.VintarApplication, "  0");
  s.SectionDesignType = 1;
  s.VintarApplication = "  1";
  SaveDataFileSections(store, Variant::ThreeD, DataKind::InputM, s);
  EXPECT_EQ(get("Calcurate Condition", "SectionDesignType"), "3D1");
  EXPECT_EQ(get("Calcurate Condition", "VintarApplication"), "no");
}

TEST_F(DataFileSections, MVariantReadsTheStressFilesForEveryKind) {
  put("Data File", "3DDataFileName", "/a\\X");
  put("Data File", "MDataFileName", "/m\\CHK");
  put("Data File", "STR1FileName", "/b\\Y");
  put("Data File", "STR2FileName", "/c\\Z");
  put("Calcurate Condition", "SectionDesignType", "3D2");
  put("Calcurate Condition", "VintarApplication", "yes");
  for (DataKind k : {DataKind::Result3D, DataKind::InputM, DataKind::ResultM}) {
    DrawingSettings s;
    LoadDataFileSections(store, Variant::M, k, Prog, s);
    EXPECT_EQ(s.DataFolder3D, "/b");
    EXPECT_EQ(s.DataName3D, "Y");
    EXPECT_EQ(s.DataNameM, "CHK");
    EXPECT_EQ(s.DataNameStr2, "Z");
    EXPECT_EQ(s.SectionDesignType, code(k) >= 11 ? 4 : 0);
    EXPECT_EQ(s.VintarApplication, "   "); // never read by this program
  }
  // The M program writes the first stress file as the 3D data set and
  // empties no pair.
  DrawingSettings s;
  LoadDataFileSections(store, Variant::M, DataKind::ResultM, Prog, s);
  s.SectionDesignType = 1;
  SaveDataFileSections(store, Variant::M, DataKind::ResultM, s);
  EXPECT_EQ(get("Data File", "3DDataFileName"), "/b\\Y");
  EXPECT_EQ(get("Data File", "STR1FileName"), "/b\\Y");
  EXPECT_EQ(get("Data File", "STR2FileName"), "/c\\Z");
  EXPECT_EQ(get("Calcurate Condition", "SectionDesignType"), "3D2");
  EXPECT_EQ(get("Calcurate Condition", "VintarApplication"), "yes");
}
