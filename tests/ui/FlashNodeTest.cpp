/*
 * Plays a small animation inside a FlashNode and checks what the node does with it: swapping
 * textures, placing and mirroring the picture around the anchor, stopping and restarting, and
 * passing events on to handlers. The tests often reach through the node to its player, since the
 * root movie's position and scale, the movies' frames and the handler counts are read there. Time
 * advances by explicit steps, so frame numbers can be compared exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/2d/Scene.h"
#include "engine/animation/AnimationNode.h"
#include "engine/base/RefPtr.h"
#include "support/AssetChecks.h"
#include "ui/FlashNode.h"
#include "ui/UiTest.h"

namespace {

using engine::AnimationNode;
using engine::RefPtr;
using engine::Vec2;
using Paths = std::vector<std::pair<std::string, std::string>>;

// "flash/uitest/chara.lwf": a 200 x 100 stage, 30 frames at 60 per second, movies "chara" and "shadow" with the
// textures "chara.png" and "shadow.png", "FINISH" at frame 30 and "STEP" at frame 10 of "shadow".
constexpr const char* kBox = "flash/uitest/chara.lwf";

class FlashNodeTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    useFixtures();
    runScene();
  }
  FlashNode* play(const std::map<std::string, std::string>& replace = {}) {
    FlashNode* node = FlashNode::create(kBox, replace);
    node->setPosition(375, 667);
    director()->getRunningScene()->addChild(node);
    return node;
  }
  // The animation's box in the node's space, as the player draws it from its root movie.
  static engine::Rect box(FlashNode* node) {
    engine::AnimationMovie* root = node->getPlayer()->getRootMovie();
    const float w = 200 * root->getScaleX();
    const float h = 100 * root->getScaleY();
    // The drawing hangs down from the root's y, so the lower edge is y - h. A mirrored root has a
    // negative scale and its x is then the right edge: with x 100 and scale -1, w is -200, and
    // min(100, -100) gives the same left edge as an unmirrored root at -100.
    return engine::Rect(std::min(root->getX(), root->getX() + w), std::min(root->getY(), root->getY() - h),
                        std::abs(w), std::abs(h));
  }
};

TEST_F(FlashNodeTest, TexturesAreReplacedByTheNameTheFileStores) {
  struct Case {
    const char* what;
    std::map<std::string, std::string> replace;
    Paths expected;
  };
  const std::vector<Case> cases = {
      {"no table", {}, {{"chara.png", "flash/uitest/chara.png"}, {"shadow.png", "flash/uitest/shadow.png"}}},
      {"keys that match nothing",
       {{"flash/uitest/chara.png", "x.png"}, {"CHARA.png", "x.png"}},
       {{"chara.png", "flash/uitest/chara.png"}, {"shadow.png", "flash/uitest/shadow.png"}}},
      {"one replaced",
       {{"chara.png", "image/common/button/btn_ok.png"}},
       {{"chara.png", "image/common/button/btn_ok.png"}, {"shadow.png", "flash/uitest/shadow.png"}}},
  };
  for (const Case& c : cases) {
    FlashNode* node = play(c.replace);
    EXPECT_EQ(node->getPlayer()->getTexturePaths(), c.expected) << c.what;
    // The first letter tells the two kinds of expected path apart: the replacement starts with
    // "image", the file's own textures with "flash". A new case must keep to that, or this check
    // has to change.
    EXPECT_EQ(node->getPlayer()->getReplacedTexture() != nullptr, c.expected[0].second[0] == 'i') << c.what;
    node->removeFromParent();
  }
  testsupport::expectNoMissingAssets();
}

TEST_F(FlashNodeTest, KeepsItsNaturalSizeCentredOnTheAnchor) {
  FlashNode* node = play();
  EXPECT_EQ(node->getFlashSize(), engine::Size(200, 100));
  EXPECT_EQ(node->getPlayer()->getParent(), node);
  EXPECT_EQ(node->getAnchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_FLOAT_EQ(node->getPlayer()->getRootMovie()->getScaleX(), 1);
  EXPECT_FLOAT_EQ(node->getPlayer()->getRootMovie()->getScaleY(), 1);
  struct Case {
    Vec2 anchor;
    engine::Rect box;
  };
  const std::vector<Case> cases = {
      {{0.5f, 0.5f}, {-100, -50, 200, 100}},
      {{0, 0}, {0, -100, 200, 100}},
      {{1, 1}, {-200, 0, 200, 100}},
      {{0.5f, 0}, {-100, -100, 200, 100}},
  };
  // Anchor x 0 puts the left edge on the node, while anchor y 0 puts the top edge there: the box
  // starts at -200 × x and -100 × (1 - y), so (0.5, 0) gives -100, -100.
  for (const Case& c : cases) {
    node->setAnchorPoint(c.anchor);
    EXPECT_EQ(box(node), c.box) << c.anchor.x << ", " << c.anchor.y;
  }
}

TEST_F(FlashNodeTest, MirroringKeepsTheBoxInPlaceAndUnmirroringRestoresIt) {
  FlashNode* node = play();
  for (const Vec2& anchor : {Vec2(0.5f, 0.5f), Vec2(0, 0), Vec2(1, 0.25f)}) {
    node->setAnchorPoint(anchor);
    const engine::Rect before = box(node);
    // Kept apart from the box because a mirrored root stands at the opposite edge; turning the
    // mirroring off must bring back this very position.
    const Vec2 start(node->getPlayer()->getRootMovie()->getX(), node->getPlayer()->getRootMovie()->getY());
    node->setFlippedX(true);
    EXPECT_TRUE(node->isFlippedX());
    EXPECT_FLOAT_EQ(node->getPlayer()->getRootMovie()->getScaleX(), -1);
    EXPECT_EQ(box(node), before) << anchor.x;
    node->setAnchorPoint(anchor);  // a new anchor keeps the mirroring
    EXPECT_EQ(box(node), before) << anchor.x;
    node->setFlippedX(false);
    EXPECT_FLOAT_EQ(node->getPlayer()->getRootMovie()->getScaleX(), 1);
    EXPECT_EQ(Vec2(node->getPlayer()->getRootMovie()->getX(), node->getPlayer()->getRootMovie()->getY()), start);
  }
}

TEST_F(FlashNodeTest, StopPlayAndRestartReachEveryMovie) {
  FlashNode* node = play();
  AnimationNode* player = node->getPlayer();
  step(5);
  node->stopFlash();
  EXPECT_TRUE(node->isStopped());
  // Read after the stop, so the five steps that follow must leave both movies here, and playing
  // has to continue from here instead of from the start.
  const int frame = player->getCurrentFrame("shadow");
  step(5);
  for (const char* movie : {"chara", "shadow"}) {
    EXPECT_FALSE(player->isMoviePlaying(movie)) << movie;
    EXPECT_EQ(player->getCurrentFrame(movie), frame) << movie;
  }
  node->playFlash();
  EXPECT_FALSE(node->isStopped());
  step(2);
  for (const char* movie : {"chara", "shadow"}) EXPECT_EQ(player->getCurrentFrame(movie), frame + 2) << movie;
  node->stopFlash();
  node->playFlashFirst();
  EXPECT_FALSE(node->isStopped());
  // One step after a restart is frame 1, whereas playFlash would have gone on from the stopped
  // frame.
  step();
  for (const char* movie : {"chara", "shadow"}) EXPECT_EQ(player->getCurrentFrame(movie), 1) << movie;
}

TEST_F(FlashNodeTest, EveryHandlerOfAnEventRunsInOrderWithTheNode) {
  FlashNode* node = play();
  std::vector<std::string> ran;
  node->addEvent("FINISH", [&ran, node](FlashNode* n) { ran.push_back(n == node ? "first" : "wrong node"); });
  node->addEvent("FINISH", [&ran] { ran.push_back("second"); });
  node->addEvent("STEP", [&ran](FlashNode*) { ran.push_back("step"); });
  // Nine steps end just short of "STEP" at frame 10; the next one reaches it, and twenty more
  // reach "FINISH" at frame 30.
  step(9);
  EXPECT_TRUE(ran.empty());
  step();
  EXPECT_EQ(ran, std::vector<std::string>{"step"});
  step(20);
  EXPECT_EQ(ran, (std::vector<std::string>{"step", "first", "second"}));
}

TEST_F(FlashNodeTest, ADestroyedNodeRunsNoHandler) {
  FlashNode* node = play();
  int ran = 0;
  node->addEvent("FINISH", [&ran](FlashNode*) { ++ran; });
  node->addEvent("FINISH", [&ran](FlashNode*) { ++ran; });
  RefPtr<AnimationNode> player = node->getPlayer();  // outlives the node
  node->removeFromParent();
  step();  // the last reference goes with the frame's pool
  EXPECT_EQ(player->getParent(), nullptr);
  EXPECT_EQ(player->getEventHandlerCount("FINISH"), 0u);
  // Fired by hand on the surviving player: a handler left behind would raise ran.
  player->fireEvent("FINISH");
  EXPECT_EQ(ran, 0);
}

}  // namespace
