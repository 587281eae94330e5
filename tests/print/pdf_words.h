#pragma once
// The words of a printed page as poppler reads them (pdftotext -bbox): each
// word's text and box in points from the page's top-left corner, and the
// pairs of words whose boxes cross, which no reader can tell apart.
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testing_util {

struct PdfWord {
  std::string text;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// The words of every page of `pdf`; empty when pdftotext is missing or
// fails (`ok` then false).
inline std::vector<PdfWord> PdfWords(const std::string &pdf, bool *ok = nullptr) {
  std::vector<PdfWord> words;
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (ok) *ok = false;
  if (tool.isEmpty()) return words;
  QProcess p;
  p.start(tool, {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                 QString::fromStdString(pdf), QStringLiteral("-")});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return words;
  const QString out = QString::fromUtf8(p.readAllStandardOutput());
  static const QRegularExpression word(
      QStringLiteral("<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
                     "yMax=\"([-0-9.]+)\">([^<]*)</word>"));
  for (auto it = word.globalMatch(out); it.hasNext();) {
    const auto m = it.next();
    QString text = m.captured(5);
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    words.push_back({text.toStdString(), m.captured(1).toDouble(), m.captured(2).toDouble(),
                     m.captured(3).toDouble(), m.captured(4).toDouble()});
  }
  if (ok) *ok = true;
  return words;
}

// Width and height in points of the first page of `pdf` as poppler reads
// it; 0 x 0 when it cannot be read.
inline std::pair<double, double> PdfPageSize(const std::string &pdf) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (tool.isEmpty()) return {0, 0};
  QProcess p;
  p.start(tool, {QStringLiteral("-bbox"), QStringLiteral("-l"), QStringLiteral("1"),
                 QString::fromStdString(pdf), QStringLiteral("-")});
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return {0, 0};
  static const QRegularExpression page(
      QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
  const auto m = page.match(QString::fromUtf8(p.readAllStandardOutput()));
  if (!m.hasMatch()) return {0, 0};
  return {m.captured(1).toDouble(), m.captured(2).toDouble()};
}

// Whether `words` has a word that contains `text`.
inline bool HasWord(const std::vector<PdfWord> &words, const std::string &text) {
  for (const PdfWord &w : words)
    if (w.text.find(text) != std::string::npos) return true;
  return false;
}

// Every pair of words whose boxes cross (touching edges do not count) and of
// which at least one is `watched`, one line each: "A [x0,y0 - x1,y1] over B
// [...]". Empty when none do.
inline std::string OverlappingWords(const std::vector<PdfWord> &words,
                                    const std::function<bool(const PdfWord &)> &watched) {
  auto box = [](const PdfWord &w) {
    return w.text + " [" + std::to_string(w.xMin) + "," + std::to_string(w.yMin) + " - " +
           std::to_string(w.xMax) + "," + std::to_string(w.yMax) + "]";
  };
  constexpr double Touch = 0.01; // points
  std::string out;
  for (std::size_t i = 0; i < words.size(); ++i)
    for (std::size_t j = i + 1; j < words.size(); ++j) {
      const PdfWord &a = words[i], &b = words[j];
      if (!watched(a) && !watched(b)) continue;
      if (a.xMin < b.xMax - Touch && b.xMin < a.xMax - Touch && a.yMin < b.yMax - Touch &&
          b.yMin < a.yMax - Touch)
        out += box(a) + " over " + box(b) + "\n";
    }
  return out;
}

// Every pair of words whose boxes cross.
inline std::string OverlappingWords(const std::vector<PdfWord> &words) {
  return OverlappingWords(words, [](const PdfWord &) { return true; });
}

} // namespace testing_util
