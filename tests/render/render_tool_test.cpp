// qora-render picks drawing kinds as a user would: for each data kind, a
// caption of its drawing-kind list (with a case where it asks for one) is
// rendered from a frame numbered by floor from 101 with gaps, and the picture
// must show the diagram on the frame, where the bare frame drawn through the
// same start shows none. Captions and cases a data set does not have end
// with a message and a non-zero exit.
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QRegularExpression>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/print/pdf_words.h"
#include "tools/gen/frame_gen.h"

namespace {

namespace fs = std::filesystem;
using namespace qora;

constexpr int Width = 640, Height = 480;
constexpr int TitleBand = 36; // the caption line at the top of the picture

struct ToolRun {
  int code = -1;
  std::string err;
  QImage image;
};

class RenderTool : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    dir_ = fs::temp_directory_path() / ("qora-render-tool-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    gen::FrameShape shape;
    shape.baysX = 3, shape.baysY = 2, shape.storeys = 3;
    shape.cases = 5, shape.combinations = 2;
    shape.numbering = gen::Numbering::Gaps;
    gen::Frame frame;
    ASSERT_TRUE(gen::buildFrame(shape, frame).ok);
    title_ = frame.title;
    ASSERT_TRUE(gen::writePlt((dir_ / "FRAME.PLT").string(), frame).ok);
    ASSERT_TRUE(gen::writePle((dir_ / "FRAME.PLE").string(), frame).ok);
    ASSERT_TRUE(gen::writePlm((dir_ / "FRAME.PLM").string(), frame).ok);
    ASSERT_TRUE(gen::writeCalcDesignation((dir_ / "MCAL.WOK").string(), frame).ok);
    ASSERT_TRUE(gen::writeInputFolder((dir_ / "in").string(), frame).ok);
    // Title and subtitle fields full: 20 and 16 full-width characters.
    shape.title = "鉄骨造事務所ビル構造解析ＲＣ造地上十一階";
    shape.subtitle = "Ｘ方向三スパンＹ方向二スパン検討";
    gen::Frame titled;
    ASSERT_TRUE(gen::buildFrame(shape, titled).ok);
    ASSERT_TRUE(gen::writePlt((dir_ / "LONG.PLT").string(), titled).ok);
    longTitle_ = shape.title + shape.subtitle;
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  static ToolRun render(const std::string &input, const std::string &variant,
                        const std::vector<std::string> &captions, const std::string &caseId = {}) {
    QStringList args;
    for (const std::string &c : captions)
      args << "--drawing" << QString::fromStdString(c);
    if (!caseId.empty()) args << "--case" << QString::fromStdString(caseId);
    const fs::path png = dir_ / "out.png";
    fs::remove(png);
    args << "--png" << QString::fromStdString(png.string()) << "--size"
         << QString("%1x%2").arg(Width).arg(Height);
    ToolRun r = run(input, variant, args);
    r.image.load(QString::fromStdString(png.string()));
    r.image = r.image.convertToFormat(QImage::Format_RGB32);
    return r;
  }

  // Runs qora-render with `args` after INPUT and --variant; the exit code
  // and what it said.
  // `locale`: the user's locale of the run (LC_ALL) when not empty.
  static ToolRun run(const std::string &input, const std::string &variant, QStringList args,
                     const QString &locale = {}) {
    args.prepend(QString::fromStdString(variant));
    args.prepend("--variant");
    args.prepend(QString::fromStdString((dir_ / input).string()));
    QProcess p;
    if (!locale.isEmpty()) {
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert("LC_ALL", locale);
      p.setProcessEnvironment(env);
    }
    p.start(QORA_RENDER, args);
    ToolRun r;
    if (!p.waitForFinished(120000)) return r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.err = p.readAllStandardError().toStdString();
    return r;
  }

  static fs::path dir_;
  static std::string title_;     // the data set's title
  static std::string longTitle_; // LONG.PLT's: 36 full-width characters
};

fs::path RenderTool::dir_;
std::string RenderTool::title_;
std::string RenderTool::longTitle_;

// The frame's extent in the picture: every pixel off the background below
// the caption line.
QRect drawnArea(const QImage &image) {
  const QRgb background = image.pixel(0, image.height() - 1);
  QRect area;
  for (int y = TitleBand; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != background) area |= QRect(x, y, 1, 1);
  return area;
}

struct Change {
  int onFrame = 0, inLegend = 0, elsewhere = 0;
};

// The corner where the reaction diagram writes its legend of directions.
QRect legendCorner(const QImage &image) {
  return QRect(0, image.height() * 4 / 5, image.width() / 8, image.height() / 5);
}

// Pixels that differ between the two pictures below the caption line, on
// the frame's extent (a little grown), in the legend corner and elsewhere.
Change changes(const QImage &bare, const QImage &drawn) {
  const QRect frame = drawnArea(bare).adjusted(-12, -12, 12, 12);
  const QRect legend = legendCorner(bare);
  Change c;
  for (int y = TitleBand; y < bare.height(); ++y)
    for (int x = 0; x < bare.width(); ++x) {
      if (bare.pixel(x, y) == drawn.pixel(x, y)) continue;
      if (frame.contains(x, y))
        ++c.onFrame;
      else if (legend.contains(x, y))
        ++c.inLegend;
      else
        ++c.elsewhere;
    }
  return c;
}

TEST_F(RenderTool, EveryDataKindDrawsItsDiagramsOnTheFrame) {
  struct Case {
    const char *input, *variant;
    std::vector<std::string> captions;
    const char *caseId;
    bool legend = false; // a legend of directions in the bottom-left corner
  };
  const Case table[] = {
      {"FRAME.PLT", "3d", {"変形図"}, ""},
      {"FRAME.PLT", "3d", {"モーメント図"}, "3"},
      {"FRAME.PLT", "3d", {"せん断力図"}, "c2"},
      {"FRAME.PLT", "3d", {"軸力図"}, "1"},
      {"FRAME.PLT", "3d", {"支点反力図"}, "1", true},
      {"FRAME.PLT", "3d", {"境界条件", "モーメント図"}, ""},
      {"FRAME.PLE", "3d", {"モード図"}, "2"},
      {"in", "3d", {"荷重図"}, ""},
      {"in", "3d", {"境界条件"}, ""},
      {"FRAME.PLT", "m", {"計算指定部材の表示"}, ""},
      {"FRAME.PLM", "m", {"断面算定結果の表示"}, "SX"},
  };
  std::map<std::string, QImage> bare;
  for (const Case &c : table) {
    const std::string key = std::string(c.input) + " " + c.variant;
    SCOPED_TRACE(key + " " + c.captions.back() + " " + c.caseId);
    if (!bare.count(key)) {
      // The frame as the first window shows it, through the same start.
      ToolRun plain = render(c.input, c.variant, {"架構図"});
      ASSERT_EQ(plain.code, 0) << plain.err;
      ASSERT_EQ(plain.image.size(), QSize(Width, Height));
      ASSERT_TRUE(drawnArea(plain.image).isValid());
      bare[key] = plain.image;
    }
    ToolRun r = render(c.input, c.variant, c.captions, c.caseId);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err.find("qora-render:"), std::string::npos) << r.err;
    ASSERT_EQ(r.image.size(), QSize(Width, Height));
    const Change change = changes(bare[key], r.image);
    // The diagram is drawn on the frame, not beside it.
    EXPECT_GT(change.onFrame, 150);
    EXPECT_LT(change.elsewhere, change.onFrame / 10);
    if (c.legend)
      EXPECT_GT(change.inLegend, 20);
    else
      EXPECT_EQ(change.inLegend, 0);
  }
}

