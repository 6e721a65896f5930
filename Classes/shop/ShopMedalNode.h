#pragma once
// The medal tab: medals and one-time packs sold for real money through the store. Its cards list what the
// store answers for the store products of the master data, enabled before disabled, then by display order.
// A purchase's outcome is applied whether or not the tab still exists; only the tab's own refreshes need it.
// No screen of the game shows this tab.
#include <map>
#include <memory>
#include <string>

#include "data/ShopStore.h"
#include "platform/BillingInfo.h"
#include "platform/BillingManager.h"
#include "shop/ShopTabBase.h"

class ScrollLayer;
class ShopProductsNode;

class ShopMedalNode : public ShopTabBase {
 public:
  static constexpr float kViewWidth = 550;
  static constexpr float kViewHeight = 535;
  static constexpr int kCardGap = 10;

  static ShopMedalNode* create(const BaseEvents& events);

  bool init(const BaseEvents& events) override;
  engine::Node* makeContent() override;
  int getTabX() override { return -210; }
  std::string getTabActiveImageName() override { return "image/common/shop/btn_shop_01.png"; }
  std::string getTabNonActiveImageName() override { return "image/common/shop/btn_shop_02.png"; }
  std::string getBackgroundHeaderImageName() override { return "image/common/shop/dialog_shopframe_header01.png"; }

  static std::string getItemFileName(const ShopStore& store);
  static int getDispQty(const ShopStore& store);
  static bool isDesable(const ShopStore& store);

  // Applies a purchase the store reported; the tab's refreshes run only while `tab` still exists.
  static void onPurchaseResult(BillingManager::eRESULT_TYPE result, const ShopStore& store,
                               const std::weak_ptr<ShopMedalNode*>& tab);
  void bought(int paidQty, int bonusQty);
  void boughtLimitPack(const std::string& productId);
  static void sendAnalyze(const std::string& productId);

  void purchase(const std::string& productId);

  const std::map<std::string, ShopProductsNode*>& getCards() const { return _cards; }
  // The cards in list order, top first.
  const std::vector<ShopProductsNode*>& getOrderedCards() const { return _orderedCards; }
  ScrollLayer* getScrollLayer() const { return _scrollLayer; }

 protected:
  ShopMedalNode();
  ~ShopMedalNode() override;
  using ShopTabBase::init;

 private:
  void fillContent(engine::Node* content, const std::vector<BillingInfo>& products);

  std::map<std::string, ShopProductsNode*> _cards;
  std::vector<ShopProductsNode*> _orderedCards;
  ScrollLayer* _scrollLayer = nullptr;
  // Held by the tab alone; purchase answers hold it weakly.
  std::shared_ptr<ShopMedalNode*> _self;
};
