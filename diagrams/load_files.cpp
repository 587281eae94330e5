#include "diagrams/load_files.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/file_ops.h"
#include "data/work_files.h"
#include "engine/session.h"

namespace qora::diagrams {

namespace {

using engine::Session;

constexpr const char *TextNoLoads = "荷重データはありません。";
constexpr const char *TextControlError = "荷重コントロールデータ読み込みエラー";
constexpr const char *TextNodalError = "節点荷重データ読み込みエラー";
constexpr const char *TextCmqError = "ＣＭＱ荷重データ読み込みエラー";
constexpr const char *TextMemberError = "部材荷重データ読み込みエラー";
constexpr const char *TextDisplacementError = "強制変位データ読み込みエラー";
constexpr const char *TextTemperatureError = "温度荷重データ読み込みエラー";

// The case loop counts in 16 bits in the files' own program; more cases than
// that cannot have been written.
constexpr std::int32_t MaxLoadCases = 32767;

void show(Session &s, const char *text) {
  if (s.data.messages) s.data.messages->show(text);
}

std::string loadFilePath(const Session &s, std::string_view name) {
  return data::workFilePath(s.data, name);
}

// A binary file opened for reading, closed on every path.
class ByteFile {
public:
  explicit ByteFile(const std::string &path) : f_(std::fopen(path.c_str(), "rb")) {}
  ~ByteFile() {
    if (f_) std::fclose(f_);
  }
  ByteFile(const ByteFile &) = delete;
  ByteFile &operator=(const ByteFile &) = delete;
  bool isOpen() const { return f_ != nullptr; }
  // `n` bytes at `offset`; false at the end of the file or on an error.
  bool read(std::int64_t offset, void *out, std::size_t n) {
    if (!f_ || offset < 0) return false;
    if (std::fseek(f_, long(offset), SEEK_SET) != 0) return false;
    return std::fread(out, 1, n, f_) == n;
  }
  bool i32(std::int64_t offset, std::int32_t &v) {
    unsigned char b[4];
    if (!read(offset, b, 4)) return false;
    v = std::int32_t(std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                     std::uint32_t(b[3]) << 24);
    return true;
  }
  bool f32(std::int64_t offset, float &v) {
    std::int32_t bits;
    if (!i32(offset, bits)) return false;
    std::memcpy(&v, &bits, 4);
    return true;
  }

private:
  std::FILE *f_;
};

// Present and at least `minBytes` + 1 long, without a message of its own.
bool fileLongerThan(const std::string &path, std::int64_t minBytes) {
  if (!data::FileExists(path)) return false;
  std::FILE *f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  const bool ok = std::fseek(f, 0, SEEK_END) == 0 && std::ftell(f) > minBytes;
  std::fclose(f);
  return ok;
}

// Whole records a present file holds, or -1 when it cannot be measured
// (missing or unreadable).
std::int64_t recordsInFile(const std::string &path, int recordBytes) {
  if (!data::FileExists(path)) return -1;
  std::FILE *f = std::fopen(path.c_str(), "rb");
  if (!f) return -1;
  std::int64_t n = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) {
    const long size = std::ftell(f);
    if (size >= 0) n = std::int64_t(size) / recordBytes;
  }
  std::fclose(f);
  return n;
}

bool readNodalRecord(ByteFile &f, std::int64_t offset, engine::NodalLoadEntry &e) {
  if (!f.i32(offset, e.node)) return false;
  for (int c = 0; c < 6; ++c)
    if (!f.f32(offset + 4 + 4 * c, e.values[std::size_t(c)])) return false;
  return true;
}

enum class CaseKind { Nodal, Cmq, Member };

std::int32_t caseCount(const engine::LoadCaseEntry &e, CaseKind k) {
  switch (k) {
  case CaseKind::Nodal:
    return e.nodalCount;
  case CaseKind::Cmq:
    return e.cmqCount;
  default:
    return e.memberCount;
  }
}

// The current window's row of a cache with entries 1..max (grown when the
// slot code has not sized it yet).
template <class Row> Row &windowRow(std::vector<Row> &cache, int window, std::size_t entries) {
  if (cache.size() <= std::size_t(window)) cache.resize(std::size_t(window) + 1);
  Row &row = cache[std::size_t(window)];
  if (row.size() < entries) row.resize(entries);
  return row;
}

// The shared steps of the three per-case readers: clear the window's row,
// check the case row and the file, and hand every record of the case to
// `readRecord` (false stops with the message).
template <class Row, class ReadRecord>
bool readCaseLoads(Session &s, int caseRow, CaseKind kind, std::vector<Row> &cache,
                   std::int32_t maxCount, const std::vector<std::int32_t> &starts,
                   std::string_view fileName, int recordBytes, const char *message,
                   ReadRecord readRecord) {
  const int window = s.CurrentWindow;
  if (window < 0) {
    show(s, message);
    return false;
  }
  const std::int32_t cleared = std::max<std::int32_t>(0, maxCount);
  Row &row = windowRow(cache, window, std::size_t(cleared) + 1);
  std::fill(row.begin() + 1, row.begin() + 1 + cleared, typename Row::value_type{});

  const bool rowKnown = caseRow >= 1 && caseRow <= s.LoadCaseTotal &&
                        std::size_t(caseRow) < s.LoadCaseTable.size() &&
                        std::size_t(caseRow) < starts.size();
  const std::string path = loadFilePath(s, fileName);
  if (!rowKnown || !fileLongerThan(path, 0)) {
    show(s, message);
    return false;
  }
  const std::int32_t n = caseCount(s.LoadCaseTable[std::size_t(caseRow)], kind);
  if (n <= 0) return true; // a case without loads of the kind
  const std::int32_t start = starts[std::size_t(caseRow)];
  ByteFile f(path);
  if (!f.isOpen() || start < 1) {
    show(s, message);
    return false;
  }
  // Room for the records the file can hold from the case's start: a count
  // beyond the end of the file fails at the first missing record instead of
  // reserving memory for records that are not there.
  const std::int64_t present =
      std::max<std::int64_t>(0, recordsInFile(path, recordBytes) - (std::int64_t(start) - 1));
  const std::int64_t room = std::min<std::int64_t>(n, present);
  if (row.size() < std::size_t(room) + 1) row.resize(std::size_t(room) + 1);
  for (std::int32_t k = 1; k <= n; ++k) {
    const std::int64_t offset = (std::int64_t(start) + k - 2) * recordBytes;
    // Whole records only: a record cut short leaves its entry cleared.
    typename Row::value_type e{};
    if (!readRecord(f, offset, e)) {
      show(s, message);
      return false;
    }
    if (row.size() < std::size_t(k) + 1) row.resize(std::size_t(k) + 1);
    row[std::size_t(k)] = e;
  }
  return true;
}

void clearControlTables(Session &s) {
  s.LoadCaseTable.clear();
  s.NodalLoadStart.clear();
  s.CmqLoadStart.clear();
  s.MemberLoadStart.clear();
}

} // namespace

