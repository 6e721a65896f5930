/*
 * Checks how message texts are looked up by id, filled printf-style, cut to a size limit and
 * logged when something does not fit. The fixture loads a small JSON document into the MsgManager
 * singleton before each test, and the tests then call getMsg with matching, missing or wrong
 * arguments. Both the manager and the main-thread queue outlive a single test, so the fixture
 * empties them again afterwards. The MsgData tests at the end skip the manager and turn parsed
 * JSON straight into a map. LogCapture has to exist before the calls whose warnings are counted.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <rapidjson/document.h>

#include "engine/base/MainThreadQueue.h"
#include "platform/MsgData.h"
#include "platform/MsgManager.h"
#include "support/LogCapture.h"

namespace {

// A parse error is reported but does not stop the test, because EXPECT is non-fatal and the
// document is still returned.
rapidjson::Document parse(const std::string& json) {
  rapidjson::Document doc;
  doc.Parse(json.c_str());
  EXPECT_FALSE(doc.HasParseError()) << json;
  return doc;
}

class MsgManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::MainThreadQueue::getInstance().clear();
    // In this raw string `\\n` reaches the JSON parser with both backslashes, so the stored text
    // holds a backslash and an n. Turning those two characters into a real line break is therefore
    // left to getMsg.
    msgs().setMsgDocument(parse(R"({
      "item_buy_confirm": "%sを購入しますか？",
      "current_have_qty": "所持数：%s",
      "raffle_exec_confirm": "%d回引きますか？",
      "golden_gacha_rate_group": "%d%%\\n%s",
      "two_lines": "first\\nsecond",
      "percent": "100%%",
      "plain": "no conversions",
      "using_now": "%sは使用中です\\n%d",
      "cloud_attack": "%n%n%s",
      "wide": "%ls"
    })"));
  }
  void TearDown() override {
    msgs().setMsgMap({});
    engine::MainThreadQueue::getInstance().clear();
  }
  static MsgManager& msgs() { return MsgManager::getInstance(); }
};

TEST_F(MsgManagerTest, FormatsTextsWithTheirArguments) {
  const std::string name = "ごはん";
  struct Case {
    const char* what;
    std::string got, expected;
  };
  // The getMsg calls run while this array is being built, and the loop below only compares the
  // results.
  const Case cases[] = {
      {"text argument", msgs().getMsg("item_buy_confirm", name), "ごはんを購入しますか？"},
      {"literal argument", msgs().getMsg("current_have_qty", "1,000"), "所持数：1,000"},
      {"int", msgs().getMsg("raffle_exec_confirm", 10), "10回引きますか？"},
      {"64-bit quantity for %d", msgs().getMsg("raffle_exec_confirm", std::int64_t{5000000000}),
       "5000000000回引きますか？"},
      {"percent and line break", msgs().getMsg("golden_gacha_rate_group", 3, "A"), "3%\nA"},
      {"line break between two words", msgs().getMsg("two_lines"), "first\nsecond"},
      {"%% without arguments", msgs().getMsg("percent"), "100%"},
      {"extra arguments", msgs().getMsg("plain", 1, "x"), "no conversions"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

TEST_F(MsgManagerTest, MissingIdGivesTheIdAndALogLine) {
  LogCapture log;
  EXPECT_EQ(msgs().getMsg("no_such_id", 1), "no_such_id");
  EXPECT_EQ(log.count(), 1u);
  EXPECT_TRUE(log.contains("no_such_id"));
}

TEST_F(MsgManagerTest, MismatchGivesTheTextUnformattedWithLineBreaksAndALogLine) {
  struct Case {
    const char* what;
    std::string got, expected;
  };
  // Declared before the table because the initializers already make the calls that log.
  LogCapture log;
  const Case cases[] = {
      {"arguments swapped", msgs().getMsg("using_now", 5, "x"), "%sは使用中です\n%d"},
      {"argument missing", msgs().getMsg("using_now", "x"), "%sは使用中です\n%d"},
      {"no arguments", msgs().getMsg("item_buy_confirm"), "%sを購入しますか？"},
      {"text for %d", msgs().getMsg("raffle_exec_confirm", "10"), "%d回引きますか？"},
      {"%n in a cloud text", msgs().getMsg("cloud_attack", 1, 2, "x"), "%n%n%s"},
      {"wide text", msgs().getMsg("wide", "x"), "%ls"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
  // One warning for each of the six mismatches, with none merged or repeated.
  EXPECT_EQ(log.count(), 6u);
  EXPECT_TRUE(log.contains("using_now"));
  EXPECT_EQ(log.lines()[0].level, Log::Level::Warning);
}

TEST_F(MsgManagerTest, LongTextsAreCutAt1023BytesOnACharacterBoundary) {
  // One "あ" takes three bytes in UTF-8, so this text is 1500 bytes long and well over the limit.
  std::string longText;
  for (int i = 0; i < 500; ++i) longText += "あ";
  // "long" goes through formatting. "long_bad" has a %d but is asked for without an argument, so
  // it takes the unformatted path, which must respect the same limit.
  msgs().setMsgMap({{"long", Msg{"long", "x" + longText}}, {"long_bad", Msg{"long_bad", "%d" + longText}}});
  std::string formatted = msgs().getMsg("long");
  // 1 + 340 * 3 = 1021 bytes. One more character would need 1024, so the cut steps back instead of
  // leaving part of a character.
  EXPECT_EQ(formatted.size(), 1021u);  // "x" and 340 whole characters
  EXPECT_EQ(formatted.substr(formatted.size() - 3), "あ");
  std::string unformatted = msgs().getMsg("long_bad");
  EXPECT_EQ(unformatted.size(), 1022u);  // "%d" and 340 whole characters
}

TEST_F(MsgManagerTest, LineBreaksAreReplacedAfterTheCut) {
  // 1022 bytes, then an escaped line break: the cut falls between its two bytes.
  msgs().setMsgMap({{"edge", Msg{"edge", std::string(1022, 'x') + "\\n"}}});
  // Had the replacement come first, the result would be 1023 bytes ending in a real line break.
  // Cutting first loses the n, and the lone backslash stays as it is.
  EXPECT_EQ(msgs().getMsg("edge"), std::string(1022, 'x') + "\\");
}

TEST_F(MsgManagerTest, SecondInitializeCallsBackOnTheNextMainThreadTick) {
  int calls = 0;
  msgs().initialize([&calls] { ++calls; });
  EXPECT_EQ(calls, 0) << "not at once";
  // SetUp emptied the queue, so the single task drained here is the callback.
  EXPECT_EQ(engine::MainThreadQueue::getInstance().drain(), 1u);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(msgs().getMsg("plain"), "no conversions") << "the texts are kept";
}

TEST_F(MsgManagerTest, SettingADocumentReplacesTheTexts) {
  msgs().setMsgDocument(parse(R"({"only": "one"})"));
  EXPECT_EQ(msgs().getMsg("only"), "one");
  EXPECT_FALSE(msgs().hasMsg("plain"));
  EXPECT_EQ(msgs().getMsgMap().size(), 1u);
}

TEST(MsgData, MapHoldsEveryTextMember) {
  LogCapture log;
  // Five members: three are texts and stay, while the number and the null are left out with a log
  // line each.
  rapidjson::Document doc = parse(R"({"a": "A", "b": 2, "c": "C\u0000D", "d": null, "あ": "い"})");
  MsgData::MsgMap map = MsgData::makeMsgMap(doc);
  ASSERT_EQ(map.size(), 3u);
  EXPECT_EQ(map["a"].id, "a");
  EXPECT_EQ(map["a"].text, "A");
  // The length is passed explicitly because building a string from a plain literal would stop at
  // the embedded zero.
  EXPECT_EQ(map["c"].text, std::string("C\0D", 3));
  EXPECT_EQ(map["あ"].text, "い");
  EXPECT_EQ(log.count(), 2u) << "one line per member that is not a text";
}

TEST(MsgData, DocumentThatIsNotAnObjectGivesNoTexts) {
  LogCapture log;
  for (const char* json : {"[]", R"(["a"])", "\"text\"", "1"}) {
    EXPECT_TRUE(MsgData::makeMsgMap(parse(json)).empty()) << json;
  }
  EXPECT_EQ(log.count(), 4u);
}

}  // namespace
