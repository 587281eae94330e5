#include <gtest/gtest.h>

#include <clocale>
#include <map>
#include <optional>

#include "data/data_session.h"
#include "data/settings_drawing.h"
#include "data/settings_io.h"
#include "platform/settings_store.h"
#include "test_support.h"

using namespace qora;
using namespace qora::data;
using qora::platform::SettingsStore;

namespace {
constexpr const char *Sec = "3DDrawingParameter";
const std::vector<int> AllKinds{1, 4, 6, 11, 14};

// The keys of the section: prefix, seven keys or colour only, and the data
// kinds for which each program reads and writes them.
struct KeyRow {
  const char *prefix;
  bool style;
  std::vector<int> kinds3D, kindsM;
};
const std::vector<KeyRow> &keyRows() {
  static const std::vector<KeyRow> rows = {
      {"ModelDraw", false, AllKinds, AllKinds},
      {"IndipendentNode", false, {1, 4}, {}},
      {"Node", true, AllKinds, AllKinds},
      {"Beam", true, AllKinds, AllKinds},
      {"Truss", true, AllKinds, AllKinds},
      {"Wall", true, AllKinds, AllKinds},
      {"BoundaryCondition", true, {1, 4}, {}},
      {"SectionName", true, {1, 4, 11, 14}, {1, 4, 11, 14}},
      {"EndCondition", true, {1, 4}, {}},
      {"MemberCoordinate", false, {1, 4, 11, 14}, {1, 4, 11, 14}},
      {"GlobalCoordinate", false, AllKinds, AllKinds},
      {"Displacement", true, {4}, {}},
      {"Moment", true, {4}, {}},
      {"ShearForce", true, {4}, {}},
      {"AxialForce", true, {4}, {}},
      {"SupportReaction", true, {4}, {}},
      {"NodeForce", true, {1}, {}},
      {"CMQForce", true, {1}, {}},
      {"MemberLoad", true, {1}, {}},
      {"DispForce", true, {1}, {}},
      {"TempForce", true, {1}, {}},
      {"SectionDesignColumn", true, {11}, {11}},
      {"SectionDesignGirder", true, {11}, {11}},
      {"MormentPermission", true, {14}, {14}},
      {"ShearPermission", true, {14}, {14}},
      {"PermissionWarning", true, {14}, {14}},
      {"PermissionFatal", true, {14}, {14}},
      {"EigenVector", false, {6}, {}},
      {"Title", true, AllKinds, AllKinds},
      {"SubTitle", true, AllKinds, AllKinds},
      {"LoadCase", true, AllKinds, AllKinds},
  };
  return rows;
}
const char *LabelKeys[] = {"MomCharAutoDisp",   "MomCharPosiEnd",     "MomCharPosiCent",
                           "MomCharPosiSpot",   "MomCharPosiMax",     "MomCharDirct",
                           "ShearCharAutoDisp", "ShearCharPosiEnd",   "ShearCharPosiCent",
                           "ShearCharPosiSpot", "ShearCharDirctPara", "ShearDrawArrow",
                           "AxialCharAutoDisp", "AxialCharPosiEnd",   "AxialCharPosiCent",
                           "AxialCharPosiSpot", "AxialCharDirctPara", "AxialDrawArrow"};
const char *PrintKeys[] = {"FrameDraw",          "ColorPrint",       "DrawModelScale",
                           "DrawUpperMargin",    "DrawUnderMargin",  "DrawLeftMargin",
                           "DrawRightMargin",    "PlotterPaperSize", "PlotterPaperOrientation",
                           "PlotterPaperHeight", "PlotterPaperWidth"};
const char *ScaleKeys[] = {"DrawDisplacementScale", "DrawMomentScale", "DrawShearScale",
                           "DrawAxialScale"};

bool has(const std::vector<int> &v, int k) {
  return std::find(v.begin(), v.end(), k) != v.end();
}

std::set<std::string> expectedKeys(Variant v, int k) {
  const bool m = v == Variant::M;
  std::set<std::string> out;
  for (const auto &row : keyRows()) {
    if (!has(m ? row.kindsM : row.kinds3D, k)) continue;
    std::string p = row.prefix;
    out.insert(p + "Color");
    if (!row.style) continue;
    out.insert(p + "FontName");
    out.insert(p + "FontSize");
    if (m) continue;
    for (const char *f : {"FontBold", "FontItalic", "FontStrikethru", "FontUnderline"})
      out.insert(p + f);
  }
  if (!m && k == 4) {
    for (const char *key : LabelKeys)
      out.insert(key);
    for (const char *key : ScaleKeys)
      out.insert(key);
  }
  for (const char *key : PrintKeys)
    out.insert(key);
  return out;
}

class DrawingParameters : public ::testing::Test {
protected:
  qora::testing::TempFolder dir;
  SettingsStore store = SettingsStore::atPath(dir.str("QoraWinVer5.0.ini"));

