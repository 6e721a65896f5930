#pragma once
// The pay button of a locked album entry that can be bought: the price with the currency's icon and a
// marker while the balance covers it. A tap asks to spend the price (or, when short, offers the shop),
// and calls the owner back when the entry is to open (before the spend) and once the notice that it is
// open starts to close.
#include <functional>
#include <string>

#include "engine/2d/Node.h"
#include "util/IEventListener.h"
#include "util/ItemDefine.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class TouchSprite;

namespace album {

class OpenBtnNode : public engine::Node, public IEventListener {
 public:
  using Func = std::function<void()>;

  static constexpr const char* kCoinIcon = "image/common/icon/coin_s.png";
  static constexpr const char* kMedalIcon = "image/common/icon/medal_s.png";

  static OpenBtnNode* create();
  ~OpenBtnNode() override;
  bool init() override;

  virtual const Func& getFuncOpen() const { return _funcOpen; }
  virtual void setFuncOpen(const Func& func) { _funcOpen = func; }
  virtual const Func& getFuncOpenEnd() const { return _funcOpenEnd; }
  virtual void setFuncOpenEnd(const Func& func) { _funcOpenEnd = func; }
  virtual const Func& getFuncShopBuy() const { return _funcShopBuy; }
  virtual void setFuncShopBuy(const Func& func) { _funcShopBuy = func; }
  // Runs when a confirmed spend failed after the open function had run, so the owner can put the entry
  // back as the tables have it.
  void setFuncOpenFailed(const Func& func) { _funcOpenFailed = func; }

  // Coins (0) or medals (1).
  void setup(ItemDefine::eITEM_TYPE itemType, int price);
  void setupBadge(int servantType, const std::string& iconPath, int price, bool canOpen);
  void doSetup(ItemDefine::eITEM_TYPE itemType, const std::string& iconPath, int price, bool canOpen);

  // From the balance now.
  void updateCanOpen();
  void updateCanOpen(bool canOpen);
  void setSprScale(float scale);

  void onClick();
  // The item-use dialog's yes.
  void pay();
  // Something was gained in the shop reached through this button.
  void shopBuy();

  bool getCanOpen() const { return _canOpen; }
  ItemDefine::eITEM_TYPE getItemType() const { return _itemType; }
  int getPrice() const { return _price; }
  const std::string& getItemName() const { return _itemName; }
  const std::string& getBadgeId() const { return _badgeId; }
  TouchSprite* getButton() const { return _button; }
  engine::Sprite* getIcon() const { return _icon; }
  engine::Sprite* getReleaseInfo() const { return _releaseInfo; }
  engine::Label* getPriceLabel() const { return _priceLabel; }

 protected:
  OpenBtnNode() = default;

 private:
  // Whether the balance covers the price; false for a type without a balance.
  bool isAffordable() const;

  TouchSprite* _button = nullptr;
  engine::Sprite* _icon = nullptr;
  engine::Sprite* _releaseInfo = nullptr;
  engine::Label* _priceLabel = nullptr;
  std::string _badgeId;
  std::string _itemName;
  int _price = 0;
  bool _canOpen = false;
  ItemDefine::eITEM_TYPE _itemType = ItemDefine::COIN;
  Func _funcOpen;
  Func _funcOpenEnd;
  Func _funcShopBuy;
  Func _funcOpenFailed;
};

}  // namespace album
