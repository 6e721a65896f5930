// The room's other offers: the daily medals of the movie screen, the first character's medal offer, the
// news button of the open event and the door flyer.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/MasterCacheManager.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/render/AssetReport.h"
#include "host/AdNetwork.h"
#include "host/JavaHost.h"
#include "house/RoomTest.h"
#include "platform/MsgManager.h"
#include "scene/house/HouseField.h"
#include "scene/house/HouseKemboNode.h"
#include "scene/house/HouseParam.h"
#include "scene/house/TutorialConductor.h"
#include "support/AssetChecks.h"
#include "ui/FlashNode.h"
#include "ui/TouchLayer.h"
#include "ui/TouchSprite.h"
#include "util/DateUtil.h"
#include "util/GameClock.h"

namespace {

using house::HouseBackground;

// Drives the room through frames and counted room steps, then reads back medals, coins, stored
// settings and visible nodes. The shared fixture opens the daily offer by setting its flag,
// waiting out the fade and tapping the screen; derived fixtures change the starting state or add
// parameters. Tests of the medal offer set its rate in the master house record and the finished
// mark of the tenth tutorial, as both decide whether counted steps lead to an offer. After a clock
// jump a frame is run so that the room takes up the new time.
std::string texturePathOf(const engine::Sprite* sprite);

class HouseBackgroundTest : public roomtest::RoomTest {
 protected:
  static engine::Node* movie() { return room()->getMovieNode(); }
  static engine::Sprite* movieEnd() { return room()->getMovieEndSprite(); }
  static std::int32_t lastDailyMedal() {
    // Holds the second of the last grant, and 0 while none has been made.
    return UserDefaultManager::getInstance().getLong(UserDefaultManager::DAILY_MEDAL_TIME);
  }
  // The daily screen offered and faded in, then tapped: the offer on top.
  ConfirmDialog* openDailyOffer() {
    // Setting the flag is not enough: a frame has to pass before the screen shows, and the eight
    // seconds below cover both the five-second delay and the fade, after which taps are taken.
    setFlag(UserDefaultManager::UNLOCK_DAILY_MEDAL, true);
    frame();
    EXPECT_TRUE(movie()->isVisible());
    seconds(8);
    EXPECT_TRUE(room()->getMovieTouchLayer()->isVisible());
    // The position is relative to the parent, so it is converted to world space before it is used
    // for the tap.
    const engine::Vec2 at = movie()->getParent()->convertToWorldSpace(movie()->getPosition());
    tap(at.x, at.y);
    frame(30);
    return topDialog<ConfirmDialog>();
  }
  static FlashNode* effectOnRoot() {
    FlashNode* found = nullptr;
    // The root has other children too, so a match needs the type, the effect's z-order and
    // visibility. An effect that has been hidden does not count, the last match wins, and null
    // means none.
    for (engine::Node* child : param().rootNode->getChildren()) {
      auto* flash = dynamic_cast<FlashNode*>(child);
      if (flash && child->getLocalZOrder() == HouseBackground::kEffectZOrder && flash->isVisible()) found = flash;
    }
    return found;
  }
  static void setTutorial10Finished(bool finished) {
    UserDefaultManager::getInstance().setBool(UserDefaultManager::TUTORIAL_FINISHED,
                                              TutorialConductor::getInstance().getSubKey(TutorialConductor::TYPE_10),
                                              finished);
  }
};

TEST_F(HouseBackgroundTest, TheDailyScreenFadesInAfterFiveSecondsAndThenTakesTaps) {
  ASSERT_FALSE(movie()->isVisible()) << "not before the feature opens";
  setFlag(UserDefaultManager::UNLOCK_DAILY_MEDAL, true);
  frame();
  ASSERT_TRUE(movie()->isVisible());
  // The screen is shown fully transparent first, so being visible does not yet mean that it can be
  // tapped; the touch layer tells that.
  EXPECT_EQ(movie()->getOpacity(), 0);
  EXPECT_TRUE(room()->getMovieTouchLayer()->isDisabled());
  seconds(5);
  EXPECT_TRUE(room()->getMovieTouchLayer()->isDisabled());
  seconds(3);
  EXPECT_EQ(movie()->getOpacity(), 255);
  EXPECT_FALSE(room()->getMovieTouchLayer()->isDisabled());
}

TEST_F(HouseBackgroundTest, TheDailyMedalsTakenTodayAreOfferedAgainOnlyTheNextDay) {
  const std::int64_t before = medals();
  ConfirmDialog* offer = openDailyOffer();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->getMsg(), MsgManager::getInstance().getMsg("day_medal_service"));
  answerTop();
  AlertDialog* done = waitForAlert();
  ASSERT_NE(done, nullptr);
  EXPECT_EQ(done->getMsg(), MsgManager::getInstance().getMsg("day_medal_service_done", 100));
  EXPECT_EQ(medals(), before + 100);
  // The grant stores the current second, and the calendar day of that second decides when the
  // offer returns.
  EXPECT_EQ(lastDailyMedal(), GameClock::nowSeconds());
  EXPECT_FALSE(movie()->isVisible());
  answerTop();
  // The end picture is checked after the alert has been answered; while the alert is up, the daily
  // screen is already hidden.
  EXPECT_TRUE(movieEnd()->isVisible());
  seconds(11);
  EXPECT_TRUE(movieEnd()->isVisible()) << "fading out";
  seconds(2);
  EXPECT_FALSE(movieEnd()->isVisible());
  // The opacity is full again after the fade-out, so the next showing does not start out
  // transparent.
  EXPECT_EQ(movieEnd()->getOpacity(), 255);

