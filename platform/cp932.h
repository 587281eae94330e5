#pragma once
// Code page 932 (Shift_JIS as the package writes it) at the file boundary.
// Inside the program every text is UTF-8.
#include <string>
#include <string_view>

namespace qora::platform {

// Converts CP932 bytes to UTF-8. Bytes that do not decode become U+FFFD, so
// a garbled file never stops a reader.
std::string cp932ToUtf8(std::string_view bytes);

// Converts UTF-8 to CP932. Characters that CP932 cannot hold become '?';
// `lossless` (when given) tells whether every character converted.
std::string utf8ToCp932(std::string_view text, bool *lossless = nullptr);

// Byte length of each character of a UTF-8 text in CP932 (1 or 2), for the
// fixed-width cuts of the package's records.
int cp932Width(char32_t ch);

} // namespace qora::platform