bool ReadLoadControl(Session &s) {
  // 1. Running record numbers from 1; maxima and case counts from 0.
  std::int32_t next[3] = {1, 1, 1};
  s.NodalLoadMax = s.CmqLoadMax = s.MemberLoadMax = 0;
  s.CasesWithNodalLoads = s.CasesWithCmqLoads = s.CasesWithMemberLoads = 0;

  // 2. Missing, or too short to hold the case count.
  const std::string path = loadFilePath(s, LoadControlFile);
  if (!fileLongerThan(path, 3)) {
    s.LoadCaseTotal = 0;
    clearControlTables(s);
    show(s, TextNoLoads);
    return false;
  }
  ByteFile f(path);
  auto failed = [&] {
    show(s, TextControlError);
    return false;
  };
  // 3. The number of cases.
  std::int32_t ncase = 0;
  if (!f.i32(0, ncase)) return failed();
  s.LoadCaseTotal = ncase;
  // The tables of an earlier reading do not describe this file.
  clearControlTables(s);
  if (ncase == 0) {
    show(s, TextNoLoads);
    return false;
  }
  // A negative count or one beyond the writer's limit is not a count of
  // cases: nothing is allocated for it and no case is offered.
  if (ncase < 0 || ncase > MaxLoadCases) {
    s.LoadCaseTotal = 0;
    clearControlTables(s);
    return failed();
  }
  // 4. The counts of the two files without cases.
  if (!f.i32(4, s.ForcedDisplacementCount)) return failed();
  if (!f.i32(8, s.TemperatureLoadCount)) return failed();
  // 5. Fresh tables, every start 0.
  const std::size_t rows = std::size_t(ncase) + 1;
  s.LoadCaseTable.assign(rows, {});
  s.NodalLoadStart.assign(rows, 0);
  s.CmqLoadStart.assign(rows, 0);
  s.MemberLoadStart.assign(rows, 0);
  // 6. The entries and where each case starts in the three per-case files.
  // The window caches are sized by the largest count; no case can have
  // more records than its file holds, so a present file bounds the maxima
  // (a corrupt count would otherwise reserve memory for every window).
  const std::string_view caseFiles[3] = {NodalLoadFile, CmqLoadFile, MemberLoadFile};
  const int recordBytes[3] = {NodalLoadRecordBytes, CmqLoadRecordBytes, MemberLoadRecordBytes};
  std::int64_t capacity[3];
  for (int k = 0; k < 3; ++k)
    capacity[k] = recordsInFile(loadFilePath(s, caseFiles[k]), recordBytes[k]);
  std::vector<std::int32_t> *starts[3] = {&s.NodalLoadStart, &s.CmqLoadStart, &s.MemberLoadStart};
  std::int32_t *maxima[3] = {&s.NodalLoadMax, &s.CmqLoadMax, &s.MemberLoadMax};
  std::int32_t *withLoads[3] = {&s.CasesWithNodalLoads, &s.CasesWithCmqLoads,
                                &s.CasesWithMemberLoads};
  for (std::int32_t i = 1; i <= ncase; ++i) {
    const std::int64_t at = 12 + std::int64_t(LoadCaseEntryBytes) * (i - 1);
    engine::LoadCaseEntry e;
    if (!f.i32(at, e.caseNumber) || !f.i32(at + 4, e.nodalCount) || !f.i32(at + 8, e.cmqCount) ||
        !f.i32(at + 12, e.memberCount))
      return failed();
    s.LoadCaseTable[std::size_t(i)] = e;
    const std::int32_t counts[3] = {e.nodalCount, e.cmqCount, e.memberCount};
    for (int k = 0; k < 3; ++k) {
      const std::int32_t c = counts[k];
      if (c <= 0) continue;
      (*starts[k])[std::size_t(i)] = next[k];
      // Record numbers beyond 32 bits cannot name a record of these files.
      if (std::int64_t(next[k]) + c > INT32_MAX) return failed();
      next[k] += c;
      const std::int32_t held =
          capacity[k] < 0 ? c : std::int32_t(std::min<std::int64_t>(c, capacity[k]));
      *maxima[k] = std::max(*maxima[k], held);
      *withLoads[k] += 1;
    }
  }
  return true;
}

