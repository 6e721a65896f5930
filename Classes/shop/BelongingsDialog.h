#pragma once
// The player's inventory: a card per item of the item master that the display rule lets through, then a
// card per badge, each with its picture, the owned count, a name and a description. Boosts and friendly
// packs carry a use button; without the item it offers the item shop instead. Close button only.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "data/Badge.h"
#include "data/Item.h"
#include "ui/Dialog.h"
#include "util/ItemDefine.h"

namespace engine {
class Label;
}  // namespace engine

class NumNode;
class ScrollLayer;
class TouchSprite;

class BelongingsDialog : public Dialog {
 public:
  struct Data {
    engine::Node* parent = nullptr;  // where this dialog and the ones it opens are shown
    int zOrder = 0;
  };
  struct Events {
    // The used item's type and what the use granted (friendly points of a pack; an empty item for a boost).
    std::function<void(ItemDefine::eITEM_TYPE type, const ItemDefine::ItemInfo& granted)> onUseItem;
    // An item granted by the shop opened from here.
    std::function<void(const ItemDefine::ItemInfo& item)> onBuyItem;
  };

  static constexpr float kContentWidth = 660;
  static constexpr float kContentHeight = 650;
  static constexpr float kViewWidth = 550;
  static constexpr float kViewHeight = 615;
  static constexpr int kMinCardHeight = 125;
  static constexpr const char* kUseButtonPath = "image/common/belongings/btn_use.png";

  static BelongingsDialog* create(const Data& data, const Events& events);

  bool init() override;
  NodeInfo getContentAreaNode() override;
  NodeInfo getBtnAreaNode() override;
  void hideEnd() override;

  static bool isDisp(const Item& item, std::int64_t count);
  static bool isDisp(const Badge& /*badge*/, std::int64_t /*count*/) { return true; }
  // The friendly packs show their hours and points; a pack whose food is unknown shows no points.
  static std::string makeDescription(const Item& item);
  static bool isUsable(ItemDefine::eITEM_TYPE type);
  static bool isFriendlyPack(ItemDefine::eITEM_TYPE type);
  static bool isBoost(ItemDefine::eITEM_TYPE type);

  bool isUseOk(const Item& item);
  void useItem(const Item& item);
  void goToShop(const Item& item);

  const std::map<std::string, NumNode*>& getCountNodes() const { return _countNodes; }
  const std::map<std::string, NumNode*>& getBadgeCountNodes() const { return _badgeCountNodes; }
  const std::map<std::string, engine::Label*>& getDescriptionLabels() const { return _descriptionLabels; }
  const std::map<std::string, TouchSprite*>& getUseButtons() const { return _useButtons; }
  ScrollLayer* getScrollLayer() const { return _scrollLayer; }
  // The rows' height: at least the view's.
  float getRowsHeight() const { return _rowsHeight; }

 protected:
  BelongingsDialog() = default;
  ~BelongingsDialog() override = default;

 private:
  struct Card {
    engine::Node* node = nullptr;
    NumNode* count = nullptr;
    engine::Label* description = nullptr;
    int half = 0;
  };
  static Card makeCard(const std::string& picture, std::int64_t count, const std::string& name,
                       const std::string& description);
  void spendAndApply(const Item& item);
  void onBought(const ItemDefine::ItemInfo& item);
  void refreshCount(ItemDefine::eITEM_TYPE type);

  Data _data;
  Events _events;
  std::map<std::string, NumNode*> _countNodes;  // by item id
  std::map<std::string, ItemDefine::eITEM_TYPE> _cardTypes;  // by item id
  std::map<std::string, NumNode*> _badgeCountNodes;  // by badge id
  std::map<std::string, engine::Label*> _descriptionLabels;  // by item id
  std::map<std::string, TouchSprite*> _useButtons;  // by item id
  ScrollLayer* _scrollLayer = nullptr;
  float _rowsHeight = 0;
};
