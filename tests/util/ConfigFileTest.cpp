// The developer menu's settings file: what is written, what is read back, and what a damaged file leaves.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/app/Director.h"
#include "engine/event/EventDispatcher.h"
#include "tests/util/ConfigTest.h"
#include "util/config/ConfigEvent.h"
#include "util/config/ConfigItemBool.h"
#include "util/config/ConfigItemStepInt.h"
#include "util/config/ConfigItemSubMenu.h"

namespace {

using configtest::ConfigTest;
using Level = Log::Level;

// The four log switches as one value, so that a test can state the whole expected state in one
// row. The braces used below follow this order: detail, file, stamp, filter.
struct Switches {
  bool detail;
  int file;
  int stamp;
  bool filter;
};

// Looks at the global variables themselves, not at the menu items, as they are what a load has to
// change. Each is checked even if an earlier one differs.
void expectSwitches(const Switches& want, const std::string& context) {
  EXPECT_EQ(gComDetailPrint, want.detail) << context;
  EXPECT_EQ(gComLogFile, want.file) << context;
  EXPECT_EQ(gComTimeStampPrints, want.stamp) << context;
  EXPECT_EQ(gComLogFilter, want.filter) << context;
}

// What the switches hold after Config::resetLogSwitches() when no file changes them. None of the
// four is false or 0, so a value of false or 0 must have come from a file or an assignment.
constexpr Switches kDefaults{true, 1, 1, true};

// Nests the items in Root and Log without any white space, so the result serves both as input for
// a file and as the text to look for in compact() output.
std::string logMenu(const std::string& items) {
  return "<dict><key>Root</key><dict><key>Log</key><dict>" + items + "</dict></dict></dict>";
}
// Switches and numbers alike are kept as string elements, for example "FALSE" or "0".
std::string entry(const std::string& key, const std::string& value) {
  return "<key>" + key + "</key><string>" + value + "</string>";
}

TEST_F(ConfigTest, TheLogMenuIsAppendedToTheRootWithItsFourItemsInOrder) {
  Config::Menu* root = install();
  ASSERT_EQ(root->getChildren().size(), 1u);
  auto* log = dynamic_cast<Config::ItemSubMenu*>(root->getChildren()[0]);
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->getTitle(), "Log");
  EXPECT_EQ(log->getType(), Config::ITEM_SUB_MENU);
  EXPECT_EQ(log->getMenu()->getTitle(), "Log");
  // Gathered into lists first, so that number, order and content of the items are checked in one
  // comparison each.
  std::vector<std::string> titles;
  std::vector<Config::ITEM_TYPE> types;
  for (Config::ItemBase* item : log->getMenu()->getChildren()) {
    titles.push_back(item->getTitle());
    types.push_back(item->getType());
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"Log Detail Print", "Log File", "Time Stamp Prints", "Log Filter"}));
  EXPECT_EQ(types, (std::vector<Config::ITEM_TYPE>{Config::ITEM_BOOL, Config::ITEM_STEP, Config::ITEM_STEP,
                                                   Config::ITEM_BOOL}));
  // Index 2 is "Time Stamp Prints", as the title list above has just confirmed.
  auto* stamp = dynamic_cast<Config::ItemStepInt*>(log->getMenu()->getChildren()[2]);
  ASSERT_NE(stamp, nullptr);
  ASSERT_EQ(stamp->getValueList().size(), 2u);
  EXPECT_EQ(stamp->getValueList()[0].text, "msec");
  EXPECT_EQ(stamp->getValueList()[1].text, "sec");
  EXPECT_EQ(stamp->getCurrent(), &stamp->getValueList()[0]) << "the first entry is current";
  EXPECT_TRUE(gComLogWrite);
}

