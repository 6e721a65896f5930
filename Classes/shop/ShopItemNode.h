#pragma once
// The shop's item tab: the products of the master data bought with coins or medals, and the coin raffle
// (one draw, and up to ten at once when the player has the coins). Event products come first while an open
// game event lists them, then the raffle, then the other products. A pack turns into its contents at once.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/Shop.h"
#include "shop/ShopTabBase.h"

class ScrollLayer;
class ShopProductsNode;

class ShopItemNode : public ShopTabBase {
 public:
  static constexpr float kViewWidth = 550;
  static constexpr float kViewHeight = 600;
  static constexpr int kCardGap = 10;
  static constexpr int kFramesPerHour = 216000;

  static ShopItemNode* create(const BaseEvents& events);

  bool init(const BaseEvents& events) override;
  engine::Node* makeContent() override;
  int getTabX() override { return -150; }
  std::string getTabActiveImageName() override { return "image/common/shop/btn_shop_03.png"; }
  std::string getTabNonActiveImageName() override { return "image/common/shop/btn_shop_04.png"; }
  std::string getBackgroundHeaderImageName() override { return "image/common/shop/dialog_shopframe_header02.png"; }

  void onClickBuy(const std::string& name, const Shop& product);
  void onBuy(const Shop& product);
  void updateNowQty(const ItemDefine::ItemInfo& item);
  void onClickBuyRaffle(int count);
  void onBuyRaffle(int count);
  // Draws inside the purchase's transaction and grants the prizes; returns them.
  std::vector<ItemDefine::ItemInfo> onExecRaffle(int count);
  void sendAnalyze(const ItemDefine::ItemInfo& price, const ItemDefine::ItemInfo& reward);

  // The food id and the hours of a friendly pack.
  static std::pair<std::string, int> getFriendlyPackData(const ItemDefine::ItemInfo& item);
  // The friendly points of one pack; -1 when its item or food record is missing.
  static std::int64_t getFriendlyPackQty(const ItemDefine::ItemInfo& item);
  // The centre y of each card of these heights, stacked from the last up with the gap between them, and
  // the list's height (at least the view's).
  static std::vector<float> stackPositions(const std::vector<int>& heights, float* listHeight);
  // The analytics "kind" of a reward type.
  static std::string getAnalyzeKind(ItemDefine::eITEM_TYPE type);

  // The cards in list order, top first, with their product (none for the raffle's).
  const std::vector<ShopProductsNode*>& getCards() const { return _cards; }
  const std::vector<std::pair<Shop, ShopProductsNode*>>& getProductCards() const { return _productCards; }
  ScrollLayer* getScrollLayer() const { return _scrollLayer; }

 protected:
  ShopItemNode() = default;
  using ShopTabBase::init;

 private:
  // The card of a product; null (with a log line) when the product cannot be shown.
  ShopProductsNode* makeProductCard(const Shop& product);
  ShopProductsNode* makeRaffleCard(int count, bool enabled);
  void showNotEnough(ItemDefine::eITEM_TYPE type);

  std::vector<std::pair<Shop, ShopProductsNode*>> _productCards;
  std::vector<ShopProductsNode*> _cards;
  ScrollLayer* _scrollLayer = nullptr;
};