  DrawingSettings load(Variant v, DataKind k) {
    DrawingSettings s;
    LoadDrawingParameters(store, v, k, s);
    return s;
  }
  std::string saved(const char *key) { return store.get(Sec, key, "<none>"); }
};
} // namespace

TEST_F(DrawingParameters, SectionHas220Keys) {
  std::set<std::string> all;
  for (int k : AllKinds) {
    auto keys = expectedKeys(Variant::ThreeD, k);
    all.insert(keys.begin(), keys.end());
  }
  EXPECT_EQ(all.size(), 220u);
}

TEST_F(DrawingParameters, EachKindAndVariantWritesExactlyItsKeys) {
  for (Variant v : {Variant::ThreeD, Variant::M}) {
    for (int k : AllKinds) {
      std::string path = dir.str("keys.ini");
      std::filesystem::remove(path);
      auto fresh = SettingsStore::atPath(path);
      DrawingSettings s;
      LoadSettings(fresh, v, DataKind(k), "/prog", s);
      SaveDrawingParameters(fresh, v, DataKind(k), s);
      ASSERT_TRUE(fresh.flush());
      auto keys = qora::testing::storeKeys(path)[Sec];
      EXPECT_EQ(keys, expectedKeys(v, k)) << "variant " << int(v) << " kind " << k;
    }
  }
}

