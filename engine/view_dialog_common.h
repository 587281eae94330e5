#pragma once
// Shared by the view and model-option dialogs: how they read and write the
// numbers of their text boxes, and how they ask for the window's redraw.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qora::engine {

struct Session;

// The redraw a dialog asks for; the shell passes one that also updates the
// window on the screen. An empty one means RefreshView.
using ViewRefresh = std::function<void(Session &)>;
void RunViewRefresh(Session &s, const ViewRefresh &refresh);

// The one message of the option dialogs for a text they refuse.
inline constexpr std::string_view DataSettingErrorMessage = "データの設定に誤りがあります。";

// True when the whole text is a decimal number: blanks before and after,
// an optional sign, digits with an optional fraction, an optional exponent.
bool IsNumericText(std::string_view text);

// The value of the number the text starts with (blanks anywhere are
// skipped; 0 when it does not start with a number). Never fails: a number
// beyond the range of a double gives an infinity.
double LeadingNumberValue(std::string_view text);

// LeadingNumberValue as a single, or nothing when the value lies outside the
// single-precision range (it cannot be stored).
std::optional<float> LeadingSingleValue(std::string_view text);

// The nearest whole number, halves to the even neighbour.
double RoundHalfEven(double value);

// The general text form of a single: at most 7 significant digits, plain
// between 1E-04 and 1E+07 and as "1.5E+07" / "1E-05" outside.
std::string SingleText(float value);

// A value with one decimal ("##0.0"): -30 gives "-30.0", 0.04 gives "0.0".
std::string OneDecimalText(double value);

} // namespace qora::engine
