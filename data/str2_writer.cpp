#include "data/str2_writer.h"

#include <cstring>

namespace qora::data {
namespace {

// About 2.2 MB: the file system takes fewer, larger writes for less.
constexpr std::size_t BufferRecords = 2048;
constexpr std::size_t RowSize = 4 * Str2Columns;

} // namespace

Str2Writer::Str2Writer() : buffer_(BufferRecords * Str2RecordSize), rows_(BufferRecords, 0) {}

bool Str2Writer::create(const std::string &path, std::string &error) {
  buffered_ = 0; // after a file given up: its records still buffered go with it
  made_ = 0;
  failed_ = false;
  error_.clear();
  return file_.create(path, error);
}

unsigned char *Str2Writer::nextRecord(int rows) {
  if (buffered_ == BufferRecords) flush();
  unsigned char *r = buffer_.data() + buffered_ * Str2RecordSize;
  // The caller fills the first `rows` rows; those the last record in this
  // place had beyond them are cleared.
  int &dirty = rows_[buffered_];
  if (dirty > rows)
    std::memset(r + std::size_t(rows) * RowSize, 0, std::size_t(dirty - rows) * RowSize);
  dirty = rows;
  ++buffered_;
  ++made_;
  return r;
}

unsigned char *Str2Writer::record(std::int32_t e, int rows) {
  while (made_ < e - 1)
    nextRecord(0); // a beam without points: its record stays zeros
  return nextRecord(rows);
}

void Str2Writer::flush() {
  // After a failed write the rest is not written; finish() tells why.
  if (!failed_ && buffered_ > 0 && file_.isOpen())
    failed_ = !file_.append(buffer_.data(), buffered_ * Str2RecordSize, error_);
  buffered_ = 0;
}

bool Str2Writer::finish(std::string &error) {
  flush();
  if (failed_) {
    error = error_;
    return false;
  }
  return file_.finish(error);
}

} // namespace qora::data
