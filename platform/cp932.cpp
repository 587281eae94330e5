#include "platform/cp932.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace qora::platform {
namespace {

// iconv descriptors are not thread-safe; the program is single-threaded but
// tests may not be, so each conversion opens its own.
class Iconv {
public:
  Iconv(const char *to, const char *from) : cd_(iconv_open(to, from)) {}
  ~Iconv() {
    if (ok()) iconv_close(cd_);
  }
  Iconv(const Iconv &) = delete;
  Iconv &operator=(const Iconv &) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return cd_; }

private:
  iconv_t cd_;
};

bool isAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

size_t utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// The bytes a UTF-8 sequence that did not convert stands for: its lead byte
// and the continuation bytes that really follow it. A bad lead byte must not
// take the characters after it along (a line's CR, say).
size_t utf8SequenceAt(const char *at, size_t left) {
  const size_t length = std::min(left, utf8Length(static_cast<unsigned char>(at[0])));
  size_t n = 1;
  while (n < length && (static_cast<unsigned char>(at[n]) & 0xC0) == 0x80)
    ++n;
  return n;
}

// Runs the whole of `text` through `cv`. A sequence that does not convert
// (or is cut off at the end) is replaced by `replacement`, `skip` tells how
// many input bytes it stands for (given where it starts and how many bytes
// are left), and the conversion goes on after it.
template <class Skip>
std::string convert(Iconv &cv, std::string_view text, std::string_view replacement, Skip skip,
                    bool *lossless) {
  std::string out;
  out.reserve(text.size() * 2);
  char *in = const_cast<char *>(text.data());
  size_t inLeft = text.size();
  char buf[256];
  while (inLeft > 0) {
    char *o = buf;
    size_t oLeft = sizeof buf;
    size_t r = iconv(cv.get(), &in, &inLeft, &o, &oLeft);
    out.append(buf, size_t(o - buf));
    if (r != size_t(-1) || errno == E2BIG) continue;
    if (lossless) *lossless = false;
    out += replacement;
    size_t n = std::min(inLeft, skip(in, inLeft));
    in += n;
    inLeft -= n;
    iconv(cv.get(), nullptr, nullptr, nullptr, nullptr);
  }
  return out;
}

} // namespace

std::string cp932ToUtf8(std::string_view bytes) {
  if (isAscii(bytes)) return std::string(bytes);
  Iconv cv("UTF-8", "CP932");
  if (!cv.ok()) return std::string(bytes);
  // One byte at a time: the next byte may start a valid character.
  return convert(
      cv, bytes, "\xEF\xBF\xBD", [](const char *, size_t) { return size_t(1); }, nullptr);
}

std::string utf8ToCp932(std::string_view text, bool *lossless) {
  if (lossless) *lossless = true;
  if (isAscii(text)) return std::string(text);
  Iconv cv("CP932", "UTF-8");
  if (!cv.ok()) {
    if (lossless) *lossless = false;
    return std::string(text);
  }
  return convert(cv, text, "?", utf8SequenceAt, lossless);
}

int cp932Width(char32_t ch) {
  if (ch < 0x80) return 1;
  if (ch >= 0xFF61 && ch <= 0xFF9F) return 1; // half-width katakana
  return 2;
}

} // namespace qora::platform
