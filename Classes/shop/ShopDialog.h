#pragma once
// The shop: one dialog with the item tab and the golden gacha tab, and the player's coins and medals at
// the top. Whatever a tab grants is passed on to the opener's callback, so the opener can refresh itself.
// Opened with the tab to show first; the medal tab is not among them, so asking for it opens the item tab.
// Close button only; removes itself once hidden.
#include <functional>
#include <map>

#include "shop/ShopTabBase.h"
#include "ui/Dialog.h"
#include "util/ItemDefine.h"

class ShopResourceNode;

class ShopDialog : public Dialog {
 public:
  enum eSHOP_TYPE : int {
    MEDAL = 0,
    ITEM = 1,
    GACHA = 2,
  };
  using BoughtCallback = std::function<void(const ItemDefine::ItemInfo&)>;

  static constexpr float kContentWidth = 660;
  static constexpr float kContentHeight = 710;
  static constexpr float kResourceY = 360;

  static ShopDialog* create(eSHOP_TYPE type, const BoughtCallback& onBought);

  bool init() override;
  NodeInfo getContentAreaNode() override;
  NodeInfo getBtnAreaNode() override;
  void hideEnd() override;

  ShopTabBase::BaseEvents makeTabEvents(eSHOP_TYPE type);
  void setAllTabNonActive();

  eSHOP_TYPE getInitType() const { return _initType; }
  const std::map<eSHOP_TYPE, ShopTabBase*>& getTabMap() const { return _tabMap; }
  ShopResourceNode* getResourceNode() const { return _resourceNode; }

 protected:
  ShopDialog() = default;
  ~ShopDialog() override = default;

 private:
  eSHOP_TYPE _initType = ITEM;
  BoughtCallback _onBought;
  std::map<eSHOP_TYPE, ShopTabBase*> _tabMap;  // the tabs are children of the content
  ShopResourceNode* _resourceNode = nullptr;
};
