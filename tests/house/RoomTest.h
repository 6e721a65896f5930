#pragma once
// The running house with the room's process-wide TV counters as at process start, the TV's "AdTV"
// answered with "AdTVOK" as the second activity answers it, and helpers for the room's offers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/UserManager.h"
#include "host/VrelCommands.h"
#include "platform/UserDefaultManager.h"
#include "scene/house/HouseBackground.h"
#include "scene/house/HouseController.h"
#include "scene/house/HouseTvNode.h"
#include "support/HouseTest.h"
#include "ui/AlertDialog.h"
#include "ui/ConfirmDialog.h"
#include "ui/Dialog.h"

namespace roomtest {

class RoomTest : public housetest::HouseTest {
 protected:
  void SetUp() override {
    house::HouseBackground::resetCounters();
    HouseTest::SetUp();
    if (HasFatalFailure()) return;
    settle();
    host::VrelCommands::getInstance().script("AdTV", {2});
  }
  void TearDown() override {
    HouseTest::TearDown();
    house::HouseBackground::resetCounters();
  }

  static house::HouseBackground* room() { return controller()->getBackground(); }
  static std::int64_t medals() { return UserManager::getInstance()->getMedalInfo().total; }
  static void setFlag(UserDefaultManager::eTYPE key, bool on) { UserDefaultManager::getInstance().setBool(key, on); }
  // Steps of the room alone.
  static void roomSteps(int steps) {
    for (int i = 0; i < steps; ++i) room()->update();
  }

  template <class T>
  static T* topDialog() {
    std::vector<Dialog*> dialogs = openDialogs();
    return dialogs.empty() ? nullptr : dynamic_cast<T*>(dialogs.back());
  }
  // Yes (or the close button) of the dialog on top, then its hiding.
  void answerTop() { closeTopDialog(); }
  // No of the confirmation on top.
  void declineTop() {
    std::vector<TouchSprite*> buttons = touchSprites(openDialogs().back());
    ASSERT_EQ(buttons.size(), 2u);
    tapSprite(buttons.front());
    frame(30);
  }
  // Frames until the dialog on top is an alert, which it returns.
  AlertDialog* waitForAlert() {
    EXPECT_TRUE(frameUntil([] { return topDialog<AlertDialog>() != nullptr; }));
    return topDialog<AlertDialog>();
  }
  // Seconds of game time in whole-second frames (the house steps 60 times in each).
  static void seconds(int count) { step(count, 1.0f); }
};

}  // namespace roomtest
