// The room's TVs: when they come, how they show, and what their offers give.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/MasterCacheManager.h"
#include "engine/2d/Sprite.h"
#include "engine/app/Director.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/event/EventDispatcher.h"
#include "host/AdNetwork.h"
#include "house/RoomTest.h"
#include "platform/MsgManager.h"
#include "platform/RewardedVideoConductor.h"
#include "platform/Vrelmanager.h"
#include "scene/house/HouseParam.h"
#include "support/AssetChecks.h"
#include "ui/FlashNode.h"
#include "ui/TouchLayer.h"
#include "ui/TouchSprite.h"

namespace {

using house::HouseBackground;
using house::HouseTvNode;

// Follows the room's two TVs from the step counter that brings them on, through the tap, the offer
// and the video, to the reward or the plain hiding. Both share one place in the room, and a static
// counter that outlives a rebuild decides when the next one comes. A showing TV listens for the
// "AdTV" answer and must stop once it hides or leaves the scene, or a late answer would pay again.
// Time is moved in room steps, 60 to the second, while dialogs and videos are waited for in
// frames.
class HouseTvTest : public roomtest::RoomTest {
 protected:
  static HouseTvNode* rush() { return room()->getTvRush(); }
  static HouseTvNode* medalTv() { return room()->getTvMedal(); }
  static int tvCount() { return HouseBackground::getTvFrameCount(); }

