// The servant studio: thumbnails with stars, level and heart, the servant dialog's level panel and
// level-up, badge motions paid open, favourites with their limit and video.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "album/AlbumTabTest.h"
#include "data/MasterCacheManager.h"
#include "data/ServantUserData.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "host/AdNetwork.h"
#include "platform/AdvertiseManager.h"
#include "platform/RewardedVideoConductor.h"
#include "platform/RewardedVideoView.h"
#include "platform/UserDefaultManager.h"
#include "scene/album/AlbumCommon.h"
#include "scene/album/AlbumModel.h"
#include "scene/album/AlbumView.h"
#include "scene/album/ui/AlbumCondNode.h"
#include "scene/album/ui/AlbumStudio.h"
#include "scene/album/ui/AlbumStudioData.h"
#include "scene/album/ui/AlbumStudioDialog.h"
#include "scene/album/ui/AnimBtnNode.h"
#include "scene/album/ui/OpenBtnNode.h"
#include "scene/album/ui/ThumServantSprite.h"
#include "scene/album/ui/AlbumDialog.h"
#include "scene/house/ServantBase.h"
#include "scene/house/ServantUtil.h"
#include "shop/ItemUseDialog.h"
#include "ui/AlertDialog.h"
#include "ui/ConfirmDialog.h"
#include "ui/LevelNowParts.h"
#include "ui/LevelUpParts.h"
#include "ui/NumNode.h"
#include "ui/TouchSprite.h"
#include "util/DateUtil.h"

