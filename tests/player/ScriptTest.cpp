// The player's script: every step with its arguments, both forms; lines that do not read, named by their
// line number; waits that run out naming theirs; the start time's text.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "tools/player/Captures.h"
#include "tools/player/Determinism.h"
#include "tools/player/GameLogPrinter.h"
#include "tools/player/Script.h"

namespace {

using Action = player::Script::Action;

// One script line and the action it should become. A step leaves the fields it does not use at
// their defaults: at is -1 for a step without a time, the coordinates are 0, seconds is 0.3 and
// the name is empty.
struct GoodLine {
  const char* line;
  const char* kind;
  double at;
  // Not just positions: "shop 2" keeps its tab in x, and "grant 0 21000" keeps the item type in x
  // and the quantity in y.
  float x, y, toX, toY;
  double seconds;
  const char* name;
};

// Parses each line as a script of its own and compares the whole action, so a value that lands in
// the wrong field is noticed too.
TEST(ScriptReadTest, EveryStepReadsWithItsArguments) {
  // Seconds holds a different thing per step: the length of a drag, the time of a wait, or the
  // limit of a step that waits for something, which is 10 for an expect. The text of an expect
  // loses its trailing space, and "trade-exchange 1" keeps its id as text in name, not as a number
  // in x.
  const GoodLine cases[] = {
      {"tap 375 452", "tap", -1, 375, 452, 0, 0, 0.3, ""},
      {"  tap -1.5 2e2", "tap", -1, -1.5f, 200, 0, 0, 0.3, ""},
      {"drag 350 550 200 450", "drag", -1, 350, 550, 200, 450, 0.3, ""},
      {"drag 350 550 200 450 0.6", "drag", -1, 350, 550, 200, 450, 0.6, ""},
      {"back", "back", -1, 0, 0, 0, 0, 0.3, ""},
      {"wait 2.5", "wait", -1, 0, 0, 0, 0, 2.5, ""},
      {"wait-scene house 30", "wait-scene", -1, 0, 0, 0, 0, 30, "house"},
      {"wait-dialog ShopDialog 5", "wait-dialog", -1, 0, 0, 0, 0, 5, "ShopDialog"},
      {"wait-no-dialog 4", "wait-no-dialog", -1, 0, 0, 0, 0, 4, ""},
      {"expect error ShopPurchase: billing cancelled ", "expect", -1, 0, 0, 0, 0, 10,
       "error ShopPurchase: billing cancelled"},
      {"capture shop-items", "capture", -1, 0, 0, 0, 0, 0.3, "shop-items"},
      {"background 600", "background", -1, 0, 0, 0, 0, 600, ""},
      {"billing network-error", "billing", -1, 0, 0, 0, 0, 0.3, "network-error"},
      {"videos unrewarded", "videos", -1, 0, 0, 0, 0, 0.3, "unrewarded"},
      {"cloud silent", "cloud", -1, 0, 0, 0, 0, 0.3, "silent"},
      {"strict", "strict", -1, 0, 0, 0, 0, 0.3, ""},
      {"shop 2", "shop", -1, 2, 0, 0, 0, 0.3, ""},
      {"grant 0 21000", "grant", -1, 0, 21000, 0, 0, 0.3, ""},
      {"mini-game", "mini-game", -1, 0, 0, 0, 0, 0.3, ""},
      {"trade", "trade", -1, 0, 0, 0, 0, 0.3, ""},
      {"trade-exchange 1", "trade-exchange", -1, 0, 0, 0, 0, 0.3, "1"},
      {"medal", "medal", -1, 0, 0, 0, 0, 0.3, ""},
      {"tap-servant 30", "tap-servant", -1, 0, 0, 0, 0, 30, ""},
      {"dismiss 5", "dismiss", -1, 0, 0, 0, 0, 5, ""},
      // The timed form of the older scripts.
      {"2.0 tap 375 452", "tap", 2.0, 375, 452, 0, 0, 0.3, ""},
      {"4.0 drag 350 550 200 400 0.5", "drag", 4.0, 350, 550, 200, 400, 0.5, ""},
      {"0 capture field", "capture", 0, 0, 0, 0, 0, 0.3, "field"},
  };
  for (const GoodLine& c : cases) {
    SCOPED_TRACE(c.line);
    std::istringstream in(std::string("# a comment\n\n") + c.line + "\n");
    player::Script script;
    std::string error;
    ASSERT_TRUE(script.parse(in, "s.txt", &error)) << error;
    ASSERT_EQ(script.actions().size(), 1u);
    const Action& a = script.actions()[0];
    EXPECT_EQ(a.line, 3);
    EXPECT_EQ(a.kind, c.kind);
    EXPECT_DOUBLE_EQ(a.at, c.at);
    EXPECT_FLOAT_EQ(a.x, c.x);
    EXPECT_FLOAT_EQ(a.y, c.y);
    EXPECT_FLOAT_EQ(a.toX, c.toX);
    EXPECT_FLOAT_EQ(a.toY, c.toY);
    EXPECT_DOUBLE_EQ(a.seconds, c.seconds);
    EXPECT_EQ(a.name, c.name);
  }
}

// One bad line refuses the whole script, and the error starts with the file name and the line.
TEST(ScriptReadTest, ALineThatDoesNotReadNamesItsNumber) {
  // Apart from unknown steps, these are missing, surplus, malformed and out-of-range arguments.
  // The limits are strict for some steps: a drag or a tap-servant of 0 seconds is refused, and so
  // is a negative wait.
  const char* cases[] = {
      "jump 1 2",              // unknown step
      "tap 375",               // missing argument
      "tap 375 abc",           // not a number
      "tap 375 452x",          // a number with more after it
      "tap 1 2 3",             // too much
      "drag 1 2 3 4 0",        // a drag of no time
      "wait",                  // no seconds
      "wait -1",               // negative seconds
      "wait-scene house",      // no limit
      "wait-dialog 5",         // no class (the limit taken as the class, then none)
      "wait-no-dialog soon",   // limit not a number
      "expect",                // no text
      "capture",               // no name
      "billing maybe",         // not a billing outcome
      "videos sometimes",      // not a video setting
      "cloud stormy",          // not a cloud mode
      "shop 3",                // no such tab
      "shop 1.5",              // not a tab
      "grant 20 5",            // not a plain item type
      "grant 0 0",             // no quantity
      "trade-exchange",        // no exchange id
      "medal 1",               // too much
      "tap-servant",           // no limit
      "tap-servant 0",         // a limit of no time
      "dismiss",               // no limit
      "-1 tap 1 2",            // a negative second
      "2.0",                   // a second without a step
      "nan tap 1 2",           // not a second
  };
  for (const char* line : cases) {
    SCOPED_TRACE(line);
    // The bad line stands third, between good ones. The tap read before it must be dropped as
    // well, so that a failed parse leaves the script empty.
    std::istringstream in(std::string("tap 1 2\n# comment\n") + line + "\nback\n");
    player::Script script;
    std::string error;
    EXPECT_FALSE(script.parse(in, "s.txt", &error));
    // A search with rfind from position 0 matches only at the start, so this asks whether the
    // error begins with the file and line.
    EXPECT_EQ(error.rfind("s.txt:3: ", 0), 0u) << error;
    EXPECT_TRUE(script.empty());
  }
}

// The order depends on the whole script: a single step without a time is enough to keep all steps
// as they were written.
TEST(ScriptReadTest, TimedStepsAloneRunInTimeOrderUntimedOnesAsWritten) {
  // Written as 3, 1, 2 and expected as tap, capture, back. A null error pointer is accepted when
  // the caller does not want the text.
  std::istringstream timed("3.0 back\n1.0 tap 1 2\n2.0 capture a\n");
  player::Script a;
  ASSERT_TRUE(a.parse(timed, "a", nullptr));
  ASSERT_EQ(a.actions().size(), 3u);
  EXPECT_EQ(a.actions()[0].kind, "tap");
  EXPECT_EQ(a.actions()[2].kind, "back");
  EXPECT_TRUE(a.hasTimedSteps());
  EXPECT_DOUBLE_EQ(a.lastSecond(), 3.0);

  // The wait comes first although the tap carries the time 1.0. The strict and expect steps can be
  // read from the script right after parsing, before a frame has run.
  std::istringstream mixed("wait 2\n1.0 tap 1 2\nexpect done\nstrict\n");
  player::Script b;
  ASSERT_TRUE(b.parse(mixed, "b", nullptr));
  EXPECT_EQ(b.actions()[0].kind, "wait");
  EXPECT_TRUE(b.strict());
  EXPECT_EQ(b.expectedTexts(), std::vector<std::string>{"done"});
}

// Runs a script without the game: the tests set the hooks in game that their steps ask for, and
// the printer holds the lines that expect steps search and that failures add.
class ScriptRunTest : public testsupport::EngineTest {
 protected:
  // Runs frames until the script is done or a wait ran out; the frames it took.
  long runScript(const std::string& text, long houseFrom = 0, long limit = 10000) {
    std::istringstream in(text);
    EXPECT_TRUE(script.parse(in, "s.txt", nullptr));
    // Frames count from 1. The loop raises the counter once more after the last run, so frame - 1
    // is the number of frames that ran.
    long frame = 1;
    for (; frame <= limit && !script.done() && script.failedLine() == 0; ++frame) {
      // The second argument is the number of frames since the house was reached, or -1 before
      // that. With houseFrom 100, frame 99 passes -1 and frame 100 passes 0. The 60 is the frame
      // rate that turns frames into seconds.
      script.run(frame, frame >= houseFrom ? frame - houseFrom : -1, 60, game, printer, captures, "");
    }
    return frame - 1;
  }