TEST_F(RenderTool, CaptionsAndCasesTheDataSetLacksEndWithAMessage) {
  struct Case {
    const char *input, *variant;
    std::vector<std::string> captions;
    const char *caseId;
    const char *words;
  };
  const Case table[] = {
      {"FRAME.PLT", "3d", {"モード図"}, "", "has no \"モード図\""},
      {"FRAME.PLE", "3d", {"モーメント図"}, "", "has no \"モーメント図\""},
      {"in", "3d", {"支点反力図"}, "", "has no \"支点反力図\""},
      {"FRAME.PLT", "3d", {"モーメント図"}, "c7", "no case c7"},
      {"FRAME.PLT", "3d", {"モーメント図"}, "6", "no case 6"},
      {"FRAME.PLE", "3d", {"モード図"}, "9", "no mode 9"},
      {"FRAME.PLM", "m", {"断面算定結果の表示"}, "SZ", "no check case SZ"},
      {"in", "3d", {"境界条件"}, "2", "none of the drawings asks for a case"},
  };
  for (const Case &c : table) {
    SCOPED_TRACE(std::string(c.input) + " " + c.captions.back() + " " + c.caseId);
    ToolRun r = render(c.input, c.variant, c.captions, c.caseId);
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.err.find(c.words), std::string::npos) << r.err;
    EXPECT_TRUE(r.image.isNull()); // nothing written
  }
}

