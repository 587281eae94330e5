#include "engine/view_dialog_common.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "engine/redraw.h"

namespace qora::engine {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Length of the number at the start of `t` (sign, digits, fraction,
// exponent), 0 when there is none.
std::size_t numberLength(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < t.size() && isDigit(t[i]))
    ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && isDigit(t[i]))
      ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
    std::size_t j = i + 1;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
    std::size_t expDigits = 0;
    while (j < t.size() && isDigit(t[j]))
      ++j, ++expDigits;
    if (expDigits > 0) i = j;
  }
  return i;
}

double parseNumber(std::string number) {
  for (char &c : number)
    if (c == 'D' || c == 'd') c = 'E';
  // strtod gives HUGE_VAL on overflow, which is what callers test for.
  return std::strtod(number.c_str(), nullptr);
}

} // namespace

void RunViewRefresh(Session &s, const ViewRefresh &refresh) {
  if (refresh)
    refresh(s);
  else
    RefreshView(s);
}

bool IsNumericText(std::string_view text) {
  std::size_t b = 0;
  while (b < text.size() && isBlank(text[b]))
    ++b;
  std::size_t e = text.size();
  while (e > b && isBlank(text[e - 1]))
    --e;
  std::string_view core = text.substr(b, e - b);
  if (core.empty()) return false;
  const std::size_t n = numberLength(core);
  if (n != core.size()) return false;
  // "1E" without exponent digits is not a number.
  const char last = core.back();
  return isDigit(last) || last == '.';
}

double LeadingNumberValue(std::string_view text) {
  std::string packed;
  for (char c : text)
    if (!isBlank(c) && c != '\n' && c != '\r') packed += c;
  const std::size_t n = numberLength(packed);
  if (n == 0) return 0;
  return parseNumber(packed.substr(0, n));
}

std::optional<float> LeadingSingleValue(std::string_view text) {
  const double v = LeadingNumberValue(text);
  if (!std::isfinite(v) || std::fabs(v) > double(std::numeric_limits<float>::max()))
    return std::nullopt;
  return float(v);
}

double RoundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  const double f = std::floor(value);
  const double d = value - f;
  if (d > 0.5) return f + 1;
  if (d < 0.5) return f;
  return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

std::string SingleText(float value) {
  if (value == 0) return "0";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7G", double(value));
  std::string t = buf;
  // "1.5E+07": the mantissa keeps no trailing zeros (%G already drops them).
  return t;
}

std::string OneDecimalText(double value) {
  double r = std::round(value * 10.0) / 10.0;
  if (r == 0) r = 0; // no "-0.0"
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.1f", r);
  return buf;
}

} // namespace qora::engine
