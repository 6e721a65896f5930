/*
 * Builds the gacha tab and carries one draw from the button to the reward dialog. onClickGacha
 * checks the medals, execGacha makes sure the shown pick-up is still the open one, and
 * lotteryGacha fixes the outcome in _lastDraw; purchase, animation and reward dialog then follow
 * one another through callbacks. The animation and the dialog read _lastDraw, so it must not be
 * drawn again between them. _pickup feeds the banner, the draw and the rate table alike, which
 * keeps the rates shown in step with the weights used.
 */
#include "shop/ShopGachaNode.h"

#include <new>

#include "data/MasterCacheManager.h"
#include "data/UserManager.h"
#include "engine/2d/Image.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/actions/ActionInstant.h"
#include "platform/AnalyzeManager.h"
#include "platform/HttpManager.h"
#include "platform/MsgManager.h"
#include "scene/house/GoldenUtil.h"
#include "shop/ItemRewardDialog.h"
#include "shop/ShopBanner.h"
#include "shop/ShopGachaLottery.h"
#include "shop/ShopLabel.h"
#include "shop/ShopPurchase.h"
#include "shop/ShopUtil.h"
#include "ui/AlertScrollDialog.h"
#include "ui/DialogConductor.h"
#include "ui/FlashNode.h"
#include "ui/MaskManager.h"
#include "ui/TouchLayer.h"
#include "ui/TouchSprite.h"
#include "util/Log.h"
#include "util/Singleton.h"
#include "util/StringUtil.h"

namespace {

constexpr const char* kLogFile = "Classes/shop/ShopGachaNode";
constexpr const char* kButtonPath = "image/common/shop/gacha_btn.png";
constexpr const char* kMedalIconPath = "image/common/icon/medal_s.png";
constexpr const char* kRateButtonPath = "image/common/shop/btn_shop_provision_ratio.png";
constexpr const char* kHelpButtonPath = "image/common/button/btn_help.png";
const engine::Vec2 kBannerPosition(0, 115);
const engine::Vec2 kIdlePosition(-140, -160);

const MsgManager& msg() { return MsgManager::getInstance(); }

std::string goldenName(const std::string& id) {
  return msg().getMsg(ItemDefine::getItemNameMsgId(ItemDefine::GOLDEN, id, 0));
}

}  // namespace

// The flag lives on the heap and is shared, so a callback that outlives the node can still read
// it.
ShopGachaNode::ShopGachaNode() : _alive(std::make_shared<bool>(true)) { _pickup.id = "-1"; }

ShopGachaNode::~ShopGachaNode() { *_alive = false; }

ShopGachaNode* ShopGachaNode::create(const BaseEvents& events) {
  // A failed init deletes the node here; a good one is autoreleased, so the caller must add it to
  // a parent or retain it.
  auto* node = new (std::nothrow) ShopGachaNode();
  if (node && node->init(events)) {
    node->autorelease();
    return node;
  }
  delete node;
  return nullptr;
}

bool ShopGachaNode::init(const BaseEvents& events) { return ShopTabBase::init(events); }