  // Late tonight still today; the next calendar day it comes back.
  const std::tm now = DateUtil::getNow(0);
  // The last term counts from 60 and not 59, so that the sum lands on 00:00:00. At 23:58:30 it is
  // 0 + 60 + 30 = 90 seconds.
  const long toMidnight = (23 - now.tm_hour) * 3600L + (59 - now.tm_min) * 60L + (60 - now.tm_sec);
  // One second before midnight it is still the day of the grant. The single second added
  // afterwards brings the screen back, so the date counts and not a span of 24 hours.
  clock_.advanceSeconds(toMidnight - 1);
  frame();
  EXPECT_FALSE(movie()->isVisible());
  clock_.advanceSeconds(1);
  frame();
  EXPECT_TRUE(movie()->isVisible());
}

TEST_F(HouseBackgroundTest, TurningTheDailyOfferDownLeavesTheScreen) {
  ASSERT_NE(openDailyOffer(), nullptr);
  declineTop();
  EXPECT_TRUE(movie()->isVisible());
  EXPECT_FALSE(room()->getMovieTouchLayer()->isDisabled());
  // Declining stores no time, so the day's offer is not used up.
  EXPECT_EQ(lastDailyMedal(), 0);
}

TEST_F(HouseBackgroundTest, ADailyVideoWithoutRewardShowsTheEndAndOffersAgainAtTheNextStep) {
  host::AdNetwork::getInstance().setVideosRewarded(false);
  const std::int64_t before = medals();
  ASSERT_NE(openDailyOffer(), nullptr);
  answerTop();
  ASSERT_NE(waitForAlert(), nullptr);  // the apology
  answerTop();
  // Opacity 0 while visible is the start of a new round and lasts for a short time, so it is
  // looked for frame by frame.
  ASSERT_TRUE(frameUntil([] { return movie()->isVisible() && movie()->getOpacity() == 0; }));
  EXPECT_EQ(medals(), before);
  EXPECT_EQ(lastDailyMedal(), 0);
}

// A new player's house: the tutorials have not run.
class HouseBackgroundNewPlayerTest : public HouseBackgroundTest {
 protected:
  // Set in the constructor because gtest calls SetUp after it, so the flag is in place before the
  // room is built.
  HouseBackgroundNewPlayerTest() { withTutorials_ = true; }
};

