#include "tools/gen/record_sink.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "platform/cp932.h"

namespace qora::gen {

namespace {
constexpr std::size_t BlockBytes = 128;
constexpr std::size_t FlushAt = 4u << 20; // write in blocks of about 4 MB

template <typename T> void putLittle(std::string &out, T v) {
  unsigned char b[sizeof(T)];
  std::memcpy(b, &v, sizeof(T));
  if constexpr (std::endian::native == std::endian::big)
    for (std::size_t i = 0; i < sizeof(T) / 2; ++i)
      std::swap(b[i], b[sizeof(T) - 1 - i]);
  out.append(reinterpret_cast<const char *>(b), sizeof(T));
}
} // namespace

RecordSink::RecordSink(std::string path)
    : path_(std::move(path)), tmp_(path_ + ".tmp" + std::to_string(::getpid())) {
  buffer_.reserve(FlushAt + 4096);
}

RecordSink::~RecordSink() {
  if (file_) {
    std::fclose(file_);
    std::remove(tmp_.c_str());
  }
}

bool RecordSink::open() {
  file_ = std::fopen(tmp_.c_str(), "wb");
  if (!file_) {
    failed_ = true;
    errno_ = errno;
  }
  return file_ != nullptr;
}

void RecordSink::i32(std::int32_t v) {
  putLittle(record_, v);
}
void RecordSink::f32(float v) {
  putLittle(record_, v);
}
void RecordSink::f64(double v) {
  putLittle(record_, v);
}
void RecordSink::byte(std::uint8_t v) {
  record_.push_back(char(v));
}
void RecordSink::zeros(std::size_t n) {
  record_.append(n, '\0');
}

void RecordSink::text(std::string_view utf8, std::size_t width) {
  std::string bytes = platform::utf8ToCp932(utf8);
  // Cut after the last whole character that fits.
  std::size_t used = 0;
  while (used < bytes.size()) {
    unsigned char c = static_cast<unsigned char>(bytes[used]);
    std::size_t w = ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) ? 2 : 1;
    if (used + w > width) break;
    used += w;
  }
  record_.append(bytes, 0, used);
  record_.append(width - used, ' ');
}

void RecordSink::endFramed() {
  // Marker values are not read by anyone; the length of the neighbouring
  // block (0x81 when the record goes on) keeps a hex dump readable.
  const std::size_t n = record_.size();
  std::size_t at = 0;
  buffer_.push_back(char(n <= BlockBytes ? n : 0x81));
  do {
    std::size_t take = std::min(BlockBytes, n - at);
    buffer_.append(record_, at, take);
    at += take;
    buffer_.push_back(char(at < n ? 0x81 : take));
  } while (at < n);
  record_.clear();
  if (buffer_.size() >= FlushAt) flushBuffer();
}

void RecordSink::endRaw() {
  buffer_ += record_;
  record_.clear();
  if (buffer_.size() >= FlushAt) flushBuffer();
}

void RecordSink::flushBuffer() {
  if (!failed_ && file_ && !buffer_.empty() &&
      std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size()) {
    failed_ = true;
    errno_ = errno;
  }
  buffer_.clear();
}

bool RecordSink::commit(std::string *error) {
  flushBuffer();
  if (file_) {
    if (std::fclose(file_) != 0 && !failed_) {
      failed_ = true;
      errno_ = errno;
    }
    file_ = nullptr;
    if (!failed_ && std::rename(tmp_.c_str(), path_.c_str()) != 0) {
      failed_ = true;
      errno_ = errno;
    }
    if (failed_) std::remove(tmp_.c_str());
  } else {
    failed_ = true;
  }
  if (failed_ && error)
    *error = "cannot write " + path_ + ": " + std::strerror(errno_ ? errno_ : EIO);
  return !failed_;
}

} // namespace qora::gen