  // Taps the TV where it stands and waits for the offer.
  ConfirmDialog* tapTv(HouseTvNode* tv) {
    // The TV's position is relative to its parent, while a tap needs world coordinates.
    const engine::Vec2 at = tv->getParent()->convertToWorldSpace(tv->getPosition());
    tap(at.x, at.y);
    frame(30);
    return topDialog<ConfirmDialog>();
  }
  // Yes on the offer; the video plays and is answered, then "AdTV" is.
  void watch(HouseTvNode* tv) {
    answerTop();
    // A failed ASSERT leaves just this helper, not the test that called it, so callers still check
    // the results that follow.
    ASSERT_TRUE(frameUntil([tv] { return !tv->isShowing(); }));
  }
  // Alerts that show the text, open now.
  static int alertsWith(const std::string& text) {
    int n = 0;
    for (Dialog* dialog : openDialogs()) {
      auto* alert = dynamic_cast<AlertDialog*>(dialog);
      // Other dialog kinds cast to null and the && stops there, so they add 0.
      n += alert && alert->getMsg() == text;
    }
    return n;
  }
  static std::string msg(const std::string& id) { return MsgManager::getInstance().getMsg(id); }
};

TEST_F(HouseTvTest, TheRoomHoldsItsNodesWhereTheyBelong) {
  const engine::Node* root = param().rootNode;
  for (HouseTvNode* tv : {rush(), medalTv()}) {
    EXPECT_EQ(tv->getParent(), root);
    // Both stand on the same spot, which works because the room shows one of them at a time.
    EXPECT_EQ(tv->getPosition(), engine::Vec2(379, 909));
    EXPECT_EQ(tv->getLocalZOrder(), 3);
    EXPECT_FALSE(tv->isShowing());
    EXPECT_EQ(tv->getTouchLayer()->getLayerSize(), engine::Size(250, 190)) << "the TV set's size";
  }
  EXPECT_EQ(rush()->getData().type, AdvertiseManager::SLOT_0);
  EXPECT_EQ(rush()->getData().message, msg("ad_tv_rush"));
  EXPECT_EQ(medalTv()->getData().type, AdvertiseManager::MEDAL_OFFER);
  EXPECT_EQ(medalTv()->getData().message, msg("ad_tv_medal"));
  EXPECT_FALSE(room()->getFlyer()->isVisible());
  EXPECT_FALSE(room()->getFlyer()->isPushAction());
  EXPECT_FALSE(room()->getMovieNode()->isVisible());
  EXPECT_EQ(room()->getMovieNode()->getLocalZOrder(), 18);
  EXPECT_FALSE(room()->getMovieEndSprite()->isVisible());
  EXPECT_EQ(room()->getPrLayer()->getLayerSize(), engine::Size(180, 144)) << "0.9 of the picture";
  EXPECT_FLOAT_EQ(room()->getPrMedalIcon()->getScale(), 0.8f);
  EXPECT_EQ(room()->getPrMedalIcon()->getPosition(), engine::Vec2(0, -28));
  // In steps: 3600 is one minute and 18000 is five.
  EXPECT_EQ(room()->getTvFirstInterval(), 3600);
  EXPECT_EQ(room()->getTvInterval(), 18000);
  // Shown before the asset check so that the pictures of visible TVs are covered too.
  rush()->show();
  medalTv()->show();
  frame();
  testsupport::expectNoMissingAssets();
}

TEST_F(HouseTvTest, TheFirstTvComesAfterTheFirstIntervalAndLaterOnesAfterTheRegularOne) {
  setFlag(UserDefaultManager::UNLOCK_TV, true);
  ASSERT_EQ(tvCount(), 0);
  // One step short of the interval; the single step after it must bring the TV, which pins the
  // boundary exactly.
  roomSteps(3599);
  EXPECT_FALSE(room()->isShowingTv());
  EXPECT_FALSE(HouseBackground::isTvFirstDone());
  roomSteps(1);
  EXPECT_TRUE(room()->isShowingTv());
  EXPECT_TRUE(HouseBackground::isTvFirstDone());
  // The counter starts again from 0 when the timer brings a TV, so the next wait is the full 18000
  // steps after hiding.
  EXPECT_EQ(tvCount(), 0);

  room()->hideTv();
  roomSteps(17999);
  EXPECT_FALSE(room()->isShowingTv());
  roomSteps(1);
  EXPECT_TRUE(room()->isShowingTv());
}

// One counter state around a rebuild. The rule is after = min(before, interval - 1920), which
// leaves at least 32 seconds until the next TV: 3590 becomes 3600 - 1920 = 1680, 17990 becomes
// 18000 - 1920 = 16080, and 100 stays.
struct Rebuild {
  const char* name;
  // Chooses the interval: 18000 steps when set, 3600 when not.
  bool firstDone;
  int before;
  int after;
};

class HouseTvRebuildTest : public HouseTvTest, public ::testing::WithParamInterface<Rebuild> {};

TEST_P(HouseTvRebuildTest, ARebuildHoldsTheCounterBackFromTheNextTv) {
  const Rebuild& c = GetParam();
  HouseBackground::setTvFirstDone(c.firstDone);
  HouseBackground::setTvFrameCount(c.before);
  rebuildHouse();
  EXPECT_EQ(tvCount(), c.after);
  // Unlocked after the counter has been read; until then it stands still, so the frames of the
  // rebuild cannot shift it.
  setFlag(UserDefaultManager::UNLOCK_TV, true);
  const int due = c.firstDone ? 18000 : 3600;
  // For the first case 3600 - 1680 - 1 = 1919 steps pass without a TV, and the next one brings it.
  roomSteps(due - c.after - 1);
  EXPECT_FALSE(room()->isShowingTv());
  roomSteps(1);
  EXPECT_TRUE(room()->isShowingTv());
}

// The name field becomes the test's suffix, so it has to be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Counters, HouseTvRebuildTest,
                         ::testing::Values(Rebuild{"JustBeforeTheFirst", false, 3590, 1680},
                                           Rebuild{"FarFromTheFirst", false, 100, 100},
                                           Rebuild{"JustBeforeARegularOne", true, 17990, 16080}),
                         [](const ::testing::TestParamInfo<Rebuild>& info) { return info.param.name; });