engine::Node* ShopGachaNode::makeContent() {
  // The parts stand relative to the tab's centre, inside the content node at the frame's offset.
  engine::Node* holder = createContentNode();
  engine::Node* content = engine::Node::create();
  content->setPositionY(-getFrameOffset());
  holder->addChild(content);

  _banner = engine::Sprite::create();
  _banner->setPosition(kBannerPosition);
  content->addChild(_banner);
  ShopLabel::Style loadingStyle;
  loadingStyle.fontSize = 40;
  loadingStyle.hAlign = engine::TextHAlignment::CENTER;
  _loadingLabel = ShopLabel::create("loading", loadingStyle);
  _loadingLabel->setPosition(kBannerPosition);
  _loadingLabel->setVisible(false);
  content->addChild(_loadingLabel);

  // A missing animation is tolerated, so later uses of _idleFlash have to check for null.
  _idleFlash = FlashNode::create(kFlashPath);
  if (_idleFlash) {
    _idleFlash->setPosition(kIdlePosition);
    _idleFlash->stopFlash();
    content->addChild(_idleFlash);
  }

  engine::Sprite* picture = engine::Sprite::create(kButtonPath);
  // Without its picture the button still gets a touch area of 250 by 100, so a missing image does
  // not take the draw away.
  const engine::Size buttonSize = picture ? picture->getContentSize() : engine::Size(250, 100);
  TouchLayer* drawButton = TouchLayer::create(buttonSize, true);
  drawButton->setPushAction(true);
  drawButton->setClickSe(true);
  if (picture) drawButton->addChild(picture);
  if (engine::Sprite* icon = engine::Sprite::create(kMedalIconPath)) {
    icon->setPosition(-34, -23);
    drawButton->addChild(icon);
  }
  ShopLabel::Style priceStyle;
  priceStyle.fontSize = 32;
  priceStyle.hAlign = engine::TextHAlignment::CENTER;
  // The label, the check in onClickGacha and the spend in execGacha all read kPrice, so the price
  // shown is the price charged.
  engine::Label* price = ShopLabel::create(StringUtil::makeCurrencyFormat(ShopGachaLottery::kPrice), priceStyle);
  price->setPosition(23, -23);
  drawButton->addChild(price);
  drawButton->setPosition(125, -165);
  drawButton->setClickEvent([this] { onClickGacha(); });
  drawButton->setName("gachaButton");
  content->addChild(drawButton);

  if (TouchSprite* rate = TouchSprite::create(kRateButtonPath)) {
    rate->setPosition(125, -260);
    rate->setClickEvent([this] { showRateDialog(); });
    rate->setName("rateButton");
    content->addChild(rate);
  }
  if (TouchSprite* help = TouchSprite::create(kHelpButtonPath)) {
    help->setPosition(235, -310);
    help->setClickEvent([] { DialogConductor::getInstance().showSimpleAlert(msg().getMsg("help_golden")); });
    help->setName("helpButton");
    content->addChild(help);
  }

  // Comes after the banner and the loading label are made, because it writes to both.
  initPickup();
  return holder;
}

// Reads the open pick-up afresh and shows its banner, both when the tab is built and after
// execGacha has found a change. Resetting _pickup first clears the earlier campaign's bonuses and
// address; the id stays "-1" unless the call fills it in.
void ShopGachaNode::initPickup() {
  _pickup = GoldenPickup();
  _pickup.id = "-1";
  GoldenUtil::getOpningPickup(_pickup);
  // With no content built yet, only _pickup is updated.
  if (!_banner) return;
  _loadingLabel->setVisible(false);
  // showBannerFailed replaces this text, so it is put back before another load.
  _loadingLabel->setString("loading");
  const std::string& address = _pickup.banner_image_url;
  if (_pickup.id == "-1" || address.empty()) {
    _banner->setTexture(kDefaultBanner);
    return;
  }
  // Searching backwards from position 0 tests the prefix only; "http" further inside a path does
  // not count.
  if (address.rfind("http", 0) == 0) {
    loadBannerFromWeb(address);
  } else {
    loadBannerFromFile(address);
  }
}

// Leaves the banner sprite as it is and lays the message over it.
void ShopGachaNode::showBannerFailed() {
  _loadingLabel->setString(msg().getMsg("loading_fail"));
  _loadingLabel->setVisible(true);
}

void ShopGachaNode::loadBannerFromWeb(const std::string& address) {
  _loadingLabel->setVisible(true);
  std::shared_ptr<bool> alive = _alive;
  // The address is captured by copy, because the parameter refers to a string inside _pickup,
  // which initPickup overwrites.
  HttpManager::getInstance().send(address, HttpManager::GET, [this, alive, address](bool ok, const HttpManager::Data& body) {
    engine::Texture2D* texture = ok ? ShopBanner::decodeIntoCache(body, address) : nullptr;
    if (!texture) {
      Singleton<Log>::getInstance()->warning(kLogFile, __LINE__, "the pick-up banner %s did not load", address.c_str());
    }
    // Code above this line must not use members, since the tab may be gone by the time the answer
    // comes; the code below relies on them.
    if (!*alive) return;
    if (!texture) {
      showBannerFailed();
      return;
    }
    _loadingLabel->setVisible(false);
    ShopBanner::giveTexture(_banner, texture);
  });
}

