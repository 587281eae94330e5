#include "data/model_loader.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#include "data/data_session.h"
#include "data/file_ops.h"
#include "data/records.h"
#include "data/unit_system.h"
#include "data/work_files.h"
#include "platform/cp932.h"

namespace qora::data {
namespace {

// Which files and record forms the data kind reads.
struct ModelFiles {
  std::string_view control, nodes, beams, trusses, walls;
  bool shortForms = false;
  bool inputKind = false;
};

ModelFiles filesFor(DataKind kind) {
  if (kind == DataKind::Input3D)
    return {ControlInputFile, NodeInputFile, BeamInputFile, TrussInputFile,
            WallInputFile,    false,         true};
  return {ControlWorkFile,
          NodeWorkFile,
          BeamWorkFile,
          TrussWorkFile,
          WallWorkFile,
          kind == DataKind::EigenResult3D,
          false};
}

// A work file read whole; `records` of `size` bytes must be in it.
class WorkFile {
public:
  bool read(const DataSession &s, std::string_view name, std::size_t records,
            std::size_t recordSize, ModelLoadResult &r) {
    path_ = workFilePath(s, name);
    std::string error;
    bool read = false;
    try {
      read = readFileBytes(path_, bytes_, error);
    } catch (const std::bad_alloc &) {
      error = std::strerror(ENOMEM); // the file is longer than the memory left
    }
    if (!read) {
      fail(r, fileErrorMessage(path_, error, TextCannotOpen));
      return false;
    }
    if (bytes_.size() / recordSize < records) {
      fail(r, path_ + "\r\n" + std::string(TextFileTooShort));
      return false;
    }
    size_ = recordSize;
    return true;
  }
  const unsigned char *record(std::size_t i) const { return bytes_.data() + i * size_; }
  const unsigned char *at(std::size_t offset) const { return bytes_.data() + offset; }

