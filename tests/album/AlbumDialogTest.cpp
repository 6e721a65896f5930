// The album dialog: the grid's layout, the completion gauges, the tabs and the photo tab with its dialog.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "album/AlbumTest.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/DrawNode.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/TextureCache.h"
#include "engine/2d/Texture2D.h"
#include "scene/album/AlbumCommon.h"
#include "scene/album/AlbumControl.h"
#include "scene/album/AlbumConst.h"
#include "scene/album/AlbumModel.h"
#include "scene/album/AlbumView.h"
#include "scene/album/SceneAlbum.h"
#include "scene/album/ui/AlbumBase.h"
#include "scene/album/ui/AlbumCondNode.h"
#include "scene/album/ui/AlbumDialog.h"
#include "scene/album/ui/AlbumNumber.h"
#include "scene/album/ui/AlbumOneShotDialog.h"
#include "scene/album/ui/AlbumPhotoData.h"
#include "scene/album/ui/ThumSpriteBase.h"
#include "ui/Dialog.h"
#include "ui/ScrollLayer.h"
#include "ui/TouchSprite.h"

namespace albumtest {
namespace {

using album::common;

// Starts each test with the album already open. The helpers reach the thumbnails and the photo
// dialog through the live nodes, so the tests see what the player would.
class AlbumDialogTest : public AlbumTest {
 protected:
  void SetUp() override {
    AlbumTest::SetUp();
    // A fatal assertion in the base SetUp only ends that function, so without this check the album
    // would be opened on a set-up that has already failed.
    if (HasFatalFailure()) return;
    openAlbum();
  }
  // Returns the cell layer's children in child order, which the tests use as the cell index. A
  // child of another type becomes a null entry instead of being skipped, so the size still counts
  // every child.
  static std::vector<album::ThumSpriteBase*> thumbnails(album::AlbumDataBase* grid) {
    std::vector<album::ThumSpriteBase*> out;
    for (engine::Node* child : grid->getCellLayer()->getChildren()) {
      out.push_back(dynamic_cast<album::ThumSpriteBase*>(child));
    }
    return out;
  }
  // Returns the first open dialog of the photo dialog's type, or null when there is none; the tap
  // test uses this to tell whether a tap got through.
  static album::AlbumOneShotDialog* oneShot() {
    for (Dialog* d : openDialogs()) {
      if (auto* found = dynamic_cast<album::AlbumOneShotDialog*>(d)) return found;
    }
    return nullptr;
  }
};

// A grid of n plain photo cells, laid out for the view.
album::AlbumPhotoData* gridOf(int n, const engine::Size& view) {
  std::vector<std::shared_ptr<album::DataPhoto>> cells;
  for (int i = 0; i < n; ++i) {
    auto cell = std::make_shared<album::DataPhoto>();
    // Ids start at 1 while indexes start at 0, so the cell at index 5 has the id "6". The id is
    // given both as text and as a number.
    cell->setMaster(Album{std::to_string(i + 1), i + 1, "friendly", "0"}, false, false);
    cells.push_back(cell);
  }
  album::AlbumPhotoData* grid = album::AlbumPhotoData::create();
  grid->setData(cells);
  grid->setup(view);
  return grid;
}

TEST_F(AlbumDialogTest, GridLaysThreeColumnsFromTheTop) {
  const engine::Size view(750, 1334 - 560);
  album::AlbumPhotoData* grid = gridOf(10, view);
  const std::vector<album::ThumSpriteBase*> cells = thumbnails(grid);
  ASSERT_EQ(cells.size(), 10u);
  struct At {
    int index;
    float x, y;
  };
  // Columns are 249 apart and rows 206. Index 5 is column 2 of row 1, so x is 127 + 2 * 249 = 625
  // and y is -93 - 206 = -299; index 9 opens row 3 at -93 - 3 * 206 = -711.
  for (const At& at : {At{0, 127, -93}, At{1, 376, -93}, At{2, 625, -93}, At{5, 625, -299}, At{9, 127, -711}}) {
    EXPECT_EQ(cells[at.index]->getPosition(), engine::Vec2(at.x, at.y)) << at.index;
  }
  // Ten cells need four rows of 186 with gaps of 20 between them: 4 * 186 + 3 * 20 = 804, more
  // than the view's 774. The cell layer sits at that height, which brings the cells' negative y
  // positions inside the content.
  EXPECT_EQ(grid->getContentSize(), engine::Size(750, 804));
  EXPECT_EQ(grid->getCellLayer()->getPositionY(), 804);
  EXPECT_EQ(grid->getThumMap().at("6").index, 5);

  struct Height {
    int cells;
    float view, height;
  };
  // The content is as high as its rows but not lower than the view. Four cells make two rows, 2 *
  // 186 + 20 = 392, which exceeds a view of 300 but gives way to one of 774. Three cells still fit
  // in one row of 186, and an empty grid takes the view's height.
  for (const Height& c : {Height{0, 774, 774}, Height{4, 300, 392}, Height{4, 774, 774}, Height{3, 100, 186}}) {
    album::AlbumPhotoData* g = gridOf(c.cells, engine::Size(750, c.view));
    EXPECT_EQ(g->getContentSize().height, c.height) << c.cells << " cells";
    EXPECT_EQ(g->getCellLayer()->getChildrenCount(), static_cast<size_t>(c.cells));
  }
}

TEST_F(AlbumDialogTest, CellsScrolledOutOfTheViewTakeNoTap) {
  album::AlbumBase* photos = dialog()->getPage(1);
  ASSERT_TRUE(photos->isBuilt());
  ScrollLayer* scroll = photos->getScrollLayer();
  EXPECT_EQ(scroll->getPosition(), engine::Vec2(0, 300));
  // Twelve cells make four rows, 804 high, so 30 of the content does not fit into this view of
  // 774.
  EXPECT_EQ(scroll->getContentSize(), engine::Size(750, 774));
  std::vector<album::ThumSpriteBase*> cells = thumbnails(photos->getGrid());
  ASSERT_EQ(cells.size(), 12u);

  // Row 3 (cells 9-11) reaches below the view's bottom at y 300: its lowest strip is out of view.
  const engine::Vec2 low = cells[9]->getSprTouch()->convertToWorldSpace(engine::Vec2(0, -75));
  // Checks the test's own premise: if the layout moved this point up into the view, the tap below
  // would prove nothing.
  ASSERT_LT(low.y, 300);
  tap(low.x, low.y);
  frame(30);
  EXPECT_EQ(oneShot(), nullptr);
  // The counter-check: a tap on a cell in view does open the dialog, so its absence above comes
  // from the scrolled-out position and not from taps being ignored altogether.
  tapSprite(cells[0]->getSprTouch());
  frame(30);
  EXPECT_NE(oneShot(), nullptr);
}

TEST_F(AlbumDialogTest, GaugeStencilFollowsThePercentage) {
  engine::DrawNode* stencil = engine::DrawNode::create();
  album::AlbumDialog::drawGaugeStencil(stencil, 40);
  ASSERT_EQ(stencil->getCommands().size(), 1u);
  const std::vector<engine::Vec2>& points = stencil->getCommands()[0].points;
  // One point stands for each percent. They run clockwise on a radius of 100 from the top, 3.6
  // degrees apart, so point 10 lies at 90 - 36 = 54 degrees.
  ASSERT_EQ(points.size(), 40u);
  EXPECT_NEAR(points[0].x, 0, 1e-4);
  EXPECT_NEAR(points[0].y, 100, 1e-4);
  EXPECT_NEAR(points[10].x, 100 * std::cos(54 * M_PI / 180), 1e-3);
  EXPECT_NEAR(points[10].y, 100 * std::sin(54 * M_PI / 180), 1e-3);
  // Fewer than three points make no polygon, so nothing is drawn. The stencil still held the 40
  // percent shape before the first of these calls, so being empty also shows that each call clears
  // the previous drawing.
  for (int percent : {0, 1, 2}) {
    album::AlbumDialog::drawGaugeStencil(stencil, percent);
    EXPECT_TRUE(stencil->isEmpty()) << percent;
  }
  // Three percent is the smallest value that gives a shape.
  album::AlbumDialog::drawGaugeStencil(stencil, 3);
  EXPECT_EQ(stencil->getCommands().at(0).points.size(), 3u);
}

TEST_F(AlbumDialogTest, GaugesShowThePercentageOrTheCompleteMark) {
  album::ModelPhoto& photos = *model().getPhoto();
  const int total = photos.getTotal();
  ASSERT_GT(total, 0);
  auto gauge = dialog()->getGaugeData(1);

  // Aims above 100 percent for any positive total. The added 1 makes up for the integer division:
  // a total of 1 gives 7 / 5 = 1, only 100 percent, and with the 1 added 2 open, 200 percent.
  photos.setOpen(total * 7 / 5 + 1);
  dialog()->updateGauge();
  EXPECT_GT(photos.getOpenPer(), 100);
  EXPECT_TRUE(gauge->getComplete()->isVisible());
  EXPECT_FALSE(gauge->getNumOpen()->isVisible());
  // An inverted clip shows what lies outside the stencil, so together with the empty stencil the
  // whole gauge is visible.
  EXPECT_TRUE(gauge->getClipGauge()->isInverted());
  EXPECT_TRUE(gauge->getDrawGauge()->isEmpty());

  photos.setOpen(0);
  // This refresh goes through the view, while the other two call the dialog directly, so both ways
  // are exercised.
  scene()->getControl()->getView()->updateOpenGauge();
  EXPECT_FALSE(gauge->getComplete()->isVisible());
  EXPECT_TRUE(gauge->getNumOpen()->isVisible());
  EXPECT_EQ(gauge->getNumOpen()->getNum(), 0u);
  EXPECT_NE(gauge->getNumOpen()->getPercentSprite(), nullptr);
  // The stencil is empty here just as in the complete case; the clip no longer being inverted is
  // what makes the gauge show nothing instead of everything.
  EXPECT_FALSE(gauge->getClipGauge()->isInverted());
  EXPECT_TRUE(gauge->getDrawGauge()->isEmpty());

  // A partly filled gauge must agree in its number and its shape: a total of 12 would give 6 open,
  // 50 percent and a polygon of 50 points.
  photos.setOpen(total / 2);
  dialog()->updateGauge();
  const int percent = photos.getOpenPer();
  EXPECT_EQ(gauge->getNumOpen()->getNum(), static_cast<unsigned>(percent));
  EXPECT_EQ(gauge->getDrawGauge()->getCommands().at(0).points.size(), static_cast<size_t>(percent));
}

TEST_F(AlbumDialogTest, NumberLaysItsDigitsAndSignInARow) {
  album::AlbumNumber* number = album::AlbumNumber::create();
  number->setNum(140);
  number->setPercent(true);
  const auto& digits = number->getDigitSprites();
  ASSERT_EQ(digits.size(), 3u);
  // Digits 30 wide, the sign 34: 124 in all, centred on the layer's anchor point.
  EXPECT_EQ(number->getContentSize(), engine::Size(124, 44));
  // Positions count from the row's left end at -124 / 2 = -62: the third digit is at -62 + 2 * 30
  // = -2 and the sign at -62 + 3 * 30 = 28.
  EXPECT_EQ(digits[0]->getPosition(), engine::Vec2(-62, 0));
  EXPECT_EQ(digits[2]->getPosition(), engine::Vec2(-2, 0));
  EXPECT_EQ(number->getPercentSprite()->getPosition(), engine::Vec2(28, 0));
  // A shorter number hides the digit sprites it does not need and keeps them, so digits[1] can
  // still be asked. The width becomes 30 + 34 = 64, and 30 once the sign is gone.
  number->setNum(7);
  EXPECT_TRUE(digits[0]->isVisible());
  EXPECT_FALSE(digits[1]->isVisible());
  EXPECT_EQ(number->getContentSize().width, 64);
  number->setPercent(false);
  EXPECT_EQ(number->getPercentSprite(), nullptr);
  EXPECT_EQ(number->getContentSize().width, 30);
}

TEST_F(AlbumDialogTest, TabsSwitchPagesAndTheShownTabReopensWithoutRebuilding) {
  EXPECT_EQ(dialog()->getCurrentType(), 1);
  tapSprite(dialog()->getTabButton(3));
  EXPECT_EQ(dialog()->getCurrentType(), 3);
  EXPECT_TRUE(dialog()->getPage(3)->isVisible());
  EXPECT_FALSE(dialog()->getPage(1)->isVisible());
  // A page that is switched away is paused as well as hidden, so it does not keep running behind
  // the shown one.
  EXPECT_TRUE(dialog()->getPage(1)->isPaused());
  EXPECT_EQ(dialog()->getHeader()->getTexture(), dialog()->getPage(3)->getTexHeader());
  EXPECT_EQ(thumbnails(dialog()->getPage(3)->getGrid()).size(), model().getMovie()->getCells().size());

  tapSprite(dialog()->getTabButton(2));
  EXPECT_EQ(dialog()->getCurrentType(), 2);
  EXPECT_EQ(thumbnails(dialog()->getPage(2)->getGrid()).size(), model().getStudio()->getCells().size());

  // The grid's pointer is kept to compare after the second tap: the same object means the page was
  // shown again without being rebuilt.
  album::AlbumDataBase* grid = dialog()->getPage(2)->getGrid();
  tapSprite(dialog()->getTabButton(2));
  EXPECT_EQ(dialog()->getPage(2)->getGrid(), grid);
  EXPECT_TRUE(dialog()->getPage(2)->isVisible());

  // The body spans from the header down to the footer, its middle slice at half its width.
  engine::Scale9Sprite* body = dialog()->getBody();
  const float width = body->getContentSize().width;
  EXPECT_EQ(body->getCapInsets(), engine::Rect(width / 2, 0, 10, 2));
  // The height comes to 1334 - 250 - 290 = 794, and x 375 is the middle of the 750 wide window.
  EXPECT_EQ(body->getContentSize().height, (1334 - 250) - 290);
  EXPECT_EQ(body->getPositionX(), 375);

  // Type 4 has no page. The call must leave the current tab alone and write a message; the log is
  // cleared first so that a match can only come from this call.
  clearLog();
  dialog()->setTabChange(4);
  EXPECT_EQ(dialog()->getCurrentType(), 2);
  bool logged = false;
  for (const std::string& line : logLines("")) logged = logged || line.find("setTabChange type not find") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(AlbumDialogTest, PhotosShowOnTheOpenBaseAndLockedOnesDark) {
  album::AlbumPhotoData* grid = photoGrid();
  for (album::ThumSpriteBase* thum : thumbnails(grid)) {
    // The texture cache returns the same object for a path it has already loaded, so equal
    // pointers mean the same image.
    EXPECT_EQ(thum->getSprTouch()->getNormalSprite()->getTexture(),
              engine::TextureCache::getInstance()->addImage("image/album/album_listbase02.png"));
    EXPECT_FALSE(thum->getSprTouch()->isPushAction());
  }
  const auto& cells = model().getPhoto()->getCells();
  for (size_t i = 0; i < cells.size(); ++i) {
    // The map is keyed by the cell's id, so this finds the thumbnail that belongs to the cell
    // without relying on child order.
    album::ThumSpriteBase* thum = grid->getThumMap().at(cells[i]->getID()).thum;
    if (cells[i]->getIsLock()) {
      EXPECT_EQ(thum->getSprThum()->getColor(), album::AlbumConst::ColorLockSprite) << i;
      EXPECT_EQ(thum->getSprTouch()->getNormalSprite()->getColor(), album::AlbumConst::ColorLockSprite);
      EXPECT_NE(thum->getSprLock(), nullptr);
    } else {
      EXPECT_EQ(thum->getSprThum()->getColor(), engine::Color3B(255, 255, 255)) << i;
      EXPECT_EQ(thum->getSprLock(), nullptr);
    }
    // The picture is scaled to a height of 164 whatever its own size; one 328 high would need a
    // scale of 0.5.
    EXPECT_EQ(thum->getSprThum()->getContentSize().height * thum->getSprThum()->getScaleY(), 164);
  }
}

TEST_F(AlbumDialogTest, ALockedPhotoShowsItsConditionAndAnOpenOneItsPicture) {
  const auto& cells = model().getPhoto()->getCells();
  // Takes the first locked photo of each kind from the data, -1 meaning none was found. Any locked
  // photo whose open_type is not "trade" counts as the friendly one.
  int friendlyPhoto = -1, tradePhoto = -1;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (!cells[i]->getIsLock()) continue;
    if (cells[i]->getMaster().open_type == "trade" && tradePhoto < 0) tradePhoto = static_cast<int>(i);
    if (cells[i]->getMaster().open_type != "trade" && friendlyPhoto < 0) friendlyPhoto = static_cast<int>(i);
  }
  ASSERT_GE(friendlyPhoto, 0);
  ASSERT_GE(tradePhoto, 0);

  album::AlbumPhotoData* grid = photoGrid();
  grid->openDialog(friendlyPhoto);
  album::AlbumOneShotDialog* shown = grid->getDialog();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->getParent(), common->getView());
  EXPECT_EQ(shown->getLocalZOrder(), 100);
  EXPECT_TRUE(shown->getIsLock());
  EXPECT_EQ(shown->getCond(), common->getMsg("album_open_friendly_up", cells[friendlyPhoto]->getNeedLevel()));
  EXPECT_EQ(shown->getOpenItemNow(), common->getOpenNowText(2));
  ASSERT_NE(shown->getCondNode(), nullptr);
  EXPECT_EQ(shown->getCondNode()->getTextLabel()->getString(), common->getOpenNowText(2));
  EXPECT_EQ(shown->getPictureSprite(), nullptr) << "the condition instead of the picture";
  EXPECT_EQ(shown->getTitleLabel()->getString(), common->getMsg("album_open_lock_title"));
  // The dialog keeps the photo's own title even while its label shows the lock text.
  EXPECT_EQ(shown->getTitle(), common->getMsg("album_" + std::to_string(cells[friendlyPhoto]->getNumId())));
  EXPECT_FALSE(shown->getTitle().empty());
  frame(30);
  closeTopDialog();
  EXPECT_EQ(grid->getDialog(), nullptr) << "forgotten when it hides";