bool ReadNodalLoads(Session &s, int caseRow) {
  return readCaseLoads(s, caseRow, CaseKind::Nodal, s.NodalLoadCache, s.NodalLoadMax,
                       s.NodalLoadStart, NodalLoadFile, NodalLoadRecordBytes, TextNodalError,
                       readNodalRecord);
}

bool ReadCmqLoads(Session &s, int caseRow) {
  return readCaseLoads(
      s, caseRow, CaseKind::Cmq, s.CmqLoadCache, s.CmqLoadMax, s.CmqLoadStart, CmqLoadFile,
      CmqLoadRecordBytes, TextCmqError,
      [](ByteFile &f, std::int64_t offset, std::int32_t &member) { return f.i32(offset, member); });
}

bool ReadMemberLoads(Session &s, int caseRow) {
  return readCaseLoads(s, caseRow, CaseKind::Member, s.MemberLoadCache, s.MemberLoadMax,
                       s.MemberLoadStart, MemberLoadFile, MemberLoadRecordBytes, TextMemberError,
                       [](ByteFile &f, std::int64_t offset, engine::MemberLoadEntry &e) {
                         if (!f.i32(offset, e.member) || !f.i32(offset + 4, e.loadType) ||
                             !f.i32(offset + 8, e.direction))
                           return false;
                         // Member 0 or direction 0 is no load: the reading stops.
                         if (e.member == 0 || e.direction == 0) return false;
                         e.code = std::int16_t(std::clamp<std::int32_t>(e.direction, -1, 10));
                         return true;
                       });
}

