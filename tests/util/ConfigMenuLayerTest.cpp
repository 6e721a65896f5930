// The developer menu on screen: pages, going to a sub-menu and back, touches on values, closing and the
// delete button.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/2d/Label.h"
#include "engine/2d/LayerColor.h"
#include "engine/2d/Scene.h"
#include "engine/app/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/ui/TableView.h"
#include "tests/util/ConfigTest.h"
#include "util/config/ConfigEvent.h"
#include "util/config/ConfigMenuBaseNode.h"
#include "util/config/ConfigMenuLayer.h"
#include "util/config/ConfigMenuTitleNode.h"

namespace {

using engine::Label;
using engine::Node;
using engine::Vec2;

// Visits all descendants depth first, a parent before its children and siblings in their order,
// but not the start node itself. visit must not add or remove children, since the loops are
// running over those lists.
void walk(Node* node, const std::function<void(Node*)>& visit) {
  for (Node* child : node->getChildren()) {
    visit(child);
    walk(child, visit);
  }
}

// Puts a closed menu layer on a running scene, with the log menu installed. The fixture holds a
// reference of its own to the layer besides the one of the scene, and the tests work from what is
// on screen: they find labels by text and tap them.
class ConfigMenuLayerTest : public configtest::ConfigTest {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    scene_ = runScene();
    install();
    layer_ = Config::MenuLayer::createMenu();
    scene_->addChild(layer_);
  }
  void TearDown() override {
    // Gives back the reference that createMenu() handed to the caller. The pointer is null when a
    // test has already released the layer itself.
    if (layer_) layer_->release();
    layer_ = nullptr;
    ConfigTest::TearDown();
  }

  // Searched anew on each call, because going to another menu replaces the page; a pointer kept
  // across such a tap may be stale. Null as long as the layer has not been opened.
  Config::MenuBaseNode* page() const {
    for (Node* child : layer_->getChildren()) {
      if (auto* p = dynamic_cast<Config::MenuBaseNode*>(child)) return p;
    }
    return nullptr;
  }
  // The texts of the rows' labels, in row order: title, then value when it has one.
  std::vector<std::string> rows() const {
    std::vector<std::string> out;
    engine::ui::TableView* table = page()->getTableView();
    // Asks the page directly, in its role as data source of the table, so the rows do not have to
    // be scrolled into view.
    for (ssize_t i = 0; i < page()->numberOfCellsInTableView(table); ++i) {
      std::string row;
      walk(page()->tableCellAtIndex(table, i), [&row](Node* node) {
        // The title label is met before the value label, which gives "Log File | 出"; a sub-menu
        // row has no value and stays "Log".
        if (auto* label = dynamic_cast<Label*>(node)) row += (row.empty() ? "" : " | ") + label->getString();
      });
      out.push_back(row);
    }
    return out;
  }
  // The first label on the layer showing the text.
  Label* label(const std::string& text) const {
    // The walk goes on after a hit, so the test on found is what keeps the first one. This matters
    // for "ON", which two rows of the log menu show: the upper one is returned.
    Label* found = nullptr;
    walk(layer_, [&](Node* node) {
      auto* l = dynamic_cast<Label*>(node);
      if (!found && l && l->getString() == text) found = l;
    });
    return found;
  }
  // Converted to world coordinates, as tap() works on the screen and not inside a node.
  static Vec2 centre(Node* node) {
    const engine::Size s = node->getContentSize();
    return node->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
  }
  void tapLabel(const std::string& text) {
    Label* target = label(text);
    // A failed ASSERT leaves this helper only; the calling test goes on.
    ASSERT_NE(target, nullptr) << text;
    // Worked out before the tap, which may replace the page and the label with it.
    const Vec2 at = centre(target);
    tap(at.x, at.y);
    // One frame, so that a page change caused by the tap has taken place when the caller looks.
    step();
  }
  static std::string titleOf(Config::Menu* menu) { return menu ? menu->getTitle() : "(none)"; }

  engine::Scene* scene_ = nullptr;
  Config::MenuLayer* layer_ = nullptr;
};

TEST_F(ConfigMenuLayerTest, TheLayerStartsHiddenAndBelongsToItsCaller) {
  EXPECT_FALSE(layer_->isVisible());
  EXPECT_EQ(layer_->getChildrenCount(), 0u);
  EXPECT_EQ(layer_->getContentSize(), engine::Director::getInstance()->getWinSize());
  EXPECT_EQ(layer_->getDisplayedColor4B(), engine::Color4B(0, 0, 0, 128));
  // Until the pool is drained its pending release would still be counted, so the number is
  // meaningful only after a frame.
  step();  // the pool is drained: only the caller's and the scene's references remain
  EXPECT_EQ(layer_->getReferenceCount(), 2u);
}