namespace albumtest {
namespace {

using album::common;

class AlbumStudioTest : public AlbumTabTest {
 protected:
  // The servant's row and its first `motions` motion rows, then the album again.
  void own(const std::string& id, int motions, int level = 1) {
    // Writes straight to the tables, so the open album does not show the change until reopen() is
    // called. The motion rows start at 1, whereas the dialog's buttons count from 0: button 2 is
    // motion 3.
    sql("insert or replace into servant_user (id, level, is_favorite) values ('" + id + "', " +
        std::to_string(level) + ", 0);");
    for (int n = 1; n <= motions; ++n) {
      sql("insert into servant_motion_user (id, motion_no, tap_count, new) values ('" + id + "', " +
          std::to_string(n) + ", 0, 0);");
    }
  }
  // Closing and opening again makes the album load the rows written meanwhile. Fetch cells, grids
  // and dialogs after this call.
  void reopen() {
    closeAlbum();
    openAlbum();
  }
  // studioGrid() brings the studio tab forward first; the 30 frames let the dialog finish showing
  // before it is handed out.
  album::AlbumStudioDialog* openServant(const std::string& id) {
    album::AlbumStudioData* grid = studioGrid();
    grid->openDialog(servantIndex(id));
    frame(30);
    return grid->getDialog();
  }
  // The price comes first and the badge count, where a level needs badges, second. The tests index
  // the result by that order.
  static std::vector<std::string> needTexts(LevelUpParts* parts) {
    std::vector<std::string> out;
    for (engine::Label* label : parts->getNeedLabels()) out.push_back(label->getString());
    return out;
  }
};

TEST_F(AlbumStudioTest, TheLevelPanelPricesEachLevelAndStopsAtTheMaximum) {
  own("1", 2);
  reopen();
  album::AlbumStudioDialog* shown = openServant("1");
  ASSERT_NE(shown, nullptr);
  auto cell = servant("1");
  // A copy of the servant's master data with its own price base and exponent, so the expected
  // coins below hold whatever the loaded data say.
  ServantHouse master = cell->getMaster();
  master.level_up_money_base = 50;
  master.level_up_money_exponent = 1.1f;
  // The rows of the motions already open, handed back with each setMaster() so that changing the
  // level does not lock them again.
  std::vector<ServantMotionUser> rows;
  for (const auto& m : cell->getMotions()) {
    if (!m->getIsLock()) rows.push_back(m->getUser());
  }
  struct Case {
    int level;
    const char* coins;
    int badges;
  };
  const int maxLevel = MasterCacheManager::getInstance()->house.servant_max_level;
  // The levels are chosen around the badge rule: 1 and 10 cost coins only, 25 costs 142 coins and
  // also 3 badges.
  for (const Case& c : {Case{1, "51", 0}, Case{10, "61", 0}, Case{25, "142", 3}}) {
    // Changes the cell alone, with no table written and no album reopened. The panel does not know
    // of it until refreshLevelUi() is called.
    cell->setMaster(master, false, false, ServantUser{"1", c.level, false}, rows);
    shown->refreshLevelUi(1);
    const std::vector<std::string> texts = needTexts(shown->getLevelUp());
    ASSERT_FALSE(texts.empty()) << c.level;
    EXPECT_NE(texts[0].find(c.coins), std::string::npos) << c.level << ": " << texts[0];
    EXPECT_EQ(ServantUtil::calculateLevelUpNeedBadge(c.level), c.badges);
    // The badge label exists only when badges are needed: one label at level 10, two at level 25.
    EXPECT_EQ(texts.size(), c.badges > 0 ? 2u : 1u) << c.level;
    if (c.badges > 0) {
      EXPECT_NE(texts[1].find(std::to_string(c.badges)), std::string::npos);
    }
    EXPECT_TRUE(shown->getLevelNow()->getArrow()->isVisible()) << c.level;
  }
  // The highest level comes from the master data. There the button gives way to the maximum label,
  // and the arrow to the next value goes.
  cell->setMaster(master, false, false, ServantUser{"1", maxLevel, false}, rows);
  shown->refreshLevelUi(1);
  ASSERT_NE(shown->getLevelUp()->getMaxLabel(), nullptr);
  EXPECT_TRUE(shown->getLevelUp()->getMaxLabel()->isVisible());
  EXPECT_FALSE(shown->getLevelUp()->getButton()->isVisible());
  EXPECT_FALSE(shown->getLevelNow()->getArrow()->isVisible()) << "no next value";
}

TEST_F(AlbumStudioTest, ALevelUpFromThePanelPaysAndRefreshes) {
  own("1", 2);
  setCoins(1000);
  reopen();
  album::AlbumStudioDialog* shown = openServant("1");
  // Worked out before the tap, while the servant is still at level 1; afterwards the same call
  // with 2 gives the next price.
  const long long price = ServantUtil::calculateLevelUpNeedCoin(1, servant("1")->getMaster());
  tapSprite(shown->getLevelUp()->getButton());
  // Two frames are enough because a level-up is paid at once, with no question in between, unlike
  // a motion or a movie.
  frame(2);
  EXPECT_EQ(count("select level from servant_user where id = '1'"), 2);
  EXPECT_EQ(common->getCoinNow(), 1000 - price);
  // The open panel already shows the price from level 2 to 3, so it was refreshed without opening
  // the dialog again.
  EXPECT_NE(needTexts(shown->getLevelUp())[0].find(std::to_string(
                ServantUtil::calculateLevelUpNeedCoin(2, servant("1")->getMaster()))),
            std::string::npos);
  auto* thum = dynamic_cast<album::ThumServantSprite*>(studioGrid()->getThumMap().at("1").thum);
  EXPECT_TRUE(thum->getLevelNum()->isVisible());

  setCoins(0);
  // The coins were taken away behind the dialog, so the panel is refreshed before the button is
  // tapped again.
  shown->refreshLevelUi(1);
  tapSprite(shown->getLevelUp()->getButton());
  frame(30);
  ConfirmDialog* offer = top<ConfirmDialog>();
  ASSERT_NE(offer, nullptr) << "short: the shop is offered";
  EXPECT_EQ(offer->getMsg(), common->getMsg("not_enough", common->getMsg("need_material").c_str()) + "\n\n" +
                                 common->getMsg("go_to_item_shop"));
  // Still level 2: the refused level-up wrote nothing.
  EXPECT_EQ(count("select level from servant_user where id = '1'"), 2);
}

TEST_F(AlbumStudioTest, ABadgeMotionIsPaidOpenWithEnoughBadgesAndOffersTheShopWithout) {
  own("1", 2);
  // One badge short of the 5 that motion 3 costs.
  setBadges("1", 4);
  reopen();
  album::AlbumStudioDialog* shown = openServant("1");
  ASSERT_EQ(shown->getMotionButtons().size(), 4u);
  // Index 2 is motion 3. Motions 1 and 2 are owned, so it is locked by its price and not by an
  // earlier motion.
  EXPECT_EQ(shown->getMotionButtons()[2]->getLockType(), 1);
  tapSprite(shown->getMotionButtons()[2]->getButton());
  frame(2);
  // The pay button belongs to the dialog and is shown for a locked motion when that is selected,
  // so the motion has to be tapped first. The same button is checked again after the badges
  // arrive.
  album::OpenBtnNode* pay = shown->getOpenButton();
  ASSERT_TRUE(pay->isVisible());
  EXPECT_FALSE(pay->getCanOpen());
  EXPECT_EQ(shown->getCondNode()->getTitleLabel()->getString(),
            common->getMsg("album_open_badge", common->getMsgBadge(servant("1")->getBadgeType()).c_str(), 5));
  tapSprite(pay->getButton());
  frame(30);
  ASSERT_NE(top<ConfirmDialog>(), nullptr);
  // Declines the shop, leaving the motion selected and the dialog as it was.
  tapFirstButton(top<ConfirmDialog>());

  setBadges("1", 5);
  // Stands in for a purchase. Writing the badges alone would leave the button and the lock as they
  // were; this call makes both judge the 5 badges again.
  shown->getOpenButton()->shopBuy();
  EXPECT_TRUE(pay->getCanOpen());
  EXPECT_EQ(shown->getMotionButtons()[2]->getLockType(), 2);
  tapSprite(pay->getButton());
  frame(30);
  tapLastButton(top<ItemUseDialog>());
  ASSERT_NE(top<AlertDialog>(), nullptr);
  // The row and the spent badges are in the tables while the notice is still up. The new motion
  // starts with no taps.
  EXPECT_EQ(count("select count(*) from servant_motion_user where id = '1' and motion_no = 3 and tap_count = 0"), 1);
  EXPECT_EQ(count("select qty from badge_user where id = '1'"), 0);
  tapFirstButton(top<AlertDialog>());
  // Only checked once the notice is closed: the button is unlocked, motion 3 stays selected, and
  // the pay button is hidden as there is nothing left to pay.
  EXPECT_EQ(shown->getMotionButtons()[2]->getLockType(), 0);
  EXPECT_EQ(shown->getSelectIndex(), 2);
  EXPECT_FALSE(shown->getOpenButton()->isVisible());
}

TEST_F(AlbumStudioTest, FavouriteLimitTellsTheNextLevel) {
  // Each pair is a friendly level and the next one that raises the limit. The next is strictly
  // higher, so 69 gives 70 but 70 gives 0, which stands for no further raise. Both 25 and 30 lead
  // to 40, so 30 is not a step itself.
  for (auto c : {std::pair<int, int>{3, 10}, {30, 40}, {69, 70}, {70, 0}, {72, 0}, {0, 10}, {25, 40}}) {
    EXPECT_EQ(album::AlbumStudioDialog::getFavoriteNextLevel(c.first), c.second) << c.first;
  }
  own("1", 2);
  reopen();
  // With a limit of 0 the very first favourite is already too many.
  UserDefaultManager::getInstance().setInt(UserDefaultManager::FAVORITE_MAX, 0);
  album::AlbumStudioDialog* shown = openServant("1");
  ASSERT_TRUE(shown->getFavoriteOnButton()->isVisible());
  tapSprite(shown->getFavoriteOnButton());
  frame(30);
  AlertDialog* alert = top<AlertDialog>();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->getMsg(), common->getMsg("album_favorite_limit"));
  const int next = album::AlbumStudioDialog::getFavoriteNextLevel(common->getFriendlyLevelNow());
  // The second line of the notice is left empty when no higher level raises the limit.
  EXPECT_EQ(alert->getMsgSub(), next > 0 ? common->getMsg("album_favorite_next", next) : "");
  EXPECT_EQ(count("select is_favorite from servant_user where id = '1'"), 0);
}

TEST_F(AlbumStudioTest, EachVideoExemptionSetsTheFavouriteAtOnceAndNoneOffersTheVideo) {
  own("1", 2);
  reopen();
  UserDefaultManager& settings = UserDefaultManager::getInstance();
  House& house = MasterCacheManager::getInstance()->house;
  // House is a reference into the shared master cache, and the loop changes it. The copy is put
  // back at the end so that later tests see the loaded value.
  const House saved = house;
  const int now = static_cast<int>(DateUtil::getNowTime(0));
  // One state of the video rule. The first five fields are the inputs, atOnce is whether the
  // favourite is set without a video.
  struct Case {
    const char* what;
    bool ready;
    const char* lastOff;
    int videoTime;
    int countVideo;
    int changes;
    bool atOnce;
  };
  // The last case meets none of the exemptions. Each of the others differs from it in a single
  // input, so that input alone must be what skips the video. For the counts: 3 changes against 3
  // ask for the video, 2 against 3 do not.
  const std::vector<Case> cases = {
      {"no video ready", false, "", 0, 3, 3, true},
      {"the servant last turned off", true, "1", 0, 3, 3, true},
      {"the last video recent", true, "", now - 10, 3, 3, true},
      {"video count negative", true, "", 0, -1, 3, true},
      {"fewer changes than the count", true, "", 0, 3, 2, true},
      {"none", true, "", 0, 3, 3, false},
  };
  // Room for favourites, so the limit notice cannot come up in place of what is tested.
  settings.setInt(UserDefaultManager::FAVORITE_MAX, 6);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case may have set the favourite. Both the row and the cell holding it are
    // reset, since the album stays open across the cases.
    sql("update servant_user set is_favorite = 0 where id = '1';");
    servant("1")->setUser(ServantUserData::selectServantUser("1"));
    host::AdNetwork::getInstance().setRewardedReadyEverywhere(c.ready);
    // The readiness asked afresh: the cached answers run out.
    for (int slot : {6, 8}) {
      RewardedVideoView* view = AdvertiseManager::getInstance().getRewardedVideoView(slot);
      while (view && view->getCacheCountdown() > 0) view->update();
    }
    settings.setString(UserDefaultManager::FAVORITE_LAST_OFF_SERVANT, c.lastOff);
    settings.setLong(UserDefaultManager::FAVORITE_VIDEO_TIME, c.videoTime);
    house.favorite_change_count_video = c.countVideo;
    settings.setInt(UserDefaultManager::FAVORITE_CHANGE_COUNT, c.changes);
    // Requests of an earlier case would otherwise make the list below non-empty.
    RewardedVideoConductor::getInstance().reset();

    album::AlbumStudioDialog* shown = openServant("1");
    ASSERT_NE(shown, nullptr);
    tapSprite(shown->getFavoriteOnButton());
    frame(30);
    EXPECT_EQ(count("select is_favorite from servant_user where id = '1'"), c.atOnce ? 1 : 0);
    // A request exists exactly when the favourite was not set at once. It is already there while
    // the offer is still waiting for an answer.
    EXPECT_EQ(RewardedVideoConductor::getInstance().getRequests().empty(), c.atOnce);
    if (c.atOnce) {
      EXPECT_TRUE(shown->getFavoriteOffButton()->isVisible());
      EXPECT_FALSE(shown->getFavoriteOnButton()->isVisible());
      EXPECT_TRUE(studioGrid()->getThumMap().at("1").thum->getFavorite() != nullptr);
    } else {
      ConfirmDialog* offer = top<ConfirmDialog>();
      ASSERT_NE(offer, nullptr);
      // The offer hangs on the servant dialog and not on the album view.
      EXPECT_EQ(offer->getParent(), shown);
      EXPECT_EQ(offer->getLocalZOrder(), 101);
      EXPECT_EQ(offer->getMsg(), common->getMsg("album_favorite_video"));
      // Turns the video down, so the row stays as it is.
      tapFirstButton(offer);
    }
    RewardedVideoConductor::getInstance().reset();
    // Closes the servant dialog so that the next case opens a new one with its own settings.
    tapFirstButton(shown);
  }
  house = saved;
}