TEST_F(HouseTvTest, AnIntervalShorterThanTheClampStartsTheCounterBelowZero) {
  // Set before the rebuild, since the room takes its interval over while it is being built. Ten
  // seconds give 600 steps.
  MasterCacheManager::getInstance()->house.tv_appear_first_sec = 10;
  rebuildHouse();
  // A negative start of -1320 is intended: the TV is due at 600, so the full 1920 steps still have
  // to pass.
  EXPECT_EQ(tvCount(), 600 - 1920);
  setFlag(UserDefaultManager::UNLOCK_TV, true);
  roomSteps(1920 - 1);
  EXPECT_FALSE(room()->isShowingTv());
  roomSteps(1);
  EXPECT_TRUE(room()->isShowingTv());
}

TEST_F(HouseTvTest, TheCounterStandsWithoutTheFeatureAndWhileATvShows) {
  roomSteps(500);
  EXPECT_EQ(tvCount(), 0) << "the TV is not open yet";
  setFlag(UserDefaultManager::UNLOCK_TV, true);
  roomSteps(10);
  EXPECT_EQ(tvCount(), 10);
  // Shown directly rather than by the timer, so the counter is held at 10 instead of being reset,
  // and it goes on to 11 once the TV hides.
  rush()->show();
  roomSteps(100);
  EXPECT_EQ(tvCount(), 10);
  rush()->hide();
  roomSteps(1);
  EXPECT_EQ(tvCount(), 11);
}

// The visible picture is (steps / 30) % 2: 29 gives 0, 30 gives 1, 60 gives 0 again, and 95 / 30 =
// 3 gives 1.
TEST_F(HouseTvTest, TheFramesAlternateEveryThirtySteps) {
  setFlag(UserDefaultManager::UNLOCK_TV, true);
  medalTv()->show();
  struct Expect {
    int steps;  // since the TV showed
    int shown;
  };
  int done = 0;
  for (const Expect& e : {Expect{0, 0}, Expect{29, 0}, Expect{30, 1}, Expect{59, 1}, Expect{60, 0}, Expect{95, 1}}) {
    // The table counts from the moment of showing, so just the difference to the previous row is
    // run.
    roomSteps(e.steps - done);
    done = e.steps;
    EXPECT_EQ(medalTv()->getFrameCount(), e.steps);
    EXPECT_EQ(medalTv()->getFrame(e.shown)->isVisible(), true) << e.steps;
    EXPECT_EQ(medalTv()->getFrame(1 - e.shown)->isVisible(), false) << e.steps;
  }
  EXPECT_EQ(rush()->getFrameCount(), 0) << "a hidden TV does not count";
}

// Predicts the choices by drawing the same sequence beforehand. This holds as long as showTv takes
// exactly one number from 0 to 9 per call and treats 0 as the medal TV; one extra draw would shift
// the later results.
TEST_F(HouseTvTest, OneDrawInTenIsTheMedalTv) {
  engine::Random::seed(42);
  std::vector<bool> expected;
  for (int i = 0; i < 300; ++i) expected.push_back(engine::Random::intRange(0, 9) == 0);
  engine::Random::seed(42);
  int medalTvs = 0;
  for (int i = 0; i < 300; ++i) {
    room()->showTv();
    ASSERT_NE(rush()->isShowing(), medalTv()->isShowing());
    EXPECT_EQ(medalTv()->isShowing(), expected[i]) << i;
    medalTvs += medalTv()->isShowing();
    room()->hideTv();
  }
  // About 30 of 300 are expected; the bounds catch a wrong ratio even where the predicted sequence
  // agrees.
  EXPECT_GT(medalTvs, 15);
  EXPECT_LT(medalTvs, 45);
}