// Without --drawing the M variant opens a check file as the program does at
// start-up, with its drawing file of the same name beside it: the frame as
// the first window shows it (--frame-only) is the one a picked 架構図 draws,
// and with every frame layer on the numbers and marks are added on it. A
// check file without its drawing file is refused with the file it looked
// for; the 3D variant takes no check file.
TEST_F(RenderTool, CheckFileOpensWithoutADrawingPicked) {
  const fs::path alone = dir_ / "alone";
  fs::create_directories(alone);
  fs::copy_file(dir_ / "FRAME.PLM", alone / "FRAME.PLM", fs::copy_options::overwrite_existing);
  const ToolRun picked = render("FRAME.PLM", "m", {"架構図"});
  ASSERT_EQ(picked.code, 0) << picked.err;
  ASSERT_TRUE(drawnArea(picked.image).isValid());
  const QStringList size = {"--size", QString("%1x%2").arg(Width).arg(Height)};
  const struct {
    const char *input, *variant;
    QStringList args;
    int code;
    const char *words; // in what it says when it refuses
  } table[] = {
      {"FRAME.PLM", "m", {"--frame-only"}, 0, ""},
      {"FRAME.PLM", "m", {}, 0, ""},
      {"alone/FRAME.PLM", "m", {}, 1, "alone/FRAME.PLTが存在しません"},
      {"FRAME.PLM", "3d", {}, 1, "not a drawing file"},
  };
  for (const auto &c : table) {
    SCOPED_TRACE(std::string(c.input) + " " + c.variant + " " + c.args.join(" ").toStdString());
    const fs::path png = dir_ / "check.png";
    fs::remove(png);
    ToolRun r = run(c.input, c.variant, c.args + size + QStringList{"--png", png.c_str()});
    EXPECT_EQ(r.code, c.code) << r.err;
    if (c.code != 0) {
      EXPECT_NE(r.err.find(c.words), std::string::npos) << r.err;
      EXPECT_FALSE(fs::exists(png));
      continue;
    }
    EXPECT_EQ(r.err.find("qora-render:"), std::string::npos) << r.err;
    r.image.load(QString::fromStdString(png.string()));
    r.image = r.image.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(r.image.size(), QSize(Width, Height));
    if (c.args.contains("--frame-only")) {
      EXPECT_EQ(r.image, picked.image);
      continue;
    }
    const Change change = changes(picked.image, r.image);
    EXPECT_GT(change.onFrame, 150);
  }
}

// A drawing file that is a FIFO or a device is refused at once, with the
// file and why, instead of waiting for a writer that never comes.
TEST_F(RenderTool, ADrawingFileThatIsNoRegularFileIsRefusedAtOnce) {
  const struct {
    const char *name;
    bool fifo; // else a link to a device
  } table[] = {{"FIFO.PLT", true}, {"FIFO.PLE", true}, {"DEVICE.PLT", false}};
  for (const auto &c : table) {
    SCOPED_TRACE(c.name);
    const fs::path path = dir_ / c.name;
    if (c.fifo)
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    else
      fs::create_symlink("/dev/zero", path);
    // Through the program's start-up, and through the frame-only open.
    ToolRun drawn = render(c.name, "3d", {"変形図"});
    const fs::path png = dir_ / "frame.png";
    ToolRun frame = run(c.name, "3d", {"--frame-only", "--png", QString::fromStdString(png)});
    fs::remove(path);
    for (const ToolRun &r : {drawn, frame}) {
      EXPECT_EQ(r.code, 1) << r.err;
      EXPECT_NE(r.err.find(path.string()), std::string::npos) << r.err;
      EXPECT_NE(r.err.find("通常のﾌｧｲﾙではありません"), std::string::npos) << r.err;
    }
    EXPECT_TRUE(drawn.image.isNull());
    EXPECT_FALSE(fs::exists(png));
  }
}