TEST_F(DrawingParameters, EmptyStoreDefaultsForKind4) {
  auto s = load(Variant::ThreeD, DataKind::Result3D);
  EXPECT_EQ(s.ModelDrawColor, 0xFFFFFF);
  EXPECT_EQ(s.BackgroundColor, 0);
  EXPECT_EQ(s.FrameLineWidth, 1);
  EXPECT_EQ(s.DeformationLineType, 2);
  EXPECT_EQ(s.IndipendentNodeColor, 0xFFFFFF);
  EXPECT_EQ(s.NodeStyle.Color, 0x0000FF);
  for (const auto &m : s.MemberNumberStyles)
    EXPECT_EQ(m.Color, 0x00FFFF);
  EXPECT_EQ(s.BoundaryConditionStyle.Color, 0x0000FF);
  EXPECT_EQ(s.SectionNameStyle.Color, 0x0000FF);
  EXPECT_EQ(s.EndConditionStyle.Color, 0x00FFFF);
  EXPECT_EQ(s.MemberCoordinateColor, 0xFF00FF);
  EXPECT_EQ(s.GlobalCoordinateColor, 0xFF00FF);
  EXPECT_EQ(s.DisplacementStyle.Color, 0x0000FF);
  EXPECT_EQ(s.MomentStyle.Color, 0xFFFF00);
  EXPECT_EQ(s.ShearForceStyle.Color, 0x00FF00);
  EXPECT_EQ(s.AxialForceStyle.Color, 0x0000FF);
  EXPECT_EQ(s.SupportReactionStyle.Color, 0x00FFFF);
  EXPECT_EQ(s.TitleStyle.Color, 0x000000);
  EXPECT_EQ(s.SubTitleStyle.Color, 0xFFFFFF);
  EXPECT_EQ(s.LoadCaseStyle.Color, 0xFFFFFF);
  for (const DisplayStyle *st : {&s.NodeStyle, &s.MemberNumberStyles[2], &s.MomentStyle,
                                 &s.TitleStyle, &s.SubTitleStyle, &s.LoadCaseStyle}) {
    EXPECT_EQ(st->FontName, "ＭＳ ゴシック");
    EXPECT_EQ(st->FontBold, 0);
    EXPECT_EQ(st->FontItalic, 0);
    EXPECT_EQ(st->FontStrikethru, 0);
    EXPECT_EQ(st->FontUnderline, 0);
  }
  EXPECT_EQ(s.NodeStyle.FontSize, 8.0f);
  EXPECT_EQ(s.TitleStyle.FontSize, 15.0f);
  EXPECT_EQ(s.SubTitleStyle.FontSize, 12.0f);
  EXPECT_EQ(s.LoadCaseStyle.FontSize, 12.0f);
  const std::int16_t T = SettingTrue, F = SettingFalse;
  const std::array<std::int16_t, 18> labels{T, T, F, F, F, 0, T, T, F, F, F, T, T, T, F, F, T, T};
  EXPECT_EQ(s.StressLabelOptions, labels);
  EXPECT_EQ(s.FrameDraw, 0);
  EXPECT_EQ(s.ColorPrint, 0);
  EXPECT_EQ(s.DrawModelScale, 0.0f);
  EXPECT_EQ(s.PrintMargins.Upper, 2.5f);
  EXPECT_EQ(s.PrintMargins.Under, 2.5f);
  EXPECT_EQ(s.PrintMargins.Left, 2.0f);
  EXPECT_EQ(s.PrintMargins.Right, 2.0f);
  EXPECT_EQ(s.StressDrawScales, (std::array<float, 4>{0, 0, 0, 0}));
  EXPECT_EQ(s.PlotterPaperSizeIndex, 2);
  EXPECT_EQ(s.PlotterPaperOrientation, 0);
  EXPECT_EQ(s.PlotterPaperCustomSize.Height, 58.4f);
  EXPECT_EQ(s.PlotterPaperCustomSize.Width, 41.0f);
  // Elements kind 4 does not show keep their start values.
  EXPECT_EQ(s.NodeForceStyle.FontName, "");
  EXPECT_EQ(s.EigenVectorColor, 0);
}

TEST_F(DrawingParameters, DefaultsAreWrittenInTheirStoredForm) {
  DrawingSettings s = load(Variant::ThreeD, DataKind::Result3D);
  SaveDrawingParameters(store, Variant::ThreeD, DataKind::Result3D, s);
  const std::pair<const char *, const char *> expected[] = {{"ModelDrawColor", "White"},
                                                            {"NodeColor", "Red"},
                                                            {"NodeFontName", "ＭＳ ゴシック"},
                                                            {"NodeFontSize", "8"},
                                                            {"NodeFontBold", "False"},
                                                            {"WallFontUnderline", "False"},
                                                            {"TitleColor", "Black"},
                                                            {"TitleFontSize", "15"},
                                                            {"MomCharAutoDisp", "True"},
                                                            {"MomCharPosiCent", "False"},
                                                            {"MomCharDirct", "0"},
                                                            {"FrameDraw", "no"},
                                                            {"ColorPrint", "no"},
                                                            {"DrawModelScale", "0"},
                                                            {"DrawUpperMargin", "2.5"},
                                                            {"DrawLeftMargin", "2"},
                                                            {"DrawMomentScale", "0"},
                                                            {"PlotterPaperSize", "A2"},
                                                            {"PlotterPaperOrientation", "Portrate"},
                                                            {"PlotterPaperHeight", "58.4"},
                                                            {"PlotterPaperWidth", "41"}};
  for (const auto &[key, value] : expected)
    EXPECT_EQ(saved(key), value) << key;
}

