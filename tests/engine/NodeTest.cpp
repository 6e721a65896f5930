/*
 * Covers the scene tree: child order and lookup, lifecycle hooks, reference counting, transforms,
 * cascading opacity and colour, and drawing order. Nodes made by create are held by a pool until
 * the next step, so a test that steps while a node is outside the tree must hold its own
 * reference. Nodes that log their hooks and destruction write to the fixture's journal, which is
 * compared as a sequence. Geometry is compared with a small tolerance because rotation and scaling
 * leave rounding errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Layer.h"
#include "engine/2d/LayerColor.h"
#include "engine/2d/Node.h"
#include "engine/2d/Scene.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "support/EngineTest.h"
#include "support/Journal.h"

namespace {

using namespace engine;
using testsupport::EngineTest;
using testsupport::Journal;
using testsupport::JournaledNode;

void expectNear(const Vec2& actual, const Vec2& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

void expectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-3);
  EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-3);
  EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3);
  EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3);
}

std::vector<std::string> names(const Node* parent) {
  std::vector<std::string> out;
  for (Node* child : parent->getChildren()) out.push_back(child->getName());
  return out;
}

class NodeTest : public EngineTest {
 protected:
  // Declared in the fixture so that it outlives the test body; nodes hold a pointer to it and may
  // write to it late.
  Journal journal;
};

TEST_F(NodeTest, ChildrenAreSortedByZThenArrival) {
  auto* parent = Node::create();
  parent->addChild(Node::create(), 1, "b");
  parent->addChild(Node::create(), -1, "a");
  parent->addChild(Node::create(), 1, "c");
  parent->addChild(Node::create(), 0, "zero");
  EXPECT_EQ(names(parent), (std::vector<std::string>{"a", "zero", "b", "c"}));
  // The z order stays 1, yet the call still moves b behind c, because reordering renews its
  // arrival.
  parent->reorderChild(parent->getChildByName("b"), 1);  // a new arrival among equals
  EXPECT_EQ(names(parent), (std::vector<std::string>{"a", "zero", "c", "b"}));
  parent->getChildByName("a")->setLocalZOrder(2);
  EXPECT_EQ(names(parent), (std::vector<std::string>{"zero", "c", "b", "a"}));
}

TEST_F(NodeTest, ChildrenAreFoundByTagAndName) {
  auto* parent = Node::create();
  auto* tagged = Node::create();
  // An integer third argument is a tag and a string is a name, so these two calls use different
  // overloads.
  parent->addChild(tagged, 0, 12);
  parent->addChild(Node::create(), 0, "named");
  EXPECT_EQ(parent->getChildByTag(12), tagged);
  EXPECT_EQ(parent->getChildByTag(13), nullptr);
  EXPECT_NE(parent->getChildByName("named"), nullptr);
  EXPECT_EQ(parent->getChildByName("other"), nullptr);
  parent->removeChildByTag(12);
  parent->removeChildByName("named");
  EXPECT_EQ(parent->getChildrenCount(), 0u);
  // The removed node can still be inspected because no step has run yet and the pool still holds
  // it.
  EXPECT_EQ(tagged->getParent(), nullptr);
}

TEST_F(NodeTest, AChildWithAParentCannotBeAddedElsewhere) {
  auto* a = Node::create();
  auto* b = Node::create();
  auto* child = Node::create();
  a->addChild(child);
  // The second parent refuses the child and the first keeps it; moving a node means removing it
  // first. Adding a node to itself is refused as well.
  b->addChild(child);
  EXPECT_EQ(child->getParent(), a);
  EXPECT_EQ(b->getChildrenCount(), 0u);
  a->addChild(a);
  EXPECT_EQ(a->getChildrenCount(), 1u);
}

TEST_F(NodeTest, HooksRunParentFirstOnEnterAndOnExit) {
  Scene* scene = runScene();
  auto* parent = JournaledNode::create("parent", &journal);
  parent->addChild(JournaledNode::create("child", &journal));
  // The scene is already running, so adding the subtree enters it at once and also reports the
  // transition as finished. Each hook passes through the whole subtree before the next hook
  // starts.
  scene->addChild(parent);
  EXPECT_TRUE(parent->isRunning());
  parent->removeFromParent();
  EXPECT_EQ(journal, (Journal{"parent:onEnter", "child:onEnter", "parent:onEnterTransitionDidFinish",
                              "child:onEnterTransitionDidFinish", "parent:onExitTransitionDidStart",
                              "child:onExitTransitionDidStart", "parent:onExit", "child:onExit", "parent:cleanup",
                              "child:cleanup"}));
}

TEST_F(NodeTest, RemovalWithoutCleanupKeepsActionsAndTimers) {
  Scene* scene = runScene();
  auto* node = Node::create();
  // Without this reference the node would die during the first step after its removal, when
  // neither parent nor pool holds it.
  RefPtr<Node> keep(node);
  scene->addChild(node);
  node->runAction(MoveBy::create(1, Vec2(60, 0)));
  int ticks = 0;
  node->schedule([&](float) { ++ticks; }, "tick");
  // Passing false detaches the node but keeps its action and timer, paused until it is added
  // again.
  node->removeFromParentAndCleanup(false);
  step(30);
  scene->addChild(node);
  step(30);
  // The action covers 60 units in one second, and 30 steps of a sixtieth make 30 units. Had it
  // gone on running outside the scene, it would have reached 60.
  EXPECT_NEAR(node->getPositionX(), 30, 1e-3) << "waited while out of the scene";
  EXPECT_EQ(ticks, 30);

  // This removal drops the action and the timer, so adding the node again resumes nothing and both
  // values stay at 30.
  node->removeFromParent();  // with cleanup
  scene->addChild(node);
  step(30);
  EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
  EXPECT_EQ(ticks, 30);
}

TEST_F(NodeTest, TheLastReferenceGoingDestroysTheNodeAtOnce) {
  auto* node = JournaledNode::create("n", &journal);
  // After this the node has two holders, the pool and the test. The step removes the first, so the
  // release below is the last one and destroys the node inside the call.
  node->retain();
  step();  // the pool lets go
  EXPECT_TRUE(journal.empty());
  node->release();
  EXPECT_EQ(journal, (Journal{"n:destroyed"}));
}

TEST_F(NodeTest, RemovingAllChildrenExitsEachOfThem) {
  Scene* scene = runScene();
  scene->addChild(JournaledNode::create("a", &journal));
  scene->addChild(JournaledNode::create("b", &journal));
  // The step makes the pool let go, which leaves the scene as the sole owner. Otherwise the nodes
  // would outlive removeAllChildren and no destruction would be logged yet.
  step();
  journal.clear();
  scene->removeAllChildren();
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  // Looks for each entry separately, so the order in which the two children are taken down is left
  // open.
  for (const char* name : {"a", "b"}) {
    for (const char* hook : {":onExit", ":cleanup", ":destroyed"}) {
      EXPECT_NE(std::find(journal.begin(), journal.end(), std::string(name) + hook), journal.end()) << name << hook;
    }
  }
}

TEST_F(NodeTest, BoundingBoxFollowsAnchorScaleAndRotation) {
  struct Case {
    const char* name;
    Vec2 anchor;
    bool ignoreAnchor;
    float scaleX, scaleY, rotation;
    Rect expected;
  };
  // A 100 x 50 node at (200, 300).
  const std::vector<Case> cases = {
      {"anchor at the corner", {0, 0}, false, 1, 1, 0, {200, 300, 100, 50}},
      {"anchor in the middle", {0.5f, 0.5f}, false, 1, 1, 0, {150, 275, 100, 50}},
      {"scaled about the anchor", {0.5f, 0.5f}, false, 2, 1, 0, {100, 275, 200, 50}},
      {"turned a quarter clockwise", {0.5f, 0.5f}, false, 1, 1, 90, {175, 250, 50, 100}},
      {"anchor ignored for the position", {0.5f, 0.5f}, true, 1, 1, 0, {200, 300, 100, 50}},
      {"anchor ignored, still the pivot of the scale", {0.5f, 0.5f}, true, 0.5f, 0.5f, 0, {225, 312.5f, 50, 25}},
  };
  // The position normally places the anchor. Doubling the width about the middle reaches 100 to
  // each side of x = 200, so the box starts at 100. With the anchor ignored, the position places
  // the corner and the pivot sits at (250, 325); half size then starts at (250 - 25, 325 - 12.5) =
  // (225, 312.5). The quarter turn swaps the sides around (200, 300) and gives (175, 250) with
  // size 50 by 100.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* node = Node::create();
    node->setContentSize(Size(100, 50));
    node->setPosition(200, 300);
    node->setAnchorPoint(c.anchor);
    node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);
    expectRect(node->getBoundingBox(), c.expected);
  }
}

TEST_F(NodeTest, PositiveRotationTurnsClockwise) {
  auto* node = Node::create();
  node->setRotation(90);
  // The y axis points up, so a clockwise quarter turn carries a point on the right to below the
  // origin.
  expectNear(node->convertToWorldSpace(Vec2(10, 0)), Vec2(0, -10));
}

TEST_F(NodeTest, ConversionsRoundTripThroughTheTree) {
  auto* root = Node::create();
  root->setPosition(100, 50);
  root->setScale(2);
  auto* child = Node::create();
  child->setContentSize(Size(40, 40));
  child->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  child->setPosition(10, 10);
  child->setRotation(30);
  root->addChild(child);

  const Vec2 world(137, 61);
  const Vec2 local = child->convertToNodeSpace(world);
  expectNear(child->convertToWorldSpace(local), world);
  // The AR variants measure from the anchor instead of the corner. The anchor of this 40 by 40
  // node is at (20, 20), hence the difference.
  expectNear(child->convertToNodeSpaceAR(world), local - Vec2(20, 20));
  // The anchor sits at the position: (100, 50) + 2 * (10, 10).
  expectNear(child->convertToWorldSpaceAR(Vec2::ZERO), Vec2(120, 70));
}

TEST_F(NodeTest, AdditionalTransformActsInTheNodesOwnSpace) {
  auto* node = Node::create();
  node->setPosition(100, 0);
  node->setAdditionalTransform(AffineTransform::translation(5, 7));
  expectNear(node->convertToWorldSpace(Vec2::ZERO), Vec2(105, 7));
  node->clearAdditionalTransform();
  expectNear(node->convertToWorldSpace(Vec2::ZERO), Vec2(100, 0));
}

TEST_F(NodeTest, ScaledPlainLayerStaysCentred) {
  auto* layer = Layer::create();
  EXPECT_EQ(layer->getContentSize(), Size(750, 1334));
  EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
  // The layer ignores its anchor for the position but still scales about its middle, so the centre
  // stays at (375, 667) without moving the layer.
  layer->setScale(1200.0f / 1334.0f);
  const Rect box = layer->getBoundingBox();
  EXPECT_NEAR(box.getMidX(), 375, 1e-3);
  EXPECT_NEAR(box.getMidY(), 667, 1e-3);
}

TEST_F(NodeTest, ColourLayerCanHonourItsAnchor) {
  auto* layer = LayerColor::create(Color4B(255, 255, 255, 100), 200, 100);
  // The alpha of the creation colour becomes the opacity, and the rest becomes the colour.
  EXPECT_EQ(layer->getOpacity(), 100);
  EXPECT_EQ(layer->getColor(), Color3B::WHITE);
  layer->setPosition(375, 667);
  expectRect(layer->getBoundingBox(), Rect(375, 667, 200, 100));
  layer->setIgnoreAnchorPointForPosition(false);
  // Once the anchor counts, the box shifts by half its size: 375 - 100 = 275 and 667 - 50 = 617.
  expectRect(layer->getBoundingBox(), Rect(275, 617, 200, 100));
  layer->changeWidthAndHeight(10, 20);
  EXPECT_EQ(layer->getContentSize(), Size(10, 20));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled) {
  auto* parent = Node::create();
  auto* child = Node::create();
  auto* grandchild = Node::create();
  parent->addChild(child);
  child->addChild(grandchild);
  child->setOpacity(128);
  parent->setOpacity(128);
  EXPECT_EQ(child->getDisplayedOpacity(), 128) << "no cascading by default";

  parent->setCascadeOpacityEnabled(true);
  // Displayed opacity is the node's own multiplied by what the parent passes down: 128 * 128 / 255
  // is about 64. A node's flag controls what it hands to its children, not what it takes from its
  // parent.
  EXPECT_EQ(child->getDisplayedOpacity(), 64);
  EXPECT_EQ(grandchild->getDisplayedOpacity(), 255) << "the child does not pass it on";
  child->setCascadeOpacityEnabled(true);
  EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
  parent->setOpacity(0);
  EXPECT_EQ(grandchild->getDisplayedOpacity(), 0);

  auto* late = Node::create();
  child->addChild(late);
  EXPECT_EQ(late->getDisplayedOpacity(), 0) << "a new child takes the cascade at once";
  late->removeFromParent();
  // Leaving the parent undoes the cascade, so the node shows its own opacity again.
  EXPECT_EQ(late->getDisplayedOpacity(), 255);

  parent->setCascadeColorEnabled(true);
  parent->setColor(Color3B(255, 128, 0));
  child->setColor(Color3B(128, 255, 255));
  // Each channel is multiplied and divided by 255: 128 * 255 / 255 = 128, 255 * 128 / 255 = 128
  // and 255 * 0 = 0. The colour set on the child itself is not overwritten.
  EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 128, 0));
  EXPECT_EQ(child->getColor(), Color3B(128, 255, 255));
}

TEST_F(NodeTest, VisitDrawsNegativeChildrenThenTheNodeThenTheRest) {
  std::vector<std::string> drawn;
  // Records its name instead of drawing. The output pointer starts as null and must be set before
  // the first visit.
  struct Drawn : Node {
    std::vector<std::string>* out = nullptr;
    void draw(Renderer*, const AffineTransform&) override { out->push_back(getName()); }
  };
  auto make = [&](const std::string& name) {
    auto* node = new Drawn();
    // The node is made with plain new, so it must be handed to the pool here; the tree then takes
    // its own reference.
    node->autorelease();
    node->setName(name);
    node->out = &drawn;
    return node;
  };
  auto* root = make("root");
  root->addChild(make("front"), 1);
  root->addChild(make("behind"), -1);
  root->addChild(make("zero"), 0);
  auto* hidden = make("hidden");
  // Hiding a node skips its whole subtree, so the visible child below it must not appear in the
  // list either.
  hidden->setVisible(false);
  hidden->addChild(make("under hidden"));
  root->addChild(hidden, 2);
  // A null renderer is enough because the overridden draw ignores it.
  root->visit(nullptr, AffineTransform::IDENTITY);
  EXPECT_EQ(drawn, (std::vector<std::string>{"behind", "root", "zero", "front"}));
}

TEST_F(NodeTest, GetSceneFindsTheRoot) {
  Scene* scene = runScene();
  auto* child = Node::create();
  auto* grandchild = Node::create();
  scene->addChild(child);
  child->addChild(grandchild);
  EXPECT_EQ(grandchild->getScene(), scene);
  // The lookup ends at a root that is not a scene, and the result is null.
  EXPECT_EQ(Node::create()->getScene(), nullptr);
}

TEST_F(NodeTest, UserObjectIsHeldUntilReplaced) {
  RefPtr<Node> node(Node::create());
  node->setUserObject(JournaledNode::create("held", &journal));
  // The pool lets go here, so from now on the node's user object reference alone keeps the held
  // object alive.
  step();
  EXPECT_TRUE(journal.empty());
  node->setUserObject(nullptr);
  EXPECT_EQ(journal, (Journal{"held:destroyed"}));
}

}  // namespace
