#include "platform/key_filter.h"

#include "platform/message_box.h"

namespace qora::platform {

namespace {
bool acceptsSigns(NumericFilter f) {
  return f == NumericFilter::SignedReal || f == NumericFilter::RealExponent;
}
bool acceptsPoint(NumericFilter f) {
  return f == NumericFilter::UnsignedReal || f == NumericFilter::SignedReal ||
         f == NumericFilter::RealExponent;
}
bool acceptsPlain(NumericFilter f, char32_t c) {
  if (c >= U'0' && c <= U'9') return true;
  if (c == U'-') return f == NumericFilter::SignedInteger || acceptsSigns(f);
  if (c == U'+') return acceptsSigns(f);
  if (c == U'E' || c == U'e') return f == NumericFilter::RealExponent;
  return false;
}
} // namespace

bool FilterNumericKey(NumericFilter filter, KeyFilterGlobals &g, MessageBoxes &messages, int silent,
                      std::string_view text, char32_t &keyAscii) {
  g.KeyFilterSavedText = std::string(text);
  const char32_t c = keyAscii;
  if (c == 13) {
    g.KeyFilterState = KeyAccepted;
    return true;
  }
  if (acceptsPlain(filter, c)) {
    g.KeyFilterState = KeyAccepted;
  } else if (c == U'.' && acceptsPoint(filter)) {
    // Judged on the text before the key: a selected point still counts.
    if (silent == 0 && g.KeyFilterSavedText.find('.') != std::string::npos) {
      messages.show(std::string(SecondDecimalPointMessage));
      // The box takes the point first; the change handler then restores.
      g.KeyFilterState = KeyRejected;
    } else {
      g.KeyFilterState = KeyAccepted;
    }
  } else if (c == 8 || c == 32 || c == 160) {
    g.KeyFilterState = KeyLeftAlone;
  } else {
    g.KeyFilterState = KeyAccepted;
    if (silent == 0) {
      messages.show(std::string(NonDigitMessage));
      keyAscii = 0;
      g.KeyFilterState = KeyRejected;
    }
  }
  return false;
}

bool FilterDigitKey(KeyFilterGlobals &g, MessageBoxes &m, int silent, std::string_view text,
                    char32_t &keyAscii) {
  return FilterNumericKey(NumericFilter::Digit, g, m, silent, text, keyAscii);
}
bool FilterSignedIntegerKey(KeyFilterGlobals &g, MessageBoxes &m, int silent, std::string_view text,
                            char32_t &keyAscii) {
  return FilterNumericKey(NumericFilter::SignedInteger, g, m, silent, text, keyAscii);
}
bool FilterUnsignedRealKey(KeyFilterGlobals &g, MessageBoxes &m, int silent, std::string_view text,
                           char32_t &keyAscii) {
  return FilterNumericKey(NumericFilter::UnsignedReal, g, m, silent, text, keyAscii);
}
bool FilterSignedRealKey(KeyFilterGlobals &g, MessageBoxes &m, int silent, std::string_view text,
                         char32_t &keyAscii) {
  return FilterNumericKey(NumericFilter::SignedReal, g, m, silent, text, keyAscii);
}
bool FilterRealExponentKey(KeyFilterGlobals &g, MessageBoxes &m, int silent, std::string_view text,
                           char32_t &keyAscii) {
  return FilterNumericKey(NumericFilter::RealExponent, g, m, silent, text, keyAscii);
}

std::string_view PastedTextRejection(NumericFilter filter, std::string_view kept,
                                     std::u32string_view pasted) {
  bool point = kept.find('.') != std::string_view::npos;
  for (const char32_t c : pasted) {
    if (acceptsPlain(filter, c) || c == 32 || c == 160) continue;
    if (c == U'.' && acceptsPoint(filter)) {
      if (point) return SecondDecimalPointMessage;
      point = true;
      continue;
    }
    return NonDigitMessage;
  }
  return {};
}

void RestoreRejectedText(KeyFilterGlobals &g, std::string &text) {
  const std::int16_t state = g.KeyFilterState;
  g.KeyFilterState = ChangeHandled;
  if (state == KeyAccepted)
    text = StripTypedCarriageReturn(text);
  else if (state == KeyRejected)
    text = g.KeyFilterSavedText;
}

std::string StripTypedCarriageReturn(std::string_view text) {
  size_t p = text.find('\r');
  if (p == std::string_view::npos) return std::string(text);
  std::string out(text.substr(0, p));
  size_t rest = p + 1;
  // Enter in a multi-line box types CR LF; a CR from elsewhere (pasted, or
  // the last character) goes alone, so no other character is lost.
  if (rest < text.size() && text[rest] == '\n') ++rest;
  out += text.substr(rest);
  return out;
}

} // namespace qora::platform