  player::Script script;
  player::Script::Game game;
  player::GameLogPrinter printer;
  player::Captures captures;
  std::string scene = "title";
  std::vector<std::string> dialogs;
};

TEST_F(ScriptRunTest, AWaitThatRunsOutNamesItsLine) {
  game.sceneName = [this] { return scene; };
  runScript("wait 1\n# the house never comes\nwait-scene house 2\ntap 1 2\n");
  EXPECT_EQ(script.failedLine(), 3);
  EXPECT_GE(printer.find(0, "script: line 3: the scene house did not come within 2 s"), 0);
}

// Changes the scene and the dialogs at known frames and checks that each wait ends by its
// condition, well inside its limit of five seconds.
TEST_F(ScriptRunTest, WaitsEndWhenTheirConditionHolds) {
  long frames = 0;
  // Captures the frame counter by reference, so the answer changes while the loop below runs.
  game.sceneName = [&] { return frames >= 90 ? "house" : "title"; };
  game.dialogs = [this](bool) { return dialogs; };
  std::istringstream in("wait-scene house 5\nwait-dialog ShopDialog 5\nwait-no-dialog 5\n");
  ASSERT_TRUE(script.parse(in, "s.txt", nullptr));
  // The counter lives outside the loop because the scene hook reads it. The scene changes at frame
  // 90, the dialog opens at 120 and goes at 150.
  for (frames = 1; frames < 1000 && !script.done() && script.failedLine() == 0; ++frames) {
    if (frames == 120) dialogs = {"ShopDialog"};
    if (frames == 150) dialogs.clear();
    script.run(frames, -1, 60, game, printer, captures, "");
  }
  EXPECT_EQ(script.failedLine(), 0);
  // The last wait ends in the run of frame 150; the counter is raised once more before done()
  // stops the loop, hence 151.
  EXPECT_EQ(frames, 151);
}

// The line is printed before the script starts, and the first expect still finds it. That uses the
// line up, so the second expect, with the same text, waits out its ten seconds and fails.
TEST_F(ScriptRunTest, ExpectFindsALineOnceAndTimedStepsWaitForTheHouse) {
  printer.print("error ShopPurchase: billing cancelled");
  runScript("expect billing cancelled\nexpect billing cancelled\n");
  EXPECT_EQ(script.failedLine(), 2);

  player::Script timed;
  std::istringstream in("2.0 back\n");
  ASSERT_TRUE(timed.parse(in, "t", nullptr));
  long frame = 1;
  // The house is reached at frame 100 and the step is due two seconds later: 100 + 2 × 60 = 220.
  for (; frame < 1000 && !timed.done(); ++frame) timed.run(frame, frame >= 100 ? frame - 100 : -1, 60, game, printer, captures, "");
  EXPECT_EQ(frame - 1, 220);
}

TEST(StartTimeTest, ReadsInTheTimeZoneAndRefusesBadDates) {
  // The date is read in the zone set here. Tokyo is nine hours ahead of UTC, so 10:00 there is
  // 01:00 UTC, and the result is in milliseconds since 1970.
  player::useTimeZone("Asia/Tokyo");
  long long millis = 0;
  ASSERT_TRUE(player::parseStartTime("2030/06/01 10:00:00", &millis));
  EXPECT_EQ(millis, 1906506000000LL);
  // A date without a time, a day that February does not have, an hour past 23, the wrong
  // separators and text after the end are each refused, not rounded to a near date.
  for (const char* bad : {"2030/06/01", "2030/02/31 10:00:00", "2030/06/01 25:00:00", "2030-06-01 10:00:00",
                          "2030/06/01 10:00:00x"}) {
    EXPECT_FALSE(player::parseStartTime(bad, &millis)) << bad;
  }
}

}  // namespace
