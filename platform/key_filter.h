#pragma once
// Key filters of the numeric text boxes. A key-press handler calls one filter
// with the box's text and the typed character; the change handler that
// follows passes the new text through RestoreRejectedText, which puts the
// previous text back after a rejected character and removes a typed carriage
// return. The toolkit side (platform/qt/numeric_key_filter.h) attaches this
// to a text box.
#include <cstdint>
#include <string>
#include <string_view>

namespace qora::platform {

class MessageBoxes;

// What the change handler is to do next (KeyFilterState).
enum KeyFilterStateValue : std::int16_t {
  KeyAccepted = 0,   // remove a typed carriage return
  KeyLeftAlone = 1,  // Backspace, blank or character 160: leave the text alone
  KeyRejected = 2,   // put KeyFilterSavedText back
  ChangeHandled = 9, // RestoreRejectedText has run
};

// Shared by every box: only one key is handled at a time.
struct KeyFilterGlobals {
  std::string KeyFilterSavedText;
  std::int16_t KeyFilterState = ChangeHandled;
};

enum class NumericFilter { Digit, SignedInteger, UnsignedReal, SignedReal, RealExponent };

inline constexpr std::string_view SecondDecimalPointMessage = "小数点の入力は１個までです。";
inline constexpr std::string_view NonDigitMessage = "数字以外の入力はできません。";
inline constexpr std::string_view PasteTooLongMessage = "貼り付ける文字が多すぎます。";

// Decides whether `keyAscii` (a character code) may enter a box holding
// `text`; sets it to 0 to cancel the key. Messages are shown through
// `messages` (OK button, no title) unless `silent` is non-zero. Returns true
// for Enter (13): the caller moves the focus to the next control.
bool FilterNumericKey(NumericFilter filter, KeyFilterGlobals &globals, MessageBoxes &messages,
                      int silent, std::string_view text, char32_t &keyAscii);

bool FilterDigitKey(KeyFilterGlobals &g, MessageBoxes &m, int silent, std::string_view text,
                    char32_t &keyAscii);
bool FilterSignedIntegerKey(KeyFilterGlobals &g, MessageBoxes &m, int silent, std::string_view text,
                            char32_t &keyAscii);
bool FilterUnsignedRealKey(KeyFilterGlobals &g, MessageBoxes &m, int silent, std::string_view text,
                           char32_t &keyAscii);
bool FilterSignedRealKey(KeyFilterGlobals &g, MessageBoxes &m, int silent, std::string_view text,
                         char32_t &keyAscii);
bool FilterRealExponentKey(KeyFilterGlobals &g, MessageBoxes &m, int silent, std::string_view text,
                           char32_t &keyAscii);

// Judges a pasted (or dropped) text as the filter judges typed keys, one
// character after the other: a box that keeps `kept` (its text without the
// selection the paste replaces) may take `pasted` when every character is one
// the filter takes. A line break is no typed key here, so it is refused like
// any other non-digit. Returns the message that refuses the whole paste, or
// an empty view when the paste may go in.
std::string_view PastedTextRejection(NumericFilter filter, std::string_view kept,
                                     std::u32string_view pasted);

// The change handler's step: consumes the state the last filter left.
void RestoreRejectedText(KeyFilterGlobals &globals, std::string &text);

// Removes the first carriage return of `text` together with the line feed
// that Enter puts after it in a multi-line box. A carriage return without a
// line feed after it (pasted, or the last character) is removed alone, so no
// other character is lost.
std::string StripTypedCarriageReturn(std::string_view text);

} // namespace qora::platform
