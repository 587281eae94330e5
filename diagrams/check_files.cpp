#include "diagrams/check_files.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "data/file_names.h"
#include "data/file_ops.h"
#include "data/records.h"
#include "data/work_files.h"
#include "diagrams/check_common.h"
#include "engine/session.h"
#include "engine/window_slots.h"
#include "platform/cp932.h"

namespace qora::diagrams {
namespace {

void show(engine::Session &s, std::string_view text) {
  if (s.data.messages) s.data.messages->show(std::string(text));
}

// The value ranges a check case takes: long-term (1) and/or short-term (2)
// values, and the column directions X (1) and/or Y (2).
struct CaseRanges {
  int durationFrom = 1, durationTo = 2;
  int directionFrom = 1, directionTo = 2;
};

CaseRanges rangesOf(int checkCase) {
  CaseRanges r;
  if (checkCase == CheckCaseLong) {
    r.durationFrom = r.durationTo = 1;
  } else if (checkCase >= CheckCaseShortX && checkCase <= CheckCaseShort) {
    r.durationFrom = r.durationTo = 2;
  }
  if (checkCase == CheckCaseShortX) r.directionFrom = r.directionTo = 1;
  if (checkCase == CheckCaseShortY) r.directionFrom = r.directionTo = 2;
  return r;
}

// The 42 check values of the record at `p`, value v at index v (0 unused).
std::array<float, CheckValueCount + 1> recordValues(const unsigned char *p) {
  std::array<float, CheckValueCount + 1> v{};
  for (int i = 1; i <= 22; ++i)
    v[std::size_t(i)] = data::getF32(p + CheckOffsetValues1 + 4 * std::size_t(i - 1));
  for (int i = 23; i <= CheckValueCount; ++i)
    v[std::size_t(i)] = data::getF32(p + CheckOffsetValues23 + 4 * std::size_t(i - 23));
  return v;
}

// Section s, kind t (1 M, 3 Q1, 5 Q2 for long-term; +1 short-term).
inline float valueAt(const std::array<float, CheckValueCount + 1> &v, int section, int kind,
                     int duration) {
  return v[std::size_t(6 * (section - 1) + kind + duration - 1)];
}

// Largest M and Q of the given sections and durations; strict comparisons
// from 0, so values of 0 or less never count.
void gather(const std::array<float, CheckValueCount + 1> &v, int section, const CaseRanges &r,
            float &maxM, float &maxQ) {
  for (int j = r.durationFrom; j <= r.durationTo; ++j) {
    const float m = valueAt(v, section, 1, j);
    float q = valueAt(v, section, 3, j);
    const float q2 = valueAt(v, section, 5, j);
    if (q2 > q) q = q2;
    if (m > maxM) maxM = m;
    if (q > maxQ) maxQ = q;
  }
}

void failCheckRead(engine::Session &s, std::string_view text, std::int16_t &error) {
  show(s, text);
  error = 1;
  s.DialogId = 0;
}

} // namespace

std::int32_t LeadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::int64_t v = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    v = v * 10 + (text[i++] - '0');
    if (v > INT32_MAX) v = INT32_MAX;
  }
  return std::int32_t(negative ? -v : v);
}

std::string CheckValueFilePath(const engine::Session &s) {
  const data::DrawingSettings &st = s.data.settings;
  return data::DataFilePath(data::TrimBlanks(st.DataFolderM), data::TrimBlanks(st.DataNameM),
                            "PLM");
}

std::string CalcDesignationFilePath(const engine::Session &s) {
  return data::workFilePath(s.data, CalcDesignationFileName);
}

