#pragma once
// Fixture for screens that offer rewarded videos: the UI fixture on a running plain screen, plus the
// simulated activities (the second one taking "Ad02" without answering until the test replies), fresh touch
// masks, a fresh advertising manager and conductor, and the apology's text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/JavaThread.h"
#include "host/VrelCommands.h"
#include "platform/AdvertiseManager.h"
#include "platform/JniCallbacks.h"
#include "platform/MsgManager.h"
#include "platform/RewardedVideoConductor.h"
#include "support/SimulatedActivities.h"
#include "ui/AlertDialog.h"
#include "ui/Mask.h"
#include "ui/MaskManager.h"
#include "ui/UiTest.h"

namespace uitest {

class VideoTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    activities_.start();
    host::VrelCommands::getInstance().script("Ad02", {});
    AdvertiseManager::getInstance().reset();
    MaskManager::getInstance().initialize();
    RewardedVideoConductor::getInstance().reset();
    MsgManager::getInstance().setMsgMap({{"rewarded_video_no_load", Msg{"rewarded_video_no_load", "No video now"}}});
    screen_ = runScreen();
  }
  void TearDown() override {
    EXPECT_TRUE(host::JavaThread::getInstance().waitUntilIdle());
    RewardedVideoConductor::getInstance().reset();
    MaskManager::getInstance().clearAllMask();
    AdvertiseManager::getInstance().reset();
    activities_.stop();
    MsgManager::getInstance().setMsgMap({});
    UiTest::TearDown();
  }

  static RewardedVideoConductor& conductor() { return RewardedVideoConductor::getInstance(); }
  static MaskManager& masks() { return MaskManager::getInstance(); }

  // The second activity answers with these codes (3 rewarded, 4 no video), in order, from the Java thread;
  // then one frame runs so the answers reach the game.
  static void reply(const std::vector<int>& codes) {
    host::JavaThread::getInstance().call([codes](JNIEnv* env) {
      for (int code : codes) Java_jp_co_lumtrax_ferrin_ZorrelMainActivity_VrelCallC(env, nullptr, code);
    });
    answer();
  }
  static void reply(int code) { reply(std::vector<int>{code}); }
  static size_t ad02Count() {
    size_t n = 0;
    for (const std::string& command : host::VrelCommands::getInstance().getCommands()) n += command == "Ad02";
    return n;
  }
  // Lets the Java thread answer, then runs one frame so the answers reach the game.
  static void answer() {
    ASSERT_TRUE(host::JavaThread::getInstance().waitUntilIdle());
    step();
  }
  static bool maskUp() {
    Mask* mask = masks().getSkeltonMask();
    return mask && mask->getParent() != nullptr;
  }

  // The alerts on a node at a z-order.
  static std::vector<AlertDialog*> alertsOn(engine::Node* node, int zOrder) {
    std::vector<AlertDialog*> out;
    for (engine::Node* child : node->getChildren()) {
      auto* alert = dynamic_cast<AlertDialog*>(child);
      if (alert && child->getLocalZOrder() == zOrder) out.push_back(alert);
    }
    return out;
  }

  BaseScene* screen_ = nullptr;

 private:
  testsupport::SimulatedActivities activities_;
};

}  // namespace uitest
