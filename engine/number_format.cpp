#include "engine/number_format.h"

#include <cstdio>

namespace qora::engine {

namespace {

std::string fixed(double v, int places) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", places, v);
  std::string out(buf);
  // A value that rounds to zero is written without a sign.
  if (!out.empty() && out[0] == '-' && out.find_first_not_of("-0.") == std::string::npos)
    out.erase(0, 1);
  return out;
}

} // namespace

void FormatFixedDecimals(float value, std::string &text, std::int16_t &decimals) {
  if (decimals > 6) decimals = 6;
  if (decimals < -1) return;
  const double v = value;
  if (decimals == -1)
    text = fixed(v, 0);
  else if (decimals == 0)
    text = fixed(v, 0) + ".";
  else
    text = fixed(v, decimals);
}

std::string FormatFixedDecimals(float value, int decimals, const std::string &fallback) {
  std::string text = fallback;
  std::int16_t d = static_cast<std::int16_t>(decimals > 6 ? 6 : (decimals < -2 ? -2 : decimals));
  FormatFixedDecimals(value, text, d);
  return text;
}

} // namespace qora::engine
