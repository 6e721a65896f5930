// Going to the background and coming back, and the root back key.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/UserManager.h"
#include "engine/app/Director.h"
#include "engine/base/RefPtr.h"
#include "engine/jni/JavaRuntime.h"
#include "host/AdNetwork.h"
#include "host/BillingStore.h"
#include "host/JavaHost.h"
#include "host/JavaThread.h"
#include "host/VrelCommands.h"
#include "support/LaunchTest.h"
#include "platform/AdScreen.h"
#include "platform/AdScreenNode.h"
#include "platform/AdvertiseManager.h"
#include "platform/AudioManager.h"
#include "platform/BillingManager.h"
#include "platform/JniCallbacks.h"
#include "platform/UserDefaultManager.h"
#include "scene/BaseScene.h"
#include "ui/ConfirmDialog.h"
#include "ui/Dialog.h"
#include "ui/TouchSprite.h"

namespace launchtest {
namespace {

using Calls = std::vector<std::string>;

// "method(arg, ...)" of the calls to the method since the last clear.
Calls calls(const std::string& method) {
  // Each call becomes one line of text, so a single comparison covers the number of calls, their
  // order and their arguments. A method that was not called gives an empty list.
  Calls out;
  for (const auto& call : host::JavaHost::getInstance().callsTo(method)) {
    std::string text = method + "(";
    for (size_t n = 0; n < call.args.size(); ++n) text += (n ? ", " : "") + call.args[n].toString();
    out.push_back(text + ")");
  }
  return out;
}

// The delay is in seconds, so this reminder comes after one day. The first argument is the
// notification's id, the same 0 by which it is withdrawn on return; the party uses 1.
const std::string kLonely = "pushLocalNotifiction(0, 86400, \"TibboTibbo寂寞了哦~\")";

std::string party(int delay) {
  return "pushLocalNotifiction(1, " + std::to_string(delay) + ", \"这是一个聚会！\")";
}

class LifecycleTest : public LaunchTest {
 protected:
  // The calls are cleared after the title is up, so that those made by the launch itself are not
  // counted in a test.
  void SetUp() override {
    LaunchTest::SetUp();
    launchToTitle();
    host::JavaHost::getInstance().clearCalls();
  }

  static UserDefaultManager& settings() { return UserDefaultManager::getInstance(); }