TEST_F(DrawingParameters, RoundTripOfEveryFieldKind4And3D) {
  DrawingSettings a = load(Variant::ThreeD, DataKind::Result3D);
  int n = 0;
  auto vary = [&](DisplayStyle &st) {
    st.Color = ColorNameTable[size_t(n % 16)].value;
    st.FontName = "Font " + std::to_string(n);
    st.FontSize = 6.5f + float(n);
    st.FontBold = n % 2 ? -1 : 0;
    st.FontItalic = n % 3 ? 0 : -1;
    st.FontStrikethru = -1;
    st.FontUnderline = n % 2 ? 0 : -1;
    ++n;
  };
  for (DisplayStyle *st :
       {&a.NodeStyle, &a.MemberNumberStyles[0], &a.MemberNumberStyles[1], &a.MemberNumberStyles[2],
        &a.BoundaryConditionStyle, &a.SectionNameStyle, &a.EndConditionStyle, &a.DisplacementStyle,
        &a.MomentStyle, &a.ShearForceStyle, &a.AxialForceStyle, &a.SupportReactionStyle,
        &a.TitleStyle, &a.SubTitleStyle, &a.LoadCaseStyle})
    vary(*st);
  a.ModelDrawColor = 0x000000;
  a.IndipendentNodeColor = 0x808000;
  a.MemberCoordinateColor = 0xC0C0C0;
  a.GlobalCoordinateColor = 0x008080;
  for (size_t i = 0; i < a.StressLabelOptions.size(); ++i)
    a.StressLabelOptions[i] = i % 3 ? SettingTrue : SettingFalse;
  a.StressLabelOptions[MomCharDirct] = 2;
  a.FrameDraw = 1;
  a.ColorPrint = 1;
  a.DrawModelScale = 250;
  a.PrintMargins = {1.25f, 0.5f, 3.0f, 1.75f};
  a.StressDrawScales = {10, 20, 30.5f, 40};
  a.PlotterPaperSizeIndex = 10;
  a.PlotterPaperOrientation = 1;
  a.PlotterPaperCustomSize = {84.1f, 59.4f};
  SaveDrawingParameters(store, Variant::ThreeD, DataKind::Result3D, a);
  ASSERT_TRUE(store.flush());

  auto reread = SettingsStore::atPath(store.filePath());
  DrawingSettings b;
  LoadDrawingParameters(reread, Variant::ThreeD, DataKind::Result3D, b);
  auto same = [](const DisplayStyle &x, const DisplayStyle &y) {
    return x.Color == y.Color && x.FontName == y.FontName && x.FontSize == y.FontSize &&
           x.FontBold == y.FontBold && x.FontItalic == y.FontItalic &&
           x.FontStrikethru == y.FontStrikethru && x.FontUnderline == y.FontUnderline;
  };
  EXPECT_TRUE(same(a.NodeStyle, b.NodeStyle));
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(same(a.MemberNumberStyles[i], b.MemberNumberStyles[i]));
  EXPECT_TRUE(same(a.BoundaryConditionStyle, b.BoundaryConditionStyle));
  EXPECT_TRUE(same(a.SectionNameStyle, b.SectionNameStyle));
  EXPECT_TRUE(same(a.EndConditionStyle, b.EndConditionStyle));
  EXPECT_TRUE(same(a.DisplacementStyle, b.DisplacementStyle));
  EXPECT_TRUE(same(a.MomentStyle, b.MomentStyle));
  EXPECT_TRUE(same(a.ShearForceStyle, b.ShearForceStyle));
  EXPECT_TRUE(same(a.AxialForceStyle, b.AxialForceStyle));
  EXPECT_TRUE(same(a.SupportReactionStyle, b.SupportReactionStyle));
  EXPECT_TRUE(same(a.TitleStyle, b.TitleStyle));
  EXPECT_TRUE(same(a.SubTitleStyle, b.SubTitleStyle));
  EXPECT_TRUE(same(a.LoadCaseStyle, b.LoadCaseStyle));
  EXPECT_EQ(b.ModelDrawColor, 0x000000);
  EXPECT_EQ(b.BackgroundColor, 0xFFFFFF);
  EXPECT_EQ(b.IndipendentNodeColor, 0x808000);
  EXPECT_EQ(b.MemberCoordinateColor, 0xC0C0C0);
  EXPECT_EQ(b.GlobalCoordinateColor, 0x008080);
  EXPECT_EQ(b.StressLabelOptions, a.StressLabelOptions);
  EXPECT_EQ(b.FrameDraw, 1);
  EXPECT_EQ(b.ColorPrint, 1);
  EXPECT_EQ(b.DrawModelScale, 250.0f);
  EXPECT_EQ(b.PrintMargins.Left, 1.25f);
  EXPECT_EQ(b.PrintMargins.Right, 0.5f);
  EXPECT_EQ(b.PrintMargins.Upper, 3.0f);
  EXPECT_EQ(b.PrintMargins.Under, 1.75f);
  EXPECT_EQ(b.StressDrawScales, a.StressDrawScales);
  EXPECT_EQ(b.PlotterPaperSizeIndex, 10);
  EXPECT_EQ(b.PlotterPaperOrientation, 1);
  EXPECT_EQ(b.PlotterPaperCustomSize.Height, 84.1f);
  EXPECT_EQ(b.PlotterPaperCustomSize.Width, 59.4f);
}

