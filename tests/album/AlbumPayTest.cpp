// Paying an album entry open: the pay button of a coin or medal movie, the shop offer when short, the
// needs dialogs, and what a failed spend leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "album/AlbumTabTest.h"
#include "data/HouseUserData.h"
#include "data/UserManager.h"
#include "engine/2d/Label.h"
#include "host/JavaHost.h"
#include "scene/album/AlbumCommon.h"
#include "scene/album/AlbumEvents.h"
#include "scene/album/AlbumModel.h"
#include "scene/album/AlbumView.h"
#include "scene/album/ui/AlbumCondNode.h"
#include "scene/album/ui/AlbumMovieData.h"
#include "scene/album/ui/AlbumOneShotDialog.h"
#include "scene/album/ui/AlbumOpenBadge.h"
#include "scene/album/ui/AlbumOpenCoinDialog.h"
#include "scene/album/ui/AlbumOpenFriendRewardDialog.h"
#include "scene/album/ui/AlbumOpenServant.h"
#include "scene/album/ui/AlbumOpenTap.h"
#include "scene/album/ui/AlbumOpenMedalDialog.h"
#include "scene/album/ui/OpenBtnNode.h"
#include "scene/album/ui/ThumSpriteBase.h"
#include "shop/ItemUseDialog.h"
#include "shop/ShopDialog.h"
#include "ui/AlertDialog.h"
#include "ui/ConfirmDialog.h"
#include "ui/TouchSprite.h"
#include "util/EventManager.h"
#include "util/IEventListener.h"

namespace albumtest {
namespace {

using album::common;

// Coin movie 24 (500 coins, the first character's, 5 friendly points); coin movie 19 costs 3000.
class AlbumPayTest : public AlbumTabTest {
 protected:
  // Goes through movieGrid(), so the movie tab is in front before the dialog opens. The 30 frames
  // let the dialog finish showing. The result is the grid's current dialog, fetched only after
  // those frames.
  album::AlbumOneShotDialog* openMovie(const std::string& id) {
    album::AlbumMovieData* grid = movieGrid();
    grid->openDialog(movieIndex(id));
    frame(30);
    return grid->getDialog();
  }
  // at() throws for an id the grid has no thumbnail for, so a wrong id ends the test at once
  // instead of yielding null.
  album::ThumSpriteBase* thum(const std::string& id) {
    return dynamic_cast<album::AlbumMovieData*>(movieGrid())->getThumMap().at(id).thum;
  }
  // Wraps the button's callbacks so that each notes itself, with the coins at that moment.
  void journal(album::OpenBtnNode* button) {
    // The callbacks are copied out before the setters replace them, and each wrapper keeps its
    // copy by value. The dialog's own work therefore still runs behind the note. Call this after
    // the dialog has set up its button, or there is nothing to wrap.
    auto open = button->getFuncOpen();
    auto openEnd = button->getFuncOpenEnd();
    button->setFuncOpen([this, open] {
      // Noted before open() runs, so the number is the balance the opening starts from and not
      // what it leaves.
      notes_.push_back("open " + std::to_string(common->getCoinNow()));
      open();
    });
    button->setFuncOpenEnd([this, openEnd] {
      notes_.push_back("open-end");
      openEnd();
    });
  }
  // Buys movie 24 with exactly its price and checks each stage; closeByBack picks how the final
  // notice is dismissed. It returns void because the ASSERT macros leave only this helper, and the
  // calling test then goes on.
  void payCoinMovie(bool closeByBack);