void ReadCheckValueFile(engine::Session &s, std::int16_t &error) {
  error = 0;
  const int w = s.CurrentWindow;
  data::ResultStore &results = s.data.results;
  if (w < 0 || w >= int(s.CheckRatioTable.size()) || w >= results.windowSlots()) {
    // No window to read for: nothing to rebuild.
    error = 1;
    s.DialogId = 0;
    return;
  }
  const std::string caseId = data::TrimBlanks(results.WindowCaseIds[std::size_t(w)]);
  const std::int32_t caseNumber = LeadingNumber(caseId);
  results.WindowCaseFileNumbers[std::size_t(w)] =
      caseId == "-1" ? std::int16_t(1)
                     : std::int16_t(std::clamp<std::int32_t>(caseNumber, INT16_MIN, INT16_MAX));

  const std::string path = CheckValueFilePath(s);
  if (!data::FileExists(path)) return failCheckRead(s, NoCheckFileText, error);
  if (data::GetFileLength(s.data, path) <= 2) return failCheckRead(s, EmptyCheckFileText, error);

  const data::ModelTables &m = s.data.model;
  const int beams = BeamTableCount(m);
  std::vector<engine::CheckRatioRow> &table = s.CheckRatioTable[std::size_t(w)];
  if (int(table.size()) < beams + 1) table.resize(std::size_t(beams) + 1);
  for (int b = 1; b <= beams; ++b)
    table[std::size_t(b)] = {0.0f, 0.0f};

  s.CheckCase = std::int16_t(std::clamp<std::int32_t>(caseNumber, INT16_MIN, INT16_MAX));
  const CaseRanges ranges = rangesOf(s.CheckCase);

  data::LoadedFile file;
  std::string why;
  if (!file.open(path, why)) return failCheckRead(s, BadCheckDataText, error);
  const unsigned char *bytes = file.data();
  const std::size_t size = file.size();

  // The first record is read past; a trailing piece shorter than a record
  // ends the file.
  for (std::size_t at = CheckFirstMemberRecord; at + CheckValueRecordSize <= size;
       at += CheckValueRecordSize) {
    const unsigned char *p = bytes + at;
    const int b = ExactBeamIndex(m, data::getI32(p + CheckOffsetMember));
    if (b < 1) return failCheckRead(s, BadCheckDataText, error);
    const auto v = recordValues(p);
    // A value that is no number at all is not a ratio the design wrote.
    for (int i = 1; i <= CheckValueCount; ++i)
      if (!std::isfinite(v[std::size_t(i)])) return failCheckRead(s, BadCheckDataText, error);

    float maxM = 0, maxQ = 0;
    const std::int32_t kind = data::getI32(p + CheckOffsetKind);
    if (kind == CheckKindBeam) {
      const std::int32_t direction = data::getI32(p + CheckOffsetDirection);
      const bool skip = (s.CheckCase == CheckCaseShortX && direction == 1) ||
                        (s.CheckCase == CheckCaseShortY && direction == 0);
      if (!skip)
        for (int section = 1; section <= 7; ++section)
          gather(v, section, ranges, maxM, maxQ);
    } else {
      for (int d = ranges.directionFrom; d <= ranges.directionTo; ++d)
        for (int t = 1; t <= 3; ++t)
          gather(v, 3 * (d - 1) + t, ranges, maxM, maxQ);
    }
    engine::CheckRatioRow &row = table[std::size_t(b)];
    if (maxM > row[0]) row[0] = maxM;
    if (maxQ > row[1]) row[1] = maxQ;
  }
  error = 0;
}

bool ReadCalcDesignationFile(engine::Session &s) {
  std::string path = CalcDesignationFilePath(s);
  if (!data::FileExists(path)) {
    // The package's programs on other systems may have written it in lower case.
    const std::string lower = data::workFilePath(s.data, "mcal.wok");
    if (!data::FileExists(lower)) {
      show(s, NoCalcDesignationFileText);
      return false;
    }
    path = lower;
  }
  if (data::GetFileLength(s.data, path) <= 2) {
    show(s, EmptyCalcDesignationFileText);
    return false;
  }
  data::Bytes bytes;
  std::string why;
  if (!data::readFileBytes(path, bytes, why)) return false;

  // Both lists are read in full before either replaces the lists in memory,
  // so a short or corrupt file leaves the earlier lists as they were.
  std::size_t at = 0;
  auto readList = [&](std::vector<engine::CalcGroupRecord> &list, std::int32_t &count) {
    if (at + 4 > bytes.size()) return false;
    count = data::getI32(bytes.data() + at);
    at += 4;
    if (count < 0) return false;
    if (std::size_t(count) > (bytes.size() - at) / CalcGroupRecordSize) return false;
    list.assign(std::size_t(count) + 1, {});
    for (std::int32_t e = 1; e <= count; ++e, at += CalcGroupRecordSize) {
      const unsigned char *p = bytes.data() + at;
      engine::CalcGroupRecord &r = list[std::size_t(e)];
      r.MemberRef = data::getI32(p);
      r.GroupNumber = data::getI32(p + 4);
      r.Label = platform::cp932ToUtf8(
          std::string_view(reinterpret_cast<const char *>(p + 8), CalcGroupLabelSize));
      // Padding may be zero bytes as well as blanks.
      std::replace(r.Label.begin(), r.Label.end(), '\0', ' ');
    }
    return true;
  };
  std::vector<engine::CalcGroupRecord> g, c;
  std::int32_t countG = 0, countC = 0;
  if (!readList(g, countG) || !readList(c, countC)) return false;
  s.CalcGroupListG = std::move(g);
  s.CalcGroupListC = std::move(c);
  s.CalcGroupCountG = countG;
  s.CalcGroupCountC = countC;

  if (s.CurrentWindow >= 0 && s.CurrentWindow < std::int16_t(s.WindowViews.size())) {
    std::int16_t &word = s.currentView().CalcGroups;
    if (word == 100) s.RepaintNeeded = 1;
    word = 1;
  }
  return true;
}

} // namespace qora::diagrams
