/*
 * Runs the ad, sign-in, purchase and notification managers against the complete set of simulated
 * Java services with their default behaviour. Requests are made first, and answer() then lets the
 * replies arrive, which the callbacks note in a journal in the order they come. Managers and
 * services are singletons, so the fixture resets them on both sides of a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "host/ActivityMethods.h"
#include "host/AdNetwork.h"
#include "host/AuthService.h"
#include "host/BillingStore.h"
#include "host/PhoneServices.h"
#include "host/SimulatedServices.h"
#include "platform/AdvertiseManager.h"
#include "platform/AuthManager.h"
#include "platform/BillingManager.h"
#include "platform/PushNotificationManager.h"
#include "support/TempFolder.h"
#include "tests/platform/HostedTest.h"
#include "ui/MaskManager.h"

namespace {

// What a player meets with the whole simulated Java side in place.
class SimulatedServicesTest : public platformtest::HostedTest {
 protected:
  // The host is emptied before the services are installed, so methods from an earlier test cannot
  // stand in for one that is missing. The scene is started last, once managers and mask are in
  // their initial state.
  void SetUp() override {
    HostedTest::SetUp();
    saved_ = engine::FileUtils::getInstance().getWritablePath();
    engine::FileUtils::getInstance().setWritablePath(folder_.path());
    engine::UserDefault::reopen();
    javaHost().reset();
    host::installSimulatedServices(javaHost());
    AdvertiseManager::getInstance().reset();
    AuthManager::getInstance().reset();
    BillingManager::getInstance().reset();
    MaskManager::getInstance().initialize();
    PushNotificationManager::getInstance().initialize();
    runScene();
  }
  void TearDown() override {
    AdvertiseManager::getInstance().reset();
    AuthManager::getInstance().reset();
    BillingManager::getInstance().reset();
    MaskManager::getInstance().initialize();
    // The simulated store, sign-in service and phone keep their own state apart from the managers,
    // so they are reset separately.
    host::BillingStore::getInstance().reset();
    host::AuthService::getInstance().reset();
    host::PhoneServices::getInstance().reset();
    engine::FileUtils::getInstance().setWritablePath(saved_);
    engine::UserDefault::reopen();
    HostedTest::TearDown();
  }

 private:
  testsupport::TempFolder folder_;
  std::string saved_;
};

TEST_F(SimulatedServicesTest, EveryActivityMethodIsThere) {
  // Looks up class, name and signature together, because a method with the right name but another
  // signature is not found.
  for (const host::JavaMethodName& m : host::activityStaticMethods()) {
    EXPECT_TRUE(javaHost().hasStaticMethod(m.className, m.method, m.signature)) << m.method;
  }
}

TEST_F(SimulatedServicesTest, ThePlayersDefaults) {
  std::vector<std::string> journal;
  AdvertiseManager& ads = AdvertiseManager::getInstance();
  for (int slot = 0; slot < AdvertiseManager::REWARD_SLOT_COUNT; ++slot) EXPECT_TRUE(ads.isReadyRewardedVideo(slot));
  // The callbacks hold the journal by reference, so their answers must arrive before the test
  // returns.
  ads.showRewardedVideo(1, [&] { journal.push_back("rewarded"); }, [&] { journal.push_back("closed"); },
                        [&] { journal.push_back("failed"); }, nullptr);
  answer();
  // The reward is reported before the closing, and the failure callback stays silent.
  EXPECT_EQ(journal, (std::vector<std::string>{"rewarded", "closed"}));

  AuthManager::getInstance().initialize([&](bool ok) { journal.push_back(ok ? "signed in" : "not signed in"); });
  BillingManager::getInstance().purchase("medal_100", [&](BillingManager::eRESULT_TYPE result) {
    journal.push_back("purchase " + std::to_string(result));
  });
  // Sign-in and purchase are both outstanding here, and their answers arrive in the order of the
  // requests.
  answer();
  EXPECT_EQ(journal, (std::vector<std::string>{"rewarded", "closed", "signed in", "purchase 0"}));
  EXPECT_EQ(AuthManager::getInstance().getUserId(), "player-0001");
  // Any masks put up along the way have been taken down again, so the count is back to zero.
  EXPECT_EQ(MaskManager::getInstance().getSkeltonMaskCount(), 0);

  PushNotificationManager::getInstance().addLocalPush(0, 86400, "reminder");
  // The fresh store has no notification setting, and an absent one lets the notification through.
  EXPECT_EQ(host::PhoneServices::getInstance().getPendingNotifications().size(), 1u);
}

}  // namespace