TEST_F(ConfigTest, ASaveWritesTheTreeInMenuOrderAndALoadRestoresEveryValue) {
  install();
  // Each switch gets the opposite of its default, so a value that was not saved or not read back
  // shows up as a default further down.
  gComDetailPrint = false;
  gComLogFile = 0;
  gComTimeStampPrints = 0;
  gComLogFilter = false;
  ASSERT_TRUE(manager()->save());
  EXPECT_TRUE(logged(Level::Print, 185));
  const std::string written = readConfig();
  EXPECT_NE(written.find("<!DOCTYPE plist"), std::string::npos);
  // The search text runs from the plist tag to its end, so an extra, missing or reordered item
  // makes it fail.
  EXPECT_NE(compact(written).find("<plist version=\"1.0\">" +
                                  logMenu(entry("Log Detail Print", "FALSE") + entry("Log File", "0") +
                                          entry("Time Stamp Prints", "0") + entry("Log Filter", "FALSE")) +
                                  "</plist>"),
            std::string::npos)
      << written;

  // Without this reset the switches would still hold what was just saved, and the check would pass
  // even if nothing were read.
  Config::resetLogSwitches();
  install();
  expectSwitches({false, 0, 0, false}, "read back");
  EXPECT_TRUE(logged(Level::Print, 86));
  EXPECT_TRUE(logged(Level::Print, 139));

  // And the other way round, from the values written now.
  Config::resetLogSwitches();
  // The items look at their variables when saving, so the reset values go to the file without
  // telling the menu about them.
  ASSERT_TRUE(manager()->save());
  // Changed after the save, so that only the load inside install() can bring the defaults back.
  gComDetailPrint = false;
  gComLogFile = 0;
  install();
  expectSwitches(kDefaults, "defaults read back");
  EXPECT_NE(compact(readConfig()).find(entry("Log Detail Print", "TRUE") + entry("Log File", "1")), std::string::npos);
}

TEST_F(ConfigTest, ADamagedOrPartialFileLeavesWhatItDoesNotHoldAtItsValue) {
  // exists tells a missing file from an empty one, as text is "" for both. level and line name the
  // log entry that the load must leave; line is a position in the source named by
  // configtest::kSource, so moving code there changes these numbers.
  struct Case {
    const char* name;
    bool exists;
    std::string text;
    Switches want;
    Level level;
    int line;
  };
  // A file whose top is unusable leaves all four switches alone and logs a warning. Below that,
  // each item found is taken by itself: with only "Log File" present, the other three keep their
  // defaults. A step value that matches no entry selects the value of the first entry, so "7"
  // turns the time stamp from 1 to 0. For a switch only the exact text TRUE means true; "true"
  // gives false.
  const std::vector<Case> cases = {
      {"no file", false, "", kDefaults, Level::Print, 82},
      {"empty file", true, "", kDefaults, Level::Warning, 92},
      {"not a property list", true, "<plist><dict>", kDefaults, Level::Warning, 92},
      {"an empty dictionary", true, plist("<dict/>"), kDefaults, Level::Warning, 92},
      {"a list at the top", true, plist("<array><string>Root</string></array>"), kDefaults, Level::Warning, 92},
      {"another root title", true, plist("<dict><key>Other</key><dict/></dict>"), kDefaults, Level::Warning, 99},
      {"root is no dictionary", true, plist("<dict><key>Root</key><string>x</string></dict>"), kDefaults,
       Level::Warning, 99},
      {"sub-menu is no dictionary", true,
       plist("<dict><key>Root</key><dict>" + entry("Log", "TRUE") + "</dict></dict>"), kDefaults, Level::Print, 139},
      {"one item only", true, plist(logMenu(entry("Log File", "0"))), {true, 0, 1, true}, Level::Print, 139},
      {"step value of no entry",
       true,
       plist(logMenu(entry("Time Stamp Prints", "7") + entry("Log File", "9"))),
       {true, 0, 0, true},
       Level::Print,
       139},
      {"switch texts other than TRUE",
       true,
       plist(logMenu(entry("Log Detail Print", "true") + entry("Log Filter", "FALSE"))),
       {false, 1, 1, false},
       Level::Print,
       139},
      {"numbers kept as other kinds",
       true,
       plist(logMenu("<key>Log File</key><integer>0</integer><key>Log Filter</key><true/>")),
       {true, 0, 1, false},
       Level::Print,
       139},
  };
  for (const Case& c : cases) {
    // Removes what the row before left behind, so each row depends on its own text only and "no
    // file" could stand anywhere in the table.
    if (configExists()) {
      ASSERT_TRUE(engine::FileUtils::getInstance().removeFile(folder().file("Config.txt")));
    }
    if (c.exists) writeConfig(c.text);
    // The switches are globals and would otherwise carry the result of the previous row into this
    // one.
    Config::resetLogSwitches();
    // Has to exist before install(), because the load writes its log entries while that call runs.
    LogCapture lines;
    install();
    expectSwitches(c.want, c.name);
    bool found = false;
    for (const Log::Line& line : lines.lines()) {
      // One matching entry is enough; the load may log others as well.
      found = found || (line.level == c.level && line.line == c.line && line.file == configtest::kSource);
    }
    EXPECT_TRUE(found) << c.name;
  }
}

