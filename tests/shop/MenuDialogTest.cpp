// The menu: volumes that follow the sliders and are saved at close only when changed, the vibration switch
// (taps and drags, never a callback while it is built), the privacy button of the second activity, and the
// shop and belongings opening where the menu stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Sprite.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Slider.h"
#include "host/JavaHost.h"
#include "host/JavaThread.h"
#include "host/VrelCommands.h"
#include "platform/Vrelmanager.h"
#include "shop/BelongingsDialog.h"
#include "shop/MenuDialog.h"
#include "shop/ShopDialog.h"
#include "shop/ShopFixture.h"
#include "shop/Toggle.h"
#include "ui/TouchSprite.h"

namespace {

using shoptest::Item;
using shoptest::item;

// Opens real menus in the running scene and drives them by touch. The manager behind the privacy
// button is a singleton, so its state is reset after each test; otherwise the answer given in one
// test could make the button appear in another.
class MenuDialogTest : public shoptest::ShopFixture {
 protected:
  void TearDown() override {
    Vrelmanager::getInstance()->reset();
    ShopFixture::TearDown();
  }

  // Without a parent the menu goes into the running scene, at the top z order by default. The
  // pointer comes back without a RefPtr, so the tests use it while the menu is open and not after
  // closing it.
  MenuDialog* openMenu(engine::Node* parent = nullptr, int zOrder = DialogConductor::kTopZOrder) {
    MenuDialog* menu = MenuDialog::create();
    DialogConductor::getInstance().showWithBackKey(menu, parent ? parent : director()->getRunningScene(), zOrder,
                                                   AudioManager::SE_NONE);
    settle();
    return menu;
  }

  // Drags a slider's ball from its value to `percent` of the bar.
  static void slide(engine::ui::Slider* slider, int percent) {
    const float width = slider->getContentSize().width;
    const float y = slider->getContentSize().height / 2;
    // Both points are worked out before the first touch, while the slider is at rest. The start
    // lies on the ball: at 50 percent of a 300-wide bar it would be x 150, at half the bar's
    // height.
    const engine::Vec2 from = slider->convertToWorldSpace(engine::Vec2(width * slider->getPercent() / 100.0f, y));
    const engine::Vec2 to = slider->convertToWorldSpace(engine::Vec2(width * percent / 100.0f, y));
    // A frame runs after each event, so press, move and release arrive one at a time as in a real
    // drag.
    touchBegan(from.x, from.y);
    step();
    touchMoved(to.x, to.y);
    step();
    touchEnded(to.x, to.y);
    step();
  }

