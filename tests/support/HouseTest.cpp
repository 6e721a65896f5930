/*
 * Launches the game into the house, waits for the entry sequence and closes dialogs by tapping a
 * sprite found in them. Tutorial flags are stored before the entry is stepped through, and a
 * rebuilt house goes through the same entry and settling. controller() and param() go through
 * house(), which is null while another scene runs, so they need the house on screen.
 */
#include "support/HouseTest.h"

#include "engine/app/Director.h"
#include "platform/UserDefaultManager.h"
#include "scene/SceneUtil.h"
#include "scene/house/HouseController.h"
#include "scene/house/SceneHouse.h"
#include "scene/house/TutorialConductor.h"
#include "shop/ItemRewardDialog.h"
#include "ui/Dialog.h"
#include "ui/TouchSprite.h"

namespace housetest {

void HouseTest::SetUp() {
  LaunchTest::SetUp();
  ASSERT_TRUE(startToHouse());
  if (!withTutorials_) {
    for (int type = 0; type < TutorialConductor::kTypeCount; ++type) {
      UserDefaultManager::getInstance().setBool(UserDefaultManager::TUTORIAL_FINISHED, std::to_string(type), true);
    }
  }
  enterHouse();
}

house::SceneHouse* HouseTest::house() { return running<house::SceneHouse>(); }

house::HouseController* HouseTest::controller() { return house()->getController(); }

house::HouseParam& HouseTest::param() { return controller()->getParam(); }

void HouseTest::enterHouse() {
  ASSERT_TRUE(frameUntil([] { return house() && (controller()->isEventCheckEnabled() || !openDialogs().empty()); }));
  // The dialog's pop-in.
  frame(30);
}

void HouseTest::closeTopDialog() {
  std::vector<Dialog*> dialogs = openDialogs();
  ASSERT_FALSE(dialogs.empty());
  std::vector<TouchSprite*> buttons = touchSprites(dialogs.back());
  ASSERT_FALSE(buttons.empty());
  // The last sprite of the depth-first search is taken as the dialog's own button.
  tapSprite(buttons.back());
  frame(30);
}

void HouseTest::settle() {
  // The list is read anew each round because closing one dialog may open another; after ten rounds
  // the assertion below fails instead of looping on.
  for (int i = 0; i < 10 && !openDialogs().empty(); ++i) {
    closeTopDialog();
    if (HasFatalFailure()) return;
  }
  ASSERT_TRUE(openDialogs().empty());
}

void HouseTest::rebuildHouse() {
  SceneUtil::replaceScene(house::SceneHouse::createScene(house::SceneHouse::Data()), engine::Color3B(0, 0, 0));
  // frameUntil tests its condition before stepping, so without this frame the old house could end
  // the wait at once.
  frame();
  ASSERT_TRUE(frameUntil([] { return house() != nullptr; }));
  enterHouse();
  settle();
}

std::vector<ItemRewardDialog*> HouseTest::rewardDialogs() {
  std::vector<ItemRewardDialog*> found;
  for (Dialog* dialog : openDialogs()) {
    if (auto* reward = dynamic_cast<ItemRewardDialog*>(dialog)) found.push_back(reward);
  }
  return found;
}

double HouseTest::interval() { return engine::Director::getInstance()->getAnimationInterval(); }

}  // namespace housetest
