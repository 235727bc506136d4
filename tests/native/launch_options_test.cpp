/*
 * Feeds short lists of words to parseLaunchOptions and checks the options it fills in. Where it
 * ends the process instead, a death test checks the exit code and the text on stderr.
 */
#include "host/native/launch_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace tenon {
namespace {

// Puts a program path in front, since argv[0] is no flag, so the tests list flags alone.
LaunchOptions parse(std::vector<const char*> words) {
  words.insert(words.begin(), "build/tenon");
  return parseLaunchOptions({.name = "tenon"}, static_cast<int>(words.size()), words.data());
}

TEST(LaunchOptions, TakesEveryFlag) {
  const LaunchOptions options = parse({"--save", "my saves", "--screen", "390x844", "--platform", "ios", "--language",
                                       "ja", "--offline", "--scene", "Stage7"});
  EXPECT_EQ(options.save, "my saves");
  EXPECT_EQ(options.screen, glm::ivec2(390, 844));
  EXPECT_EQ(options.platform, Platform::kIos);
  EXPECT_EQ(options.language, "ja");
  EXPECT_TRUE(options.offline);
  EXPECT_EQ(options.scene, "Stage7");
}

TEST(LaunchOptions, LeavesTheRestToTheHost) {
  const LaunchOptions options = parse({});
  EXPECT_FALSE(options.save || options.screen || options.language || options.offline || options.scene);
  EXPECT_EQ(options.platform, Platform::kOther);
}

void expectOneLineNamingTheFlag(const std::vector<const char*>& words) {
  // The anchors and [^\n] allow exactly one line, from the program's name to the newline, with the
  // flag as it was typed somewhere in it.
  const std::string line = std::string("^tenon: [^\n]*") + words.front() + "[^\n]*\n$";
  EXPECT_EXIT(parse(words), testing::ExitedWithCode(2), line) << words.back();
}

TEST(LaunchOptionsDeathTest, RefusesBadFlagsInOneLine) {
  for (const char* size : {"450", "450x", "x800", "0x0", "-450x800", "450x800x2", "450.5x800", "99999999999x800", ""}) {
    expectOneLineNamingTheFlag({"--screen", size});
  }
  expectOneLineNamingTheFlag({"--platform", "1"});
  expectOneLineNamingTheFlag({"--save", ""});
  expectOneLineNamingTheFlag({"--scene"});
  expectOneLineNamingTheFlag({"--fullscreen"});
}

// The empty pattern ^$ demands that help leaves stderr empty.
TEST(LaunchOptionsDeathTest, HelpIsNoFailure) { EXPECT_EXIT(parse({"--help"}), testing::ExitedWithCode(0), "^$"); }

}  // namespace
}  // namespace tenon