TEST_F(ConfigMenuLayerTest, PagesGoDownToASubMenuAndBackUpToTheRoot) {
  layer_->open();
  step();
  EXPECT_TRUE(layer_->isVisible());
  EXPECT_EQ(titleOf(layer_->getCurrMenu()), "Root");
  ASSERT_NE(page(), nullptr);
  EXPECT_EQ(page()->getTitleLabel()->getString(), "Root");
  EXPECT_EQ(rows(), std::vector<std::string>{"Log"});
  auto* logTitle = dynamic_cast<Config::MenuTitleNode*>(label("Log")->getParent());
  ASSERT_NE(logTitle, nullptr);
  EXPECT_EQ(logTitle->getLabel()->getColor(), engine::Color3B(230, 250, 200)) << "a sub-menu title is tinted";

  // The page title works as the back button, and on the root there is no page to return to.
  tapLabel("Root");
  EXPECT_EQ(titleOf(layer_->getCurrMenu()), "Root") << "going back from the root does nothing";
  EXPECT_TRUE(layer_->getAddMenuList().empty());

  // The list holds the menus to go back to, so going down adds "Root" and going back takes it off
  // again.
  tapLabel("Log");
  EXPECT_EQ(titleOf(layer_->getCurrMenu()), "Log");
  EXPECT_EQ(page()->getTitleLabel()->getString(), "Log");
  EXPECT_EQ(rows(), (std::vector<std::string>{"Log Detail Print | ON", "Log File | 出", "Time Stamp Prints | msec",
                                              "Log Filter | ON"}));
  ASSERT_EQ(layer_->getAddMenuList().size(), 1u);
  EXPECT_EQ(titleOf(layer_->getAddMenuList()[0]), "Root");
  EXPECT_EQ(layer_->getChildrenCount(), 1u) << "one page at a time";

  // The search wants the exact text, so the rows "Log File" and "Log Filter" do not match and the
  // page title is the only hit.
  tapLabel("Log");  // the page title now
  EXPECT_EQ(titleOf(layer_->getCurrMenu()), "Root");
  EXPECT_EQ(rows(), std::vector<std::string>{"Log"});
  EXPECT_TRUE(layer_->getAddMenuList().empty());
}

TEST_F(ConfigMenuLayerTest, APageIsLaidOutInHeaderAndBody) {
  layer_->open();
  step();
  Config::MenuBaseNode* p = page();
  ASSERT_NE(p, nullptr);
  // The figures below follow from this size. The centre is at (750 / 2, 1334 / 2) = (375, 667).
  // The body is 750 - 2 * 20 = 710 wide and 1334 - 20 - 100 - 20 = 1194 high.
  EXPECT_EQ(p->getContentSize(), engine::Size(750, 1334));
  EXPECT_EQ(p->getPosition(), Vec2(375, 667));
  // The body: 20 in from the sides and the bottom, 20 below the 100-high header.
  EXPECT_EQ(p->getBodySize(), engine::Size(710, 1194));
  const Vec2 bodyCorner = p->getBody()->convertToWorldSpace(Vec2::ZERO);
  EXPECT_EQ(bodyCorner, Vec2(20, 20));
  EXPECT_EQ(p->getBody()->getDisplayedColor4B(), engine::Color4B(100, 100, 100, 100));
  ASSERT_NE(p->getTableView(), nullptr);
  EXPECT_EQ(p->getTableView()->getViewSize(), p->getBodySize());
  EXPECT_EQ(p->getTableView()->getParent(), p->getBody());
  EXPECT_EQ(p->cellSizeForTable(p->getTableView()), engine::Size(710, 60));
  // The title 20 in from the left, "File Delete" 80 in from the right, both in the header.
  const Label* title = p->getTitleLabel();
  EXPECT_FLOAT_EQ(title->convertToWorldSpace(Vec2::ZERO).x, 20);
  const Label* del = p->getDeleteLabel();
  // Converts the lower right corner of the label, so the check is on its right edge: 750 - 80 =
  // 670.
  EXPECT_FLOAT_EQ(del->convertToWorldSpace(Vec2(del->getContentSize().width, 0)).x, 750 - 80);
  // The header starts at 1334 - 100 = 1234, and the lower edge of the label must lie above that.
  EXPECT_GT(del->convertToWorldSpace(Vec2::ZERO).y, 1334 - 100);
  // A row: the title across half the body, the value after it.
  tapLabel("Log");
  Label* value = label("ON");
  ASSERT_NE(value, nullptr);
  // Half the body is 355, and the value leaves 20 of its half free, so it is 335 wide and starts
  // at 20 + 355 = 375.
  EXPECT_FLOAT_EQ(value->getContentSize().width, 710 * 0.5f - 20);
  Node* titleNode = label("Log Detail Print")->getParent();
  EXPECT_FLOAT_EQ(titleNode->getContentSize().width, 355);
  EXPECT_FLOAT_EQ(value->convertToWorldSpace(Vec2::ZERO).x, 20 + 355);
}

