#include "tools/qora-dump/dump.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <string_view>

#include "data/data_session.h"
#include "data/model_loader.h"
#include "data/result_loaders.h"
#include "data/unpack_eigen.h"
#include "data/unpack_result.h"
#include "data/work_files.h"

namespace qora::dump {
namespace {

// Message boxes of a headless run: the text goes to the error stream.
class StreamMessageBoxes : public platform::MessageBoxes {
public:
  explicit StreamMessageBoxes(std::ostream &err) : err_(err) {}
  platform::Answer show(const std::string &text, const std::string &, platform::Buttons,
                        platform::Icon) override {
    std::string t = text;
    // A character, not `"\n"`: GCC 12 warns of an overlapping copy (a false
    // -Wrestrict) for that form.
    for (std::size_t i; (i = t.find("\r\n")) != std::string::npos;)
      t.replace(i, 2, 1, '\n');
    err_ << t << '\n';
    return platform::Answer::Ok;
  }

private:
  std::ostream &err_;
};

// A temporary work folder, removed with everything in it.
class TempWorkFolder {
public:
  TempWorkFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qora-dump-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempWorkFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::string &path() const { return path_; }

private:
  std::string path_;
};

std::string jsonString(std::string_view s) {
  std::string o = "\"";
  for (unsigned char c : s) {
    switch (c) {
    case '"':
      o += "\\\"";
      break;
    case '\\':
      o += "\\\\";
      break;
    case '\n':
      o += "\\n";
      break;
    case '\r':
      o += "\\r";
      break;
    case '\t':
      o += "\\t";
      break;
    default:
      if (c < 0x20) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04x", c);
        o += buf;
      } else {
        o += static_cast<char>(c);
      }
    }
  }
  return o + "\"";
}

std::string number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", double(v));
  return buf;
}

bool isEigenFile(const std::string &path) {
  std::string ext = std::filesystem::path(path).extension().string();
  for (char &c : ext)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ext == ".PLE";
}

} // namespace

namespace {

int dump(const std::string &path, std::ostream &out, std::ostream &err) {
  TempWorkFolder folder;
  if (folder.path().empty()) {
    err << "cannot create a temporary work folder\n";
    return 1;
  }
  StreamMessageBoxes boxes(err);
  data::DataSession s;
  const bool eigen = isEigenFile(path);
  s.dataKind = eigen ? data::DataKind::EigenResult3D : data::DataKind::Result3D;
  s.applicationFolder = folder.path();
  s.workFolder = folder.path();
  s.messages = &boxes;

  data::UnpackResult u =
      eigen ? data::UnpackEigenDrawingFile(s, path) : data::UnpackResultDrawingFile(s, path);
  if (!u.ok()) {
    // The program's message once; an earlier version, which it tells by
    // its fixed text alone, with the file.
    boxes.show(u.code == data::UnpackCode::EarlierVersion ? u.detail
                                                          : data::unpackFailureMessage(u),
               std::string(data::UnpackFailureTitle), platform::Buttons::Ok, platform::Icon::None);
    return 1;
  }
  if (!data::LoadModelFromWorkFiles(s).ok) return 1;

  const data::ModelTables &m = s.model;
  data::ResultStore &rs = s.results;
  rs.startWindow(0);
  for (int k = 1; k <= rs.caseCount(); ++k) {
    rs.WindowCaseIds[0] = std::to_string(k);
    data::ResultLoadStatus st[3];
    if (eigen) {
      st[0] = data::ReadEigenModeFile(s, 0);
    } else {
      st[0] = data::ReadNodeDisplacements(s, 0);
      st[1] = data::ReadSupportReactions(s, 0);
      st[2] = data::LoadStressResults(s, 0);
    }
    for (const auto &r : st)
      if (!r.ok()) {
        boxes.show(r.message, {}, platform::Buttons::Ok, platform::Icon::None);
        return 1;
      }
  }

  out << "{\n";
  out << "  \"file\": " << jsonString(path) << ",\n";
  out << "  \"title\": " << jsonString(m.ModelTitle) << ",\n";
  out << "  \"analysisKind\": " << int(m.AnalysisKind) << ",\n";
  out << "  \"dataUnitCode\": " << m.DataUnitCode << ",\n";
  out << "  \"unitSystem\": " << s.UnitSystem << ",\n";
  out << "  \"counts\": {\"nodes\": " << m.NodeCount << ", \"beams\": " << m.BeamCount
      << ", \"trusses\": " << m.TrussCount << ", \"walls\": " << m.WallCount
      << ", \"sections\": " << m.SectionCount
      << ", \"cases\": " << (eigen ? m.EigenModeCount : m.ResultCaseCount)
      << ", \"combinations\": " << (eigen ? 0 : m.CombinationCaseCount) << "},\n";
  out << "  \"cases\": [";
  for (int k = 1; k <= rs.caseCount(); ++k) {
    out << (k > 1 ? ",\n    " : "\n    ");
    out << "{\"case\": " << k << ", \"maxDisplacement\": " << number(rs.caseMaxDisplacement(k))
        << ", \"maxAxial\": " << number(rs.caseMaxAxial(k))
        << ", \"maxShear\": " << number(rs.caseMaxShear(k))
        << ", \"maxMoment\": " << number(rs.caseMaxMoment(k)) << "}";
  }
  out << (rs.caseCount() > 0 ? "\n  ]\n" : "]\n") << "}\n";
  data::DeleteWorkFiles(s);
  return 0;
}

} // namespace

int dumpDrawingFile(const std::string &path, std::ostream &out, std::ostream &err) {
  // The unpacker and the model loader tell a lack of memory themselves;
  // anything else that runs out of it ends the run here, told, with 1.
  try {
    return dump(path, out, err);
  } catch (const std::bad_alloc &) {
    err << path << '\n' << std::strerror(ENOMEM) << '\n';
    return 1;
  }
}

} // namespace qora::dump
