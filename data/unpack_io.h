#pragma once
// Helpers shared by the two unpackers: opening and first checks of a drawing
// file, failure results, and whole-file writes into the work folder.
#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "data/file_ops.h"
#include "data/model.h"
#include "data/records.h"
#include "data/results.h"
#include "data/scratch_file.h"
#include "data/unpack_common.h"

namespace qora::data {

struct DataSession;

// Offset of the ControlRecord in a drawing file (after the header byte) and
// of the first record after the ControlRecord2.
constexpr std::size_t ControlOffset = 1;
constexpr std::size_t AfterControlOffset = 1 + ControlFileSize;

UnpackResult unpackFailure(UnpackCode code, const std::string &path, std::string_view reason);

// The start of a drawing file as the first pass read it.
struct DrawingHead {
  ControlRecord control;
  unsigned char bytes[ControlFileSize]; // both control records, as read
};

// The drawing file being read: its path, the memory it is read through and
// the result that a failed check or read fills in. The readers and checks
// of the two unpackers take it whole.
class DrawingReader {
public:
  explicit DrawingReader(const std::string &path) : path_(path) {}
  DrawingReader(const DrawingReader &) = delete;
  DrawingReader &operator=(const DrawingReader &) = delete;

  const std::string &path() const { return path_; }
  std::uint64_t length() const { return file_.length(); }
  UnpackResult &result() { return result_; }

  // Sets the result to `code` with `reason` for this file; false.
  bool fail(UnpackCode code, std::string_view reason) {
    result_ = unpackFailure(code, path_, reason);
    return false;
  }

  // Opens the file and makes the checks every drawing file must pass: it
  // is a regular file, not empty, holds both control records and has the
  // current version. On success `head` holds the control records. The rest
  // of the file is read as the checks ask for it (bytes()).
  bool open(DrawingHead &head);

  // The `count` bytes at `at` (at most a batch's worth), or nullptr with the
  // result set: Damaged when the file ends before them, NoFile with the
  // platform's text when the read fails.
  const unsigned char *bytes(std::uint64_t at, std::size_t count) {
    const unsigned char *p = file_.bytes(at, count);
    if (!p) cutShort();
    return p;
  }

  // Calls `each(records, n)` for the `count` records of `size` bytes at
  // `at`, a batch at a time; false at the first batch that is not in the
  // file (result set) or that `each` refuses (it sets the result).
  template <class Each>
  bool forRecords(std::uint64_t at, std::uint64_t count, std::size_t size, Each &&each);

  // After a pass over the file (and before another reads it again): whether
  // it is still the file the pass read, as far as the file system tells
  // and its control records, read from the file itself, show (a file held
  // whole in memory too: it may have been written while it was read in).
  // False with Damaged when it has changed, or with NoFile and the
  // platform's text when the read fails.
  bool unchangedSinceOpened(const DrawingHead &head);

private:
  bool cutShort();

