#pragma once
// The trade's panel of the player's count of its currency, with the currency's icon. A number is never
// wider than 185 units.
#include "engine/2d/Node.h"
#include "util/ItemDefine.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class TradeResourceNode : public engine::Node {
 public:
  static constexpr const char* kPanelPath = "image/common/util/panel_resource.png";
  static constexpr int kMaxWidth = 185;

  static TradeResourceNode* create();
  bool init() override;

  void updateItem(const ItemDefine::ItemBasicInfo& info);
  void updateCount();

  const ItemDefine::ItemBasicInfo& getItem() const { return _item; }
  engine::Sprite* getIcon() const { return _icon; }
  engine::Label* getCountLabel() const { return _countLabel; }

 protected:
  TradeResourceNode() = default;

 private:
  ItemDefine::ItemBasicInfo _item;
  engine::Sprite* _icon = nullptr;
  engine::Label* _countLabel = nullptr;
};
