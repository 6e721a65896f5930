#pragma once
// The shop's item tab. For now only the tab and its frame: its content is an empty node.
#include <string>

#include "shop/ShopTabBase.h"

class ShopItemNode : public ShopTabBase {
 public:
  static constexpr int kTabX = -150;

  static ShopItemNode* create(const BaseEvents& events);
  bool init(const BaseEvents& events) override;

  engine::Node* makeContent() override;
  int getTabX() override { return kTabX; }
  std::string getTabActiveImageName() override { return "image/common/shop/btn_shop_03.png"; }
  std::string getTabNonActiveImageName() override { return "image/common/shop/btn_shop_04.png"; }
  std::string getBackgroundHeaderImageName() override { return "image/common/shop/dialog_shopframe_header02.png"; }

 protected:
  ShopItemNode() = default;
  ~ShopItemNode() override = default;
};