  // The order of open, alert and open-end in one payment, written by journal() and by the test
  // itself when the notice is up.
  std::vector<std::string> notes_;
};

void AlbumPayTest::payCoinMovie(bool closeByBack) {
  // Exactly the price: 500 is enough for the button to be payable, and it leaves 0 afterwards,
  // which the later checks rely on.
  setCoins(500);
  album::AlbumOneShotDialog* shown = openMovie("24");
  ASSERT_NE(shown, nullptr);
  album::OpenBtnNode* button = shown->getOpenButton();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->getCanOpen());
  EXPECT_EQ(button->getPosition(), engine::Vec2(0, -70));
  EXPECT_EQ(shown->getCond(), common->getMsg("album_open_coin", 500));
  // Taken before the payment, since the friendly points of the movie are checked as a difference:
  // 5 more than this once it is open.
  const int kemboBefore = movieGrid()->getKemboTotal();
  journal(button);

  tapSprite(button->getButton());
  frame(30);
  ItemUseDialog* use = top<ItemUseDialog>();
  ASSERT_NE(use, nullptr);
  EXPECT_EQ(use->getMsgLabel()->getString(), common->getMsg("album_open_use", common->getMsg("item_type_name_000").c_str()));
  tapLastButton(use);

  AlertDialog* alert = top<AlertDialog>();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->getMsg(), common->getMsg("album_open_conf"));
  // The notice is already up here, so this note falls between the two callbacks and records the
  // balance after the spend.
  notes_.push_back("alert " + std::to_string(common->getCoinNow()));
  EXPECT_EQ(count("select count(*) from house_motion_user where id = '24'"), 1);
  // Both ways out of the notice have to reach the open-end callback, so the checks below are the
  // same for either.
  if (closeByBack) {
    pressBack();
    frame(30);
  } else {
    tapFirstButton(alert);
  }
  // The order is the point. The open runs while the 500 coins are still there, the spend has taken
  // them by the time the notice shows, and the end waits until the notice is closed.
  EXPECT_EQ(notes_, (std::vector<std::string>{"open 500", "alert 0", "open-end"}));
  EXPECT_FALSE(movie("24")->getIsLock());
  EXPECT_FALSE(shown->getIsLock());
  EXPECT_EQ(shown->getOpenButton(), nullptr) << "removed by its own callback, alive until it returned";
  EXPECT_EQ(shown->getCondNode(), nullptr);
  EXPECT_EQ(movieGrid()->getKemboTotal(), kemboBefore + 5);
  EXPECT_EQ(shown->getDescription(), movieGrid()->makeDialogDescription(*movie("24")));
  // The description was rebuilt with the new point total, not merely compared with a text made
  // from the same stale number.
  EXPECT_NE(shown->getDescription().find(std::to_string(kemboBefore + 5)), std::string::npos);
  EXPECT_EQ(shown->getTitleLabel()->getString(), shown->getTitle());
  EXPECT_EQ(thum("19")->getLockType(), 1) << "3000 coins cannot be paid with none left";
}

TEST_F(AlbumPayTest, ACoinMoviePaysOpensAndEndsWhenTheNoticeCloses) {
  // Read before paying, because the model's count of open movies is compared as a step of one.
  const int openBefore = model().getMovie()->getOpen();
  payCoinMovie(false);
  EXPECT_EQ(model().getMovie()->getOpen(), openBefore + 1);
}

TEST_F(AlbumPayTest, TheNoticeClosedByTheBackKeyAlsoEnds) { payCoinMovie(true); }

