/*
 * Sends events, user properties and install tracking through the analytics managers and compares
 * what reaches a simulated Java host with expected text. The fixture initializes the analytics
 * singleton after the hosted base is set up; each test then sends something and reads the recorded
 * Java calls, either as text through calls() or with signature and arguments through
 * javaHost().callsTo(). One test checks the parameter JSON builder directly, without Java. The
 * last two cover numbers that have no name and a host whose methods are gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/AnalyzeManager.h"
#include "platform/TenjinManager.h"
#include "support/LogCapture.h"
#include "tests/platform/HostedTest.h"

namespace {

using Param = Analyze::AnalyzeParam;

class AnalyzeManagerTest : public platformtest::HostedTest {
 protected:
  void SetUp() override {
    HostedTest::SetUp();
    AnalyzeManager::getInstance().initialize();
  }
  static AnalyzeManager& analytics() { return AnalyzeManager::getInstance(); }
};

TEST_F(AnalyzeManagerTest, EveryEventGoesUnderItsName) {
  // The position in this list is the enum number, because the loop casts n to eTYPE: "friendly_up"
  // stands for 7 and "trade" for 11. A change to the enum's order needs the same change here.
  const std::vector<std::string> names = {"shop_medal_buy",    "buy_item_by_medal",     "tutorial_clear",
                                          "review_friendly",   "review_friendly_click", "review_menu_click",
                                          "goods_level_up",    "friendly_up",           "golden_put",
                                          "golden_level_up",   "qrcord_event",          "trade"};
  std::vector<std::string> expected;
  for (size_t n = 0; n < names.size(); ++n) {
    analytics().sendAnalyze(static_cast<AnalyzeManager::eTYPE>(n));
    // calls() puts string arguments in quotes without escaping the quotes inside them, so the JSON
    // appears here as it was sent.
    expected.push_back("analyzeEvent(\"" + names[n] + "\", \"{\"paramList\":[]}\")");
  }
  EXPECT_EQ(calls("analyzeEvent"), expected);
}

TEST_F(AnalyzeManagerTest, ParametersAreWrittenAsTheServiceReadsThem) {
  struct Case {
    const char* what;
    std::vector<Param> params;
    std::string json;
  };
  // Both value fields are written whatever the type: a number has valueType 0 and an empty
  // valueString, a text has valueType 1 and valueNumber 0.
  const std::vector<Case> cases = {
      {"none", {}, R"({"paramList":[]})"},
      {"a number", {Param("friendly", 12)},
       R"({"paramList":[{"key":"friendly","valueType":0,"valueNumber":12,"valueString":""}]})"},
      {"a text", {Param("productId", "medal_100")},
       R"({"paramList":[{"key":"productId","valueType":1,"valueNumber":0,"valueString":"medal_100"}]})"},
      {"in list order",
       {Param("toLevel", 3), Param("golden_id", "g_7")},
       R"({"paramList":[{"key":"toLevel","valueType":0,"valueNumber":3,"valueString":""},)"
       R"({"key":"golden_id","valueType":1,"valueNumber":0,"valueString":"g_7"}]})"},
      {"negative and escaped", {Param("a\"b", -5), Param("q", "x\"y\\z\n")},
       R"({"paramList":[{"key":"a\"b","valueType":0,"valueNumber":-5,"valueString":""},)"
       R"({"key":"q","valueType":1,"valueNumber":0,"valueString":"x\"y\\z\n"}]})"},
  };
  for (const Case& c : cases) EXPECT_EQ(Analyze::makeParamJson(c.params), c.json) << c.what;
}

TEST_F(AnalyzeManagerTest, TheLevelUpEventSendsExactlyOneNumberParameter) {
  analytics().sendAnalyze(AnalyzeManager::FRIENDLY_UP, Param("friendly", 12));
  const auto sent = javaHost().callsTo("analyzeEvent");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].signature, "(Ljava/lang/String;Ljava/lang/String;)V");
  EXPECT_EQ(sent[0].args[0].asString(), "friendly_up");
  EXPECT_EQ(sent[0].args[1].asString(),
            R"({"paramList":[{"key":"friendly","valueType":0,"valueNumber":12,"valueString":""}]})");
}

TEST_F(AnalyzeManagerTest, UserPropertyAndInstallTracking) {
  // A number is turned into decimal text before it is sent, so -3 arrives as the string "-3" and
  // the Java side gets strings in all three calls.
  analytics().sendUserProperty(AnalyzeManager::PROPERTY_FRIENDLY, 12);
  analytics().sendUserProperty(AnalyzeManager::PROPERTY_FRIENDLY, -3);
  analytics().sendUserProperty(AnalyzeManager::PROPERTY_FRIENDLY, std::string("max"));
  EXPECT_EQ(calls("analyzeUserProperty"),
            (std::vector<std::string>{R"(analyzeUserProperty("friendly", "12"))",
                                      R"(analyzeUserProperty("friendly", "-3"))",
                                      R"(analyzeUserProperty("friendly", "max"))"}));
  TenjinManager::trackingEvent(TenjinManager::OFFERWALL_EVENT);
  EXPECT_EQ(calls("trackingEvent"), std::vector<std::string>{R"(trackingEvent("offerwall_ad_traking"))"});
}

TEST_F(AnalyzeManagerTest, NumbersWithoutANameAreNotSent) {
  LogCapture log;
  // 12 is one past the last event name and -1 lies before the first; property 1 has no name
  // either. Each refused send leaves one log entry, which makes the three counted below.
  analytics().sendAnalyze(static_cast<AnalyzeManager::eTYPE>(12));
  analytics().sendAnalyze(static_cast<AnalyzeManager::eTYPE>(-1), Param("k", 1));
  analytics().sendUserProperty(static_cast<AnalyzeManager::ePROPERTY>(1), 5);
  EXPECT_TRUE(javaHost().callsTo("analyzeEvent").empty());
  EXPECT_TRUE(javaHost().callsTo("analyzeUserProperty").empty());
  EXPECT_EQ(log.count(), 3u);
}

TEST_F(AnalyzeManagerTest, WithoutTheJavaMethodsNothingFails) {
  // The reset takes away the methods the fixture's host offered, so each send has to return
  // without a Java call.
  javaHost().reset();
  analytics().sendAnalyze(AnalyzeManager::TRADE);
  analytics().sendUserProperty(AnalyzeManager::PROPERTY_FRIENDLY, 1);
  TenjinManager::trackingEvent("x");
  EXPECT_TRUE(javaHost().getCalls().empty());
}

}  // namespace
