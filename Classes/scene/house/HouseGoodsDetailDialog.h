#pragma once
// The detail of one goods item: picture, name and description, its level with the put reward now and at
// the next level, the goods tickets the next level costs, and the servants it attracts specifically.
// Created once, hidden, and refilled for every goods shown.
#include <functional>
#include <string>

#include "scene/house/HouseItemDetailDialog.h"
#include "util/ItemDefine.h"

struct Goods;
struct GoodsLevel;

namespace house {

class HouseGoodsDetailDialog : public HouseItemDetailDialog {
 public:
  struct Events {
    std::function<void(const ItemDefine::ItemInfo& item)> onBuyItem;
    std::function<void(const std::string& goodsId)> onLevelUp;
  };

  static constexpr int kDialogZOrder = 28;

  static HouseGoodsDetailDialog* create(HouseParam* param, const Events& events);

  NodeInfo getContentAreaNode() override;
  NodeInfo getBtnAreaNode() override;

  void changeGoods(const std::string& goodsId);
  // The level-up button; the flag is not used.
  void upLevel(bool allNeedsMet);
  void sendAnalyze(const std::string& goodsId, int level);
  void makeServantListUi();

  // Goods tickets from the level to the next; false (logged) when the level list has no record for it.
  static bool getTicketCost(const Goods& goods, int level, std::int64_t& cost);
  // The put reward at the level: its quantity times the level's friendly_up_rate, truncated; false when the
  // level has no record.
  static bool getGain(const Goods& goods, int level, std::int64_t& gain);

  const std::string& getGoodsId() const { return _goodsId; }
  engine::Node* getServantList() const { return _servantList; }

 protected:
  HouseGoodsDetailDialog() = default;

 private:
  Events _events;
  std::string _goodsId;
  engine::Label* _descriptionLabel = nullptr;
  engine::Node* _servantList = nullptr;
};

}  // namespace house