TEST_F(AlbumPayTest, OneCoinShortOffersTheShopAndABuyThereRefreshesTheButton) {
  // One below the price of 500, the nearest balance that must still be refused.
  setCoins(499);
  album::AlbumOneShotDialog* shown = openMovie("24");
  album::OpenBtnNode* button = shown->getOpenButton();
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->getCanOpen());
  EXPECT_FALSE(button->getReleaseInfo()->isVisible());
  // Lock type 1 is a price the player cannot meet; the same thumbnail turns to 2 further down once
  // 500 coins are there.
  EXPECT_EQ(thum("24")->getLockType(), 1);

  int shopBuys = 0;
  std::vector<std::string> order;
  struct Listener : IEventListener {} listener;
  // The lambda refers to locals of this test, so the listener is removed at the end, before they
  // go out of scope.
  EventManager::safeAdd<album::EventShopBuy>(&listener, [&](std::shared_ptr<album::EventShopBuy>) {
    ++shopBuys;
    order.push_back("event");
  });
  // Replaces the button's shop callback with a note, so that its place after the event can be
  // checked.
  button->setFuncShopBuy([&] { order.push_back("shop-buy"); });

  tapSprite(button->getButton());
  frame(30);
  ConfirmDialog* offer = top<ConfirmDialog>();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->getMsg(), common->getMsg("not_enough", common->getMsg("item_type_name_000").c_str()) + "\n\n" +
                                 common->getMsg("go_to_item_shop"));
  EXPECT_EQ(count("select count(*) from house_motion_user where id = '24'"), 0);
  // The last button accepts the offer. The frames run inside the helper let the offer hide first,
  // and only then is the shop the dialog on top.
  tapLastButton(offer);
  ShopDialog* shop = top<ShopDialog>();
  ASSERT_NE(shop, nullptr) << "the shop once the offer has hidden";
  EXPECT_EQ(shop->getParent(), common->getView());
  EXPECT_EQ(shop->getLocalZOrder(), 100);
  EXPECT_EQ(shop->getInitType(), ShopDialog::ITEM);

  // What the item tab grants reaches the button through the shop's callback.
  setCoins(500);
  // Called directly in place of a purchase. The coins have to be set first, because this call is
  // what makes the button look at the balance again.
  button->shopBuy();
  // The event goes out before the button's own callback, and each happens once.
  EXPECT_EQ(order, (std::vector<std::string>{"event", "shop-buy"}));
  EXPECT_TRUE(button->getCanOpen());
  EXPECT_TRUE(button->getReleaseInfo()->isVisible());
  EXPECT_EQ(thum("24")->getLockType(), 2);
  EXPECT_EQ(shown->getOpenItemNow(), common->getOpenNowText(0));
  EXPECT_EQ(shown->getCondNode()->getTextLabel()->getString(), common->getOpenNowText(0));
  EventManager::safeAllRemove(&listener);
}

TEST_F(AlbumPayTest, ABalanceGoneBeforeTheYesOpensNothingAndOffersTheShop) {
  setCoins(500);
  album::AlbumOneShotDialog* shown = openMovie("24");
  album::OpenBtnNode* button = shown->getOpenButton();
  tapSprite(button->getButton());
  frame(30);
  ItemUseDialog* use = top<ItemUseDialog>();
  ASSERT_NE(use, nullptr);
  // The button judged 500 coins when it was tapped. Dropping to 100 while the question is up shows
  // that the yes checks the balance again and does not rely on the earlier answer.
  setCoins(100);
  tapLastButton(use);
  EXPECT_NE(top<ConfirmDialog>(), nullptr);
  EXPECT_EQ(top<AlertDialog>(), nullptr);
  EXPECT_TRUE(movie("24")->getIsLock());
  EXPECT_EQ(count("select count(*) from house_motion_user where id = '24'"), 0);
  // The 100 coins are untouched: a refused payment takes no part of the price.
  EXPECT_EQ(common->getCoinNow(), 100);
}