// A store in which every key of the section holds a value other than its
// default, in the form this program writes it.
std::map<std::string, std::string> everyKeyChanged() {
  const char *colours[] = {"Blue", "Olive", "Silver", "DarkGreen", "Gray", "Brawn", "NavyBlue"};
  std::map<std::string, std::string> out;
  int i = 0;
  for (const auto &row : keyRows()) {
    const std::string p = row.prefix;
    out[p + "Color"] = colours[i % std::size(colours)];
    if (row.style) {
      out[p + "FontName"] = "Font " + std::to_string(i);
      out[p + "FontSize"] = std::to_string(6 + i) + ".5";
      out[p + "FontBold"] = "True";
      out[p + "FontItalic"] = i % 2 ? "True" : "False";
      out[p + "FontStrikethru"] = "True";
      out[p + "FontUnderline"] = i % 2 ? "False" : "True";
    }
    ++i;
  }
  // The label options the other way round from their defaults.
  const char *labels[] = {"False", "False", "True", "True", "True",  "1",
                          "False", "False", "True", "True", "True",  "False",
                          "False", "False", "True", "True", "False", "False"};
  for (size_t k = 0; k < std::size(LabelKeys); ++k)
    out[LabelKeys[k]] = labels[k];
  const std::pair<const char *, const char *> print[] = {{"FrameDraw", "yes"},
                                                         {"ColorPrint", "yes"},
                                                         {"DrawModelScale", "250"},
                                                         {"DrawUpperMargin", "1.25"},
                                                         {"DrawUnderMargin", "0.5"},
                                                         {"DrawLeftMargin", "3"},
                                                         {"DrawRightMargin", "1.75"},
                                                         {"DrawDisplacementScale", "10"},
                                                         {"DrawMomentScale", "20"},
                                                         {"DrawShearScale", "30.5"},
                                                         {"DrawAxialScale", "40"},
                                                         {"PlotterPaperSize", "B3"},
                                                         {"PlotterPaperOrientation", "Landscape"},
                                                         {"PlotterPaperHeight", "84.1"},
                                                         {"PlotterPaperWidth", "59.4"}};
  for (const auto &[key, value] : print)
    out[key] = value;
  return out;
}

TEST_F(DrawingParameters, EveryKeyComesBackFromMemoryAsStored) {
  const auto stored = everyKeyChanged();
  ASSERT_EQ(stored.size(), 220u);
  for (const auto &[key, value] : stored)
    store.set(Sec, key, value);
  for (Variant v : {Variant::ThreeD, Variant::M}) {
    for (int k : AllKinds) {
      DrawingSettings s;
      LoadDrawingParameters(store, v, DataKind(k), s);
      const std::string path = dir.str("out.ini");
      std::filesystem::remove(path);
      auto out = SettingsStore::atPath(path);
      SaveDrawingParameters(out, v, DataKind(k), s);
      for (const auto &key : expectedKeys(v, k))
        EXPECT_EQ(out.get(Sec, key, "<none>"), stored.at(key))
            << key << ", variant " << int(v) << ", kind " << k;
    }
  }
}