TEST_F(ConfigTest, AStepValueIsReadAsANumberHeldWithinTheIntRange) {
  int value = 0;
  // The first entry is 3 on purpose: text that is no number reads as 0 and finds "zero", while a
  // number without an entry falls back to 3, so the two outcomes can be told apart.
  Config::ItemStepInt item("Step", &value);
  item.addValue(3, "three")
      ->addValue(0, "zero")
      ->addValue(5, "five")
      ->addValue(INT_MAX, "max")
      ->addValue(INT_MIN, "min");
  item.addValue(5, "again");  // a second entry of a value is refused
  ASSERT_EQ(item.getValueList().size(), 5u);
  EXPECT_EQ(item.getValueList()[2].text, "five");

  struct Case {
    const char* text;
    int want;
    const char* current;  // the entry current afterwards
  };
  // The fraction is dropped toward zero, so 5.9 gives 5 and -0.5 gives 0. What is not a number,
  // nan included, counts as 0. Anything outside the int range stops at its end: 2147483648 is one
  // more than INT_MAX and becomes INT_MAX.
  const std::vector<Case> cases = {
      {"5", 5, "five"},        {"5.9", 5, "five"},         {"  5", 5, "five"},
      {"-0.5", 0, "zero"},     {"abc", 0, "zero"},         {"", 0, "zero"},
      {"nan", 0, "zero"},      {"1e300", INT_MAX, "max"},  {"2147483648", INT_MAX, "max"},
      {"inf", INT_MAX, "max"}, {"-1e300", INT_MIN, "min"}, {"-inf", INT_MIN, "min"},
  };
  for (const Case& c : cases) {
    // 42 is no entry of the list, so a call that stored nothing would be noticed.
    value = 42;
    item.setSaveValue(c.text);
    EXPECT_EQ(value, c.want) << c.text;
    ASSERT_NE(item.getCurrent(), nullptr);
    EXPECT_EQ(item.getCurrent()->text, c.current) << c.text;
  }

  // No entry of the value: the first entry's value is stored, the current entry stays.
  item.setSaveValue("5");
  // The fallback changes the variable only: it becomes 3, while "five" stays current from the call
  // before.
  item.setSaveValue("7");
  EXPECT_EQ(value, 3);
  EXPECT_EQ(item.getCurrent()->text, "five");
  // What is saved comes from the variable, not from the current entry, which would give "5".
  EXPECT_EQ(item.getSaveValue(), "3");

  int untouched = 9;
  // With no first entry to fall back on, the variable is left alone.
  Config::ItemStepInt empty("Empty", &untouched);
  empty.setSaveValue("5");
  EXPECT_EQ(untouched, 9) << "a list without entries ignores the file";
  EXPECT_EQ(empty.getCurrent(), nullptr);
}

