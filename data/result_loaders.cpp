#include "data/result_loaders.h"

#include <cstdlib>

#include "data/data_session.h"
#include "data/file_ops.h"
#include "data/records.h"
#include "data/work_files.h"

namespace qora::data {
namespace {

std::int16_t parse16(const std::string &text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ')
    ++i;
  const char *begin = text.c_str() + i;
  char *end = nullptr;
  long v = std::strtol(begin, &end, 10);
  if (end == begin || v < -32768 || v > 32767) return 0;
  return static_cast<std::int16_t>(v);
}

ResultLoadStatus noData() {
  return {ResultLoadCode::NoData, NoCaseDataText};
}

// Prepares the window's slot; answers the case file number, or 0 when the
// window or the case has no data.
int prepare(DataSession &s, int window, bool eigen, ResultLoadStatus &st) {
  if (window < 0) {
    st = noData();
    return 0;
  }
  if (window >= s.results.windowSlots()) s.results.resizeWindows(window + 1);
  const std::string &id = s.results.WindowCaseIds[window];
  int k = eigen ? parse16(id) : CaseIdToFileNumber(id, s.model.BasicLoadCaseCount);
  s.results.WindowCaseFileNumbers[window] = static_cast<std::int16_t>(k);
  if (!s.results.hasCase(k)) {
    st = noData();
    return 0;
  }
  return k;
}

bool openCaseFile(DataSession &s, const std::string &name, std::size_t needed, LoadedFile &file,
                  ResultLoadStatus &st) {
  const std::string path = workFilePath(s, name);
  std::string error;
  if (!file.open(path, error)) {
    st = {ResultLoadCode::FileError, fileErrorMessage(path, error, TextCannotOpen)};
    return false;
  }
  if (file.size() < needed) {
    st = {ResultLoadCode::FileError, path + "\r\n" + std::string(TextFileTooShort)};
    return false;
  }
  return true;
}

// Reads the nodes' records of a per-case file into the window's row of
// `cache`, sized to the model first: `fill(row[i], i, record)` for each.
template <class Row, class Fill>
ResultLoadStatus readNodeFile(DataSession &s, int window, bool eigen, std::size_t recordSize,
                              std::vector<std::vector<Row>> ResultStore::*cache, Fill fill) {
  ResultLoadStatus st;
  int k = prepare(s, window, eigen, st);
  if (k == 0) return st;
  const std::int32_t nodes = s.model.NodeCount;
  LoadedFile file;
  if (!openCaseFile(s, eigen ? eigenFileName(k) : dispFileName(k), std::size_t(nodes) * recordSize,
                    file, st))
    return st;
  std::vector<Row> &row = s.results.sizeRow(s.results.*cache, window, nodes);
  for (std::int32_t i = 1; i <= nodes; ++i)
    fill(row[std::size_t(i)], i, file.data() + std::size_t(i - 1) * recordSize);
  return st;
}

} // namespace

std::int16_t CaseIdToFileNumber(const std::string &caseId, std::int16_t basicLoadCaseCount) {
  std::size_t a = caseId.find_first_not_of(' ');
  std::size_t b = caseId.find_last_not_of(' ');
  std::string trimmed = a == std::string::npos ? std::string() : caseId.substr(a, b - a + 1);
  if (trimmed == "-1") return 1;
  if (!caseId.empty() && caseId[0] == 'c') {
    std::string last = caseId.size() > 4 ? caseId.substr(caseId.size() - 4) : caseId.substr(1);
    if (!last.empty() && last[0] == 'c') last.erase(0, 1);
    int k = parse16(last) + basicLoadCaseCount;
    return k > 32767 ? 0 : static_cast<std::int16_t>(k);
  }
  return parse16(caseId);
}

ResultLoadStatus ReadNodeDisplacements(DataSession &s, int window) {
  return readNodeFile(s, window, false, DispRecordSize, &ResultStore::DisplacementCache,
                      [](NodeDisplacement &d, std::int32_t i, const unsigned char *r) {
                        d = {i, getF32(r + 1), getF32(r + 5), getF32(r + 9)};
                      });
}

ResultLoadStatus ReadSupportReactions(DataSession &s, int window) {
  return readNodeFile(s, window, false, DispRecordSize, &ResultStore::ReactionCache,
                      [](NodeReaction &e, std::int32_t i, const unsigned char *r) {
                        e.node = i;
                        for (int v = 0; v < 6; ++v)
                          e.r[v] = getF32(r + 25 + 4 * v);
                      });
}

ResultLoadStatus ReadEigenModeFile(DataSession &s, int window) {
  return readNodeFile(s, window, true, EigenRecordSize, &ResultStore::DisplacementCache,
                      [](NodeDisplacement &d, std::int32_t i, const unsigned char *r) {
                        d = {i, getF32(r + 1), getF32(r + 5), getF32(r + 9)};
                      });
}

ResultLoadStatus LoadStressResults(DataSession &s, int window) {
  ResultLoadStatus st;
  int k = prepare(s, window, false, st);
  if (k == 0) return st;
  const std::int32_t total = s.model.MemberTotal;
  std::size_t str2Needed = 0;
  for (std::int32_t e = 1; e <= total; ++e)
    if (s.results.memberPointCount(k, e) > 0) str2Needed = std::size_t(e) * Str2RecordSize;
  LoadedFile strs, str2;
  if (!openCaseFile(s, strsFileName(k), std::size_t(total) * StrsRecordSize, strs, st) ||
      !openCaseFile(s, str2FileName(k), str2Needed, str2, st))
    return st;
  auto &cache = s.results.sizeRow(s.results.StressCache, window, total);
  for (std::int32_t e = 1; e <= total; ++e) {
    MemberStressEntry &entry = cache[e];
    entry.element = e;
    const unsigned char *r = strs.data() + std::size_t(e - 1) * StrsRecordSize;
    for (int v = 0; v < 12; ++v)
      entry.forces[v] = getF32(r + 4 * v);
    const int n = s.results.memberPointCount(k, e);
    // A data set without intermediate points has an empty STR2 file and no
    // record to point into.
    if (n <= 0) continue;
    const unsigned char *p = str2.data() + std::size_t(e - 1) * Str2RecordSize;
    for (int j = 0; j < n && j < MaxMemberPoints; ++j)
      for (int c = 0; c < Str2Columns; ++c)
        entry.points[j][c] = getF32(p + 4 * (j * Str2Columns + c));
  }
  return st;
}

} // namespace qora::data
