#pragma once
// The goods tab of the shelf: one card per goods of the master data that is available now (event-only
// goods only while the first open event features them). A goods is bought once, for coins or medals, with
// every servant it attracts specifically that the player lacks, and put into the room at once; putting it
// grants its put reward at its level and, the first time, its special motion; replacing goods still in the
// room costs medals per started hour they have left.
//
// Each spend runs with the writes it pays for in one transaction (ShopPurchase): a failure leaves the room,
// the slot and the counts as they were.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/Goods.h"
#include "scene/house/HouseShelfListBase.h"
#include "util/ItemDefine.h"

class ScrollLayer;

namespace house {

class HouseGoodsDetailDialog;
class HouseGoodsShelfItem;
struct HouseParam;

class HouseGoodsList : public HouseShelfListBase {
 public:
  struct Data {};
  struct Events {
    std::function<void(const ItemDefine::ItemInfo& item)> onBuyItem;
    std::function<void()> onBuyGoods;
    std::function<void(const std::string& goodsId, std::int64_t qty)> onPutGoods;
    std::function<void()> onEndGoodsEffect;
    std::function<void()> onGetAlbum;
    std::function<void(const std::string& goodsId)> onLevelUpGoods;
  };

  static constexpr float kCardWidth = 250;
  static constexpr float kCardY = 315;
  static constexpr int kScrollAbove = 3;  // cards that fit without scrolling

  static HouseGoodsList* create(HouseParam* param, const Data& data, const Events& events);

  void update() override {}
  void setActive(bool active) override;
  void updateUi() override;

  void makeList();
  static bool isAvailable(const Goods& goods);
  void giveGoods(const Goods& goods);
  void buyGoods(const Goods& goods);
  void putGoods(const Goods& goods);
  void showGoodsReplaceDialog(const std::string& goodsId);
  // Puts the goods into the room; `medalPrice` medals (a replacement's price) are spent with it.
  void putGoodsExecute(const Goods& goods, std::int64_t medalPrice = 0);
  void showGoToShopDialog(ItemDefine::eITEM_TYPE type);
  void sendAnalyzeBuyGoods(const std::string& goodsId, std::int64_t price);
  void sendAnalyzeReplaceGoods(std::int64_t price);

  // Medals for replacing the goods in the room now: its coefficient per started hour left.
  std::int64_t getReplacePrice() const;

  HouseGoodsDetailDialog* getDetailDialog() const { return _detailDialog; }
  engine::Node* getContainer() const { return _container; }
  ScrollLayer* getScrollLayer() const { return _scrollLayer; }
  const Events& getEvents() const { return _events; }
  const std::vector<HouseGoodsShelfItem*>& getItems() const { return _items; }

 protected:
  HouseGoodsList() = default;
  ~HouseGoodsList() override = default;
  bool initList() override;

 private:
  // Runs the action when the goods is still available; otherwise says it left its event and rebuilds.
  void whenAvailable(const Goods& goods, const std::function<void()>& action);

  Events _events;
  HouseGoodsDetailDialog* _detailDialog = nullptr;  // a child of the house root
  engine::Node* _container = nullptr;
  ScrollLayer* _scrollLayer = nullptr;
  std::vector<HouseGoodsShelfItem*> _items;  // children of the scroll content
};

}  // namespace house