  // Background, then back; the Java calls are left to read.
  void roundTrip() {
    app().applicationDidEnterBackground();
    app().applicationWillEnterForeground();
    frame();
  }
};

TEST_F(LifecycleTest, BackgroundSchedulesThePartyWhenItIsAheadThenTheReminder) {
  struct Case {
    const char* what;
    bool pooOpen;
    long pooFullFromNow;
    bool notificationsOn;
    Calls scheduled;
  };
  // The party comes three hours before the stored full time. A full time 10900 s from now gives a
  // delay of 10900 - 10800 = 100, one of 10800 gives 0 and is still scheduled, and one of 10799
  // gives -1 and is dropped.
  constexpr long kThreeHours = 10800;
  const std::vector<Case> cases = {
      {"party 100 s ahead", true, kThreeHours + 100, true, {party(100), kLonely}},
      {"party due now counts as ahead", true, kThreeHours, true, {party(0), kLonely}},
      {"party a second past", true, kThreeHours - 1, true, {kLonely}},
      {"poo not open yet", false, kThreeHours + 100, true, {kLonely}},
      {"notifications switched off", true, kThreeHours + 100, false, {}},
  };
  for (const Case& c : cases) {
    // The record is emptied for each case, because the calls of the case before would otherwise be
    // counted again.
    host::JavaHost::getInstance().clearCalls();
    settings().setBool(UserDefaultManager::UNLOCK_POO, c.pooOpen);
    settings().setLong(UserDefaultManager::POO_FULL_TIME, static_cast<std::int32_t>(kNow + c.pooFullFromNow));
    settings().setBool(UserDefaultManager::NOTIFICATION_ON, c.notificationsOn);

    app().applicationDidEnterBackground();
    // Switching notifications off silences both, while a past party or a locked poo takes away
    // only the party.
    EXPECT_EQ(calls("pushLocalNotifiction"), c.scheduled) << c.what;
    EXPECT_FALSE(director()->isAnimating()) << c.what;
    EXPECT_TRUE(AudioManager::getInstance().isPaused()) << c.what;

    app().applicationWillEnterForeground();
    // Withdrawn whatever was scheduled: the party first.
    EXPECT_EQ(calls("removeLocalNotification"),
              (Calls{"removeLocalNotification(1)", "removeLocalNotification(0)"}))
        << c.what;
    EXPECT_TRUE(director()->isAnimating()) << c.what;
    EXPECT_FALSE(AudioManager::getInstance().isPaused()) << c.what;
  }
}

TEST_F(LifecycleTest, TheAppOpenAdShowsOnReturnOnlyAfterAQuietBackground) {
  struct Case {
    const char* what;
    // This puts the app into the state under test before it leaves, and after undoes it once the
    // checks are done, so that one case does not leak into the next.
    std::function<void()> during;
    std::function<void()> after;
    bool shown;
  };
  auto nothing = [] {};
  const std::vector<Case> cases = {
      {"user loaded, nothing on screen", nothing, nothing, true},
      {"before the title has loaded the user", [] { UserManager::getInstance()->initialized = false; }, nothing,
       false},
      {"an interstitial on screen",
       [] {
         host::AdNetwork::getInstance().setInterstitialStaysOpen(true);
         AdvertiseManager::getInstance().showInterstitial(nullptr, nullptr);
       },
       [] { host::AdNetwork::getInstance().closeInterstitial(); }, false},
      {"a rewarded video on screen", [] { AdvertiseManager::getInstance().jniCallbackStartedVideo(3); },
       [] { AdvertiseManager::getInstance().jniCallbackClosedVideo(3); }, false},
      {"a purchase in progress",
       [] {
         host::BillingStore::getInstance().setSilent(true);
         BillingManager::getInstance().purchase("medal_100", nullptr);
       },
       [] { BillingManager::getInstance().reset(); }, false},
  };
  // The ad counts as loaded throughout, so whether it shows depends only on what each case sets
  // up.
  AdScreenNode::msIsLoadComplete = true;
  for (const Case& c : cases) {
    // Set again in each round, because the second case switches it off.
    UserManager::getInstance()->initialized = true;
    c.during();
    frame();
    // Cleared once the case is set up, so that only calls made by leaving and returning are
    // counted.
    host::JavaHost::getInstance().clearCalls();

    app().applicationDidEnterBackground();
    // The choice is made on the way into the background and kept as a mark. The return uses the
    // mark up, so it reads false afterwards even when the ad was shown.
    EXPECT_EQ(app().isShowAdScreen(), c.shown) << c.what;
    app().applicationWillEnterForeground();
    EXPECT_FALSE(app().isShowAdScreen()) << c.what;
    EXPECT_EQ(calls("showAdScreen").size(), c.shown ? 1u : 0u) << c.what;
    frame();  // the ad closes at once
    EXPECT_EQ(AdScreen::getInstance().getNode()->getParent(), nullptr) << c.what;

    // A return that the background did not mark shows nothing.
    app().applicationWillEnterForeground();
    // The record was not cleared in between, so an unchanged count means that the second return
    // asked for no ad: still 1 where one was shown, still 0 elsewhere.
    EXPECT_EQ(calls("showAdScreen").size(), c.shown ? 1u : 0u) << c.what;
    c.after();
    frame();
    host::AdNetwork::getInstance().reset();
    host::BillingStore::getInstance().reset();
  }
  // The user manager is shared, so the flag goes back to its state at a title that has not been
  // tapped.
  UserManager::getInstance()->initialized = false;
}

TEST_F(LifecycleTest, ComingBackTellsTheRunningScreen) {
  // Foreground hooks are counted by a screen put in place of the splash.
  struct Probe : BaseScene {
    int returns = 0;
    void onApplicationWillEnterForeground() override { ++returns; }
  };
  // The probe is made with plain new, so it needs its own init and autorelease. Adding it to the
  // scene then keeps it alive while the scene runs.
  auto* probe = new Probe();
  ASSERT_TRUE(probe->init());
  probe->autorelease();
  auto* scene = engine::Scene::create();
  scene->addChild(probe);
  director()->runWithScene(scene);
  frame();
  // If the probe were not the running screen, its count would say nothing about the return.
  ASSERT_EQ(runningBase(), probe);
  roundTrip();
  EXPECT_EQ(probe->returns, 1);
}

TEST_F(LifecycleTest, RootBackKeyAsksBeforeQuitting) {
  BaseScene* screen = runningBase();
  pressBack();
  std::vector<Dialog*> dialogs = openDialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  // The reference keeps the dialog alive after it has closed, so that its missing parent can still
  // be checked below.
  engine::RefPtr<ConfirmDialog> confirm = dynamic_cast<ConfirmDialog*>(dialogs[0]);
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->getMsg(), AppDelegate::kQuitText);
  EXPECT_EQ(confirm->getMsgSub(), "");
  EXPECT_EQ(confirm->getParent(), screen);
  EXPECT_EQ(confirm->getLocalZOrder(), 4000);

  // A second press closes the confirmation instead of reaching the root again.
  frame(30);
  pressBack();
  frame(30);
  EXPECT_TRUE(openDialogs().empty());
  EXPECT_EQ(confirm->getParent(), nullptr);

  // No keeps the game; yes ends it.
  pressBack();
  frame(30);
  ASSERT_EQ(openDialogs().size(), 1u);
  std::vector<TouchSprite*> buttons = touchSprites(openDialogs()[0]);
  ASSERT_EQ(buttons.size(), 2u);
  // The buttons come in order from left to right, no at 0 and yes at 1.
  tapSprite(buttons[0]);  // no, on the left
  frame(30);
  EXPECT_TRUE(openDialogs().empty());
  EXPECT_FALSE(director()->isEnded());

  pressBack();
  frame(30);
  ASSERT_EQ(openDialogs().size(), 1u);
  // The buttons are fetched again because this press opened a new dialog; those found before
  // belonged to the closed one.
  buttons = touchSprites(openDialogs()[0]);
  ASSERT_EQ(buttons.size(), 2u);
  tapSprite(buttons[1]);  // yes
  EXPECT_TRUE(director()->isEnded());
  // An ordinary quit ends the director directly: the second activity has received nothing since
  // its start command.
  EXPECT_EQ(host::VrelCommands::getInstance().getCommands(), (Calls{"start"}));
}

TEST_F(LifecycleTest, AfterAnswer99TheRootBackKeyHandsTheQuitToTheSecondActivity) {
  // The answer comes in through the same native function that the Java side calls, and changes
  // what the root key does from then on.
  Java_jp_co_lumtrax_ferrin_ZorrelMainActivity_VrelCallC(engine::jni::getEnv(), nullptr, 99);
  pressBack();
  frame(30);
  EXPECT_TRUE(openDialogs().empty());
  // Quit is sent at the first press without a question, and the director is left running, since
  // ending the game is now up to the activity.
  EXPECT_EQ(host::VrelCommands::getInstance().getCommands(), (Calls{"start", "Quit"}));
  EXPECT_FALSE(director()->isEnded());
}

}  // namespace
}  // namespace launchtest