TEST_F(ConfigTest, ChangesAreAnnouncedUnderTheItemsEventName) {
  std::vector<std::string> heard;
  auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  // The casts in both listeners trust the event name to tell the payload: "flag" brings an
  // EventChangeValue<bool>, "step" an int behind the user data.
  dispatcher->addCustomEventListener("flag", [&](engine::EventCustom* event) {
    heard.push_back(std::string("flag ") +
                    (static_cast<Config::EventChangeValue<bool>*>(event)->getValue() ? "true" : "false"));
  });
  dispatcher->addCustomEventListener("step", [&](engine::EventCustom* event) {
    heard.push_back("step " + std::to_string(*static_cast<int*>(event->getUserData())));
  });

  bool flag = false;
  Config::ItemBool onOff("Flag", &flag);
  onOff.setSaveValue("TRUE");  // silent: no event name yet
  onOff.setEventStr("flag");
  // Announced although the flag is true already: the event follows the setting, not a change of
  // value.
  onOff.setSaveValue("TRUE");
  onOff.toggle();

  int number = 1;
  Config::ItemStepInt step("Step", &number);
  step.addValue(1, "one")->addValue(2, "two");
  step.setEventStr("step");
  step.setSaveValue("2");  // an entry of the value: no event
  step.setSaveValue("8");  // falls back to the first entry's value
  // The fallback left the second entry current, so this step wraps round to "one" and announces 1
  // again; the next one reaches "two". That is why "step 1" is heard twice.
  step.stepNext();
  step.stepNext();

  EXPECT_EQ(heard, (std::vector<std::string>{"flag true", "flag false", "step 1", "step 1", "step 2"}));
  EXPECT_FALSE(flag);
  EXPECT_EQ(number, 2);
}

TEST_F(ConfigTest, OnlyItemsMarkedForSavingAreWrittenButEveryItemFoundIsRead) {
  bool kept = true;
  bool skipped = true;
  auto* root = new Config::Menu("Root");
  auto* keptItem = new Config::ItemBool("Kept", &kept);
  auto* skippedItem = new Config::ItemBool("Skipped", &skipped);
  skippedItem->setIsSave(false);
  root->addItem(keptItem);
  root->addItem(skippedItem);
  // A base item has no variable behind it; it is still written, with an empty string as its value.
  root->addItem(new Config::ItemBase("Plain", Config::ITEM_BOOL));
  manager()->setRootMenu(root);
  ASSERT_TRUE(manager()->save());
  const std::string written = compact(readConfig());
  // "Skipped" was added between these two, so finding them side by side shows that it left no
  // trace. "Log" follows because setRootMenu() appends that menu after the items already there.
  EXPECT_NE(written.find(entry("Kept", "TRUE") + entry("Plain", "") + "<key>Log</key>"), std::string::npos) << written;
  EXPECT_EQ(written.find("Skipped"), std::string::npos);

  writeConfig(
      plist("<dict><key>Root</key><dict>" + entry("Kept", "FALSE") + entry("Skipped", "FALSE") + "</dict></dict>"));
  // A new manager starts without the menu set above, so the file is read into the items of the new
  // tree.
  Singleton<Config::Manager>::reset();
  auto* again = new Config::Menu("Root");
  again->addItem(new Config::ItemBool("Kept", &kept));
  auto* notSaved = new Config::ItemBool("Skipped", &skipped);
  notSaved->setIsSave(false);
  again->addItem(notSaved);
  // Setting the root menu is what reads the file; both variables are still true up to here.
  manager()->setRootMenu(again);
  EXPECT_FALSE(kept);
  EXPECT_FALSE(skipped) << "the save flag is not looked at when reading";
}

TEST_F(ConfigTest, FailedWritesAndDeletesAreOnlyLogged) {
  install();
  // Nothing has been saved yet, so this covers deleting a file that is not there: it is reported
  // as an ordinary entry, not as an error.
  manager()->fileDelete();
  EXPECT_TRUE(logged(Level::Print, 200)) << "nothing to delete";

  ASSERT_TRUE(manager()->save());
  ASSERT_TRUE(configExists());
  manager()->fileDelete();
  EXPECT_FALSE(configExists());
  EXPECT_TRUE(logged(Level::Print, 206));

  // A folder in the file's place cannot be replaced by the file.
  folder().write("Config.txt/inside", "x");
  EXPECT_FALSE(manager()->save());
  EXPECT_TRUE(logged(Level::Error, 189));
  // The failed save must not have cleared away what stood in its place.
  EXPECT_EQ(folder().read("Config.txt/inside"), "x");
}

}  // namespace