TEST_F(AlbumStudioTest, AOneMotionServantPlaysAndCannotBeAFavourite) {
  // Servant 5 has a single motion for the dialog checks; servant 3, with two, is there for the
  // star positions at the end.
  own("5", 1);
  own("3", 2);
  reopen();
  album::AlbumStudioDialog* shown = openServant("5");
  ASSERT_NE(shown, nullptr);
  EXPECT_NE(shown->getServantNode(), nullptr);
  EXPECT_EQ(shown->getSelectIndex(), 0);
  // The disabled button takes the place of the usual one, so there is nothing to tap that could
  // set the favourite.
  EXPECT_TRUE(shown->getFavoriteDisableButton()->isVisible());
  EXPECT_FALSE(shown->getFavoriteOnButton()->isVisible());
  EXPECT_EQ(shown->getPlaying()->getPositionX(), 0);
  // A motion the master data lack makes no node: the shown one stays.
  ServantBase* before = shown->getServantNode();
  EXPECT_FALSE(shown->playMotion("5", 7));
  EXPECT_EQ(shown->getServantNode(), before);
  // A replaced node leaves at the next tick: its own callback may be what replaced it.
  ASSERT_TRUE(shown->playMotion("5", 1));
  EXPECT_NE(shown->getServantNode(), before);
  // The old node is hidden at once but still has its parent, so it can be inspected here. After
  // the next frames it may be gone, and the pointer must not be used again.
  EXPECT_NE(before->getParent(), nullptr);
  EXPECT_FALSE(before->isVisible());
  frame(2);
  EXPECT_EQ(shown->getServantNode()->getParent(), shown->getMotionArea());
  tapFirstButton(shown);

  const auto& stars = studioGrid()->getThumMap().at("3").thum->getStars();
  // Stars stand 30 apart around the middle, so two of them sit at -15 and 15.
  ASSERT_EQ(stars.size(), 2u);
  EXPECT_EQ(stars[0]->getPosition(), engine::Vec2(-15, -80));
  EXPECT_EQ(stars[1]->getPosition(), engine::Vec2(15, -80));
}

