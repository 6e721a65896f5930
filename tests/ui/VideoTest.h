#pragma once
// Fixture for screens that offer rewarded videos: the UI fixture on a running plain screen, plus the
// simulated activities (the second one taking "Ad02" without answering until the test replies), fresh touch
// masks, a fresh advertising manager and conductor, and the apology's text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ActivityMethods.h"
#include "host/AdNetwork.h"
#include "host/JavaHost.h"
#include "host/JavaThread.h"
#include "host/VrelCommands.h"
#include "platform/AdvertiseManager.h"
#include "platform/JniCallbacks.h"
#include "platform/MsgManager.h"
#include "platform/RewardedVideoConductor.h"
#include "platform/Vrelmanager.h"
#include "ui/AlertDialog.h"
#include "ui/Mask.h"
#include "ui/MaskManager.h"
#include "ui/UiTest.h"

namespace uitest {

class VideoTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    host::JavaThread::getInstance().setMode(host::JavaThread::Mode::WORKER);
    host::JavaHost& java = host::JavaHost::getInstance();
    java.reset();
    host::registerActivityMethods(java);
    host::VrelCommands::getInstance().reset();
    host::VrelCommands::getInstance().install(java);
    host::AdNetwork::getInstance().reset();
    host::AdNetwork::getInstance().install(java);
    host::VrelCommands::getInstance().script("Ad02", {});
    initVrelmanager(&vrel_);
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
    initVrelmanager(nullptr);
    host::VrelCommands::getInstance().reset();
    host::AdNetwork::getInstance().reset();
    host::JavaHost::getInstance().reset();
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
  Vrelmanager vrel_;
};

}  // namespace uitest
