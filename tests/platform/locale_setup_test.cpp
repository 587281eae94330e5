// The program's C library in the user's locale: system messages in the
// user's language, numbers always with the '.' decimal point.
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "platform/locale_setup.h"

namespace {

class UserLocale : public ::testing::Test {
protected:
  void SetUp() override {
    const char *l = std::setlocale(LC_ALL, nullptr);
    saved = l ? l : "C";
    if (const char *v = std::getenv("LC_ALL")) savedEnv = v;
  }
  void TearDown() override {
    if (savedEnv)
      ::setenv("LC_ALL", savedEnv->c_str(), 1);
    else
      ::unsetenv("LC_ALL");
    std::setlocale(LC_ALL, saved.c_str());
  }
  std::string saved;
  std::optional<std::string> savedEnv;
};

TEST_F(UserLocale, SystemMessagesFollowTheUserAndNumbersKeepTheDecimalPoint) {
  struct Row {
    const char *locale; // as the user's environment names it
    const char *noSuchFile;
  };
  // tools/install-deps.sh makes these locales.
  const Row rows[] = {
      {"ja_JP.UTF-8", "そのようなファイルやディレクトリはありません"},
      {"de_DE.UTF-8", "Datei oder Verzeichnis nicht gefunden"},
      {"C.UTF-8", "No such file or directory"},
  };
  for (const Row &r : rows) {
    SCOPED_TRACE(r.locale);
    ::setenv("LC_ALL", r.locale, 1);
    std::setlocale(LC_ALL, "C");
    qora::platform::UseUserLocaleWithPlainNumbers();
    const char *messages = std::setlocale(LC_MESSAGES, nullptr);
    ASSERT_STREQ(messages, r.locale) << "the locale is not installed";
    EXPECT_STREQ(std::strerror(ENOENT), r.noSuchFile);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f %.7G", 2.5, 0.125);
    EXPECT_STREQ(text, "2.50 0.125");
    EXPECT_EQ(std::strtod("2.5", nullptr), 2.5);
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
  }
}

} // namespace
