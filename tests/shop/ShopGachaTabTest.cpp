// The gacha tab: a draw spends 250 medals and grants the golden item (or a duplicate's badges) under the
// touch mask, plays its animation and shows the reward; draws that cannot be granted spend nothing; a
// changed pick-up draws nothing; the rate table; the pick-up banner from the web or the app's files.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/GoldenUserData.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/base/RefPtr.h"
#include "platform/HttpManager.h"
#include "shop/ItemRewardDialog.h"
#include "shop/ShopFixture.h"
#include "shop/ShopGachaNode.h"
#include "support/LoopbackHttpServer.h"
#include "support/MainThreadWait.h"
#include "ui/AlertScrollDialog.h"
#include "ui/FlashNode.h"
#include "util/DateUtil.h"

namespace {

using shoptest::Item;
using testsupport::LoopbackHttpServer;

// Of the bear servant unless told otherwise.
Golden golden(const std::string& id, int odds, const std::string& servant = "21") {
  // Servant "21" is the one SetUp registers, so a duplicate of such a golden can be paid out in
  // badges. Pass "" or an unregistered id to get a golden whose duplicate cannot be granted.
  return shoptest::golden(id, odds, servant);
}

// Opened in binary so that no newline translation alters the picture. A file that cannot be opened
// gives an empty string rather than an error, and the banner test would then fail later, at the
// texture checks.
std::string fixtureBytes(const std::string& name) {
  std::ifstream in(WUMBLETON_SOURCE_DIR "/tests/fixtures/pictures/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Any path not named here, such as "/missing.png", gets the 404.
LoopbackHttpServer::Reply route(const LoopbackHttpServer::Request& request) {
  LoopbackHttpServer::Reply reply;
  if (request.target == "/banner.png") {
    reply.body = fixtureBytes("quadrants_37x19.png");
  } else if (request.target == "/text.png") {
    // The status stays as it is for the real picture, so this answer can only be told from a good
    // one by trying to decode its body.
    reply.body = "not a picture";
  } else {
    reply.status = 404;
    reply.reason = "Not Found";
  }
  return reply;
}

class ShopGachaTabTest : public shoptest::ShopFixture {
 protected:
  // The golden list holds one entry with weight 1, so a draw has a single possible outcome and the
  // tests need no random seed.
  void SetUp() override {
    ShopFixture::SetUp();
    addBearServant();
    master().goldenVlist = {golden("1", 1)};
    // setMsgMap is given a whole map, so the names are added to the map the base fixture has just
    // installed. Starting from an empty one would lose the dialog texts that the tests compare.
    MsgData::MsgMap map = MsgManager::getInstance().getMsgMap();
    map["golden_name_001"] = Msg{"golden_name_001", "Golden One"};
    map["golden_name_002"] = Msg{"golden_name_002", "Golden Two"};
    map["golden_name_003"] = Msg{"golden_name_003", "Golden Three"};
    MsgManager::getInstance().setMsgMap(map);
  }
  // The tab leaves the scene and is released before the base fixture takes down the message texts,
  // the sound and the touch state. The null check is for tests that have already reset tab_.
  void TearDown() override {
    if (tab_) tab_->removeFromParent();
    tab_.reset();
    ShopFixture::TearDown();
  }

  // Puts a new tab on the running scene and activates it, with both callbacks writing into
  // reports_ in the order they arrive. A second call replaces the reference in tab_ but does not
  // take the earlier tab off the scene, so tests that loop call removeFromParent first.
  ShopGachaNode* openTab() {
    ShopTabBase::BaseEvents events;
    events.onMoneyChanged = [this] { reports_.push_back("money"); };
    events.onBought = [this](const Item& got) {
      reports_.push_back("bought " + std::to_string(got.type) + ":" + got.id + ":" + std::to_string(got.qty));
    };
    tab_ = ShopGachaNode::create(events);
    director()->getRunningScene()->addChild(tab_.get());
    tab_->setActive(true);
    return tab_.get();
  }

  // The window covers 2023 and 2024, and the tests rely on the shop's current time falling inside
  // it. The id has to differ from "-1", which the tab reports when no pick-up is open.
  static GoldenPickup openPickup(const std::string& id, const std::string& banner) {
    GoldenPickup pickup;
    pickup.id = id;
    pickup.banner_image_url = banner;
    pickup.from = DateUtil::convertStrToTmByDefaultFormat("2023/01/01 00:00:00");
    pickup.to = DateUtil::convertStrToTmByDefaultFormat("2024/12/31 23:59:59");
    return pickup;
  }

  static int maskCount() { return MaskManager::getInstance().getSkeltonMaskCount(); }
  // Has to outlast the draw animation and the opening of the reward. Ten steps are too few: the
  // first test still finds the mask up after them.
  static void playAnimation() { step(150); }

  engine::RefPtr<ShopGachaNode> tab_;
  std::vector<std::string> reports_;
};

TEST_F(ShopGachaTabTest, ADrawSpendsItsMedalsUnderTheMaskAndShowsTheRewardAfterTheAnimation) {
  store(ItemDefine::MEDAL, 300);
  ShopGachaNode* tab = openTab();
  const size_t dialogsBefore = dialogs().size();
  tab->onClickGacha();
  // These checks run before any step, so the spend, the grant and the money report must all happen
  // inside onClickGacha. Only the reward dialog waits for the animation: 300 - 250 leaves 50
  // medals.
  EXPECT_EQ(maskCount(), 1);
  EXPECT_EQ(medals(), 50);
  EXPECT_FALSE(GoldenUserData::selectGoldenUser("1").id.empty());
  EXPECT_EQ(reports_, (std::vector<std::string>{"money"}));

  pressBack();  // locked while the mask is up
  step(10);
  EXPECT_EQ(dialogs().size(), dialogsBefore);
  EXPECT_EQ(maskCount(), 1);

  playAnimation();
  EXPECT_EQ(maskCount(), 0);
  auto* reward = top<ItemRewardDialog>();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->getMsg(), "");
  ASSERT_EQ(reward->getItems().size(), 1u);
  EXPECT_EQ(reward->getItems()[0].type, ItemDefine::GOLDEN);
  // The played animation is gone; the idle one shows again.
  int flashes = 0;
  // Adds 1 for each direct child that is a FlashNode. The idle animation is visible at this point
  // and the count is still 0, so the idle one must not be a FlashNode placed directly under the
  // tab.
  for (engine::Node* child : tab->getChildren()) flashes += dynamic_cast<FlashNode*>(child) != nullptr;
  EXPECT_EQ(flashes, 0);
  EXPECT_TRUE(tab->getIdleFlash()->isVisible());

  settle();
  pressBack();
  settle();
  // The "bought" report arrives once the reward dialog is closed, while "money" came at the spend.
  // The entry reads type 9, id "1", quantity 1.
  EXPECT_EQ(reports_, (std::vector<std::string>{"money", "bought 9:1:1"}));
  const auto sent = javaCalls("analyzeEvent");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find("\"valueString\":\"gacha\""), std::string::npos);
  EXPECT_NE(sent[0].find("\"key\":\"ammount\",\"valueType\":0,\"valueNumber\":250"), std::string::npos);
}

TEST_F(ShopGachaTabTest, AnOwnedGoldenGivesItsServantsBadgesAndStillCosts250Medals) {
  // Owning golden "1" beforehand makes the draw a duplicate, as it is the only golden in the list.
  GoldenUserData::insertGoldenUser("1", 1);
  // Exactly the price, which shows that 250 is enough and leaves 0. The test with 249 covers the
  // other side of the limit.
  store(ItemDefine::MEDAL, 250);
  ShopGachaNode* tab = openTab();
  tab->onClickGacha();
  playAnimation();
  EXPECT_EQ(medals(), 0);
  // The badge id follows from the servant: the golden belongs to "21", which is a bear, and a
  // bear's badge is "6".
  EXPECT_EQ(users().getNowCount(ItemDefine::BADGE, "6"), 25);
  auto* reward = top<ItemRewardDialog>();
  ASSERT_NE(reward, nullptr);
  // The line break after the name is part of the argument, not of the message text. The picture is
  // still that of the drawn golden, although badges were granted.
  EXPECT_EQ(reward->getMsg(), "gacha_deplicate(Golden One\n)");
  ASSERT_EQ(reward->getPictureHolder()->getChildrenCount(), 1u);
  EXPECT_EQ(uitest::texturePath(reward->getPictureHolder()->getChildren().front()),
            "image/common/golden/item_golden_001.png");
}

TEST_F(ShopGachaTabTest, ADrawThatCannotBeGrantedSpendsNothingAndLeavesNoMask) {
  struct Case {
    std::vector<Golden> goldens;
    bool owned;
  };
  // The order matters. Golden "1" stays owned once a case has inserted it, so the case that needs
  // it unowned comes first.
  const Case cases[] = {
      {{golden("1", 0), golden("2", 0)}, false},  // the weights sum to 0
      {{golden("1", 1, "")}, true},               // owned, without a servant for its badges
      {{golden("1", 1, "77")}, true},             // owned, its servant unknown
  };
  // Stored once for all three cases: as none of them may spend, each must still find 300. In the
  // same way, reports_ is not cleared between cases, so a report from an earlier one would show up
  // later.
  store(ItemDefine::MEDAL, 300);
  for (const Case& c : cases) {
    master().goldenVlist = c.goldens;
    if (c.owned) GoldenUserData::insertGoldenUser("1", 1);
    ShopGachaNode* tab = openTab();
    tab->onClickGacha();
    settle();
    EXPECT_EQ(topMsg(), "shop_error");
    EXPECT_EQ(maskCount(), 0);
    EXPECT_EQ(medals(), 300);
    EXPECT_TRUE(reports_.empty());
    tapClose();
    settle();
    // The next openTab overwrites tab_, after which this tab could no longer be taken off the
    // scene through it.
    tab->removeFromParent();
  }
}

TEST_F(ShopGachaTabTest, FewerThan250MedalsDrawNothing) {
  // One medal below the price.
  store(ItemDefine::MEDAL, 249);
  openTab()->onClickGacha();
  settle();
  EXPECT_EQ(topMsg(), "not_enough(Medal)");
  EXPECT_EQ(medals(), 249);
  EXPECT_EQ(maskCount(), 0);
}

TEST_F(ShopGachaTabTest, AChangedPickUpDrawsNothingAndRefreshesTheBanner) {
  store(ItemDefine::MEDAL, 300);
  ShopGachaNode* tab = openTab();
  EXPECT_EQ(tab->getPickup().id, "-1");
  // The master list changes while the tab is open, so the tab still holds "-1" when the click
  // compares it with the current pick-up "4".
  master().goldenPickupVlist = {openPickup("4", "image/common/shop/gacha/gacha_pickup_01.png")};
  tab->onClickGacha();
  settle();
  // The "%s" remains because this text is shown without being formatted.
  EXPECT_EQ(topMsg(), "golden_pickup_change(%s)");
  EXPECT_EQ(medals(), 300);
  EXPECT_EQ(maskCount(), 0);
  tapClose();
  settle();
  EXPECT_EQ(tab->getPickup().id, "4");
}

TEST_F(ShopGachaTabTest, TheRateTableListsAGoldenThePickUpMakesDrawable) {
  // With the pick-up giving "2" a weight of 1, the weights are 2, 1 and 3, with a sum of 6. The
  // rates are 3/6 = 50.00%, 2/6 = 33.33% and 1/6 = 16.67%, rounded rather than cut off, and the
  // highest is listed first. Without the pick-up "2" would have weight 0.
  master().goldenVlist = {golden("1", 2), golden("2", 0), golden("3", 3)};
  GoldenPickup pickup = openPickup("4", "");
  pickup.odds_map = {{"2", 1}};
  master().goldenPickupVlist = {pickup};
  ShopGachaNode* tab = openTab();
  tab->showRateDialog();
  settle();
  auto* rates = top<AlertScrollDialog>();
  ASSERT_NE(rates, nullptr);
  std::vector<engine::Label*> labels;
  for (engine::Node* child : rates->getStackNode()->getChildren()) {
    if (auto* label = dynamic_cast<engine::Label*>(child)) labels.push_back(label);
  }
  // Sorting by height, top first, gives the order a player reads in, whatever order the labels
  // were added in. Each rate stands above its golden's name.
  std::sort(labels.begin(), labels.end(),
            [](engine::Label* a, engine::Label* b) { return a->getPositionY() > b->getPositionY(); });
  std::vector<std::string> texts;
  for (engine::Label* label : labels) texts.push_back(label->getString());
  EXPECT_EQ(texts, (std::vector<std::string>{"50.00%", "Golden Three", "33.33%", "Golden One", "16.67%",
                                             "Golden Two"}));
}

class ShopGachaBannerTest : public ShopGachaTabTest {
 protected:
  // The texture cache is a singleton that outlives the test, and downloads are keyed by URL. Each
  // path is removed so that a later test does not find a picture it has not downloaded.
  void TearDown() override {
    for (const char* path : {"/banner.png", "/text.png", "/missing.png"}) {
      engine::TextureCache::getInstance()->removeTextureForKey(server_.url(path));
    }
    ShopGachaTabTest::TearDown();
  }
  // Lets the request finish and its answer run.
  static void answer() {
    // Call this after openTab has sent the request: with nothing pending the condition already
    // holds and the wait ends at once.
    testsupport::drainMainThreadUntil([] { return HttpManager::getInstance().getPendingCount() == 0; });
  }

