#include "platform/qt/qt_fonts.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include "platform/font_substitutes.h"

namespace qora::platform {

namespace {
QString q(std::string_view s) {
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
} // namespace

QFont DialogFont() {
  return QFont(QStringLiteral("ＭＳ ゴシック"), 9);
}

void InstallFontSubstitutions() {
  for (const FontSubstitute &s : FontSubstitutes)
    // The Japanese fallback stays behind each face for the characters the
    // first one lacks.
    QFont::insertSubstitutions(q(s.face), QStringList{q(s.installed), q(FallbackJapaneseFace)});
}

} // namespace qora::platform