TEST_F(HouseTvTest, AWatchedRushVideoRewardsOnceAfterTheAnswer) {
  rush()->show();
  ConfirmDialog* offer = tapTv(rush());
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->getMsg(), msg("ad_tv_rush"));
  EXPECT_EQ(offer->getParent(), param().rootNode);
  EXPECT_EQ(offer->getLocalZOrder(), 28);
  watch(rush());
  // The hidden TV has dropped its listener, which is what makes the second answer below harmless.
  EXPECT_FALSE(rush()->isListening());
  const std::vector<std::string> commands = host::VrelCommands::getInstance().getCommands();
  EXPECT_EQ(std::count(commands.begin(), commands.end(), "AdTV"), 1);
  AlertDialog* thanks = waitForAlert();
  ASSERT_NE(thanks, nullptr);
  EXPECT_EQ(thanks->getMsg(), msg("tv_shown"));
  EXPECT_EQ(thanks->getLocalZOrder(), 28);
  // A second answer finds no TV.
  Vrelmanager::getInstance()->answer(Vrelmanager::ANSWER_AD_TV_OK);
  frame(5);
  EXPECT_EQ(alertsWith(msg("tv_shown")), 1);
  answerTop();
  EXPECT_TRUE(openDialogs().empty());
}

TEST_F(HouseTvTest, AWatchedMedalVideoGrantsAHundredMedalsWithItsEffect) {
  const std::int64_t before = medals();
  medalTv()->show();
  ASSERT_NE(tapTv(medalTv()), nullptr);
  watch(medalTv());
  AlertDialog* thanks = waitForAlert();
  ASSERT_NE(thanks, nullptr);
  // The medals are already there while the thanks are still open; closing the alert just starts
  // the effect.
  EXPECT_EQ(medals(), before + 100);
  EXPECT_EQ(thanks->getMsg(), MsgManager::getInstance().getMsg("tv_shown_medal", 100));
  answerTop();
  FlashNode* effect = nullptr;
  for (engine::Node* child : param().rootNode->getChildren()) {
    // The effect has no accessor, so it is found by its z-order of 25 together with its type.
    if (child->getLocalZOrder() == 25) effect = dynamic_cast<FlashNode*>(child);
  }
  ASSERT_NE(effect, nullptr);
  // 40 above the TV's own position of (379, 909).
  EXPECT_EQ(effect->getPosition(), engine::Vec2(379, 949));
  // Keeps the effect alive after the room removes it, because the wait below still asks it for its
  // parent.
  engine::RefPtr<FlashNode> held(effect);
  ASSERT_TRUE(frameUntil([&] { return effect->getParent() == nullptr; }));
  frame(70);
  // Checked again after the effect has gone, to show that its end does not grant the medals a
  // second time.
  EXPECT_EQ(medals(), before + 100);
}

TEST_F(HouseTvTest, AVideoThatCouldNotPlayOnlyHidesTheTvOnceItsApologyCloses) {
  host::AdNetwork::getInstance().setVideosRewarded(false);
  const std::int64_t before = medals();
  medalTv()->show();
  ASSERT_NE(tapTv(medalTv()), nullptr);
  answerTop();
  AlertDialog* apology = waitForAlert();
  ASSERT_NE(apology, nullptr);
  EXPECT_EQ(apology->getMsg(), msg("rewarded_video_no_load"));
  // The TV stays until the apology is closed, so the order is alert first, hiding second, and no
  // medals at any point.
  EXPECT_TRUE(medalTv()->isShowing());
  answerTop();
  ASSERT_TRUE(frameUntil([] { return !medalTv()->isShowing(); }));
  frame(30);
  EXPECT_TRUE(openDialogs().empty());
  EXPECT_EQ(medals(), before);
}

TEST_F(HouseTvTest, TurningTheOfferDownHidesTheTv) {
  rush()->show();
  ASSERT_NE(tapTv(rush()), nullptr);
  declineTop();
  EXPECT_FALSE(rush()->isShowing());
  EXPECT_FALSE(rush()->isOfferUnderWay());
  // The empty check comes first because back() on an empty vector is undefined.
  EXPECT_TRUE(host::VrelCommands::getInstance().getCommands().empty() ||
              host::VrelCommands::getInstance().getCommands().back() != "AdTV");
}

