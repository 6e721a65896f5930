#pragma once
// The shop's golden gacha tab: one random golden item for 250 medals, with the banner of an open pick-up
// campaign, an animation of the draw, the reward dialog, and the table of rates. A golden item the player
// owns turns into 25 badges of its servant. The draw is made before anything is spent; the touch mask (and
// with it the back key's lock) covers the spend and the animation.
#include <memory>
#include <string>

#include "data/Golden.h"
#include "data/GoldenPickup.h"
#include "shop/ShopTabBase.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class FlashNode;

class ShopGachaNode : public ShopTabBase {
 public:
  struct LotteryInfo {
    bool duplicate = false;
    const Golden* golden = nullptr;
    ItemDefine::ItemInfo reward;
  };

  static constexpr const char* kFlashPath = "flash/shop/gacha/gacha.lwf";
  static constexpr const char* kFlashTexture = "gacha_item.png";
  static constexpr const char* kDefaultBanner = "image/common/shop/gacha/gacha_pickup_01.png";

  static ShopGachaNode* create(const BaseEvents& events);

  bool init(const BaseEvents& events) override;
  engine::Node* makeContent() override;
  int getTabX() override { return 150; }
  std::string getTabActiveImageName() override { return "image/common/shop/btn_shop_05.png"; }
  std::string getTabNonActiveImageName() override { return "image/common/shop/btn_shop_06.png"; }
  std::string getBackgroundHeaderImageName() override { return "image/common/shop/dialog_shopframe_header03.png"; }

  void initPickup();
  bool isChangePickup();
  void onClickGacha();
  void execGacha();
  // Draws into the last draw; false when nothing can be drawn.
  bool lotteryGacha();
  void sendAnalyze();
  void startGachaAnime(const std::function<void()>& done);
  void showReward(const std::function<void()>& done);
  void showRateDialog();

  const LotteryInfo& getLastDraw() const { return _lastDraw; }
  const GoldenPickup& getPickup() const { return _pickup; }
  engine::Sprite* getBanner() const { return _banner; }
  engine::Label* getLoadingLabel() const { return _loadingLabel; }
  FlashNode* getIdleFlash() const { return _idleFlash; }

 protected:
  ShopGachaNode();
  ~ShopGachaNode() override;
  using ShopTabBase::init;

 private:
  void showBannerFailed();
  void loadBannerFromWeb(const std::string& address);
  void loadBannerFromFile(const std::string& path);

  engine::Sprite* _banner = nullptr;
  engine::Label* _loadingLabel = nullptr;
  FlashNode* _idleFlash = nullptr;
  LotteryInfo _lastDraw;
  GoldenPickup _pickup;
  // Cleared when the tab goes, so a late banner answer only fills the cache.
  std::shared_ptr<bool> _alive;
};