  // Measures from the node's anchor point, so the result is the centre for a node anchored in its
  // middle.
  static engine::Vec2 centreOf(engine::Node* node) { return node->convertToWorldSpaceAR(engine::Vec2::ZERO); }
};

// Each pass opens the menu, drags, and looks at the live volume and the setting before and after
// closing. What counts at closing is the final value against the one at opening, not whether the
// slider was touched.
TEST_F(MenuDialogTest, VolumesFollowTheSlidersLiveAndAreSavedAtCloseOnlyWhenChanged) {
  struct Case {
    const char* what;
    std::vector<int> moves;
    float live;  // the music volume after the moves
    bool written;
  };
  // The order matters. The row that saves nothing comes first, because once 70 percent has been
  // saved the key exists, and a later pass would find it while its menu is still open.
  const std::vector<Case> cases = {
      {"moved and back", {80, 50}, 0.5f, false},
      {"moved to 70", {70}, 0.7f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Puts the live volume back to half, so that a pass does not begin with what the previous one
    // left.
    AudioManager::getInstance().setBgmVolume(0.5f);
    MenuDialog* menu = openMenu();
    ASSERT_EQ(menu->getBgmSlider()->getPercent(), 50) << "the default volume";
    // Each drag starts where the one before ended: 50 to 80, then 80 back to 50.
    for (int percent : c.moves) slide(menu->getBgmSlider(), percent);
    // The new volume is in force while the menu is still open; 70 percent on the slider is a
    // volume of 0.7.
    EXPECT_FLOAT_EQ(AudioManager::getInstance().getBgmVolume(), c.live);
    EXPECT_FALSE(settings().has(UserDefaultManager::BGM_VOLUME)) << "nothing is saved while the menu is open";
    pressBack();
    settle();
    EXPECT_EQ(settings().has(UserDefaultManager::BGM_VOLUME), c.written);
    if (c.written) {
      EXPECT_FLOAT_EQ(settings().getFloat(UserDefaultManager::BGM_VOLUME), c.live);
    }
    EXPECT_FALSE(settings().has(UserDefaultManager::SE_VOLUME)) << "the untouched effect volume";
  }
  // The effect slider drives the effect volume and setting 2, starting from the stored value.
  settings().setFloat(UserDefaultManager::SE_VOLUME, 0.2f);
  // Opened after the setting was written, so the stored 0.2 shows as 20 percent.
  MenuDialog* menu = openMenu();
  EXPECT_EQ(menu->getSeSlider()->getPercent(), 20);
  slide(menu->getSeSlider(), 90);
  EXPECT_FLOAT_EQ(AudioManager::getInstance().getSeVolume(), 0.9f);
  pressBack();
  settle();
  // The key existed beforehand, so its presence would prove nothing here; the value has to have
  // gone from 0.2 to 0.9.
  EXPECT_FLOAT_EQ(settings().getFloat(UserDefaultManager::SE_VOLUME), 0.9f);
}

// A callback run during building would act as if the player had flipped the switch. Both start
// states are tried, since each could set off a different callback.
TEST_F(MenuDialogTest, BuildingTheSwitchCallsNeitherCallback) {
  for (bool on : {false, true}) {
    int calls = 0;
    // Both callbacks raise the same counter, so a count of 0 rules out either one.
    engine::RefPtr<Toggle> toggle(MenuDialog::createToggle(on, [&calls] { ++calls; }, [&calls] { ++calls; }));
    ASSERT_TRUE(toggle);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(toggle->getState(), on);
    EXPECT_FLOAT_EQ(toggle->getThumb()->getPositionX(), on ? toggle->getOnX() : toggle->getOffX());
    EXPECT_EQ(uitest::texturePath(toggle->getThumb()),
              on ? "image/menu/menu_btn_toggle_on01.png" : "image/menu/menu_btn_toggle_off01.png");
    EXPECT_GT(toggle->getOnX(), 0);
    // The two ends mirror each other around x 0. The centre the drags below are judged by is
    // therefore the zero of the thumb's own position.
    EXPECT_FLOAT_EQ(toggle->getOffX(), -toggle->getOnX());
  }
}

// A touch that barely moves flips the switch; a longer one leaves it on the side where the thumb
// is let go. Each row runs in a freshly opened menu.
TEST_F(MenuDialogTest, TheSwitchFlipsOnATapAndFollowsADragToTheSideItEndsOn) {
  struct Case {
    const char* what;
    bool start;
    std::vector<float> moves;  // x offsets from the touch point, in order
    bool end;
  };
  // The offsets are not added up: {10, 60} ends 60 units from the touch point, not 70. The first
  // move of 10 exceeds the limit of 5 and makes the touch a drag; the second decides the side. The
  // 4-unit move stays below the limit and so still flips the switch.
  const std::vector<Case> cases = {
      {"a tap from off", false, {}, true},
      {"a tap from on", true, {}, false},
      {"a jitter below 5 units is a tap", false, {4}, true},
      {"a drag from off past the centre", false, {10, 60}, true},
      {"a drag from off that stays left of the centre", false, {10, 20}, false},
      {"a drag from on that ends left of the centre", true, {-10, -70}, false},
      {"a drag far beyond the end stops at the end", false, {10, 400}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before the menu is created, as the switch takes its start state from this setting.
    settings().setBool(UserDefaultManager::VIBRATION_ON, c.start);
    MenuDialog* menu = openMenu();
    Toggle* toggle = menu->getToggle();
    ASSERT_TRUE(toggle);
    // Kept from before the touch, because the thumb itself moves during the drag and the offsets
    // must refer to a fixed point.
    const engine::Vec2 at = centreOf(toggle->getThumb());
    touchBegan(at.x, at.y);
    step();
    for (float dx : c.moves) {
      touchMoved(at.x + dx, at.y);
      step();
      // Checked after each move and not just at the end, so the thumb may not overshoot even for a
      // moment when the finger is 400 units away.
      EXPECT_GE(toggle->getThumb()->getPositionX(), toggle->getOffX());
      EXPECT_LE(toggle->getThumb()->getPositionX(), toggle->getOnX());
    }
    // The finger lifts where it last was; without moves that is the point where it went down.
    const float last = c.moves.empty() ? 0 : c.moves.back();
    touchEnded(at.x + last, at.y);
    step(12);
    EXPECT_EQ(toggle->getState(), c.end);
    EXPECT_FLOAT_EQ(toggle->getThumb()->getPositionX(), c.end ? toggle->getOnX() : toggle->getOffX());
    // Read while the menu is still open: unlike the volumes, the vibration setting does not wait
    // for the close.
    EXPECT_EQ(settings().getBool(UserDefaultManager::VIBRATION_ON), c.end);
    pressBack();
    settle();
  }
}

// Opens the menu once before the answer and once after it. The menu is closed in between so that
// the second one is built with the answer already known.
TEST_F(MenuDialogTest, ThePrivacyButtonExistsOnlyAfterTheSecondActivityAskedForIt) {
  host::VrelCommands::getInstance().install(host::JavaHost::getInstance());
  MenuDialog* menu = openMenu();
  EXPECT_EQ(menu->getPrivacyButton(), nullptr);
  pressBack();
  settle();

  Vrelmanager::getInstance()->answer(Vrelmanager::ANSWER_PRIVACY_BUTTON);
  menu = openMenu();
  TouchSprite* privacy = menu->getPrivacyButton();
  ASSERT_NE(privacy, nullptr);
  EXPECT_EQ(privacy->getPosition(), engine::Vec2(-200, -172.5f));
  const engine::Vec2 at = centreOf(privacy);
  // Drops the calls recorded so far, so that the list compared below holds what the tap caused.
  host::JavaHost::getInstance().clearCalls();
  tap(at.x, at.y);
  settle();
  // The calls are handled on the Java thread. Reading the list before that thread is idle could
  // miss the one the tap has just sent.
  ASSERT_TRUE(host::JavaThread::getInstance().waitUntilIdle());
  EXPECT_EQ(javaCalls("VrelCallJava"), std::vector<std::string>{"\"YSTL\""});
  // Without a contact in the build the help text stands alone.
  EXPECT_EQ(MenuDialog::makePrivacyHelpText(), MenuDialog::kPrivacyHelp);
}

// A separate node and z order 28 are used instead of openMenu's defaults, so a dialog that fell
// back to the scene or to the top z order would be noticed.
TEST_F(MenuDialogTest, TheShopAndTheBelongingsOpenOnTheMenusParentAtItsZOrder) {
  engine::Node* room = engine::Node::create();
  director()->getRunningScene()->addChild(room);
  MenuDialog* menu = openMenu(room, 28);
  std::vector<std::string> bought;
  menu->setBuyCallback([&bought](const Item& got) { bought.push_back(std::to_string(got.type)); });

  tap(centreOf(menu->getShopButton()).x, centreOf(menu->getShopButton()).y);
  settle();
  settle();  // the click's delay, then the shop's show
  auto* shop = top<ShopDialog>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->getParent(), room);
  EXPECT_EQ(shop->getLocalZOrder(), 28);
  EXPECT_EQ(shop->getInitType(), ShopDialog::ITEM);
  // Reports a purchase through the tab's events, with no product tapped. It has to pass from the
  // shop to the menu's buy callback, which records the type as a number.
  shop->makeTabEvents(ShopDialog::ITEM).onBought(item(ItemDefine::FRIENDLY_BOOST, 1));
  EXPECT_EQ(bought, std::vector<std::string>{"3"}) << "what the shop grants reaches the opener";
  // Closes the shop and leaves the menu open underneath, so its belongings button can be tapped
  // next.
  pressBack();
  settle();

  tap(centreOf(menu->getBelongingsButton()).x, centreOf(menu->getBelongingsButton()).y);
  settle();
  settle();
  auto* belongings = top<BelongingsDialog>();
  ASSERT_NE(belongings, nullptr);
  EXPECT_EQ(belongings->getParent(), room);
  EXPECT_EQ(belongings->getLocalZOrder(), 28);
}

}  // namespace
