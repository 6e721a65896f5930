#pragma once
// The shop's golden gacha tab. For now only the tab and its frame: its content is an empty node.
#include <string>

#include "shop/ShopTabBase.h"

class ShopGachaNode : public ShopTabBase {
 public:
  static constexpr int kTabX = 150;

  static ShopGachaNode* create(const BaseEvents& events);
  bool init(const BaseEvents& events) override;

  engine::Node* makeContent() override;
  int getTabX() override { return kTabX; }
  std::string getTabActiveImageName() override { return "image/common/shop/btn_shop_05.png"; }
  std::string getTabNonActiveImageName() override { return "image/common/shop/btn_shop_06.png"; }
  std::string getBackgroundHeaderImageName() override { return "image/common/shop/dialog_shopframe_header03.png"; }

 protected:
  ShopGachaNode() = default;
  ~ShopGachaNode() override = default;
};