TEST_F(AlbumPayTest, ASpendThatFailsRollsTheOpenBackAndShowsNoNotice) {
  setCoins(500);
  album::AlbumOneShotDialog* shown = openMovie("24");
  album::OpenBtnNode* button = shown->getOpenButton();
  // The open writes its row, then the spend finds its row gone.
  auto open = button->getFuncOpen();
  // The original open runs first and writes the movie's row; deleting the coin row after it makes
  // the following spend fail, with the open already done.
  button->setFuncOpen([open] {
    open();
    sql("delete from item_user where type = 0;");
  });
  tapSprite(button->getButton());
  frame(30);
  tapLastButton(top<ItemUseDialog>());
  EXPECT_EQ(top<AlertDialog>(), nullptr);
  EXPECT_TRUE(movie("24")->getIsLock());
  EXPECT_FALSE(movie("24")->getIsNew());
  EXPECT_EQ(count("select count(*) from house_motion_user where id = '24'"), 0);
  // The wrapper deleted this row, yet it reads 500 again. The rollback therefore covers what was
  // done inside the open callback as well as the movie's own row.
  EXPECT_EQ(count("select qty from item_user where type = 0"), 500);
  EXPECT_EQ(common->getCoinNow(), 500);
  bool logged = false;
  // With no notice shown to the player, the log line is the trace the failure leaves.
  for (const std::string& line : logLines("")) logged = logged || line.find("album entry not paid") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(AlbumPayTest, AMedalMovieCountsAllMedalsAndSendsItsSpend) {
  // Movie 14: the tv, 100 medals.
  setFreeMedals(99);
  album::AlbumOneShotDialog* shown = openMovie("14");
  ASSERT_NE(shown->getOpenButton(), nullptr);
  EXPECT_FALSE(shown->getOpenButton()->getCanOpen());
  frame(30);
  // Closes the dialog so that the next openMovie() builds its state from 100 medals instead of
  // keeping the button judged at 99.
  tapFirstButton(shown);

  setFreeMedals(100);
  shown = openMovie("14");
  album::OpenBtnNode* button = shown->getOpenButton();
  ASSERT_TRUE(button->getCanOpen());
  // Cleared just before the tap, so the one analyzeEvent call found below belongs to this spend.
  host::JavaHost::getInstance().clearCalls();
  tapSprite(button->getButton());
  frame(30);
  tapLastButton(top<ItemUseDialog>());
  tapFirstButton(top<AlertDialog>());
  EXPECT_EQ(UserManager::getInstance()->getMedalInfo().total, 0);
  const auto sent = host::JavaHost::getInstance().callsTo("analyzeEvent");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].args[0].asString(), "buy_item_by_medal");
  // Compared as exact text, so key order and the spelling "ammount" are part of what is expected.
  // Text entries carry valueType 1 with number 0; the medal count carries valueType 0 with an
  // empty string.
  EXPECT_EQ(sent[0].args[1].asString(),
            R"({"paramList":[{"key":"kind","valueType":1,"valueNumber":0,"valueString":"house_motion"},)"
            R"({"key":"motionId","valueType":1,"valueNumber":0,"valueString":"14"},)"
            R"({"key":"ammount","valueType":0,"valueNumber":100,"valueString":""}]})");
}

TEST_F(AlbumPayTest, ACoinNeedsDialogShowsNeedAgainstOwnedAndSpendsOnce) {
  setCoins(100);
  album::AlbumOpenCoinDialog* needs = album::AlbumOpenCoinDialog::create();
  needs->setup(120);
  // Shared by both dialogs below, so a count of 1 at the end also shows that the first, refused
  // dialog added nothing.
  int opens = 0, ends = 0;
  needs->setFuncOpen([&] { ++opens; });
  needs->setFuncOpenEnd([&] { ++ends; });
  // Built and shown by hand, since no grid or button opens this dialog here.
  common->getView()->addChild(needs, 100);
  needs->show();
  frame(30);
  EXPECT_EQ(needs->getType(), 1);
  std::vector<std::string> texts;
  engine::Label* need = nullptr;
  // Collects the labels in child order, which the comparison below depends on, and remembers the
  // one with the needed amount so its colour can be checked.
  for (engine::Node* child : needs->getContent()->getChildren()) {
    if (auto* label = dynamic_cast<engine::Label*>(child)) {
      texts.push_back(label->getString());
      if (label->getString() == "x 120") need = label;
    }
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"開放するには\n『" + common->getMsg("album_open_coin", 120) + "』\nが必要です",
                                             "x 120", "所持数", "x 100", "開放しますか？"}));
  ASSERT_NE(need, nullptr);
  // Red marks the need as unmet: 120 wanted against 100 owned.
  EXPECT_EQ(need->getTextColor(), engine::Color4B(240, 0, 0, 255));
  tapLastButton(needs);
  EXPECT_NE(top<ConfirmDialog>(), nullptr) << "short: the shop is offered";
  EXPECT_EQ(opens, 0);
  tapFirstButton(top<ConfirmDialog>());

  // A second dialog with exactly 120 coins, so the same yes now goes through and leaves 0.
  setCoins(120);
  needs = album::AlbumOpenCoinDialog::create();
  needs->setup(120);
  needs->setFuncOpen([&] { ++opens; });
  needs->setFuncOpenEnd([&] { ++ends; });
  common->getView()->addChild(needs, 100);
  needs->show();
  frame(30);
  tapLastButton(needs);
  EXPECT_EQ(opens, 1);
  EXPECT_EQ(common->getCoinNow(), 0);
  AlertDialog* alert = top<AlertDialog>();
  ASSERT_NE(alert, nullptr);
  // As with the movie button, the end callback waits for the notice to close.
  EXPECT_EQ(ends, 0);
  tapFirstButton(alert);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(common->getCoinNow(), 0);
}