  const std::string &path_;
  WindowedFile file_;
  UnpackResult result_;
};

// The bytes of records taken at a time: a few hundred kilobytes, so that a
// batch is checked or copied while it is still in the processor's cache.
constexpr std::size_t BatchBytes = std::size_t(256) << 10;

template <class Each>
bool DrawingReader::forRecords(std::uint64_t at, std::uint64_t count, std::size_t size,
                               Each &&each) {
  const std::uint64_t perBatch = std::max<std::size_t>(1, BatchBytes / size);
  while (count > 0) {
    const std::size_t n = std::size_t(std::min(count, perBatch));
    const unsigned char *p = bytes(at, n * size);
    if (!p || !each(p, n)) return false;
    at += std::uint64_t(n) * size;
    count -= n;
  }
  return true;
}

// A count from the control record, checked against a limit.
inline bool countInRange(std::int32_t v, std::int32_t limit) {
  return v >= 0 && v <= limit;
}

// Record sizes of the model records in one drawing-file form.
struct ModelForm {
  std::size_t node, beam, truss, wall;
};
inline constexpr ModelForm LongModelForm{NodeRecordSize, BeamRecordSize, TrussRecordSize,
                                         WallRecordSize};
inline constexpr ModelForm ShortModelForm{NodeRecordShortSize, MemberRecordShortSize,
                                          MemberRecordShortSize, WallRecordShortSize};

// Where the node, beam, truss and wall records of a drawing file lie; `end`
// is the offset after the last wall record.
struct ModelLayout {
  std::size_t nodes = 0, beams = 0, trusses = 0, walls = 0, end = 0;
};

// Checks the node and element counts of `c` (none negative, at most 18000
// elements in all) and lays the model records out from offset `at`. False
// for a bad count; whether the records lie inside the file is the caller's
// test of `end`.
bool layOutModel(const ControlRecord &c, std::uint64_t at, const ModelForm &form, ModelLayout &out);

// The checks of the control counts that the model loader makes, made
// before anything is written; false with the result set to Damaged and the
// loader's message.
bool checkCounts(DrawingReader &r, const ControlRecord &c, bool sectionsRead);
// The check of the `count` node records at `at`: numbers that run upwards
// within 1 to 99999 (else they are no node records: the count is wrong),
// and the loader's check of the coordinates; false with the result set to
// Damaged and the reason.
bool checkNodes(DrawingReader &r, std::uint64_t at, std::int32_t count, bool shortForm);

// Four 32-bit lanes in the vector extension of gcc and clang: SSE2 on
// x86-64, plain code where there is no such unit. gcc 12 leaves the value
// loops below scalar when they are written per value.
using U32x4 = std::uint32_t __attribute__((vector_size(16)));
// Values are taken four at a time straight from the file's bytes only where
// the host stores them as the file does. QORA_PORTABLE_VALUE_CHECK (a build
// option) takes the value-by-value path of other hosts instead, so that it
// is built and tested here too.
#if defined(QORA_PORTABLE_VALUE_CHECK)
constexpr bool LittleEndianHost = false;
#else
constexpr bool LittleEndianHost = std::endian::native == std::endian::little;
#endif

// Sixteen bytes at any address, lanes in the host's byte order.
template <class V> inline V loadLanes(const unsigned char *p) {
  V v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Whether singles stored at many places are all finite numbers, as read (no
// conversion): one answer for all the values added. A single is finite
// unless its exponent bits are all ones: then, and only then, adding one to
// the exponent of its magnitude carries into the top bit. Arithmetic,
// without a branch per value, four at a time.
class FiniteSingles {
public:
  void add(const unsigned char *at, int count) {
    int i = 0;
    if constexpr (LittleEndianHost)
      for (; i + 4 <= count; i += 4)
        lanes_ |= (loadLanes<U32x4>(at + 4 * i) & 0x7fffffffu) + 0x00800000u;
    for (; i < count; ++i)
      carries_ |= (std::uint32_t(getI32(at + 4 * i)) & 0x7fffffffu) + 0x00800000u;
  }
  bool all() const {
    return ((carries_ | lanes_[0] | lanes_[1] | lanes_[2] | lanes_[3]) & 0x80000000u) == 0;
  }

private:
  U32x4 lanes_ = {};
  std::uint32_t carries_ = 0;
};

// Whether the `count` reals at `at` are finite numbers that still fit a
// single after multiplying by the force conversion factor `f` (1 for values
// that are not converted). Inline and without an early exit: it is called
// for every value of a drawing file.
inline bool finiteReals(const unsigned char *at, int count, double f = 1.0) {
  if (f == 1.0) {
    FiniteSingles values;
    values.add(at, count);
    return values.all();
  }
  bool ok = true;
  for (int i = 0; i < count; ++i)
    ok &= std::fabs(double(getF32(at + 4 * i)) * f) <= double(FLT_MAX);
  return ok;
}

// Writes the control work file (the control records `head` as read) and
// the node, beam, truss and wall work files, records as read. The records
// are read again and the node coordinates checked again as they are
// copied.
bool writeModelWorkFiles(DataSession &s, DrawingReader &r, const DrawingHead &head,
                         const ModelLayout &model, bool shortForm);

// The `count` records of `size` bytes at `at` of the drawing file into a
// new work file at `to`, each batch passed to `check(records, n)` first,
// which may refuse it (setting the result).
template <class Check>
bool copyRecords(const std::string &to, DrawingReader &r, std::uint64_t at, std::uint64_t count,
                 std::size_t size, Check &&check);

// Fills `result` with WriteFailed for the work file at `path`; false.
bool writeFailure(const std::string &path, const std::string &error, UnpackResult &result);
// Writes a whole work file (checked, not flushed to the disk: see
// scratch_file.h); on failure fills `result` with WriteFailed.
bool writeWorkFile(DataSession &s, std::string_view name, const ByteSpan *spans, std::size_t count,
                   UnpackResult &result);
inline bool writeWorkFile(DataSession &s, std::string_view name, const void *data, std::size_t size,
                          UnpackResult &result) {
  ByteSpan span{data, size};
  return writeWorkFile(s, name, &span, 1, result);
}

// The case maxima and point counts of the data set just unpacked replace
// the session's.
void takeCaseResults(DataSession &s, ResultStore &fresh);

// After a failed write the work folder holds a mixture of two data sets:
// removing the control work file makes every later model load fail instead
// of reading it, and the session drops its cases, so no result loader reads
// a case file with the counts of the other data set.
void invalidateWorkFiles(DataSession &s);

// Runs the unpacking `unpack(writing)`, which sets `writing` before it writes
// the first work file. Memory that runs out in it is a failure with the file,
// never the end of the program: nothing of the data set in use is replaced
// (the session's tables are taken only at the end), and once work files have
// been written the work folder is invalidated as after a failed write.
template <class Unpack>
UnpackResult unpackWithinMemory(DataSession &s, const std::string &path, Unpack &&unpack) {
  bool writing = false;
  try {
    return unpack(writing);
  } catch (const std::bad_alloc &) {
    if (writing) invalidateWorkFiles(s);
    return outOfMemory(path);
  }
}

template <class Check>
bool copyRecords(const std::string &to, DrawingReader &r, std::uint64_t at, std::uint64_t count,
                 std::size_t size, Check &&check) {
  ScratchFile out;
  std::string error;
  if (!out.create(to, error)) return writeFailure(to, error, r.result());
  bool written = true;
  const bool read = r.forRecords(at, count, size, [&](const unsigned char *p, std::size_t n) {
    if (!check(p, n)) return false;
    written = out.append(p, n * size, error);
    return written;
  });
  if (!written) return writeFailure(to, error, r.result());
  if (!read) return false;
  return out.finish(error) || writeFailure(to, error, r.result());
}

} // namespace qora::data
