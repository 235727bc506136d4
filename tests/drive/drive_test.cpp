/*
 * Tests the line protocol of the driver at two levels. Conversation holds a Driver in this
 * process, sends it one command per line and parses the JSON answers, while ProgramTest runs the
 * built program in a shell with files for its streams. The stage cases use only what the answers
 * tell: they work out where a panel belongs from the cells and offsets, carry it there with
 * pointer commands and watch the reported state change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "drive/driver.h"
#include "native/temporary_folder.h"

namespace tenon {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Keeps one driver alive over many commands and gathers the events of all its answers, so a test
// can look for an event without knowing which command brought it. As a temporary it ends with its
// statement, and its driver with it.
class Conversation {
 public:
  explicit Conversation(const LaunchOptions& options = {}) : driver_(options) {}

  // What all the answers so far have reported.
  std::vector<Json> events;

  Json answer(const std::string& line) {
    Json answer = Json::parse(driver_.answer(line));
    events.insert(events.end(), answer.at("events").begin(), answer.at("events").end());
    return answer;
  }

  // For commands that ought to succeed. An error is noted as a test failure, but the result is
  // still returned, null or not.
  Json ask(const std::string& line) {
    const Json reply = answer(line);
    EXPECT_FALSE(reply.contains("error")) << reply;
    return reply.at("result");
  }

  void point(const std::string& command, const Json& screen) {
    ask(command + ' ' + screen.at(0).dump() + ' ' + screen.at(1).dump());
  }

 private:
  Driver driver_;
};

Json event(const char* kind, const Json& value) { return {{"kind", kind}, {"value", value}}; }

TEST(DriveTest, AListedButtonIsTappedByItsScreenPosition) {
  Conversation drive;
  EXPECT_EQ(drive.answer("step 1")["scene"], "Top");
  const Json buttons = drive.ask("buttons");
  const auto start = std::find_if(buttons.begin(), buttons.end(),
                                  [](const Json& button) { return button["handler"] == "button.movetoLevelSelect"; });
  ASSERT_NE(start, buttons.end()) << buttons;
  EXPECT_FALSE(drive.ask("find " + start->at("path").get<std::string>()).is_null());

  drive.point("down", start->at("screen"));
  EXPECT_EQ(drive.answer("up")["scene"], "LevelSelect");
  // Counted over the whole conversation, so the change of scene must not start the music a second
  // time.
  EXPECT_THAT(drive.events, Contains(event("music", 0)).Times(1));
}

TEST(DriveTest, FindDescribesWorldAndCanvasObjectsOnTheGivenScreen) {
  Conversation drive{{.screen = glm::ivec2{900, 1600}}};
  const Json title = drive.ask("find TitleText");
  EXPECT_EQ(title["text"], "Tenon");
  EXPECT_EQ(title["color"].size(), 4U);
  EXPECT_TRUE(drive.ask("find Nobody").is_null());
  EXPECT_TRUE(drive.ask("stage").is_null());

  drive.ask("load Stage1");
  const Json board = drive.ask("find MainCube");
  EXPECT_EQ(board["position"].dump(), "[0.0,1.8,0.1]");
  EXPECT_NEAR(board["screen"][0].get<float>(), 450, 0.01);
  // Half of the 1600 pixels over tan 30 is 1385.64. The board is 1.8 up and 10.1 from the camera,
  // which puts it 246.95 pixels above the middle, at 1046.95.
  EXPECT_NEAR(board["screen"][1].get<float>(), 800 + 1385.64 * 1.8 / 10.1, 0.01);
  EXPECT_FALSE(board.contains("text"));
  // Blanks around the command and its argument are dropped, but the one inside the name is kept.
  // The camera has no place on its own screen, hence the null.
  EXPECT_EQ(drive.ask(" find\tMain Camera \r").dump(), R"({"position":[0.0,0.0,-10.0],"screen":null})");
}

TEST(DriveTest, ABadCommandGetsAnErrorAndChangesNothing) {
  // Any frame would move the title's cube.
  Conversation drive;
  drive.ask("set key 5");
  // Whole answers are compared, with their scene and events, so a saved number, a frame or a stray
  // event would each show.
  const auto state = [&] { return Json{drive.answer("get key"), drive.answer("find CenterCube/Block")}; };
  const Json before = state();
  // Among these are values just out of range: 1e39 is too big for a float and 2147483648 is one
  // more than an int holds. The explicit length of 10 keeps the null character and what follows
  // it, where a plain literal would end.
  const std::string lines[] = {"",
                               "jump",
                               "STEP 1",
                               "down",
                               "down 1",
                               "down 1 2 3",
                               "down nan 1",
                               "down 1 inf",
                               "move 1e39 1",
                               "move 1px 1",
                               "up now",
                               "step",
                               "step -1",
                               "step 1.5",
                               "step 99999999999999999999",
                               "load",
                               "load Stage421",
                               "get",
                               "set key",
                               "set key 2147483648",
                               "set key 1 2",
                               "set \xff\xfe 1",
                               std::string{"set key\0 1", 10},
                               "find",
                               "buttons all",
                               "stage 1",
                               "shot",
                               "shot /no/such/folder/picture.png"};
  for (const std::string& line : lines) {
    const Json answer = drive.answer(line);
    EXPECT_TRUE(answer.contains("error") && answer.at("result").is_null()) << line << " -> " << answer;
    EXPECT_EQ(state(), before) << line;
  }
  // Proves that the comparison above does notice a single frame.
  drive.ask("step 1");
  EXPECT_NE(state(), before);
}

TEST(DriveTest, OnlyARunWithASaveFolderLeavesAnything) {
  const TemporaryFolder folder;
  Conversation{{.save = folder.path()}}.ask("set key -7");
  // The first driver is gone by now, so the -7 can only come from the folder.
  EXPECT_EQ(Conversation{{.save = folder.path()}}.ask("get key"), -7);
  Conversation{}.ask("set key 8");
  EXPECT_EQ(Conversation{}.ask("get key"), 0);
}

TEST(DriveTest, TroubleWithTheSaveIsAnEvent) {
  const TemporaryFolder folder;
  writeFile(folder.path() / "save.sqlite3", "not a save");
  // Zero steps is a valid count, and its answer carries what happened while the driver was
  // starting.
  EXPECT_THAT(Conversation{{.save = folder.path()}}.answer("step 0")["events"].dump(),
              HasSubstr(folder.path().string()));
}

TEST(DriveTest, AShotIsAPngOfTheScreensSize) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "the title.png";
  Conversation{{.screen = glm::ivec2{120, 200}}}.ask("shot " + file.string());
  const std::string png = contentsOf(file);
  ASSERT_THAT(png, StartsWith("\x89PNG"));
  // In a PNG the width and height are big-endian numbers of four bytes each from byte 16 on. 200
  // is written as the character c8.
  EXPECT_EQ(png.substr(16, 8), (std::string{0, 0, 0, 120, 0, 0, 0, '\xc8'}));
}

Vec2 pointOf(const Json& list) { return {list.at(0).get<float>(), list.at(1).get<float>()}; }
glm::ivec3 gridOf(const Json& list) { return {list.at(0).get<int>(), list.at(1).get<int>(), list.at(2).get<int>()}; }

// The cell on which block 1 stands in the solution: from there, every offset leads to a cell of that panel.
Json homeOf(const Json& stage, int panel) {
  const Json& cells = stage["cells"];
  const Json& blocks = stage["panels"][panel - 1]["blocks"];
  // For example, from the cell at 1,0,0 a block with the offset 0,1,0 needs a cell at 1,1,0 whose
  // answer names this panel.
  const auto isOwn = [&](glm::ivec3 grid) {
    return std::any_of(cells.begin(), cells.end(), [&](const Json& cell) {
      return gridOf(cell["grid"]) == grid && cell["answer"] == "panel" + std::to_string(panel) + "pos";
    });
  };
  for (const Json& cell : cells) {
    const auto fits = [&](const Json& block) { return isOwn(gridOf(cell["grid"]) + gridOf(block["offset"])); };
    if (std::all_of(blocks.begin(), blocks.end(), fits)) return cell;
  }
  // Null when no cell fits, which callers can test for.
  return {};
}

TEST(DriveTest, TurnedOffsetsLeadFromCellToCellOfTheSolution) {
  const Json stage = Conversation{{.scene = "Stage420"}}.ask("stage");
  ASSERT_FALSE(stage["panels"].empty());
  for (int panel = 1; panel <= std::ssize(stage["panels"]); ++panel)
    EXPECT_FALSE(homeOf(stage, panel).is_null()) << panel;
}

// Picks a panel from the tray and holds its first block over its place in the solution.
void carryHome(Conversation& drive, int panel) {
  // Panels are numbered from 1 but stand in the array from 0. The goal is read from this one
  // answer, taken before the panel is picked up.
  const Json stage = drive.ask("stage");
  drive.point("down", stage["panels"][panel - 1]["screen"]);
  Vec2 finger{225, 500};
  // Each round measures how many pixels the block is from its goal and moves the finger by as
  // much. Repeating this takes up what an earlier correction left over. The finger stays down, so
  // the caller has to send the release.
  for (int move = 0; move < 4; ++move) {
    drive.point("move", {finger.x, finger.y});
    drive.ask("step 1");
    const Json block = drive.ask("stage")["panels"][panel - 1]["blocks"][0];
    finger += pointOf(homeOf(stage, panel)["screen"]) - pointOf(block["screen"]);
  }
}

TEST(DriveTest, StageTellsEnoughToClearAStage) {
  const TemporaryFolder folder;
  Conversation drive{{.save = folder.path(), .scene = "Stage1"}};
  drive.ask("set FirebaseOkAndroid110 1");
  const Json start = drive.ask("stage");
  EXPECT_EQ((Json{start["clear"], start["held"], start["result"], homeOf(start, 1)["match"]}).dump(), R"([0,0,"",""])");
  EXPECT_EQ(start["panels"][0]["onboard"], false);

  for (int panel = 1; panel <= std::ssize(start["panels"]); ++panel) {
    carryHome(drive, panel);
    const Json held = drive.ask("stage");
    EXPECT_EQ(held["held"], panel);
    EXPECT_EQ(held["result"], "pattern1");
    // The goal cell has to look different while the panel is held over it.
    EXPECT_NE(homeOf(held, panel)["emission"], homeOf(start, panel)["emission"]);
    drive.ask("up");
  }

  const Json end = drive.ask("stage");
  EXPECT_EQ((Json{end["clear"], end["held"], homeOf(end, 1)["blank"], homeOf(end, 1)["match"]}).dump(),
            R"([1,0,1,"panel1"])");
  // The points needed to clear the stage are as many as its cells.
  EXPECT_EQ(end["clearpoint"], end["cells"].size());
  EXPECT_EQ(end["panels"][0]["onboard"], true);
  // The analytics are checked only after these frames, once as an event and once in the file in
  // the save folder.
  drive.ask("step 200");
  EXPECT_THAT(drive.events, Contains(event("analytics", "stage1clear")));
  EXPECT_THAT(contentsOf(folder.path() / AnalyticsFile::kFileName), HasSubstr("stage1clear"));
}

// The program itself, as a script would run it.
class ProgramTest : public testing::Test {
 protected:
  // Gives the status of the shell, 0 for success. Changing to the temporary folder first keeps the
  // three stream files there, and a relative path in the flags would start there too.
  int run(const std::string& flags, const std::string& input) {
    writeFile(folder_.path() / "in", input);
    return std::system(
        ("cd '" + folder_.path().string() + "' && '" TENON_DRIVE "' " + flags + " <in >out 2>err").c_str());
  }
  std::string output(const char* stream) const { return contentsOf(folder_.path() / stream); }

 private:
  TemporaryFolder folder_;
};

TEST_F(ProgramTest, AnswersEachLineWithOneLine) {
  // The empty line and the last one, which has no line end, must each get an answer too, which
  // makes three.
  ASSERT_EQ(run("--scene LevelSelect --offline", "step 1\n\nget HadHint"), 0) << output("err");
  const std::string out = output("out");
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 3);
  EXPECT_THAT(out, testing::EndsWith("\n{\"scene\":\"LevelSelect\",\"events\":[],\"result\":3}\n"));
}

TEST_F(ProgramTest, AnUnknownSceneEndsItWithOneLine) {
  EXPECT_NE(run("--scene Nowhere", "step 1\n"), 0);
  // The waiting command gets no answer, because the program ends before it.
  EXPECT_THAT(output("out"), IsEmpty());
  EXPECT_EQ(output("err"), "tenon-drive: Unknown scene \"Nowhere\"\n");
}

}  // namespace
}  // namespace tenon