namespace {

// The shared steps of the two whole-file readers.
template <class Entry, class ReadRecord>
bool readWholeFile(Session &s, std::string_view fileName, std::int32_t count, int recordBytes,
                   std::vector<Entry> &table, std::int16_t &readFlag, const char *message,
                   ReadRecord readRecord) {
  const std::string path = loadFilePath(s, fileName);
  if (!fileLongerThan(path, 0)) {
    show(s, message);
    return false;
  }
  ByteFile f(path);
  table.assign(1, Entry{});
  if (!f.isOpen() || count <= 0) {
    show(s, message);
    return false;
  }
  // Rows are added as they are read, so a count larger than the file
  // allocates nothing it cannot fill.
  for (std::int32_t r = 1; r <= count; ++r) {
    Entry e{};
    if (!readRecord(f, std::int64_t(r - 1) * recordBytes, e)) {
      show(s, message);
      return false;
    }
    table.push_back(e);
  }
  readFlag = 1;
  return true;
}

} // namespace

bool ReadForcedDisplacements(Session &s) {
  return readWholeFile(s, ForcedDisplacementFile, s.ForcedDisplacementCount, NodalLoadRecordBytes,
                       s.ForcedDisplacementTable, s.ForcedDisplacementsRead, TextDisplacementError,
                       readNodalRecord);
}

bool ReadTemperatureLoads(Session &s) {
  return readWholeFile(s, TemperatureLoadFile, s.TemperatureLoadCount, TemperatureLoadRecordBytes,
                       s.TemperatureLoadTable, s.TemperatureLoadsRead, TextTemperatureError,
                       [](ByteFile &f, std::int64_t offset, engine::TemperatureLoadEntry &e) {
                         return f.i32(offset, e.node) && f.f32(offset + 4, e.value);
                       });
}

void ClearLoadReadFlags(Session &s) {
  s.ForcedDisplacementsRead = 0;
  s.TemperatureLoadsRead = 0;
}

void DiscardLoadStartTables(Session &s) {
  clearControlTables(s);
  s.ForcedDisplacementTable.clear();
  s.TemperatureLoadTable.clear();
  ClearLoadReadFlags(s);
}

void RereadWindowLoads(Session &s, int slot) {
  if (slot < 0 || std::size_t(slot) >= s.WindowViews.size() ||
      std::size_t(slot) >= s.LoadDiagramOptions.size())
    return;
  const std::int16_t before = s.CurrentWindow;
  s.CurrentWindow = std::int16_t(slot);
  engine::WindowView &v = s.WindowViews[std::size_t(slot)];
  engine::LoadDiagramOptionRecord &o = s.LoadDiagramOptions[std::size_t(slot)];
  if (v.NodalLoads.Order != 0) {
    ReadNodalLoads(s, o.CaseRows[0]);
    o.LoadKind = 0;
  }
  if (v.CmqLoads.Order != 0) {
    ReadCmqLoads(s, o.CaseRows[1]);
    o.LoadKind = 1;
  }
  if (v.MemberLoads.Order != 0) {
    ReadMemberLoads(s, o.CaseRows[2]);
    o.LoadKind = 2;
  }
  if (v.ForcedDisplacements.Order != 0) {
    ReadForcedDisplacements(s);
    o.LoadKind = 3;
  }
  if (v.TemperatureLoads.Order != 0) {
    ReadTemperatureLoads(s);
    o.LoadKind = 4;
  }
  s.CurrentWindow = before;
}

} // namespace qora::diagrams