TEST_F(HouseTvTest, DuringGoldenEditingTheRushTvOnlySaysSoWhileTheMedalTvStillOffers) {
  param().isGoldenEdit = true;
  rush()->show();
  // An unchanged request count proves that the refusal comes before a video is asked for, not
  // merely that no offer is visible.
  const int requests = RewardedVideoConductor::getInstance().getRequestCounter();
  rush()->onClickTv();
  frame(30);
  AlertDialog* alert = topDialog<AlertDialog>();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->getMsg(), msg("golden_edit_no_fever"));
  EXPECT_EQ(RewardedVideoConductor::getInstance().getRequestCounter(), requests);
  EXPECT_TRUE(rush()->isShowing());
  answerTop();
  // Hidden first, as the medal TV is about to show in the same place.
  rush()->hide();

  medalTv()->show();
  medalTv()->onClickTv();
  frame(30);
  ConfirmDialog* offer = topDialog<ConfirmDialog>();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->getMsg(), msg("ad_tv_medal"));
}

// Checked at 64 and 66 seconds, one on either side of the limit, so the result does not hang on a
// single frame.
TEST_F(HouseTvTest, AnUnansweredOfferShowsTheTvForSixtyFiveSeconds) {
  setFlag(UserDefaultManager::UNLOCK_TV, true);
  rush()->show();
  seconds(64);
  EXPECT_TRUE(rush()->isShowing());
  seconds(2);
  EXPECT_FALSE(rush()->isShowing());
  EXPECT_FALSE(rush()->isListening());
}

TEST_F(HouseTvTest, ABlinkEndingDuringTheOfferKeepsTheTvUntilTheAnswerAndItsReward) {
  setFlag(UserDefaultManager::UNLOCK_TV, true);
  rush()->show();
  seconds(50);
  ASSERT_NE(tapTv(rush()), nullptr);
  EXPECT_TRUE(rush()->isOfferUnderWay());
  const int count = tvCount();
  // 50 + 30 seconds is well beyond the 65 after which an unanswered TV would hide.
  seconds(30);
  EXPECT_TRUE(rush()->isShowing()) << "the blink ended while the offer was open";
  // Full opacity shows that the blink did not stop on a half-faded picture.
  EXPECT_EQ(rush()->getOpacity(), 255);
  EXPECT_EQ(tvCount(), count) << "the timer stays still";
  watch(rush());
  AlertDialog* thanks = waitForAlert();
  ASSERT_NE(thanks, nullptr);
  EXPECT_EQ(thanks->getMsg(), msg("tv_shown"));
}

TEST_F(HouseTvTest, AnAnswerWithNoTvShowingChangesNothing) {
  Vrelmanager::getInstance()->answer(Vrelmanager::ANSWER_AD_TV_OK);
  frame(5);
  EXPECT_FALSE(room()->isShowingTv());
  EXPECT_TRUE(openDialogs().empty());
}

TEST_F(HouseTvTest, ATvThatLeftTheSceneWhileShowingHearsNoLaterAnswer) {
  rush()->show();
  // Taken before the removal, which could otherwise destroy the node that the checks below still
  // use.
  engine::RefPtr<HouseTvNode> held(rush());
  held->removeFromParent();
  EXPECT_FALSE(held->isListening());
  Vrelmanager::getInstance()->answer(Vrelmanager::ANSWER_AD_TV_OK);
  frame(5);
  // Leaving the scene ends the listening but does not run the hiding, so the flag stays set.
  EXPECT_TRUE(held->isShowing()) << "the answer did not reach it";
  EXPECT_TRUE(openDialogs().empty());
}

TEST_F(HouseTvTest, LeavingTheHouseWithATvOnLeavesNoListenerBehind) {
  medalTv()->show();
  ASSERT_NE(tapTv(medalTv()), nullptr);
  // The album trip while the offer is open.
  rebuildHouse();
  // Read after the rebuild, so the comparison covers just what the late answer does. A listener
  // left over from the old medal TV would show as extra medals or a dialog.
  const std::int64_t before = medals();
  Vrelmanager::getInstance()->answer(Vrelmanager::ANSWER_AD_TV_OK);
  frame(30);
  EXPECT_FALSE(room()->isShowingTv());
  EXPECT_EQ(medals(), before);
  EXPECT_TRUE(openDialogs().empty());
}

}  // namespace