TEST_F(AlbumStudioTest, ThumbnailsShowStarsByLockAndTheFirstShowingClearsNewRows) {
  own("1", 1);
  // Marks the owned motion as new, so there is something for the first showing to clear.
  sql("update servant_motion_user set new = 1 where id = '1';");
  setBadges("1", 0);
  reopen();
  album::AlbumStudioData* grid = studioGrid();
  // Read after studioGrid(): opening the album and showing the tab has reset the flag in the
  // table, without the servant's dialog being opened.
  EXPECT_EQ(count("select new from servant_motion_user where id = '1' and motion_no = 1"), 0);
  auto* page = dynamic_cast<album::AlbumStudio*>(dialog()->getPage(2));
  ASSERT_NE(page->getFavoriteLabel(), nullptr);
  EXPECT_EQ(page->getFavoriteLabel()->getString(),
            common->getMsg("count_now_max", common->getFavoriteNow(),
                           UserDefaultManager::getInstance().getInt(UserDefaultManager::FAVORITE_MAX)));
  const auto& stars = grid->getThumMap().at("1").thum->getStars();
  // Only one motion is owned, yet there are four stars, so locked motions have theirs too. With
  // the same spacing of 30 they run from -45 to 45.
  ASSERT_EQ(stars.size(), 4u);
  std::vector<float> xs;
  for (auto* s : stars) xs.push_back(s->getPositionX());
  EXPECT_EQ(xs, (std::vector<float>{-45, -15, 15, 45}));
  // Motion 2 follows an open motion; 3 and 4 follow locked ones.
  album::AlbumStudioDialog* shown = openServant("1");
  const auto& buttons = shown->getMotionButtons();
  EXPECT_EQ(buttons[0]->getLockType(), 0);
  // Lock type 3 waits for taps on the motion before it, here 3 of them, as the condition text
  // below tells.
  EXPECT_EQ(buttons[1]->getLockType(), 3);
  EXPECT_EQ(buttons[2]->getLockType(), 1);
  EXPECT_EQ(buttons[3]->getLockType(), 1);
  tapSprite(buttons[2]->getButton());
  frame(2);
  // Motion 3 has a badge price, but while motion 2 is locked the text asks for the earlier motion
  // instead.
  EXPECT_EQ(shown->getCondNode()->getTitleLabel()->getString(), common->getMsg("album_open_servant_before"));
  tapSprite(buttons[1]->getButton());
  frame(2);
  EXPECT_EQ(shown->getCondNode()->getTitleLabel()->getString(), common->getMsg("album_open_prev_tap", 3));
  // The level panel gives way while a locked motion is selected.
  EXPECT_FALSE(shown->getLevelUp()->isVisible());
}

}  // namespace
}  // namespace albumtest