void ShopGachaNode::loadBannerFromFile(const std::string& path) {
  // Only a relative path inside the app's files.
  if (!ShopBanner::isAssetPath(path)) {
    Singleton<Log>::getInstance()->warning(kLogFile, __LINE__, "the pick-up banner %s is not an asset path",
                                           path.c_str());
    showBannerFailed();
    return;
  }
  engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path);
  if (!texture) {
    showBannerFailed();
    return;
  }
  ShopBanner::giveTexture(_banner, texture);
}

// Comparing ids also catches a campaign that opened or closed since the tab was filled, as one
// side is then "-1".
bool ShopGachaNode::isChangePickup() {
  GoldenPickup now;
  now.id = "-1";
  GoldenUtil::getOpningPickup(now);
  return now.id != _pickup.id;
}

// Spares the player the draw and the mask when the medals clearly fall short. The purchase can
// still answer NOT_ENOUGH, which execGacha handles itself.
void ShopGachaNode::onClickGacha() {
  if (UserManager::getInstance()->getMedalInfo().total < ShopGachaLottery::kPrice) {
    ShopUtil::showNotEnoughAlert(ItemDefine::MEDAL);
    return;
  }
  execGacha();
}

void ShopGachaNode::execGacha() {
  // The draw must use the pick-up whose banner and rates the player has seen. On a change nothing
  // is drawn or spent: the alert's callback loads the new one, and the player has to press the
  // button again. The retain keeps the tab alive until that callback has run.
  if (isChangePickup()) {
    retain();
    DialogConductor::getInstance().showSimpleAlert(msg().getMsg("golden_pickup_change"), [this] {
      initPickup();
      release();
    });
    return;
  }
  // The draw is made before the mask and the spend: a draw that cannot be granted spends nothing.
  if (!lotteryGacha()) {
    ShopPurchase::showError();
    return;
  }
  MaskManager::getInstance().showSkeltonMask();
  const ItemDefine::ItemInfo price = ItemDefine::createItemReward(ItemDefine::MEDAL, ShopGachaLottery::kPrice);
  // Copied so that the grant and the callbacks work on the same reward without reading _lastDraw
  // again.
  const ItemDefine::ItemInfo reward = _lastDraw.reward;
  // Holds the tab through the spend and the animation. Every way out of the result callback needs
  // one release: the failure branch has its own, and success releases when the animation reports
  // done.
  retain();
  ShopPurchase::buy(price, [reward] { return ShopPurchase::grantItem(reward); },
                    [this, reward](ShopPurchase::eRESULT result, const ShopPurchase::Items&) {
                      if (result != ShopPurchase::DONE) {
                        // The mask comes down before the alert, so the player can close it.
                        MaskManager::getInstance().hideSkeltonMask();
                        if (result == ShopPurchase::NOT_ENOUGH) {
                          ShopUtil::showNotEnoughAlert(ItemDefine::MEDAL);
                        } else {
                          ShopPurchase::showError();
                        }
                        release();
                        return;
                      }
                      sendAnalyze();
                      // Sent before the animation, so the medals displayed can drop as soon as
                      // they are spent, while onBought waits on the reward dialog's callback and
                      // does not give the prize away early.
                      if (getEvents().onMoneyChanged) getEvents().onMoneyChanged();
                      startGachaAnime([this, reward] {
                        MaskManager::getInstance().hideSkeltonMask();
                        showReward([this, reward] {
                          if (getEvents().onBought) getEvents().onBought(reward);
                        });
                        release();
                      });
                    });
}

// A failed draw leaves _lastDraw untouched. The golden pointer kept here points into goldenVlist
// and holds only while that list is unchanged.
bool ShopGachaNode::lotteryGacha() {
  const ShopGachaLottery::Draw draw = ShopGachaLottery::draw(MasterCacheManager::getInstance()->goldenVlist, _pickup);
  if (!draw.valid) return false;
  _lastDraw.duplicate = draw.duplicate;
  _lastDraw.golden = draw.golden;
  _lastDraw.reward = draw.reward;
  return true;
}