TEST_F(ConfigMenuLayerTest, TouchesOnValuesStepThemAndKeepTheLabelsSize) {
  layer_->open();
  step();
  tapLabel("Log");

  // The pointer stays good over the taps below, as a changed value gets a new text in the same
  // label and the page is not rebuilt.
  Label* onOff = label("ON");
  ASSERT_NE(onOff, nullptr);
  // "OFF" is longer than "ON"; the label must keep its size all the same, so the area that takes
  // touches does not change with the text.
  const engine::Size size = onOff->getContentSize();
  // Two rows show "ON"; this taps the upper one, "Log Detail Print", and the check on
  // gComLogFilter makes sure that the other did not react.
  tapLabel("ON");
  EXPECT_FALSE(gComDetailPrint);
  EXPECT_EQ(onOff->getString(), "OFF");
  EXPECT_EQ(onOff->getContentSize(), size);
  EXPECT_TRUE(gComLogFilter) << "only the touched switch";

  Label* stamp = label("msec");
  ASSERT_NE(stamp, nullptr);
  tapLabel("msec");
  EXPECT_EQ(gComTimeStampPrints, 1);
  EXPECT_EQ(stamp->getString(), "sec");
  tapLabel("sec");
  EXPECT_EQ(gComTimeStampPrints, 0) << "two taps on a two-entry list come back to the first entry";
  EXPECT_EQ(stamp->getString(), "msec");

  // A touch beside a value, in the empty part of its row, changes nothing.
  const Vec2 right = onOff->convertToWorldSpace(Vec2(onOff->getContentSize().width + 5, 5));
  // The value ends at 375 + 335 = 710, so this touch is at x = 715, still inside the body, whose
  // right edge is at 730.
  tap(right.x, right.y);
  step();
  EXPECT_FALSE(gComDetailPrint);
}

TEST_F(ConfigMenuLayerTest, ClosingSavesHidesAndStopsTouches) {
  layer_->open();
  step();
  tapLabel("Log");
  tapLabel("ON");
  Label* offLabel = label("OFF");
  ASSERT_NE(offLabel, nullptr);
  // Kept for the tap after closing, which has to hit the very spot where the switch was.
  const Vec2 at = centre(offLabel);

  layer_->close();
  EXPECT_FALSE(layer_->isVisible());
  EXPECT_TRUE(layer_->isPaused());
  EXPECT_TRUE(layer_->getAddMenuList().empty());
  // Nothing here calls save(), so the file can only have been written by close().
  EXPECT_NE(compact(readConfig()).find("<key>Log Detail Print</key><string>FALSE</string>"), std::string::npos);

  // If the hidden layer still listened, this tap would turn the switch back to true.
  tap(at.x, at.y);
  step();
  EXPECT_FALSE(gComDetailPrint) << "a closed menu takes no touch";

  layer_->open();
  step();
  EXPECT_FALSE(layer_->isPaused());
  EXPECT_EQ(titleOf(layer_->getCurrMenu()), "Root") << "it opens on the root again";
  tapLabel("Log");
  // The changed value survives closing and opening, although the page is built anew.
  EXPECT_NE(label("OFF"), nullptr);
}

TEST_F(ConfigMenuLayerTest, FileDeleteRemovesTheSettingsFile) {
  // Makes sure that there is a file to delete; otherwise the check below would pass without the
  // button doing anything.
  ASSERT_TRUE(manager()->save());
  layer_->open();
  step();
  tapLabel("File Delete");
  EXPECT_FALSE(configExists());
  EXPECT_TRUE(logged(Log::Level::Print, 206));
  // Deleting does not leave the page: the menu stays open where it was.
  EXPECT_EQ(titleOf(layer_->getCurrMenu()), "Root");
}

TEST_F(ConfigMenuLayerTest, AReleasedLayerNoLongerListensForMenuChanges) {
  layer_->open();
  step();
  // The scene gives up its reference here and the fixture gives up its own next, which destroys
  // the layer. The order of the two does not matter, but both are needed.
  layer_->removeFromParent();
  layer_->release();
  // Keeps TearDown() from releasing the layer a second time.
  layer_ = nullptr;
  auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  EXPECT_FALSE(dispatcher->hasEventListener(engine::EventListener::Type::CUSTOM, Config::EventChangeMenu::NAME));
  Config::Menu other("Other");
  Config::EventChangeMenu change(&other);
  // Both events are sent although no listener is expected: one left behind would run on the
  // destroyed layer.
  dispatcher->dispatchEvent(&change);
  Config::EventChangePrevMenu back;
  dispatcher->dispatchEvent(&back);
}

}  // namespace