  // As a member it is running before SetUp and is destroyed after TearDown, so its URLs can be
  // used in both.
  LoopbackHttpServer server_{route};
};

TEST_F(ShopGachaBannerTest, ADownloadedPictureBecomesTheBanner) {
  master().goldenPickupVlist = {openPickup("4", server_.url("/banner.png"))};
  ShopGachaNode* tab = openTab();
  EXPECT_TRUE(tab->getLoadingLabel()->isVisible());
  answer();
  EXPECT_FALSE(tab->getLoadingLabel()->isVisible());
  engine::Texture2D* cached = engine::TextureCache::getInstance()->getTextureForKey(server_.url("/banner.png"));
  ASSERT_NE(cached, nullptr);
  // The banner must use the very texture stored under the URL, not a second copy. Its size of 37
  // by 19 is that of the fixture picture, so the sprite has taken on the new dimensions.
  EXPECT_EQ(tab->getBanner()->getTexture(), cached);
  EXPECT_EQ(tab->getBanner()->getContentSize(), engine::Size(37, 19));
}

TEST_F(ShopGachaBannerTest, AFailedOrBrokenDownloadShowsLoadingFailAndCachesNothing) {
  // The first path fails as a request with a 404, the second arrives but cannot be decoded. Both
  // must end in the same message.
  for (const char* path : {"/missing.png", "/text.png"}) {
    master().goldenPickupVlist = {openPickup("4", server_.url(path))};
    ShopGachaNode* tab = openTab();
    answer();
    EXPECT_TRUE(tab->getLoadingLabel()->isVisible()) << path;
    EXPECT_EQ(tab->getLoadingLabel()->getString(), "loading_fail") << path;
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(server_.url(path)), nullptr) << path;
    tab->removeFromParent();
  }
}