  static void fail(ModelLoadResult &r, std::string message) {
    r.ok = false;
    r.messages.push_back(std::move(message));
  }

private:
  std::string path_;
  Bytes bytes_;
  std::size_t size_ = 1;
};

std::string withPosition(std::string_view text, std::int32_t j) {
  std::string m(text);
  m += ' ';
  m += std::to_string(j);
  return m;
}

std::string trimBlanks(const std::string &s) {
  std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  std::size_t b = s.find_last_not_of(' ');
  return s.substr(a, b - a + 1);
}

// End code of a beam as drawn: three digits, zero-padded; "000" is blanks.
std::string endCodeText(std::int32_t code) {
  std::string digits = std::to_string(code < 0 ? -std::int64_t(code) : std::int64_t(code));
  while (digits.size() < 3)
    digits.insert(digits.begin(), '0');
  if (code < 0) digits.insert(digits.begin(), '-');
  digits.resize(3);
  return digits == "000" ? std::string("   ") : digits;
}

// Decodes one UTF-8 character starting at `i`.
char32_t nextChar(const std::string &s, std::size_t &i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
  if (i + len > s.size()) len = 1;
  char32_t ch = len == 1 ? c : c & (0xFF >> (len + 1));
  for (int k = 1; k < len; ++k)
    ch = (ch << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  i += len;
  return ch;
}

// The characters of `text` that fill `width` bytes of code page 932.
std::string cutToWidth(const std::string &text, int width) {
  std::size_t i = 0;
  int count = 0;
  while (i < text.size() && count < width)
    count += platform::cp932Width(nextChar(text, i));
  return text.substr(0, i);
}

bool sectionName(const ModelTables &m, std::int32_t section, std::string &name) {
  if (section == 0) {
    name = "    ";
    return true;
  }
  if (section < 1 || section > m.SectionCount || section >= std::int32_t(m.SectionTable.size()))
    return false;
  name = m.SectionTable[section].name();
  return true;
}

bool nodeIndexOk(const ModelTables &m, std::int32_t i) {
  return i >= 1 && i <= m.NodeCount;
}

// AnalysisKind is held as a 16-bit value; the case counts follow from it.
std::int16_t analysisKindOf(const ControlRecord &c) {
  return static_cast<std::int16_t>(c.L1);
}

// The node count was checked against its limit with the other counts.
bool ReadNodeNumbers(const WorkFile &file, bool shortForm, ModelTables &m, ModelLoadResult &r) {
  m.NodeTable.assign(std::size_t(m.NodeCount) + 1, NodeEntry{});
  std::int32_t previous = 0;
  for (std::int32_t i = 1; i <= m.NodeCount; ++i) {
    const std::int32_t number = decodeNodeRecord(file.record(std::size_t(i - 1)), shortForm).number;
    if (number <= 0 || number > MaxNodeNumber) {
      WorkFile::fail(r, std::string(NodeNumberText));
      return false;
    }
    // The lookups bisect: a number out of order would hide its neighbours.
    if (number <= previous) {
      WorkFile::fail(r, std::string(NodeOrderText));
      return false;
    }
    previous = number;
    m.NodeTable[i].number = number;
  }
  return true;
}

void ReadNodeWorkFile(const WorkFile &file, bool shortForm, ModelTables &m) {
  m.SupportCodeTable.assign(std::size_t(m.NodeCount) + 1, SupportCodeEntry{});
  std::array<float, 6> box = {1e10f, -10000000.0f, 1e10f, -10000000.0f, 1e10f, -10000000.0f};
  for (std::int32_t i = 1; i <= m.NodeCount; ++i) {
    const NodeRecordData n = decodeNodeRecord(file.record(std::size_t(i - 1)), shortForm);
    NodeEntry &e = m.NodeTable[i];
    e.x = n.x;
    e.y = n.y;
    e.z = n.z;
    if (!shortForm) m.SupportCodeTable[i] = {i, FormatZeroPadded(6, n.supportCode)};
    const float v[3] = {e.x, e.y, e.z};
    for (int a = 0; a < 3; ++a) {
      if (v[a] < box[2 * a]) box[2 * a] = v[a];
      if (v[a] > box[2 * a + 1]) box[2 * a + 1] = v[a];
    }
  }
  m.ReaderCounts[0] = m.NodeCount;
  m.NodeBoundingBox = box;
}

// The node file is read once and walked twice: first its numbers are
// checked, then the coordinates and support codes are taken.
bool readNodes(const DataSession &s, const ModelFiles &f, ModelTables &m, ModelLoadResult &r) {
  WorkFile file;
  if (!file.read(s, f.nodes, std::size_t(m.NodeCount),
                 f.shortForms ? NodeRecordShortSize : NodeRecordSize, r))
    return false;
  if (!ReadNodeNumbers(file, f.shortForms, m, r)) return false;
  const std::string bad = CheckNodeCoordinates(file.record(0), m.NodeCount, f.shortForms);
  if (!bad.empty()) {
    WorkFile::fail(r, bad);
    return false;
  }
  ReadNodeWorkFile(file, f.shortForms, m);
  return true;
}

// Beams and trusses share the reader; `truss` picks the record form, the
// element offset, the message and what goes into the tables.
bool readLineMemberFile(const DataSession &s, const ModelFiles &f, bool truss, ModelTables &m,
                        ModelLoadResult &r) {
  const std::int32_t count = truss ? m.TrussCount : m.BeamCount;
  const std::int32_t first = truss ? m.BeamCount : 0;
  const std::size_t size =
      f.shortForms ? MemberRecordShortSize : (truss ? TrussRecordSize : BeamRecordSize);
  WorkFile file;
  if (!file.read(s, truss ? f.trusses : f.beams, std::size_t(count), size, r)) return false;
  if (truss)
    m.TrussTable.assign(std::size_t(count) + 1, TrussEntry{});
  else
    m.BeamTable.assign(std::size_t(count) + 1, BeamEntry{});
  std::int32_t previous = 0;
  for (std::int32_t j = 1; j <= count; ++j) {
    const unsigned char *rec = file.record(std::size_t(j - 1));
    MemberRecordData d = f.shortForms ? decodeMemberRecordShort(rec)
                         : truss      ? decodeTrussRecord(rec)
                                      : decodeBeamRecord(rec);
    std::string section;
    bool ok = d.number >= 1 && d.number <= MaxNodeNumber && d.number > previous &&
              nodeIndexOk(m, d.nodeI) && nodeIndexOk(m, d.nodeJ) &&
              (f.shortForms || sectionName(m, d.section, section));
    if (!ok) {
      WorkFile::fail(r, withPosition(truss ? TrussErrorText : BeamErrorText, j));
      return false;
    }
    previous = d.number;
    const std::int32_t e = first + j;
    m.ElementNodeTable[e] = f.shortForms ? ElementNodes{d.nodeI, d.nodeJ, 0, 0}
                                         : ElementNodes{d.nodeI, d.nodeJ, d.endI, d.endJ};
    m.ElementAxisTable[e] = d.orientation;
    m.NodeTable[d.nodeI].attached += 1;
    m.NodeTable[d.nodeJ].attached += 1;
    if (truss) {
      TrussEntry &t = m.TrussTable[j];
      t.number = d.number;
      t.nodeI = d.nodeI;
      t.nodeJ = d.nodeJ;
      if (!f.shortForms) t.sectionName = section;
    } else {
      BeamEntry &b = m.BeamTable[j];
      b.number = d.number;
      b.nodeI = d.nodeI;
      b.nodeJ = d.nodeJ;
      b.orientation = d.orientation;
      if (!f.shortForms) {
        b.endCodeI = endCodeText(d.endI);
        b.endCodeJ = endCodeText(d.endJ);
        b.sectionName = section;
      }
    }
  }
  m.ReaderCounts[truss ? 10 : 9] = count;
  return true;
}

bool ReadBeamWorkFile(const DataSession &s, const ModelFiles &f, ModelTables &m,
                      ModelLoadResult &r) {
  return readLineMemberFile(s, f, false, m, r);
}

bool ReadTrussWorkFile(const DataSession &s, const ModelFiles &f, ModelTables &m,
                       ModelLoadResult &r) {
  return readLineMemberFile(s, f, true, m, r);
}

// The two wall forms differ only in the label: eight bytes cleaned and kept
// in the long form, four bytes never used in the short form.
bool readWallFile(const DataSession &s, std::string_view name, bool shortForm, ModelTables &m,
                  ModelLoadResult &r) {
  const std::int32_t count = m.WallCount;
  const std::int32_t first = m.BeamCount + m.TrussCount;
  WorkFile file;
  if (!file.read(s, name, std::size_t(count), shortForm ? WallRecordShortSize : WallRecordSize, r))
    return false;
  m.WallTable.assign(std::size_t(count) + 1, WallEntry{});
  std::int32_t previous = 0;
  for (std::int32_t j = 1; j <= count; ++j) {
    WallRecordData d = decodeWallRecord(file.record(std::size_t(j - 1)), shortForm);
    bool ok = d.number >= 1 && d.number <= MaxNodeNumber && d.number > previous;
    for (std::int32_t c : d.corners)
      ok = ok && nodeIndexOk(m, c);
    if (!ok) {
      WorkFile::fail(r, withPosition(WallErrorText, j));
      return false;
    }
    previous = d.number;
    const std::int32_t e = first + j;
    m.ElementNodeTable[e] = d.corners;
    m.ElementAxisTable[e] = {d.matrix[0], d.matrix[3], d.matrix[6]};
    for (std::int32_t c : d.corners)
      m.NodeTable[c].attached += 1;
    WallEntry &w = m.WallTable[j];
    w.number = d.number;
    w.corners = d.corners;
    if (!shortForm) w.label = CleanWallLabel(d.label);
  }
  m.ReaderCounts[11] = count;
  return true;
}

bool ReadWallWorkFile(const DataSession &s, const ModelFiles &f, ModelTables &m,
                      ModelLoadResult &r) {
  return readWallFile(s, f.walls, false, m, r);
}

bool ReadWallWorkFileShort(const DataSession &s, const ModelFiles &f, ModelTables &m,
                           ModelLoadResult &r) {
  return readWallFile(s, f.walls, true, m, r);
}

void setModelLoadMargins(DrawingSettings &settings) {
  settings.PrintMargins.Left = ModelLoadPrintMargins[0];
  settings.PrintMargins.Right = ModelLoadPrintMargins[1];
  settings.PrintMargins.Upper = ModelLoadPrintMargins[2];
  settings.PrintMargins.Under = ModelLoadPrintMargins[3];
}

} // namespace

std::string SectionRecord::name() const {
  return platform::cp932ToUtf8(std::string(field.data(), field.size()));
}

SectionRecord sectionFromRecord(const unsigned char *record) {
  SectionRecord r;
  std::memcpy(r.field.data(), record + 1, r.field.size());
  return r;
}

std::string CheckControlCounts(const ControlRecord &c, bool sectionsRead) {
  if (c.L2 == 0) return std::string(NoNodesText);
  if (c.L2 < 0 || c.L2 > MaxNodeCount) return std::string(NodeCountText);
  if (c.L3 < 0 || c.L4 < 0 || c.L5 < 0 || std::int64_t(c.L3) + c.L4 + c.L5 > MaxElements)
    return std::string(MemberCountText);
  if (sectionsRead && (c.L6 < 0 || c.L6 > std::numeric_limits<std::int32_t>::max() / 2))
    return std::string(SectionCountText);
  const std::int16_t kind = analysisKindOf(c);
  if (kind == 1 && (c.L7 < 0 || c.L7 > MaxCaseCount || c.L8 < 0 || c.L8 > c.L7))
    return std::string(CaseCountText);
  if (kind == 4 && (c.L7 < 0 || c.L7 > MaxCaseCount)) return std::string(ModeCountText);
  return {};
}

std::string CheckNodeCoordinates(const unsigned char *records, std::int32_t count, bool shortForm) {
  const std::size_t size = shortForm ? NodeRecordShortSize : NodeRecordSize;
  for (std::int32_t i = 0; i < count; ++i) {
    const NodeRecordData n = decodeNodeRecord(records + std::size_t(i) * size, shortForm);
    if (!std::isfinite(n.x) || !std::isfinite(n.y) || !std::isfinite(n.z))
      return withPosition(NodeDataText, n.number);
  }
  return {};
}

std::string FormatZeroPadded(std::int16_t width, std::int32_t value) {
  if (value == 0) return std::string(width > 0 ? width : 0, ' ');
  std::string text = std::to_string(value);
  std::int64_t power = 10; // 10^(k-1) for k = 2
  for (int k = 2; k <= width; ++k, power *= 10)
    if (value < power) return std::string(width - k + 1, '0') + text;
  return text;
}

std::string BuildModelTitle(const std::string &titleField, const std::string &subtitleField) {
  std::string title = cutToWidth(platform::cp932ToUtf8(titleField), 40);
  std::string subtitle = cutToWidth(platform::cp932ToUtf8(subtitleField), 32);
  return trimBlanks(title + subtitle);
}

std::string CleanWallLabel(const std::string &field) {
  std::string kept;
  for (std::size_t i = 0; i < field.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(field[i]);
    bool lead = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
    if (lead && i + 1 < field.size()) {
      kept += ' ';
      ++i; // a double-byte character is one blank
    } else if ((c >= 32 && c <= 126) || (c >= 160 && c <= 223)) {
      kept += static_cast<char>(c);
    } else {
      kept += ' ';
    }
  }
  return trimBlanks(platform::cp932ToUtf8(kept));
}

namespace {

ModelLoadResult readModel(const DataSession &s, ModelTables &m) {
  ModelLoadResult r;
  const ModelFiles f = filesFor(s.dataKind);
  WorkFile control;
  if (!control.read(s, f.control, 1, ControlFileSize, r)) return r;
  const ControlRecord c = decodeControlRecord(control.at(0));
  const ControlRecord2 c2 = decodeControlRecord2(control.at(ControlRecordSize));
  if (std::string bad = CheckControlCounts(c, !f.shortForms); !bad.empty()) {
    WorkFile::fail(r, std::move(bad));
    return r;
  }

  m.AnalysisKind = static_cast<AnalysisKind>(analysisKindOf(c));
  m.NodeCount = c.L2;
  m.BeamCount = c.L3;
  m.TrussCount = c.L4;
  m.WallCount = c.L5;
  m.SectionCount = c.L6;
  m.DataUnitCode = static_cast<std::int16_t>(c.L9);
  m.ModelTitle = BuildModelTitle(c.title, c2.subtitle);
  // The counts were checked above: their sum is at most the element limit.
  m.sizeElementTables(c.L3 + c.L4 + c.L5);
  if (m.AnalysisKind == AnalysisKind::Static) {
    m.ResultCaseCount = static_cast<std::int16_t>(c.L7);
    m.CombinationCaseCount = static_cast<std::int16_t>(c.L8);
    m.BasicLoadCaseCount = static_cast<std::int16_t>(c.L7 - c.L8);
  } else if (m.AnalysisKind == AnalysisKind::Eigen) {
    m.EigenModeCount = static_cast<std::int16_t>(c.L7);
  }

  if (f.inputKind) {
    m.SectionTable.assign(1, SectionRecord{});
    if (m.SectionCount > 0) {
      WorkFile sections;
      if (!sections.read(s, SectionInputFile, std::size_t(m.SectionCount), SectionRecordSize, r))
        return r;
      m.SectionTable.resize(std::size_t(m.SectionCount) + 1);
      for (std::int32_t i = 1; i <= m.SectionCount; ++i)
        m.SectionTable[i] = sectionFromRecord(sections.record(std::size_t(i - 1)));
    }
  } else if (!f.shortForms) {
    m.SectionTable = s.model.SectionTable; // read by the unpacker
  }

  if (!readNodes(s, f, m, r)) return r;
  // Every member reader runs, so each of their faults is reported.
  if (m.BeamCount > 0) ReadBeamWorkFile(s, f, m, r);
  if (m.TrussCount > 0) ReadTrussWorkFile(s, f, m, r);
  if (m.WallCount > 0) {
    if (f.shortForms)
      ReadWallWorkFileShort(s, f, m, r);
    else
      ReadWallWorkFile(s, f, m, r);
  }
  m.MemberTotal = m.BeamCount + m.TrussCount + m.WallCount;
  return r;
}

} // namespace

ModelLoadResult ReadModelFromWorkFiles(const DataSession &s, ModelTables &m) {
  try {
    return readModel(s, m);
  } catch (const std::bad_alloc &) {
    // A table sized from the counts: the files hold their records, so the
    // model is larger than the memory left. Told with the model's control
    // work file.
    ModelLoadResult r;
    WorkFile::fail(r, fileErrorMessage(workFilePath(s, filesFor(s.dataKind).control),
                                       std::strerror(ENOMEM), TextCannotOpen));
    return r;
  }
}

ModelLoadResult LoadModelFromWorkFiles(DataSession &s) {
  ModelTables fresh;
  ModelLoadResult r = ReadModelFromWorkFiles(s, fresh);
  if (!r.ok) {
    if (s.messages)
      for (const std::string &m : r.messages)
        s.messages->show(m, {}, platform::Buttons::Ok, platform::Icon::None);
    return r;
  }
  s.model = std::move(fresh);
  s.UnitSystem = unitSystemFromDataUnitCode(s.model.DataUnitCode);
  setModelLoadMargins(s.settings);
  return r;
}

} // namespace qora::data