TEST_F(DrawingParameters, AxialAndMomentScalesTravelUnderEachOthersKeys) {
  DrawingSettings s = load(Variant::ThreeD, DataKind::Result3D);
  s.StressDrawScales[DisplacementScaleSlot] = 1;
  s.StressDrawScales[AxialScaleSlot] = 2;
  s.StressDrawScales[ShearScaleSlot] = 3;
  s.StressDrawScales[MomentScaleSlot] = 4;
  SaveDrawingParameters(store, Variant::ThreeD, DataKind::Result3D, s);
  EXPECT_EQ(saved("DrawDisplacementScale"), "1");
  EXPECT_EQ(saved("DrawMomentScale"), "2");
  EXPECT_EQ(saved("DrawShearScale"), "3");
  EXPECT_EQ(saved("DrawAxialScale"), "4");
  auto back = load(Variant::ThreeD, DataKind::Result3D);
  EXPECT_EQ(back.StressDrawScales, s.StressDrawScales);
}

TEST_F(DrawingParameters, StoredValueConversions) {
  store.set(Sec, "ModelDrawColor", "Gray");
  EXPECT_EQ(load(Variant::ThreeD, DataKind::Result3D).BackgroundColor, 0);
  EXPECT_EQ(load(Variant::M, DataKind::Result3D).BackgroundColor, 0x7F7F7F);
  store.set(Sec, "ModelDrawColor", "Black");
  EXPECT_EQ(load(Variant::ThreeD, DataKind::Result3D).BackgroundColor, 0xFFFFFF);
  store.set(Sec, "ModelDrawColor", "Purple");
  EXPECT_EQ(load(Variant::ThreeD, DataKind::Result3D).ModelDrawColor, 0xFFFFFF);

  // A name outside the table gives the element's own default colour.
  store.set(Sec, "NodeColor", "red");
  store.set(Sec, "TitleColor", "Purple");
  store.set(Sec, "MomentColor", "");
  auto s = load(Variant::ThreeD, DataKind::Result3D);
  EXPECT_EQ(s.NodeStyle.Color, 0x0000FF);
  EXPECT_EQ(s.TitleStyle.Color, 0x000000);
  EXPECT_EQ(s.MomentStyle.Color, 0xFFFF00);

  const std::pair<const char *, int> directions[] = {{"1.5", 2}, {"2.5", 2}, {"0.5", 0},
                                                     {"2", 2},   {" 1 ", 1}, {"x", 0}};
  for (const auto &[text, value] : directions) {
    store.set(Sec, "MomCharDirct", text);
    EXPECT_EQ(load(Variant::ThreeD, DataKind::Result3D).StressLabelOptions[MomCharDirct], value)
        << text;
  }

  const std::pair<const char *, int> frames[] = {{"yes", 1}, {"Yes", 0}, {"YES", 0}, {"no", 0}};
  for (const auto &[text, value] : frames) {
    store.set(Sec, "FrameDraw", text);
    store.set(Sec, "ColorPrint", text);
    auto f = load(Variant::ThreeD, DataKind::Input3D);
    EXPECT_EQ(f.FrameDraw, value) << text;
    EXPECT_EQ(f.ColorPrint, value) << text;
  }
  for (const char *text : {"Landscape", "portrate", "x", ""}) {
    store.set(Sec, "PlotterPaperOrientation", text);
    EXPECT_EQ(load(Variant::ThreeD, DataKind::Input3D).PlotterPaperOrientation, 1) << text;
  }
  for (const char *text : {"TRUE", "true", "True"}) {
    store.set(Sec, "NodeFontBold", text);
    EXPECT_EQ(load(Variant::ThreeD, DataKind::Input3D).NodeStyle.FontBold, SettingTrue) << text;
  }
}