void ShopGachaNode::sendAnalyze() {
  AnalyzeManager::getInstance().sendAnalyze(
      AnalyzeManager::BUY_ITEM_BY_MEDAL,
      std::vector<Analyze::AnalyzeParam>{{"kind", "gacha"}, {"ammount", ShopGachaLottery::kPrice}});
}

// Plays a fresh copy of the animation with the drawn item's picture in place of kFlashTexture.
// done hides the touch mask and releases the tab in execGacha, so it has to run even when the
// animation cannot be made; otherwise the screen would stay blocked.
void ShopGachaNode::startGachaAnime(const std::function<void()>& done) {
  const std::string goldenId = _lastDraw.golden ? _lastDraw.golden->id : "";
  const std::string picture = ItemDefine::getItemImageFileName(ItemDefine::GOLDEN, goldenId, 0);
  FlashNode* played = FlashNode::create(kFlashPath, {{kFlashTexture, picture}});
  if (!played) {
    done();
    return;
  }
  if (_idleFlash) _idleFlash->setVisible(false);
  // The content's offsets cancel out: this is where the idle animation stands.
  played->setPosition(kIdlePosition);
  addChild(played);
  played->addEvent("FINISH", FlashNode::Handler([this, done](FlashNode* node) {
    if (_idleFlash) _idleFlash->setVisible(true);
    // Not inside the node's own event: the action removes it once the event is over.
    engine::RefPtr<FlashNode> keep(node);
    runAction(engine::CallFunc::create([keep, done] {
      keep->removeFromParent();
      done();
    }));
  }));
}

// For a duplicate the reward is badges, so the text names the golden item drawn and its picture
// replaces the dialog's image. Without a dialog, done runs at once so that the opener still hears
// of the reward.
void ShopGachaNode::showReward(const std::function<void()>& done) {
  std::string text;
  const std::string goldenId = _lastDraw.golden ? _lastDraw.golden->id : "";
  if (_lastDraw.duplicate) text = msg().getMsg("gacha_deplicate", (goldenName(goldenId) + "\n").c_str());
  ItemRewardDialog* dialog = ItemRewardDialog::createAlert(_lastDraw.reward, done, text);
  if (!dialog) {
    if (done) done();
    return;
  }
  if (_lastDraw.duplicate) {
    if (engine::Sprite* picture =
            engine::Sprite::create(ItemDefine::getItemImageFileName(ItemDefine::GOLDEN, goldenId, 0))) {
      dialog->changeImage(picture);
    }
  }
  DialogConductor::getInstance().showTopWithBackKey(dialog, AudioManager::SE_REWARD_GET);
}

void ShopGachaNode::showRateDialog() {
  AlertScrollDialog* dialog = AlertScrollDialog::create();
  if (!dialog) return;
  // Takes the same list and _pickup as lotteryGacha, so the table describes the draw the button
  // would make.
  const auto groups = ShopGachaLottery::makeRates(MasterCacheManager::getInstance()->goldenVlist, _pickup);
  ShopLabel::Style headerStyle;
  headerStyle.fontSize = 36;
  headerStyle.color = engine::Color4B(255, 127, 0, 255);
  headerStyle.hAlign = engine::TextHAlignment::CENTER;
  ShopLabel::Style nameStyle;
  nameStyle.fontSize = 30;
  nameStyle.hAlign = engine::TextHAlignment::CENTER;
  bool first = true;
  for (const auto& group : groups) {
    engine::Label* header =
        ShopLabel::create(msg().getMsg("golden_gacha_rate_group", group.percent, group.hundredths), headerStyle);
    // The first group has no gap above it and later ones have 30; below a header the first name
    // stands off by 20 and the rest by 5.
    dialog->addNode(header, header->getBoundingBox().size, first ? 0 : 30);
    first = false;
    bool firstName = true;
    for (const Golden* golden : group.goldens) {
      engine::Label* name = ShopLabel::create(goldenName(golden->id), nameStyle);
      dialog->addNode(name, name->getBoundingBox().size, firstName ? 20 : 5);
      firstName = false;
    }
  }
  dialog->make();
  DialogConductor::getInstance().showTopWithBackKey(dialog, AudioManager::SE_NONE);
}
