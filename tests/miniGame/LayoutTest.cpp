/*
 * Pins the layout of the mini game screen and its result screen: position, anchor, text and font
 * of the labels and buttons, then stacking order and initial visibility. Both tests start the game
 * and read its view before any further frame is stepped, then walk a table whose first column
 * names the failing row. The result view is built beside the running game by entering its scene by
 * hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/2d/Label.h"
#include "engine/ui/Button.h"
#include "scene/miniGame/MGCharaView.h"
#include "scene/miniGame/MGUIPause.h"
#include "scene/miniGame/MGUIScore.h"
#include "scene/miniGame/MGUITimeLimit.h"
#include "scene/miniGame/MGUITimer.h"
#include "scene/result/ResultControl.h"
#include "scene/result/ResultScene.h"
#include "scene/result/ResultUIButton.h"
#include "scene/result/ResultView.h"
#include "tests/miniGame/MiniGameTest.h"

namespace {

using engine::Label;
using engine::Vec2;

class LayoutTest : public minigametest::MiniGameTest {};

// A button's title label, or the label itself.
const Label* textOf(const engine::Node* node) {
  // A button is not a label itself, so it is tried first. Any other node gives null, which the
  // caller asserts on.
  if (auto* button = dynamic_cast<const engine::ui::Button*>(node)) return button->getTitleLabel();
  return dynamic_cast<const Label*>(node);
}

TEST_F(LayoutTest, LabelsAndButtonsStandWhereTheScreensPutThem) {
  startGame();
  MiniGame::MGView* game = view();
  engine::Scene* resultScene = Result::ResultScene::createScene();
  // Entering builds the view.
  resultScene->onEnter();
  // createScene returns a plain scene whose first child is the ResultScene, as with the mini game
  // in the fixture.
  auto* result = dynamic_cast<Result::ResultScene*>(resultScene->getChildren().front());
  ASSERT_NE(result, nullptr);
  Result::ResultView* resultView = result->getControl()->getView();

  // Position and anchor are read from the node itself, while text, face and size come from the
  // label that textOf finds, which for a button is its title.
  struct Case {
    const char* what;
    const engine::Node* node;
    const char* text;
    Vec2 position;
    Vec2 anchor;
    float size;
    const char* face;
  };
  const Vec2 centre(0.5f, 0.5f);
  // Coordinates are in the 750 by 1334 design size, so {375, 667} is the middle and menu rows lie
  // 100 apart. An anchor of {1, 1} makes the position the node's top right corner: the score ends
  // at the right edge, and the pause button ends at 650, leaving 100 for it.
  const std::vector<Case> cases = {
      {"pause: back to title", game->getPause()->getBackTitleButton(), "[タイトルに戻る]", {375, 767}, centre, 40, ""},
      {"pause: back to the game", game->getPause()->getResumeButton(), "[ゲームに戻る]", {375, 667}, centre, 40, ""},
      {"pause: restart", game->getPause()->getRestartButton(), "[やりなおす]", {375, 567}, centre, 40, ""},
      {"pause button", game->getBtnPause(), "[一時停止]", {650, 1334}, {1, 1}, 40, ""},
      {"score", game->getScore()->getLabel(), "0", {750, 1334}, {1, 1}, 48, "HiraKakuProN-W6"},
      {"timer", game->getTimer()->getLabel(), "", {0, 1334}, {0, 1}, 48, "HiraKakuProN-W6"},
      {"finish", game->getTimeLimit()->getLabel(), "finish", {375, 667}, centre, 60, ""},
      {"result heading", resultView->getHeading(), "Result", {375, 1134}, centre, 50, ""},
      {"result: back to title", resultView->getButton()->getBackTitleButton(), "[タイトルに戻る]", {375, 567}, centre, 40,
       ""},
      {"result: retry", resultView->getButton()->getRetryButton(), "[やりなおす]", {375, 667}, centre, 40, ""},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.node, nullptr) << c.what;
    const Label* label = textOf(c.node);
    ASSERT_NE(label, nullptr) << c.what;
    EXPECT_EQ(c.node->getPosition(), c.position) << c.what;
    EXPECT_EQ(c.node->getAnchorPoint(), c.anchor) << c.what;
    EXPECT_EQ(label->getString(), c.text) << c.what;
    EXPECT_TRUE(label->isSystemFont()) << c.what;
    EXPECT_EQ(label->getSystemFontName(), c.face) << c.what;
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), c.size) << c.what;
  }
  // Pairs with the onEnter above, because the director never ran this scene and will not exit it.
  resultScene->onExit();
}

TEST_F(LayoutTest, TheGameScreenStacksFiguresScoreTimerMenuAndNotice) {
  startGame();
  struct Case {
    const char* what;
    const engine::Node* node;
    int z;
  };
  // The z values only rank siblings, which is why the loop also checks the parent. The notice at
  // 10001 lies just above the pause menu at 10000, and both cover the score and timer at 1000.
  const std::vector<Case> cases = {
      {"figures", view()->getCharaView(), 100},  {"score", view()->getScore(), 1000},
      {"timer", view()->getTimer(), 1000},       {"pause menu", view()->getPause(), 10000},
      {"notice", view()->getTimeLimit(), 10001}, {"pause button", view()->getBtnPause(), 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.node->getParent(), view()) << c.what;
    EXPECT_EQ(c.node->getLocalZOrder(), c.z) << c.what;
  }
  EXPECT_EQ(view()->getCharaView()->getContentSize(), engine::Size(750, 1334));
  EXPECT_EQ(view()->getCharaView()->getDisplayedColor4B(), engine::Color4B(255, 255, 255, 20));
  EXPECT_FALSE(view()->getPause()->isVisible());
  EXPECT_FALSE(view()->getTimeLimit()->isVisible());
  EXPECT_TRUE(view()->getScore()->isVisible());
  EXPECT_TRUE(view()->getTimer()->isVisible());
}

}  // namespace