// A rendered PDF is the page a user prints from 印刷 on A4 landscape with the
// data title, the figure names shown on screen and the case line: the title,
// the figure name and the case line are on it as text, and no word is
// printed over another.
TEST_F(RenderTool, PdfIsThePrintedPageWithTitleFigureNameAndCaseLine) {
  struct Case {
    const char *input, *variant, *caption, *caseId;
    std::vector<std::string> caseLine; // its words
    const char *figure;                // start of the figure name; empty: none
    bool labelsMayCross;               // the drawing's own value labels
  };
  const Case table[] = {
      {"FRAME.PLT", "3d", "モーメント図", "2", {"荷重ケース", "=", "2"}, "モーメント図", false},
      {"FRAME.PLT", "3d", "せん断力図", "c2", {"荷重ケース", "=", "C2"}, "せん断力図", false},
      {"FRAME.PLE", "3d", "モード図", "2", {"モード次数", "=", "2"}, "固有モード図", false},
      {"FRAME.PLM", "m", "断面算定結果の表示", "SX", {"荷重ケース", "=", "SX"}, "", true},
  };
  // The title's first word: up to its first blank, half or full width.
  std::string titleWord = title_.substr(0, title_.find_first_of(" "));
  titleWord = titleWord.substr(0, titleWord.find("\u3000"));
  ASSERT_FALSE(titleWord.empty());
  for (const Case &c : table) {
    SCOPED_TRACE(std::string(c.input) + " " + c.caption + " " + c.caseId);
    const fs::path pdf = dir_ / "page.pdf";
    fs::remove(pdf);
    const ToolRun r =
        run(c.input, c.variant,
            {"--drawing", QString::fromStdString(c.caption), "--case",
             QString::fromStdString(c.caseId), "--pdf", QString::fromStdString(pdf.string())});
    ASSERT_EQ(r.code, 0) << r.err;
    bool read = false;
    const auto words = testing_util::PdfWords(pdf.string(), &read);
    ASSERT_TRUE(read) << "pdftotext -bbox " << pdf;
    std::string all;
    for (const auto &w : words)
      all += w.text + "\n";
    EXPECT_TRUE(testing_util::HasWord(words, titleWord)) << titleWord << "\n" << all;
    if (*c.figure) {
      EXPECT_TRUE(testing_util::HasWord(words, c.figure)) << all;
    }
    // The case line's words in a row, as printed.
    bool caseLine = false;
    for (std::size_t i = 0; i + c.caseLine.size() <= words.size() && !caseLine; ++i) {
      caseLine = true;
      for (std::size_t k = 0; k < c.caseLine.size(); ++k)
        caseLine = caseLine && words[i + k].text == c.caseLine[k];
    }
    EXPECT_TRUE(caseLine) << all;
    // Every word against every other; where the drawing's value labels may
    // cross each other, every word against those of the title block.
    const auto watched = [&](const testing_util::PdfWord &w) {
      if (!c.labelsMayCross) return true;
      for (const std::string &part : c.caseLine)
        if (w.text == part) return true;
      return title_.find(w.text) != std::string::npos ||
             (*c.figure && w.text.rfind(c.figure, 0) == 0);
    };
    EXPECT_EQ(testing_util::OverlappingWords(words, watched), "") << all;
  }
}