TEST_F(ShopGachaBannerTest, AnAnswerAfterTheTabIsGoneOnlyFillsTheCache) {
  master().goldenPickupVlist = {openPickup("4", server_.url("/banner.png"))};
  openTab();
  tab_->removeFromParent();
  // Removing the tab from its parent is not enough, because tab_ still holds a reference. After
  // the reset the answer arrives with the test holding no tab, and must still put the picture in
  // the cache.
  tab_.reset();
  answer();
  EXPECT_NE(engine::TextureCache::getInstance()->getTextureForKey(server_.url("/banner.png")), nullptr);
}

TEST_F(ShopGachaBannerTest, OnlyRelativeAssetPathsAreLoadedFromTheAppsFiles) {
  struct Case {
    const char* path;
    bool loads;
  };
  // A path is refused when it starts with "/" or has ".." in it, also in the middle:
  // "image/../../x.png" begins like a good path but climbs out of the folder.
  const Case cases[] = {
      {"image/common/shop/gacha/gacha_pickup_01.png", true},
      {"../x.png", false},
      {"image/../../x.png", false},
      {"/etc/x.png", false},
  };
  for (const Case& c : cases) {
    master().goldenPickupVlist = {openPickup("4", c.path)};
    ShopGachaNode* tab = openTab();
    EXPECT_EQ(tab->getLoadingLabel()->isVisible(), !c.loads) << c.path;
    if (c.loads) {
      EXPECT_EQ(uitest::texturePath(tab->getBanner()), c.path);
    } else {
      EXPECT_EQ(tab->getLoadingLabel()->getString(), "loading_fail") << c.path;
    }
    // Paths without a web address must not turn into a request, whether they load or are refused.
    EXPECT_TRUE(server_.requests().empty());
    tab->removeFromParent();
  }
}

}  // namespace