TEST_F(DrawingParameters, UnparsableValuesGiveTheKeysDefault) {
  const std::pair<const char *, const char *> junk[] = {
      {"NodeFontSize", "abc"},    {"BeamFontSize", "1,5"},        {"TrussFontSize", "8pt"},
      {"WallFontSize", ""},       {"TitleFontSize", "nan"},       {"SubTitleFontSize", "1e999"},
      {"NodeFontBold", "yes"},    {"NodeFontItalic", "-1"},       {"MomCharAutoDisp", "1"},
      {"MomCharPosiCent", "yes"}, {"MomCharDirct", "40000"},      {"DrawUpperMargin", "2.5cm"},
      {"DrawLeftMargin", "--2"},  {"PlotterPaperHeight", "tall"}, {"DrawShearScale", "\xff\xfe"}};
  for (const auto &[key, value] : junk)
    store.set(Sec, key, value);
  auto s = load(Variant::ThreeD, DataKind::Result3D);
  EXPECT_EQ(s.NodeStyle.FontSize, 8.0f);
  EXPECT_EQ(s.MemberNumberStyles[0].FontSize, 8.0f);
  EXPECT_EQ(s.MemberNumberStyles[1].FontSize, 8.0f);
  EXPECT_EQ(s.MemberNumberStyles[2].FontSize, 8.0f);
  EXPECT_EQ(s.TitleStyle.FontSize, 15.0f);
  EXPECT_EQ(s.SubTitleStyle.FontSize, 12.0f);
  EXPECT_EQ(s.NodeStyle.FontBold, SettingFalse);
  EXPECT_EQ(s.NodeStyle.FontItalic, SettingFalse);
  EXPECT_EQ(s.StressLabelOptions[MomCharAutoDisp], SettingTrue);
  EXPECT_EQ(s.StressLabelOptions[MomCharPosiCent], SettingFalse);
  EXPECT_EQ(s.StressLabelOptions[MomCharDirct], 0);
  EXPECT_EQ(s.PrintMargins.Upper, 2.5f);
  EXPECT_EQ(s.PrintMargins.Left, 2.0f);
  EXPECT_EQ(s.PlotterPaperCustomSize.Height, 58.4f);
  EXPECT_EQ(s.StressDrawScales[ShearScaleSlot], 0.0f);
}