  grid->openDialog(tradePhoto);
  shown = grid->getDialog();
  // The open_id decides the wording: "2" gets the condition of a running trade, any other id the
  // text for one that is out.
  const bool running = cells[tradePhoto]->getMaster().open_id == "2";
  EXPECT_EQ(shown->getCond(), common->getMsg(running ? "album_trade_condition" : "album_trade_condition_out"));
  EXPECT_EQ(shown->getOpenItemNow(), "");
  frame(30);
  closeTopDialog();
}

TEST_F(AlbumDialogTest, AnOpenPhotoShowsItsPicture) {
  closeAlbum();
  // The row is written between two visits, so the album reads it when it opens again. Its id '2'
  // belongs to the cell at index 1, which is opened below and now has to be unlocked.
  sql("insert or replace into album_user (id, new) values ('2', 0);");
  openAlbum();
  album::AlbumPhotoData* grid = photoGrid();
  grid->openDialog(1);
  album::AlbumOneShotDialog* shown = grid->getDialog();
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(shown->getIsLock());
  ASSERT_NE(shown->getPictureSprite(), nullptr);
  EXPECT_TRUE(shown->getPictureSprite()->isVisible());
  EXPECT_EQ(shown->getPictureSprite()->getPositionY(), 110);
  EXPECT_EQ(shown->getCondNode(), nullptr);
  EXPECT_EQ(shown->getTitleLabel()->getString(), shown->getTitle());
  // As with the thumbnails, it is the scaled height that is fixed, here at 480.
  EXPECT_EQ(shown->getBackdropSprite()->getContentSize().height * shown->getBackdropSprite()->getScaleY(), 480);
  EXPECT_EQ(shown->getDescriptionLabel(), nullptr);
  grid->openDialog(99);
  EXPECT_EQ(grid->getDialog(), shown) << "an index past the cells opens nothing";
}

}  // namespace
}  // namespace albumtest
