#pragma once
// Buffered writer of the package's record files: little-endian numbers,
// fixed-width code page 932 text, framed records, written in large blocks
// through a temporary file that is renamed into place when complete.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace qora::gen {

class RecordSink {
public:
  explicit RecordSink(std::string path);
  ~RecordSink(); // removes the temporary file when not committed
  RecordSink(const RecordSink &) = delete;
  RecordSink &operator=(const RecordSink &) = delete;

  bool open();

  // Fields of the record being assembled.
  void i32(std::int32_t v);
  void f32(float v);
  void f64(double v);
  void byte(std::uint8_t v);
  // UTF-8 text as code page 932, cut at a character boundary and padded
  // with blanks to `width` bytes.
  void text(std::string_view utf8, std::size_t width);
  void zeros(std::size_t n);

  // Emits the assembled data as one framed record: a marker byte before and
  // after, and one between every two blocks of 128 bytes.
  void endFramed();
  // Emits the assembled data without markers.
  void endRaw();

  // Flushes, closes and renames into place. Returns false with `error` set.
  bool commit(std::string *error);

private:
  void flushBuffer();
  std::string path_, tmp_;
  std::FILE *file_ = nullptr;
  std::string record_; // the record being assembled
  std::string buffer_; // bytes waiting for the file
  bool failed_ = false;
  int errno_ = 0;
};

// The header byte of a container file.
constexpr std::uint8_t ContainerHeaderByte = 0x4B;

} // namespace qora::gen
