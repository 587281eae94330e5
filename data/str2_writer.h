#pragma once
// The STR2 file of one case, written while the beams' records are made:
// record e at 1092 (e - 1), zeros in the records of beams without points,
// nothing after the last beam that has points. The records pass through a
// buffer of a few megabytes, written in large pieces, instead of the whole
// file being laid out in memory first: these files are most of the bytes an
// open writes, and mostly zeros.
#include <cstdint>
#include <string>
#include <vector>

#include "data/records.h"
#include "data/scratch_file.h"

namespace qora::data {

class Str2Writer {
public:
  Str2Writer();
  // Starts the file at `path` (a new file in place of any of that name).
  bool create(const std::string &path, std::string &error);
  // The record of element `e`, all zeros, whose first `rows` rows the
  // caller fills (and nothing else) before the next call; `e` ascends from
  // call to call.
  unsigned char *record(std::int32_t e, int rows);
  // Writes what is left and closes the file; false with `error` when any
  // step failed since create().
  bool finish(std::string &error);

private:
  unsigned char *nextRecord(int rows);
  void flush();

  ScratchFile file_;
  // Zeros but for the rows last handed out in each record's place, which
  // the next record there clears as far as its caller does not fill them:
  // the records are mostly zeros, and clearing whole ones for every case
  // would cost as much again as writing them.
  Bytes buffer_;
  std::vector<int> rows_;    // rows last handed out, per record place
  std::size_t buffered_ = 0; // records in buffer_
  std::int32_t made_ = 0;    // records made so far, elements 1 to made_
  bool failed_ = false;
  std::string error_;
};

} // namespace qora::data
