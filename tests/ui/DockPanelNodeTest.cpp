/*
 * Tests the dock layout by building small trees of panels and measuring where they end up. Panels
 * are placed in the order they are added: a panel with others after it takes a strip off one side
 * of the free area, margins included, and the last is aligned in what remains. The helpers make
 * fixed or stretching panels, and at() compares a panel and its visual with an expected box
 * counted from the root's centre, with y pointing up. Adding a child or calling a setter lays the
 * parent out again, so the results are read at once without stepping a frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/2d/Node.h"
#include "support/EngineTest.h"
#include "ui/DockPanelNode.h"

namespace {

using engine::Node;
using engine::Size;
using engine::Vec2;

// A rectangle by its centre and size, in the root panel's space counted from its centre.
struct Box {
  float x, y, w, h;
};

std::string describe(const Box& b) {
  return "centre (" + std::to_string(b.x) + ", " + std::to_string(b.y) + ") size " + std::to_string(b.w) + " x " +
         std::to_string(b.h);
}

class DockPanelNodeTest : public testsupport::EngineTest {
 protected:
  static Node* box(float w, float h) {
    Node* node = Node::create();
    node->setContentSize(Size(w, h));
    return node;
  }

  // A root panel following a visual of this size, kept alive by a running scene.
  DockPanelNode* rootOf(float w, float h) {
    // The root takes its size from the visual, so the arguments are the area to be shared out. The
    // scene is started once per test and later roots join it; they do not influence one another.
    DockPanelNode* root = DockPanelNode::createWithVisual(box(w, h));
    if (!scene_) scene_ = runScene();
    scene_->addChild(root);
    return root;
  }

  static DockPanelNode* fixed(float w, float h) { return DockPanelNode::createWithVisualAndSize(box(w, h), w, h); }

  // The 1 x 1 visual makes it plain that the final size comes from the parent's free area and not
  // from the visual.
  static DockPanelNode* stretch() {
    return DockPanelNode::createWithCustom(box(1, 1), DPCommon::SIZE_STRETCH, DPCommon::SIZE_STRETCH,
                                           DPCommon::VERTICAL_MIDDLE, DPCommon::HORIZONTAL_CENTER);
  }

  // Where the node really is on screen, relative to the root panel's centre.
  static Box placed(const DockPanelNode* root, const Node* node) {
    // Takes two opposite corners through world space, which covers anchors and nesting in one go.
    // Root space starts at the bottom left, so half the root's size is subtracted: in 400 x 300,
    // corners (142.5, 240) and (242.5, 290) have their middle at (192.5, 265), which becomes
    // (-7.5, 115).
    const Size s = node->getContentSize();
    const Vec2 bottomLeft = root->convertToNodeSpace(node->convertToWorldSpace(Vec2(0, 0)));
    const Vec2 topRight = root->convertToNodeSpace(node->convertToWorldSpace(Vec2(s.width, s.height)));
    const Size r = root->getContentSize();
    return {(bottomLeft.x + topRight.x) / 2 - r.width / 2, (bottomLeft.y + topRight.y) / 2 - r.height / 2,
            topRight.x - bottomLeft.x, topRight.y - bottomLeft.y};
  }

  // The panel sits at the box, and its visual covers it exactly (a panel of no area lays nothing out, so
  // its visual is not looked at).
  static ::testing::AssertionResult at(const DockPanelNode* root, const DockPanelNode* panel, const Box& want) {
    // For an expected box without area the panel stands in for its visual and is simply compared
    // twice.
    const Node* visual = want.w > 0 && want.h > 0 ? panel->getVisual() : panel;
    for (const Node* node : {static_cast<const Node*>(panel), visual}) {
      const Box got = placed(root, node);
      // Positions go through several float transforms, so an exact comparison would be too strict.
      const float eps = 0.001f;
      if (std::abs(got.x - want.x) > eps || std::abs(got.y - want.y) > eps || std::abs(got.w - want.w) > eps ||
          std::abs(got.h - want.h) > eps) {
        return ::testing::AssertionFailure() << (node == panel ? "panel" : "visual") << " at " << describe(got)
                                             << ", wanted " << describe(want);
      }
    }
    return ::testing::AssertionSuccess();
  }

 private:
  engine::Scene* scene_ = nullptr;
};

TEST_F(DockPanelNodeTest, EachSideTakesThePanelAndItsMarginsOutOfTheFreeArea) {
  // In 400 x 300: a fixed 100 x 50 panel with margins left 5, top 10, bottom 15, right 20 docked on a
  // side, then a stretching panel filling the rest.
  struct Case {
    const char* what;
    DPCommon::DOCK_TYPE dock;
    Box docked;
    Box rest;
  };
  // For the top: 150 - 10 - 25 = 115, and the unequal side margins shift x by (5 - 20) / 2 = -7.5.
  // The strip is 50 + 10 + 15 = 75 high, which leaves 225 centred at -37.5. For the left: -200 + 5
  // + 50 = -145, and a strip of 125 leaves 275 centred at 62.5.
  const Case cases[] = {
      {"top", DPCommon::DOCK_TOP, {-7.5f, 115, 100, 50}, {0, -37.5f, 400, 225}},
      {"bottom", DPCommon::DOCK_BOTTOM, {-7.5f, -110, 100, 50}, {0, 37.5f, 400, 225}},
      {"left", DPCommon::DOCK_LEFT, {-145, 2.5f, 100, 50}, {62.5f, 0, 275, 300}},
      {"right", DPCommon::DOCK_RIGHT, {130, 2.5f, 100, 50}, {-62.5f, 0, 275, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DockPanelNode* root = rootOf(400, 300);
    DockPanelNode* docked = fixed(100, 50);
    // The arguments are left, top, bottom, right.
    docked->setMargin(5, 10, 15, 20);
    docked->setDock(c.dock);
    DockPanelNode* rest = stretch();
    root->addChild(docked);
    // An only child is also the last one, so its dock side has no effect until another panel
    // follows it.
    EXPECT_TRUE(at(root, docked, {-7.5f, 2.5f, 100, 50})) << "alone, the first panel is only aligned";
    root->addChild(rest);
    EXPECT_EQ(docked->getDock(), c.dock);
    EXPECT_TRUE(at(root, docked, c.docked));
    EXPECT_TRUE(at(root, rest, c.rest));
  }
}

TEST_F(DockPanelNodeTest, TopThenBottomLeaveTheBandBetweenThemToTheLast) {
  DockPanelNode* root = rootOf(300, 400);
  DockPanelNode* header = DockPanelNode::createWithVisual(box(10, 10));
  // The fixed height and stretched width replace the 10 x 10 of the visual.
  header->setHeight(60);
  header->setWidthStretch();
  header->setDockWithTop();
  DockPanelNode* footer = DockPanelNode::createWithVisual(box(10, 10));
  footer->setHeight(40);
  footer->setWidthStretch();
  footer->setDock(DPCommon::DOCK_BOTTOM);
  DockPanelNode* body = stretch();
  root->addChild(header);
  root->addChild(footer);
  root->addChild(body);

  // The header covers 200 down to 140 and the footer -160 down to -200. The body gets the 300
  // between them, whose middle is at -10.
  EXPECT_TRUE(at(root, header, {0, 170, 300, 60}));
  EXPECT_TRUE(at(root, footer, {0, -180, 300, 40}));
  EXPECT_TRUE(at(root, body, {0, -10, 300, 300}));
}

TEST_F(DockPanelNodeTest, PanelsTooWideForTheFreeAreaAreNarrowedToFit) {
  // In 200 x 100, a fixed-width panel with margins; docked ones on the left, a plain last one centred.
  struct Case {
    const char* what;
    float width, left, right;
    bool docked;
    Box want;
  };
  // The width is cut to the free width less the margins, and not below 0. A 250 wide panel with
  // margins 10 and 30 gets 200 - 40 = 160. Margins of 120 and 100 already exceed 200, so the width
  // is 0, while the centre still follows them: (120 - 100) / 2 = 10.
  const Case cases[] = {
      {"fits", 100, 10, 30, false, {-10, 0, 100, 20}},
      {"narrowed by its margins", 250, 10, 30, false, {-10, 0, 160, 20}},
      {"margins alone too wide", 50, 120, 100, false, {10, 0, 0, 20}},
      {"docked and narrowed keeps inside", 300, 0, 0, true, {0, 0, 200, 20}},
      {"docked, narrowed by its margins", 250, 10, 30, true, {-10, 0, 160, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DockPanelNode* root = rootOf(200, 100);
    DockPanelNode* panel = fixed(c.width, 20);
    panel->setMargin(c.left, 0, 0, c.right);
    // Set in all cases, but it only counts where a second panel follows; the undocked cases have a
    // single child, which is aligned instead.
    panel->setDockWithLeft();
    root->addChild(panel);
    DockPanelNode* after = nullptr;
    if (c.docked) {
      after = fixed(30, 20);
      root->addChild(after);
    }
    EXPECT_TRUE(at(root, panel, c.want));
    if (after) {
      // A fixed width of 30 is no guarantee: the panel before it used up the free area, so this
      // one is narrowed to nothing.
      EXPECT_FLOAT_EQ(after->getContentSize().width, 0) << "no room is left after it";
    }
  }
}

TEST_F(DockPanelNodeTest, TheLastPanelIsAlignedWithinItsMargins) {
  // A fixed 40 x 20 panel with margins left 10, top 5, bottom 15, right 30 in 200 x 100.
  struct Case {
    DPCommon::HORIZONTAL_TYPE horizontal;
    DPCommon::VERTICAL_TYPE vertical;
    float x, y;
  };
  // On an edge, that side's margin and half the panel are counted inwards: left is -100 + 10 + 20
  // = -70, top is 50 - 5 - 10 = 35. In the middle half the difference of the margins counts, (10 -
  // 30) / 2 = -10 and (15 - 5) / 2 = 5. CENTER and MIDDLE give the same place on both axes.
  const Case cases[] = {
      {DPCommon::HORIZONTAL_LEFT, DPCommon::VERTICAL_TOP, -70, 35},
      {DPCommon::HORIZONTAL_RIGHT, DPCommon::VERTICAL_BOTTOM, 50, -25},
      {DPCommon::HORIZONTAL_CENTER, DPCommon::VERTICAL_CENTER, -10, 5},
      {DPCommon::HORIZONTAL_MIDDLE, DPCommon::VERTICAL_MIDDLE, -10, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.horizontal) + "/" + std::to_string(c.vertical));
    DockPanelNode* root = rootOf(200, 100);
    DockPanelNode* panel = fixed(40, 20);
    panel->setMargin(10, 5, 15, 30);
    root->addChild(panel);
    // The alignment is changed after the panel was added, so the setters themselves have to
    // trigger the new layout.
    panel->setHorizontalAlignment(c.horizontal);
    panel->setVerticalAlignment(c.vertical);
    EXPECT_TRUE(at(root, panel, {c.x, c.y, 40, 20}));
  }
}

TEST_F(DockPanelNodeTest, APanelOfNoWidthOrHeightLaysNothingOut) {
  struct Case {
    const char* what;
    std::function<DockPanelNode*()> make;
  };
  // Three ways to end up without an area. Zero height alone is enough, as the last case still has
  // a width of 100.
  const Case cases[] = {
      {"stretching without a parent", [] { return stretch(); }},
      {"following an empty visual", [] { return DockPanelNode::create(); }},
      {"fixed to zero height", [] { return fixed(100, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DockPanelNode* root = c.make();
    DockPanelNode* child = fixed(10, 10);
    // An odd position that a layout would overwrite, so finding it unchanged shows that none took
    // place.
    child->setPosition(3, 4);
    root->addChild(child);
    EXPECT_EQ(child->getPosition(), Vec2(3, 4));
    EXPECT_EQ(child->getContentSize(), Size(10, 10));
  }
}

TEST_F(DockPanelNodeTest, ANestedPanelLaysOutWithinTheSizeItWasGiven) {
  // A page with a 100-high header and a body with margins 20 around it; inside the body one more
  // stretching panel. Everything inside the body must stay inside the body's box.
  DockPanelNode* page = rootOf(750, 1334);
  // No dock side is set, so the header relies on the default, which is the top.
  DockPanelNode* header = DockPanelNode::createWithVisual(box(10, 10));
  header->setHeight(100);
  header->setWidthStretch();
  DockPanelNode* body = stretch();
  body->setMargin(20, 20, 20, 20);
  page->addChild(header);
  page->addChild(body);
  DockPanelNode* inner = stretch();
  body->addChild(inner);

  // Below the header 1234 are left, centred at -50. The margins take 20 off each side, giving 710
  // x 1194 around the same centre.
  const Box bodyBox{0, -50, 710, 1194};
  EXPECT_TRUE(at(page, header, {0, 617, 750, 100}));
  EXPECT_TRUE(at(page, body, bodyBox));
  // The inner panel fills the body exactly: the body's margins were already taken off when it was
  // sized and must not be taken off a second time.
  EXPECT_TRUE(at(page, inner, bodyBox));
}

TEST_F(DockPanelNodeTest, SettersLayTheParentOutAgain) {
  DockPanelNode* root = rootOf(200, 100);
  DockPanelNode* first = fixed(40, 20);
  DockPanelNode* last = fixed(30, 10);
  root->addChild(first);
  root->addChild(last);
  // The starting point for the steps: the first panel is docked at the top by default, at 50 - 10
  // = 40.
  ASSERT_TRUE(at(root, first, {0, 40, 40, 20}));

  struct Step {
    const char* what;
    std::function<void()> change;
    Box first, last;
  };
  // The steps build on one another, so their order matters. Docked right and 60 wide, the first
  // panel sits at 100 - 30 = 70 and leaves 140 centred at -30; the last one aligned right is then
  // at 40 - 15 = 25. Once the first stretches over all 200, the last has width 0 at the left edge,
  // -100.
  const Step steps[] = {
      {"dock left", [&] { first->setDockWithLeft(); }, {-80, 0, 40, 20}, {20, 0, 30, 10}},
      {"dock right", [&] { first->setDockWithRight(); }, {80, 0, 40, 20}, {-20, 0, 30, 10}},
      {"wider", [&] { first->setWidth(60); }, {70, 0, 60, 20}, {-30, 0, 30, 10}},
      {"last aligned left", [&] { last->setHorizontalAlignmentWithLeft(); }, {70, 0, 60, 20}, {-85, 0, 30, 10}},
      {"last aligned right", [&] { last->setHorizontalAlignmentWithRight(); }, {70, 0, 60, 20}, {25, 0, 30, 10}},
      {"first stretches", [&] { first->setWidthStretch(); }, {0, 0, 200, 20}, {-100, 0, 0, 10}},
      {"first follows a new visual",
       [&] {
         // Auto first: the stretched visual was resized to its slot, the new one is taken as it is.
         first->setSizeAuto();
         first->setVisual(box(50, 30));
       },
       {75, 0, 50, 30},
       {35, 0, 30, 10}},
      {"last stretches", [&] { last->setSizeStretch(); }, {75, 0, 50, 30}, {-25, 0, 150, 100}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    // The change is made on a child alone; both panels are then measured, since a new size or side
    // of the first also moves the last.
    s.change();
    EXPECT_TRUE(at(root, first, s.first));
    EXPECT_TRUE(at(root, last, s.last));
  }
}

TEST_F(DockPanelNodeTest, MarginsAndDefaults) {
  DockPanelNode* panel = DockPanelNode::create();
  EXPECT_EQ(panel->getDock(), DPCommon::DOCK_TOP);
  EXPECT_EQ(panel->getVerticalAlignment(), DPCommon::VERTICAL_MIDDLE);
  EXPECT_EQ(panel->getHorizontalAlignment(), DPCommon::HORIZONTAL_CENTER);
  EXPECT_EQ(panel->getWidthSizeType(), DPCommon::SIZE_AUTO);
  EXPECT_EQ(panel->getHeightSizeType(), DPCommon::SIZE_AUTO);
  EXPECT_EQ(panel->getAnchorPoint(), Vec2(0.5f, 0.5f));
  // A default panel comes with a visual of its own, and the size check below needs one to read.
  ASSERT_NE(panel->getVisual(), nullptr);

  panel->setMargin(20, 50, 5, 80);
  // The Rect serves as a holder for four margins and is not a rectangle: origin carries left and
  // top, size carries right and bottom.
  const engine::Rect& m = panel->getMargin();
  EXPECT_EQ(m.origin.x, 20);         // left
  EXPECT_EQ(m.origin.y, 50);         // top
  EXPECT_EQ(m.size.height, 5);       // bottom
  EXPECT_EQ(m.size.width, 80);       // right
  panel->setContentSize(Size(100, 40));
  // Sizing the panel directly resizes its visual along with it.
  EXPECT_EQ(panel->getVisual()->getContentSize(), Size(100, 40));
  // Width and height here include the margins, unlike the content size: 100 + 20 + 80 = 200 and 40
  // + 50 + 5 = 95.
  EXPECT_EQ(panel->getWidth(), 200);
  EXPECT_EQ(panel->getHeight(), 95);
}

}  // namespace