// Under a user locale whose decimal mark is the comma the printed values
// keep the '.': the check ratios on the page read as the same numbers as
// under any other locale, and no word of the page is a number written with
// a comma.
TEST_F(RenderTool, PrintedNumbersKeepTheDecimalPointUnderAGermanLocale) {
  struct Case {
    const char *input, *variant, *caption, *caseId;
  };
  const Case table[] = {
      {"FRAME.PLM", "m", "断面算定結果の表示", "SX"},
  };
  static const QRegularExpression decimal(QStringLiteral("^-?[0-9]+\\.[0-9]*$"));
  static const QRegularExpression comma(QStringLiteral("[0-9],"));
  for (const Case &c : table) {
    SCOPED_TRACE(std::string(c.input) + " " + c.caption);
    std::vector<std::string> pages[2];
    const QString locales[2] = {QStringLiteral("C.UTF-8"), QStringLiteral("de_DE.UTF-8")};
    for (int i = 0; i < 2; ++i) {
      const fs::path pdf = dir_ / "numbers.pdf";
      fs::remove(pdf);
      const ToolRun r = run(c.input, c.variant,
                            {"--drawing", QString::fromUtf8(c.caption), "--case", c.caseId, "--pdf",
                             QString::fromStdString(pdf.string())},
                            locales[i]);
      ASSERT_EQ(r.code, 0) << r.err;
      bool read = false;
      for (const auto &w : testing_util::PdfWords(pdf.string(), &read))
        pages[i].push_back(w.text);
      ASSERT_TRUE(read) << "pdftotext -bbox " << pdf;
    }
    int decimals = 0;
    std::string all;
    for (const std::string &w : pages[1]) {
      all += w + "\n";
      const QString word = QString::fromStdString(w);
      EXPECT_FALSE(comma.match(word).hasMatch()) << w;
      decimals += decimal.match(word).hasMatch();
    }
    EXPECT_GT(decimals, 3) << all;
    EXPECT_EQ(pages[1], pages[0]) << all;
  }
}

// --paper prints on the papers the printer set-up offers, A4 landscape
// when not named: a data title of 36 full-width characters is on the page
// whole, inside the frame, on every paper (read back with pdftotext -bbox),
// every word is on the paper and none is over another. A paper the set-up
// does not offer is refused with the list of those it does.
TEST_F(RenderTool, PdfPaperIsTheChosenOneAndTheWholeTitleIsOnIt) {
  constexpr double A4w = 595.3, A4h = 841.9, A3w = 841.9, A3h = 1190.6;
  const struct {
    const char *paper; // empty: not named
    double width, height;
  } table[] = {
      {"", A4h, A4w},
      {"a4-landscape", A4h, A4w},
      {"a4-portrait", A4w, A4h},
      {"a3-portrait", A3w, A3h},
      {"a3-landscape", A3h, A3w},
  };
  for (const auto &c : table) {
    SCOPED_TRACE(c.paper);
    const fs::path pdf = dir_ / "paper.pdf";
    fs::remove(pdf);
    QStringList args = {"--drawing", "モーメント図", "--case",
                        "2",         "--pdf",        QString::fromStdString(pdf.string())};
    if (*c.paper) args << "--paper" << c.paper;
    const ToolRun r = run("LONG.PLT", "3d", args);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err.find("propagateSizeHints"), std::string::npos) << r.err;
    const auto [width, height] = testing_util::PdfPageSize(pdf.string());
    EXPECT_NEAR(width, c.width, 1);
    EXPECT_NEAR(height, c.height, 1);
    bool read = false;
    const auto words = testing_util::PdfWords(pdf.string(), &read);
    ASSERT_TRUE(read) << "pdftotext -bbox " << pdf;
    std::string all, title;
    double titleRight = 0;
    for (const auto &w : words) {
      all += w.text + "\n";
      EXPECT_GE(w.xMin, 0) << w.text;
      EXPECT_GE(w.yMin, 0) << w.text;
      EXPECT_LE(w.xMax, width) << w.text;
      EXPECT_LE(w.yMax, height) << w.text;
      if (longTitle_.find(w.text) != std::string::npos) {
        title += w.text;
        titleRight = std::max(titleRight, w.xMax);
      }
    }
    EXPECT_EQ(title, longTitle_) << all;
    // The frame's right edge is 2 cm inside the printable area, which ends
    // within the paper.
    EXPECT_LT(titleRight, width - 2 * 72 / 2.54) << all;
    EXPECT_TRUE(testing_util::HasWord(words, "モーメント図")) << all;
    EXPECT_EQ(testing_util::OverlappingWords(words), "") << all;
  }
  const ToolRun refused = run("LONG.PLT", "3d", {"--pdf", "x.pdf", "--paper", "a0-portrait"});
  EXPECT_EQ(refused.code, 2);
  for (const char *offered : {"a4-portrait", "a4-landscape", "a3-portrait", "a3-landscape"})
    EXPECT_NE(refused.err.find(offered), std::string::npos) << refused.err;
}

} // namespace