TEST_F(HouseBackgroundNewPlayerTest, TheMedalOfferWaitsForTheTenthTutorial) {
  // With a rate of 1 each draw wins, which takes chance out of the test.
  MasterCacheManager::getInstance()->house.kembo_pr_medal_rate = 1;
  // Whatever the count reached while the house entered, it stands still while the tutorial is not done,
  // and goes on from there once it is.
  setTutorial10Finished(false);
  const int counted = room()->getPrCount();
  // The steps still to go are worked out from this count, so it has to be below the threshold.
  ASSERT_LT(counted, 7200);
  roomSteps(8000);
  EXPECT_EQ(room()->getPrCount(), counted);
  EXPECT_FALSE(room()->isPrShown());
  setTutorial10Finished(true);
  // Brings the count to exactly 7200, which is not yet enough; the step after it makes the draw.
  // With 40 counted before, that is 7160 steps and then one more.
  roomSteps(7200 - counted);
  EXPECT_FALSE(room()->isPrShown());
  roomSteps(1);
  EXPECT_TRUE(room()->isPrShown());
  EXPECT_TRUE(room()->getPrLayer()->isVisible());
  EXPECT_TRUE(room()->getPrMedalIcon()->isVisible());
  roomSteps(1200);
  EXPECT_TRUE(room()->isPrShown());
  roomSteps(1);
  EXPECT_FALSE(room()->isPrShown()) << "hidden after 1200 steps shown";
  EXPECT_FALSE(room()->getPrLayer()->isVisible());
  // Hiding starts a new round from zero.
  EXPECT_EQ(room()->getPrCount(), 0);
}

enum class Busy { OWN_MOTION, WATCHING_TV, WALKING };

class HouseKemboBusyTest : public HouseBackgroundTest, public ::testing::WithParamInterface<Busy> {
 protected:
  // Two of the states are flags in the shared parameters, while walking is a state of the
  // character itself and ends by going back to WAIT.
  static void setBusy(bool busy) {
    switch (GetParam()) {
      case Busy::OWN_MOTION:
        param().isKemboPlaying = busy;
        break;
      case Busy::WATCHING_TV:
        param().isTvPlaying = busy;
        break;
      case Busy::WALKING:
        controller()->getField()->getKembo()->changeState(busy ? house::HouseKemboNode::WALK
                                                               : house::HouseKemboNode::WAIT);
        break;
    }
  }
};

TEST_P(HouseKemboBusyTest, ABusyFirstCharacterHidesTheOfferAndStopsItsCount) {
  MasterCacheManager::getInstance()->house.kembo_pr_medal_rate = 1;
  setTutorial10Finished(true);
  roomSteps(7201);
  ASSERT_TRUE(room()->isPrShown());
  const int count = room()->getPrCount();
  setBusy(true);
  // Far more than the 1200 steps an offer stays up, so its return afterwards shows that its
  // display time stood still as well.
  roomSteps(5000);
  EXPECT_FALSE(room()->getPrLayer()->isVisible());
  EXPECT_EQ(room()->getPrCount(), count);
  setBusy(false);
  roomSteps(1);
  EXPECT_TRUE(room()->getPrLayer()->isVisible()) << "the offer comes back with the character";
}

std::string busyName(const ::testing::TestParamInfo<Busy>& info) {
  switch (info.param) {
    case Busy::OWN_MOTION:
      return "InItsOwnMotion";
    case Busy::WATCHING_TV:
      return "WatchingTv";
    case Busy::WALKING:
      return "Walking";
  }
  return "";
}

INSTANTIATE_TEST_SUITE_P(States, HouseKemboBusyTest,
                         ::testing::Values(Busy::OWN_MOTION, Busy::WATCHING_TV, Busy::WALKING), busyName);

TEST_F(HouseBackgroundTest, TheOfferIsDrawnOneInRate) {
  MasterCacheManager::getInstance()->house.kembo_pr_medal_rate = 4;
  setTutorial10Finished(true);
  // The same seed is used twice: first to record forty draws, then to let the room make them. The
  // lists match as long as the room draws once per round and nothing else takes numbers in
  // between.
  engine::Random::seed(3);
  std::vector<bool> expected;
  for (int i = 0; i < 40; ++i) expected.push_back(engine::Random::intRange(1, 4) == 1);
  engine::Random::seed(3);
  for (int i = 0; i < 40; ++i) {
    // Puts the round back to its start whether or not the last draw won, so that 7201 steps hold
    // exactly one draw.
    room()->hideKemboPr();
    roomSteps(7201);
    EXPECT_EQ(room()->isPrShown(), expected[i]) << i;
    EXPECT_EQ(room()->getPrCount(), 0);
  }
}

