/*
 * Checks which addresses count as web links, and how the language and the save folder follow from
 * the environment.
 */
#include "host/desktop/system.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tenon {
namespace {

TEST(System, OnlyWebLinksAreOpened) {
  EXPECT_TRUE(isWebLink("https://example.com/app?id=1&review"));
  EXPECT_TRUE(isWebLink("http://example.com"));
  // A right beginning is not enough: a space or a line break anywhere also rules a link out.
  for (const char* url : {"", "file:///etc/passwd", "/bin/sh", "--help", "javascript:alert(1)", "httpsx://example.com",
                          " https://example.com", "https://example.com --flag", "https://example.com\n"}) {
    EXPECT_FALSE(isWebLink(url)) << url;
  }
}

TEST(System, TheLanguageIsTheUsers) {
  // LANGUAGE would take precedence over LANG.
  unsetenv("LANGUAGE");
  setenv("LANG", "ja_JP.UTF-8", 1);
  EXPECT_EQ(systemLanguage(), "ja-JP");
  // The C locale names no language, so English stands in.
  setenv("LANG", "C.UTF-8", 1);
  EXPECT_EQ(systemLanguage(), "en");
}

TEST(System, TheSaveGoesToTheUsersDataFolder) {
  setenv("HOME", "/home/ann", 1);
  setenv("XDG_DATA_HOME", "/data/ann", 1);
  EXPECT_EQ(userDataFolder(), "/data/ann/tenon");
  // An empty variable counts as unset.
  setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(userDataFolder(), "/home/ann/.local/share/tenon");
}

}  // namespace
}  // namespace tenon
