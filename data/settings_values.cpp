#include "data/settings_values.h"

#include <array>
#include <charconv>
#include <cmath>

namespace qora::data {

namespace {
std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
    s.remove_suffix(1);
  return s;
}
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}
} // namespace

std::optional<float> parseSettingNumber(std::string_view text) {
  std::string_view s = trimBlanks(text);
  // from_chars takes a '-' but no '+'; one sign at most.
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && s.front() == '-') return std::nullopt;
  }
  if (s.empty()) return std::nullopt;
  float value = 0;
  // from_chars is locale-independent: always the '.' decimal separator.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::string formatSettingNumber(float value) {
  if (value == 0) return "0"; // also for -0
  std::array<char, 64> buf{};
  // Plain decimals ("100000", "0.0001") for every value a setting takes;
  // the exponent form only at the far ends of the range.
  const float size = std::fabs(value);
  const bool plain = size >= 1e-5f && size < 1e15f;
  auto [end, ec] =
      plain ? std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed)
            : std::to_chars(buf.data(), buf.data() + buf.size(), value);
  if (ec != std::errc()) return "0";
  return std::string(buf.data(), end);
}

std::optional<bool> parseSettingTruth(std::string_view text) {
  if (equalsIgnoringCase(text, "true")) return true;
  if (equalsIgnoringCase(text, "false")) return false;
  return std::nullopt;
}

std::optional<std::int16_t> parseSettingRoundedInteger(std::string_view text) {
  auto v = parseSettingNumber(text);
  if (!v) return std::nullopt;
  double r = std::nearbyint(double(*v)); // default rounding: half to even
  if (r < -32768.0 || r > 32767.0) return std::nullopt;
  return static_cast<std::int16_t>(r);
}

} // namespace qora::data