TEST_F(HouseBackgroundTest, ARateBelowOneDrawsNoOfferAndSaysSoOnce) {
  // A rate of 0 leaves no number to pick from 1 up to the rate, so no draw can be made.
  MasterCacheManager::getInstance()->house.kembo_pr_medal_rate = 0;
  setTutorial10Finished(true);
  clearLog();
  // Three full rounds, so a message written per round would turn up three times instead of once.
  roomSteps(7201 * 3);
  EXPECT_FALSE(room()->isPrShown());
  int lines = 0;
  for (const std::string& line : logLines("")) lines += line.find("kembo_pr_medal_rate") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(HouseBackgroundTest, TappingTheOfferGrantsItsMedalsThenOffersTheVideoWorthAHundredMore) {
  House& tuning = MasterCacheManager::getInstance()->house;
  tuning.kembo_pr_medal_rate = 1;
  // Small and unlike the video's 100, so that the two grants can be told apart: 7 after the tap,
  // 107 after the video.
  tuning.pr_medal_count = 7;
  setTutorial10Finished(true);
  roomSteps(7201);
  ASSERT_TRUE(room()->getPrLayer()->isVisible());
  const std::int64_t before = medals();
  // Read before the tap because the tap hides the offer, and both effects are placed relative to
  // this point.
  const engine::Vec2 at = room()->getPrLayer()->getPosition();
  tap(at.x, at.y);
  frame();
  EXPECT_EQ(medals(), before + 7);
  EXPECT_FALSE(room()->isPrShown());
  FlashNode* effect = effectOnRoot();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->getPosition(), at + engine::Vec2(0, 35));
  // The medals are granted at once, but the question about the video follows some frames later.
  ASSERT_TRUE(frameUntil([] { return topDialog<ConfirmDialog>() != nullptr; }));
  EXPECT_EQ(topDialog<ConfirmDialog>()->getMsg(), MsgManager::getInstance().getMsg("pr_medal_confirm", 7, 100));
  frame(30);
  answerTop();
  ASSERT_TRUE(frameUntil([] { return effectOnRoot() != nullptr; }));
  EXPECT_EQ(medals(), before + 107);
  EXPECT_EQ(effectOnRoot()->getPosition(), at + engine::Vec2(0, 35));
}

struct News {
  const char* name;
  std::vector<std::pair<std::string, std::string>> events;  // id, address; all open
  std::string owner;                                         // "-1": no button
  std::string picture;
};

class HouseNewsTest : public HouseBackgroundTest, public ::testing::WithParamInterface<News> {};

TEST_P(HouseNewsTest, TheLastOpenEventWithNewsOwnsTheButton) {
  const News& c = GetParam();
  std::vector<GameEvent>& events = MasterCacheManager::getInstance()->gameEventVlist;
  // A copy, not a reference, since the list is cleared next. It supplies the fields that the cases
  // do not set.
  const GameEvent sample = events.front();
  events.clear();
  for (const auto& entry : c.events) {
    GameEvent event = sample;
    event.id = entry.first;
    event.event_url = entry.second;
    // An hour to either side keeps all the events open, so their order and addresses alone decide
    // the owner.
    event.from = DateUtil::getNow(-3600);
    event.to = DateUtil::getNow(3600);
    events.push_back(event);
  }
  room()->viewEventBtn();
  EXPECT_EQ(room()->getNewsEvent().id, c.owner);
  TouchSprite* button = room()->getNewsButton();
  int buttons = 0;
  for (engine::Node* child : param().rootNode->getChildren()) buttons += child == button;
  if (c.owner == "-1") {
    EXPECT_EQ(button, nullptr);
    return;
  }
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(buttons, 1);
  const std::vector<std::string> missing = engine::AssetReport::collect().pictures;
  // A picture without a file never becomes the sprite's texture, but its path then stands in the
  // report of missing pictures, which equally proves that it was asked for.
  const bool asked = texturePathOf(button->getNormalSprite()) == c.picture ||
                     std::find(missing.begin(), missing.end(), c.picture) != missing.end();
  EXPECT_TRUE(asked) << c.picture;
  EXPECT_EQ(button->getPosition(), engine::Vec2(689, 340));
  EXPECT_EQ(button->getLocalZOrder(), 19);
  room()->viewEventBtn();
  EXPECT_EQ(room()->getNewsButton(), button) << "the same event keeps its button";
}