TEST_F(DrawingParameters, NumbersIgnoreTheUsersLocale) {
  const char *previous = std::setlocale(LC_ALL, nullptr);
  std::string saved = previous ? previous : "C";
  // Any locale with a decimal comma, when the machine has one.
  for (const char *name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE"})
    if (std::setlocale(LC_ALL, name)) break;
  store.set(Sec, "DrawUpperMargin", "1.75");
  auto s = load(Variant::ThreeD, DataKind::Result3D);
  s.PrintMargins.Left = 0.25f;
  SaveDrawingParameters(store, Variant::ThreeD, DataKind::Result3D, s);
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(s.PrintMargins.Upper, 1.75f);
  EXPECT_EQ(store.get(Sec, "DrawLeftMargin"), "0.25");
}

TEST_F(DrawingParameters, ColourWithoutANameIsSavedAsWhite) {
  DrawingSettings s = load(Variant::ThreeD, DataKind::Result3D);
  s.NodeStyle.Color = 0x123456;
  s.ModelDrawColor = 0x7F7F7F;
  SaveDrawingParameters(store, Variant::ThreeD, DataKind::Result3D, s);
  EXPECT_EQ(saved("NodeColor"), "White");
  EXPECT_EQ(saved("ModelDrawColor"), "White");
}

TEST_F(DrawingParameters, KeysOfOtherKindsSurviveARun) {
  store.set(Sec, "MomentColor", "Blue");
  store.set(Sec, "DrawAxialScale", "7");
  store.set(Sec, "NodeForceColor", "Olive");
  store.set(Sec, "MomCharDirct", "2");
  auto s = load(Variant::ThreeD, DataKind::EigenResult3D);
  SaveDrawingParameters(store, Variant::ThreeD, DataKind::EigenResult3D, s);
  EXPECT_EQ(saved("MomentColor"), "Blue");
  EXPECT_EQ(saved("DrawAxialScale"), "7");
  EXPECT_EQ(saved("NodeForceColor"), "Olive");
  EXPECT_EQ(saved("MomCharDirct"), "2");
  EXPECT_EQ(saved("EigenVectorColor"), "Red");
}

TEST_F(DrawingParameters, MVariantKeepsTheFontFlagsItReads) {
  store.set(Sec, "NodeFontBold", "True");
  store.set(Sec, "NodeFontUnderline", "TRUE");
  store.set(Sec, "DrawMomentScale", "5");
  auto s = load(Variant::M, DataKind::Result3D);
  EXPECT_EQ(s.NodeStyle.FontBold, SettingTrue);
  EXPECT_EQ(s.NodeStyle.FontUnderline, SettingTrue);
  EXPECT_EQ(s.DeformationLineType, 0);
  EXPECT_EQ(s.FrameLineWidth, 1);
  EXPECT_EQ(s.StressDrawScales[AxialScaleSlot], 0.0f); // never read by this program
  s.NodeStyle.FontBold = SettingFalse;
  s.NodeStyle.FontSize = 9.5f;
  SaveDrawingParameters(store, Variant::M, DataKind::Result3D, s);
  EXPECT_EQ(saved("NodeFontBold"), "True"); // read but never written
  EXPECT_EQ(saved("NodeFontUnderline"), "TRUE");
  EXPECT_EQ(saved("NodeFontSize"), "9.5");
  EXPECT_EQ(saved("DrawMomentScale"), "5");
}

// Whole settings through a session, with bad store files.
TEST(SettingsStoreFile, MissingEmptyOrGarbledFileGivesDefaults) {
  qora::testing::TempFolder dir;
  const std::string garbage = std::string("\x00\xff[3DDrawing\nNodeColor\n=\n[]=x\r\r", 24) +
                              "[3DDrawingParameter\nNodeFontSize=\xff\n";
  const std::optional<std::string> files[] = {std::nullopt, std::string(), garbage};
  for (const auto &contents : files) {
    const std::string path = dir.str("store.ini");
    std::filesystem::remove(path);
    if (contents) qora::testing::writeFile(path, *contents);
    auto store = SettingsStore::atPath(path);
    DataSession session;
    session.store = &store;
    session.dataKind = DataKind::Result3D;
    session.applicationFolder = "/opt/qora";
    LoadSettings(session);
    EXPECT_EQ(session.settings.DataFolder3D, "/opt/qora");
    EXPECT_EQ(session.settings.NodeStyle.Color, 0x0000FF);
    EXPECT_EQ(session.settings.NodeStyle.FontSize, 8.0f);
    EXPECT_EQ(session.settings.PlotterPaperSizeIndex, 2);
    qora::platform::ScriptedMessageBoxes messages;
    session.messages = &messages;
    EXPECT_TRUE(SaveSettings(session));
    EXPECT_TRUE(messages.shown.empty());
    auto reread = SettingsStore::atPath(path);
    EXPECT_EQ(reread.get("3DDrawingParameter", "NodeColor"), "Red");
    EXPECT_EQ(reread.get("Data File", "3DDataFileName"), "/opt/qora\\");
  }
}

TEST(SettingsStoreFile, FailedSaveIsReportedAndKeepsTheOldFile) {
  qora::testing::TempFolder dir;
  // The store's place is taken by a folder, so the rename cannot succeed.
  const std::string path = dir.str("store.ini");
  std::filesystem::create_directory(path);
  qora::testing::writeFile(path + "/inside", "keep");
  auto store = SettingsStore::atPath(path);
  qora::platform::ScriptedMessageBoxes messages;
  DataSession session;
  session.store = &store;
  session.messages = &messages;
  session.dataKind = DataKind::Result3D;
  LoadSettings(session);
  EXPECT_FALSE(SaveSettings(session));
  ASSERT_EQ(messages.shown.size(), 1u);
  const std::string &text = messages.shown[0].text;
  EXPECT_EQ(text.rfind(path + "\r\n", 0), 0u) << text;
  EXPECT_NE(text.find("\r\nﾌｧｲﾙに書けません。"), std::string::npos) << text;
  EXPECT_EQ(qora::testing::readFile(path + "/inside"), "keep");
}
