// Entering and leaving the album, and the common services it makes for the visit.
#include <gtest/gtest.h>

#include "data/UserManager.h"
#include "engine/2d/Node.h"
#include "engine/2d/Sprite.h"
#include "engine/audio/SoundSystem.h"
#include "album/AlbumTest.h"
#include "scene/album/AlbumCommon.h"
#include "scene/album/AlbumControl.h"
#include "scene/album/AlbumEvents.h"
#include "scene/album/AlbumModel.h"
#include "scene/album/AlbumView.h"
#include "scene/album/BackGroundSprite.h"
#include "scene/album/SceneAlbum.h"
#include "scene/album/ui/AlbumDialog.h"
#include "scene/house/SceneHouse.h"
#include "util/EventManager.h"
#include "util/ItemDefine.h"

namespace albumtest {
namespace {

using album::AlbumCommon;
using album::common;

// Leaves the album closed in SetUp, since these tests are about entering and leaving it; each one
// opens it at the point it needs.
class AlbumEntryTest : public AlbumTest {};

TEST_F(AlbumEntryTest, EnteringBuildsTheVisitAndStartsTheAlbumMusic) {
  // Drops the sounds played so far, so that the count of album music further down covers this
  // entry only.
  engine::SoundSystem::clearCalls();
  openAlbum();
  ASSERT_NE(common, nullptr);
  EXPECT_EQ(common->getControl(), scene()->getControl());
  EXPECT_EQ(common->getView(), scene()->getControl()->getView());
  EXPECT_EQ(common->getModel(), scene()->getModel()) << "the model is the control's";
  EXPECT_EQ(scene()->getControl()->getParent(), scene());
  EXPECT_EQ(dialog()->getCurrentType(), 1) << "the photo tab opens first";

  // The control listens for the album's events once it stands.
  for (bool handled : {Singleton<EventManager>::getInstance()->hasComponent<album::EventNewDelete>(),
                       Singleton<EventManager>::getInstance()->hasComponent<album::EventServantMotionOpen>(),
                       Singleton<EventManager>::getInstance()->hasComponent<album::EventServantLevelUp>(),
                       Singleton<EventManager>::getInstance()->hasComponent<album::EventServantUpdate>(),
                       Singleton<EventManager>::getInstance()->hasComponent<album::EventMovieOpen>(),
                       Singleton<EventManager>::getInstance()->hasComponent<album::EventMovieUpdate>(),
                       Singleton<EventManager>::getInstance()->hasComponent<album::EventServantFavoriteOn>(),
                       Singleton<EventManager>::getInstance()->hasComponent<album::EventServantFavoriteOff>()}) {
    EXPECT_TRUE(handled);
  }
  // A true result means that a handler took the event. The closing test expects false from the
  // same call once the control is gone.
  EXPECT_TRUE(EventManager::safeTrigger(std::make_shared<album::EventNewDelete>()));

  // Each play of the album track adds 1, the comparison counting as a number; a total of exactly 1
  // shows that it was started and not started twice.
  int albumMusic = 0;
  for (const engine::SoundCall& call : engine::SoundSystem::callsOf("play")) {
    albumMusic += call.target == "audio/bgm/bgm_album.cks";
  }
  EXPECT_EQ(albumMusic, 1);
}

TEST_F(AlbumEntryTest, ClosingReturnsToANewHouseAndEndsTheVisitsServices) {
  // This pointer is only compared later and must not be followed, because the old house may be
  // gone by then.
  house::SceneHouse* before = house();
  openAlbum();
  closeAlbum();
  // Stops here if closing failed inside the helper, as the lines below need the new house to
  // stand.
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_NE(house(), before);
  EXPECT_TRUE(house()->getData().startData.broadcastRewardVlist.empty());
  EXPECT_EQ(house()->getData().startData.status, 0);
  EXPECT_EQ(common, nullptr);
  EXPECT_FALSE(EventManager::safeTrigger(std::make_shared<album::EventNewDelete>()))
      << "the control's handlers went with it";
}

TEST_F(AlbumEntryTest, EachVisitMakesFreshServicesAndTheOldSceneLeavesThemAlone) {
  AlbumCommon* first = AlbumCommon::create();
  album::SceneAlbum* made = album::SceneAlbum::create();
  ASSERT_NE(made, nullptr);
  EXPECT_NE(common, first) << "the previous instance was deleted and replaced";
  AlbumCommon* second = common;
  // Keeps the scene, which is never run, alive across the opening of the next visit. Its release
  // further down then destroys it while a newer instance is in common, the moment at which it
  // could wrongly take that instance along.
  made->retain();

  openAlbum();
  AlbumCommon* visit = common;
  EXPECT_NE(visit, second);
  // The scene made earlier goes while the visit's own services stay.
  made->release();
  EXPECT_EQ(common, visit);
}

TEST_F(AlbumEntryTest, CommonServicesAnswerForTheVisit) {
  openAlbum();
  struct BadgeCase {
    int type;
    const char* badge;
  };
  // Types 0 to 8 each have a badge of their own, in no numeric order, so the table spells them
  // out. The values 9 and -1 lie just outside on either side and fall back to "0".
  for (const BadgeCase& c : std::vector<BadgeCase>{{0, "1"}, {1, "7"}, {2, "6"}, {3, "3"}, {4, "2"}, {5, "4"},
                                                   {6, "5"}, {7, "8"}, {8, "9"}, {9, "0"}, {-1, "0"}}) {
    EXPECT_EQ(common->getBadgeId(c.type), c.badge) << c.type;
  }
  EXPECT_EQ(common->getImagePath("a.png"), "image/album/a.png");
  // Counts decimal digits: zero still takes one, and 9 and 10 sit on either side of the step to
  // two.
  EXPECT_EQ(AlbumCommon::getDigit(0), 1);
  EXPECT_EQ(AlbumCommon::getDigit(9), 1);
  EXPECT_EQ(AlbumCommon::getDigit(10), 2);
  EXPECT_EQ(AlbumCommon::getDigit(1000), 4);
  // The digit is padded to two places in the file name. 10 and -1 are not single digits and give
  // an empty path.
  EXPECT_EQ(common->getNumTex(3), "image/album/num_achievement_03.png");
  EXPECT_EQ(common->getNumTex(10), "");
  EXPECT_EQ(common->getNumTex(-1), "");
  EXPECT_EQ(common->getOpenNowText(3), "");
  EXPECT_EQ(common->getOpenNowText(23), "");
  EXPECT_NE(common->getOpenNowText(0), "");
  EXPECT_EQ(common->getWinSize().width, 750);
  EXPECT_EQ(common->getWinSize().height, 1334);

  // The friendly level is read once per visit: a later change is not seen until the next one.
  const int level = common->getFriendlyLevelNow();
  EXPECT_GE(level, 1);
  // The gift is large enough to raise the level, which the next check confirms; without a real
  // change, the unchanged value from common would prove nothing.
  UserManager::getInstance()->gainItem(ItemDefine::createItemReward(ItemDefine::FRIENDLY, 100000));
  EXPECT_GT(UserManager::getInstance()->getFriendlyInfo().level, level);
  EXPECT_EQ(common->getFriendlyLevelNow(), level);
}

TEST_F(AlbumEntryTest, SetActiveRunsOrFreezesTheWholeSubtreeAndSetWCenterCentres) {
  openAlbum();
  // Three levels are needed to show that pausing goes through the whole subtree and does not stop
  // at the direct children.
  engine::Node* root = engine::Node::create();
  engine::Node* child = engine::Node::create();
  engine::Node* grandChild = engine::Node::create();
  root->addChild(child);
  child->addChild(grandChild);
  scene()->addChild(root);
  common->setActive(root, false);
  EXPECT_FALSE(root->isVisible());
  EXPECT_TRUE(root->isPaused());
  EXPECT_TRUE(child->isPaused());
  EXPECT_TRUE(grandChild->isPaused());
  common->setActive(root, true);
  EXPECT_TRUE(root->isVisible());
  EXPECT_FALSE(grandChild->isPaused());

  engine::Node* node = engine::Node::create();
  // The uneven y of 0.25 shows that only the anchor's x is changed. The position then is half the
  // window's width, 750 / 2 = 375.
  node->setAnchorPoint(engine::Vec2(0, 0.25f));
  common->setWCenter(node);
  EXPECT_EQ(node->getAnchorPoint(), engine::Vec2(0.5f, 0.25f));
  EXPECT_EQ(node->getPositionX(), 375);
  clearLog();
  // A null node is logged and otherwise ignored, so the call has to return normally for the check
  // below to be reached.
  common->setWCenter(nullptr);
  bool logged = false;
  for (const std::string& line : logLines("")) logged = logged || line.find("AlbumCommon::setWCenter Node Null") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(AlbumEntryTest, TheBackgroundTilesTheWindow) {
  openAlbum();
  album::BackGroundSprite* background = scene()->getControl()->getView()->getBackGround();
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->getTileSize(), engine::Size(250, 400));
  // Five columns by five rows: x runs from -125 to 875 in steps of 250 and y from -200 to 1400 in
  // steps of 400. The first and last positions lie outside the 750 by 1334 window, so the tiles
  // reach past its edges.
  EXPECT_EQ(background->getChildrenCount(), 25u);
  EXPECT_EQ(background->getChildren().front()->getPosition(), engine::Vec2(-125, -200));
  EXPECT_EQ(background->getChildren().back()->getPosition(), engine::Vec2(875, 1400));
}

}  // namespace
}  // namespace albumtest