// With two addresses the later event wins, and an empty address passes the button back to the
// earlier one. The picture number is the id padded to two digits, so 2 gives 02, and an id that is
// no number gives 00.
INSTANTIATE_TEST_SUITE_P(
    Events, HouseNewsTest,
    ::testing::Values(News{"TheLaterOfTwo", {{"1", "https://a/1"}, {"2", "https://a/2"}}, "2",
                           "image/house/bg/event_news_btn_02.png"},
                      News{"OnlyOneWithNews", {{"1", "https://a/1"}, {"2", ""}}, "1",
                           "image/house/bg/event_news_btn_01.png"},
                      News{"NoneWithNews", {{"2", ""}}, "-1", ""}, News{"NoEvents", {}, "-1", ""},
                      News{"AnIdThatIsNoNumber", {{"x", "https://a/x"}}, "x", "image/house/bg/event_news_btn_00.png"}),
    [](const ::testing::TestParamInfo<News>& info) { return info.param.name; });

TEST_F(HouseBackgroundTest, TheSampleEventsNewsButtonOpensItsAddress) {
  TouchSprite* button = room()->getNewsButton();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(room()->getNewsEvent().id, "2");
  EXPECT_EQ(texturePathOf(button->getNormalSprite()), "image/house/bg/event_news_btn_02.png");
  host::JavaHost::getInstance().clearCalls();
  tapSprite(button);
  bool opened = false;
  for (const auto& call : host::JavaHost::getInstance().getCalls()) {
    // The method name is tested first, so the argument is read for openLink calls alone; at()
    // would throw on a call without arguments.
    opened |= call.method == "openLink" && call.args.at(0).asString() == "https://example.com/wumbleton/event/2";
  }
  EXPECT_TRUE(opened);
  // The event closes: the button goes.
  MasterCacheManager::getInstance()->gameEventVlist.clear();
  frame();
  EXPECT_EQ(room()->getNewsButton(), nullptr);
  EXPECT_EQ(room()->getNewsEvent().id, "-1");
  testsupport::expectNoMissingAssets();
}

TEST_F(HouseBackgroundTest, TheFlyerShowsOnlyWhenAskedAndGivesCoinsWithItsEffect) {
  seconds(200);
  EXPECT_FALSE(room()->getFlyer()->isVisible()) << "nothing shows it";
  House& tuning = MasterCacheManager::getInstance()->house;
  // Equal bounds fix the random amount at 10, so the expected gain is 10 times the friendly level.
  tuning.flyer_coin_min = 10;
  tuning.flyer_coin_max = 10;
  room()->showFlyer();
  EXPECT_TRUE(room()->getFlyer()->isVisible());
  const std::int64_t coins = UserManager::getInstance()->getNowCount(ItemDefine::COIN);
  tapSprite(room()->getFlyer());
  EXPECT_FALSE(room()->getFlyer()->isVisible());
  const std::int64_t level = UserManager::getInstance()->getFriendlyInfo().level;
  EXPECT_EQ(UserManager::getInstance()->getNowCount(ItemDefine::COIN), coins + 10 * level);
  FlashNode* effect = nullptr;
  for (engine::Node* child : param().rootNode->getChildren()) {
    if (child->getLocalZOrder() == HouseBackground::kEffectZOrder) effect = dynamic_cast<FlashNode*>(child);
  }
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->getPosition(), engine::Vec2(99, 888));

  room()->showFlyer();
  seconds(66);
  EXPECT_FALSE(room()->getFlyer()->isVisible()) << "gone after its blink";
}

// Gives an empty path for a null sprite or one without a texture, so a comparison is false instead
// of a crash.
std::string texturePathOf(const engine::Sprite* sprite) {
  return sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : "";
}

}  // namespace
