/*
 * Drives the managers for links, notifications, vibration, review and sharing, and checks what
 * arrives at a simulated phone. A manager call goes through the Java host to PhoneServices, which
 * records it for the test to read back. Two settings, for notifications and vibration, decide
 * whether some of these calls are made, so each test gets a settings store in its own folder.
 * Resetting the phone clears its records but leaves its methods installed, which lets loops start
 * each round empty.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "host/PhoneServices.h"
#include "platform/InquireManager.h"
#include "platform/LinkManager.h"
#include "platform/PushNotificationManager.h"
#include "platform/ReviewManager.h"
#include "platform/Share.h"
#include "platform/ShareManager.h"
#include "platform/UserDefaultManager.h"
#include "platform/VibrationManager.h"
#include "support/TempFolder.h"
#include "tests/platform/HostedTest.h"
#include "ui/MaskManager.h"

namespace {

using host::PhoneServices;

// A settings store of its own, in a fresh folder.
class PhoneServicesTest : public platformtest::HostedTest {
 protected:
  // The writable path must change before UserDefault is reopened, otherwise the store would still
  // be the one from the old folder. The phone's methods are installed on the Java host before the
  // managers are initialized.
  void SetUp() override {
    HostedTest::SetUp();
    saved_ = engine::FileUtils::getInstance().getWritablePath();
    engine::FileUtils::getInstance().setWritablePath(folder_.path());
    engine::UserDefault::reopen();
    phone().reset();
    phone().install(javaHost());
    LinkManager::getInstance().initialize();
    PushNotificationManager::getInstance().initialize();
    ReviewManager::getInstance().initialize();
  }
  // The old path is put back before reopening, so the store no longer refers to the temporary
  // folder when that folder is destroyed along with the fixture.
  void TearDown() override {
    phone().reset();
    engine::FileUtils::getInstance().setWritablePath(saved_);
    engine::UserDefault::reopen();
    HostedTest::TearDown();
  }

  static PhoneServices& phone() { return PhoneServices::getInstance(); }
  static UserDefaultManager& settings() { return UserDefaultManager::getInstance(); }

 private:
  testsupport::TempFolder folder_;
  std::string saved_;
};

TEST_F(PhoneServicesTest, EachPageHasItsOwnAddressAndNoOtherTypeHasOne) {
  std::set<std::string> addresses;
  for (int type = 0; type <= 6; ++type) {
    const std::string url = LinkManager::getUrl(type);
    EXPECT_EQ(url.rfind("https://", 0), 0u) << type;
    // The set drops duplicates, so a size of 7 after seven inserts proves the addresses differ.
    addresses.insert(url);
  }
  EXPECT_EQ(addresses.size(), 7u);
  for (int type : {-1, 7, 100}) {
    // Stays 0 if nothing is thrown, which then fails the comparison with -1.
    int thrown = 0;
    try {
      LinkManager::getUrl(type);
    } catch (int code) {
      thrown = code;
    }
    EXPECT_EQ(thrown, -1) << type;
  }
}

TEST_F(PhoneServicesTest, ParametersAreAppendedInKeyOrderAsTheyAre) {
  struct Case {
    LinkManager::Parameters parameters;
    std::string suffix;
  };
  // Filled with "page" before "lang", while the expected suffix has "lang" first: the order comes
  // from the keys, not from insertion.
  LinkManager::Parameters added;
  added["page"] = "2";
  added["lang"] = "ja";
  const std::vector<Case> cases = {
      {added, "?lang=ja&page=2"},
      {{}, ""},
      {{{"id", "7"}}, "?id=7"},
      {{{"q", "a b&c"}, {"a", ""}}, "?a=&q=a b&c"},
  };
  // Values are not percent-encoded: "a b&c" keeps its space and ampersand. An empty parameter map
  // adds no question mark.
  for (const Case& c : cases) {
    phone().reset();
    LinkManager::getInstance().openLink(LinkManager::NEWS, c.parameters);
    EXPECT_EQ(phone().getOpenedPages(), std::vector<std::string>{LinkManager::getUrl(LinkManager::NEWS) + c.suffix});
  }
  phone().reset();
  LinkManager::getInstance().openLink(LinkManager::PRIVACY_POLICY);
  LinkManager::getInstance().openLink("https://elsewhere.example/x");
  LinkManager::getInstance().openLink("https://elsewhere.example/y", {{"b", "1"}});
  InquireManager::inquire();
  // The phone lists pages in the order they were opened, and marks the one from the inquiry screen
  // with a prefix.
  EXPECT_EQ(phone().getOpenedPages(),
            (std::vector<std::string>{LinkManager::getUrl(LinkManager::PRIVACY_POLICY), "https://elsewhere.example/x",
                                      "https://elsewhere.example/y?b=1",
                                      "inquire " + LinkManager::getUrl(LinkManager::FAQ)}));
}

TEST_F(PhoneServicesTest, NotificationsWaitOnTheSettingButRemovalsDoNot) {
  auto& push = PushNotificationManager::getInstance();
  struct Case {
    const char* what;
    int stored;  // -1: never written
    bool scheduled;
  };
  const std::vector<Case> cases = {{"absent", -1, true}, {"on", 1, true}, {"off", 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    phone().reset();
    javaHost().clearCalls();
    // Removes what the previous round stored under NOTIFICATION_ON, whose key is "10", so that the
    // -1 case really reads an absent setting.
    engine::UserDefault::getInstance().deleteKey("10");
    if (c.stored >= 0) settings().setBool(UserDefaultManager::NOTIFICATION_ON, c.stored == 1);

    push.addLocalPush(PushNotificationManager::LONELY, 86400, "TibboTibbo寂寞了哦~");
    push.addLocalPush(PushNotificationManager::PARTY, 3600, "这是一个聚会！");
    // An absent setting counts as on. Only a stored false holds both notifications back.
    EXPECT_EQ(phone().getPendingNotifications().size(), c.scheduled ? 2u : 0u);
    if (c.scheduled) {
      const auto pending = phone().getPendingNotifications();
      EXPECT_EQ(pending.at(0).delaySeconds, 86400);
      EXPECT_EQ(pending.at(0).text, "TibboTibbo寂寞了哦~");
      EXPECT_EQ(pending.at(1).delaySeconds, 3600);
    }
    // Runs in the "off" case too: removal must reach the phone even when scheduling is switched
    // off, since notifications may remain from before. The calls go out for id 1 first, then id 0.
    push.allRemove();
    EXPECT_TRUE(phone().getPendingNotifications().empty());
    EXPECT_EQ(calls("removeLocalNotification"),
              (std::vector<std::string>{"removeLocalNotification(1)", "removeLocalNotification(0)"}));
  }
}

TEST_F(PhoneServicesTest, ANotificationScheduledAgainReplacesItself) {
  auto& push = PushNotificationManager::getInstance();
  push.addLocalPush(0, 100, "first");
  push.addLocalPush(0, 200, "second");
  // Removing an id that was never scheduled must leave the notification with id 0 alone.
  push.removeLocalPush(1);
  ASSERT_EQ(phone().getPendingNotifications().size(), 1u);
  EXPECT_EQ(phone().getPendingNotifications().at(0).text, "second");
  // Registering neither drops nor duplicates what is already pending.
  push.regist();
  EXPECT_EQ(phone().getPendingNotifications().size(), 1u);
}

TEST_F(PhoneServicesTest, VibrationInWholeMillisecondsOnlyWhileSwitchedOn) {
  struct Case {
    float seconds;
    long long milliseconds;
  };
  // 0.7f is slightly less than 0.7, so widening it to double before multiplying and truncating
  // would give 699 rather than 700. The 0.0015f case shows the fraction being dropped: 1.5 ms
  // becomes 1, not 2.
  const std::vector<Case> cases = {{0.1f, 100}, {0.7f, 700}, {1.5f, 1500}, {0.0015f, 1}, {0.0f, 0}};
  for (const Case& c : cases) EXPECT_EQ(VibrationManager::toMilliseconds(c.seconds), c.milliseconds) << c.seconds;

  VibrationManager::vibrate(0.1f);
  EXPECT_TRUE(phone().getVibrations().empty()) << "off while never switched on";
  settings().setBool(UserDefaultManager::VIBRATION_ON, true);
  VibrationManager::vibrate(0.1f);
  VibrationManager::vibrate(0.25f);
  settings().setBool(UserDefaultManager::VIBRATION_ON, false);
  VibrationManager::vibrate(1.0f);
  // The calls before switching on and after switching off leave no trace, so only 0.1 s and 0.25 s
  // appear.
  EXPECT_EQ(phone().getVibrations(), (std::vector<long long>{100, 250}));
  EXPECT_EQ(calls("vibrate").front(), "vibrate(100L)") << "a 64-bit duration";
}

TEST_F(PhoneServicesTest, ReviewAndShares) {
  ReviewManager::getInstance().review();
  ShareManager::shareApp();
  Share::shareImage(3);
  EXPECT_EQ(phone().getReviewCount(), 1);
  EXPECT_EQ(phone().getShares(), (std::vector<std::string>{"app", "image 3"}));
}

// Sharing spans a frame: the request puts up a mask, the picture is written when the frame ends,
// and only then is the file shared and the mask removed. The second round repeats this with the
// previous picture still in the texture cache under the same file name.
TEST_F(PhoneServicesTest, AScreenShotIsSharedOnceWrittenWithTheScreenBlockedMeanwhile) {
  MaskManager::getInstance().initialize();
  runScene();
  const std::string file = engine::FileUtils::getInstance().getWritablePath() + ShareManager::SCREENSHOT_FILE;
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    ShareManager::shareScreenShot("look at them");
    EXPECT_EQ(MaskManager::getInstance().getSkeltonMaskCount(), 1);
    EXPECT_TRUE(phone().getShares().empty()) << "written at the end of the frame";
    step();
    EXPECT_EQ(phone().getShares(), std::vector<std::string>{"screenshot " + file + " look at them"});
    EXPECT_EQ(MaskManager::getInstance().getSkeltonMaskCount(), 0);
    // In round two the cache holds the picture loaded at the end of round one. If it survived,
    // later readers of this path would get the old image instead of the new file.
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(file), nullptr) << "no stale picture kept";
    // Someone shows the picture before the next share.
    ASSERT_NE(engine::TextureCache::getInstance()->addImage(file), nullptr);
    // Clears the recorded share so the next round can again check that nothing is shared before
    // the frame ends.
    phone().reset();
  }
  MaskManager::getInstance().initialize();
}

TEST_F(PhoneServicesTest, AScreenShotThatCannotBeWrittenOnlyTakesTheMaskDown) {
  MaskManager::getInstance().initialize();
  runScene();
  // A folder cannot be created under /proc, so writing the file fails. TearDown restores the path.
  engine::FileUtils::getInstance().setWritablePath("/proc/no-such-folder/");
  ShareManager::shareScreenShot("text");
  step();
  EXPECT_TRUE(phone().getShares().empty());
  // The mask must come down on failure as well, or the player would be left with a blocked screen.
  EXPECT_EQ(MaskManager::getInstance().getSkeltonMaskCount(), 0);
  MaskManager::getInstance().initialize();
}

TEST_F(PhoneServicesTest, WithoutTheJavaMethodsNothingFails) {
  // Drops the methods that SetUp installed, so the managers find nothing to call.
  javaHost().reset();
  // Without this the vibration call would stop at the setting and never get as far as looking for
  // the Java method.
  settings().setBool(UserDefaultManager::VIBRATION_ON, true);
  LinkManager::getInstance().openLink(LinkManager::NEWS, {{"a", "b"}});
  PushNotificationManager::getInstance().addLocalPush(0, 1, "x");
  PushNotificationManager::getInstance().allRemove();
  ReviewManager::getInstance().review();
  VibrationManager::vibrate(1);
  ShareManager::shareApp();
  EXPECT_TRUE(javaHost().getCalls().empty());
}

}  // namespace