TEST_F(AlbumPayTest, AMedalNeedsDialogCountsPaidAndFree) {
  setFreeMedals(30);
  album::AlbumOpenMedalDialog* needs = album::AlbumOpenMedalDialog::create();
  needs->setup(20);
  // The amount owned is the player's medal total, not the free medals alone.
  EXPECT_EQ(needs->getNow(), UserManager::getInstance()->getMedalInfo().total);
  EXPECT_EQ(needs->getTitle(), common->getMsg("album_open_medal", 20));
  EXPECT_EQ(needs->getNeedItem()->getItemType(), ItemDefine::MEDAL);
}

TEST_F(AlbumPayTest, UnlockDialogsTellTheirCondition) {
  album::AlbumOpenFriendRewardDialog* reward = album::AlbumOpenFriendRewardDialog::create();
  reward->setup(7);
  EXPECT_EQ(reward->getText(), common->getMsg("album_open_friendly_up", 7));
  EXPECT_EQ(reward->getTextLabel()->getString(), reward->getText());
  album::AlbumOpenServant* locked = album::AlbumOpenServant::create();
  locked->setup();
  EXPECT_EQ(locked->getTextLabel()->getString(), "下僕が開放されていません");
  // A single button: there is nothing to pay for here, so the dialog can only be closed.
  EXPECT_EQ(touchSprites(locked->getBtnNode()).size(), 1u);

  ServantMotionUser row;
  // Two taps made of the five needed, so need and now differ and cannot be mixed up unnoticed.
  row.tap_count = 2;
  album::AlbumOpenTap* taps = album::AlbumOpenTap::create();
  taps->setup(&row, 5);
  EXPECT_EQ(taps->getType(), 0);
  EXPECT_EQ(taps->getNeed(), 5);
  EXPECT_EQ(taps->getNow(), 2);
  EXPECT_EQ(taps->getTitle(), "直前のモーション タップ5回");
  EXPECT_EQ(taps->getNowTitle(), "現在の回数");
  EXPECT_EQ(touchSprites(taps->getBtnNode()).size(), 1u) << "close only";

  setBadges("1", 3);
  album::AlbumOpenBadge* badges = album::AlbumOpenBadge::create();
  // Needs 5 while 3 are owned. Unlike the tap dialog it still offers yes and no, so the number of
  // buttons does not depend on having enough.
  badges->setup(ServantDefine::CAT, 5);
  EXPECT_EQ(badges->getType(), 1);
  EXPECT_EQ(badges->getNow(), 3);
  EXPECT_EQ(badges->getNeedItem()->getItemId(), common->getBadgeId(ServantDefine::CAT));
  EXPECT_EQ(badges->getTitle(), common->getMsgBadge(ServantDefine::CAT));
  EXPECT_EQ(touchSprites(badges->getBtnNode()).size(), 2u) << "yes and no";
}

}  // namespace
}  // namespace albumtest
