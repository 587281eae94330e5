#include "platform/cp932.h"

#include <cerrno>
#include <algorithm>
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
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return cd_; }

private:
  iconv_t cd_;
};

size_t utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

} // namespace

std::string cp932ToUtf8(std::string_view bytes) {
  bool ascii = true;
  for (unsigned char c : bytes)
    if (c >= 0x80) { ascii = false; break; }
  if (ascii) return std::string(bytes);
  Iconv cv("UTF-8", "CP932");
  std::string out;
  if (!cv.ok()) return std::string(bytes);
  out.reserve(bytes.size() * 2);
  char *in = const_cast<char *>(bytes.data());
  size_t inLeft = bytes.size();
  char buf[256];
  while (inLeft > 0) {
    char *o = buf;
    size_t oLeft = sizeof buf;
    size_t r = iconv(cv.get(), &in, &inLeft, &o, &oLeft);
    out.append(buf, size_t(o - buf));
    if (r == size_t(-1)) {
      if (errno == E2BIG) continue;
      // Undecodable or cut-off byte: replace it and go on.
      out += "\xEF\xBF\xBD";
      ++in;
      --inLeft;
      iconv(cv.get(), nullptr, nullptr, nullptr, nullptr);
    }
  }
  return out;
}

std::string utf8ToCp932(std::string_view text, bool *lossless) {
  if (lossless) *lossless = true;
  bool ascii = true;
  for (unsigned char c : text)
    if (c >= 0x80) { ascii = false; break; }
  if (ascii) return std::string(text);
  Iconv cv("CP932", "UTF-8");
  if (!cv.ok()) {
    if (lossless) *lossless = false;
    return std::string(text);
  }
  std::string out;
  char *in = const_cast<char *>(text.data());
  size_t inLeft = text.size();
  char buf[256];
  while (inLeft > 0) {
    char *o = buf;
    size_t oLeft = sizeof buf;
    size_t r = iconv(cv.get(), &in, &inLeft, &o, &oLeft);
    out.append(buf, size_t(o - buf));
    if (r == size_t(-1)) {
      if (errno == E2BIG) continue;
      if (lossless) *lossless = false;
      out += '?';
      size_t skip = std::min(inLeft, utf8Length(static_cast<unsigned char>(*in)));
      in += skip;
      inLeft -= skip;
      iconv(cv.get(), nullptr, nullptr, nullptr, nullptr);
    }
  }
  return out;
}

int cp932Width(char32_t ch) {
  if (ch < 0x80) return 1;
  if (ch >= 0xFF61 && ch <= 0xFF9F) return 1; // half-width katakana
  return 2;
}

} // namespace qora::platform
