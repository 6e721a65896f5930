#pragma once
// The shelf panel: a full-width pop-up with the food, goods and golden tabs, each with its list of cards
// and (food and goods) the countdown of the item active in the room. A tap outside the panel or on the
// close button closes it. It relays the lists' events to the shelf.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/2d/Node.h"
#include "util/ItemDefine.h"

namespace engine {
class Sprite;
}  // namespace engine
class TouchLayer;
class TouchSprite;

namespace house {

class HouseShelfListBase;
class HouseShelfTimerBase;
struct HouseParam;

class HouseShelfUi : public engine::Node {
 public:
  enum eSHELF_TYPE : int {
    FOOD = 0,
    GOODS = 1,
    GOLDEN = 2,
  };
  struct Data {};
  struct Events {
    std::function<void(const ItemDefine::ItemInfo& item)> onBuyItem;
    std::function<void()> onBuyFood;
    std::function<void()> onBuyGoods;
    std::function<void(const std::string& foodId, std::int64_t points)> onPutFood;
    std::function<void(const std::string& goodsId, std::int64_t points)> onPutGoods;
    std::function<void()> onEndFoodEffect;
    std::function<void()> onEndGoodsEffect;
    std::function<void(const std::string& goodsId)> onLevelUpGoods;
    std::function<void()> onEditGolden;
    std::function<void(const std::string& goldenId)> onPutEditGolden;
    std::function<void(const std::string& goldenId)> onRemoveGolden;
    std::function<void(const std::string& goldenId)> onUpGoldenLevel;
    std::function<void()> onClose;
    std::function<void()> onGetAlbum;
  };
  struct TabNodeInfo {
    engine::Sprite* activeTab = nullptr;
    engine::Sprite* activeLabel = nullptr;
    engine::Sprite* inactiveTab = nullptr;
    TouchSprite* inactiveButton = nullptr;
    engine::Node* panel = nullptr;
    engine::Node* mark = nullptr;  // none for golden
    HouseShelfListBase* list = nullptr;
    HouseShelfTimerBase* timer = nullptr;  // none for golden

    void setActive(bool active);
    void changeHouseActive(const std::string& itemId);
  };

  static constexpr float kTabY = 568;
  static constexpr float kPanelY = 347;
  static constexpr float kTouchAreaHeight = 590;
  static constexpr float kTouchAreaY = 389;
  static constexpr int kDialogZOrder = 28;

  static HouseShelfUi* create(HouseParam* param, const Data& data, const Events& events);
  bool init() override;

  void showShelf(bool keepTab);
  void hideShelf();
  void changeTab(eSHELF_TYPE type);
  void setNonActiveAll();
  void update();
  void updateUi();
  void changeActiveFood(const std::string& foodId);
  // The tab background: the picture stretched to the widest screen, its edges kept.
  engine::Node* makePanelNode(const std::string& path);

  // std::out_of_range for a type that is not there (all three always are).
  TabNodeInfo& getTab(eSHELF_TYPE type) const { return *_tabMap.at(type); }
  // The tab shown now.
  eSHELF_TYPE getActiveType() const { return _activeType; }
  TouchLayer* getOutsideLayer() const { return _outsideLayer; }
  TouchLayer* getPanelLayer() const { return _panelLayer; }
  TouchSprite* getCloseButton() const { return _closeButton; }

 protected:
  HouseShelfUi() = default;
  ~HouseShelfUi() override;
  using engine::Node::update;

 private:
  struct TabPictures {
    float x;
    const char* panel;
    const char* activeTab;
    const char* activeLabel;
    const char* inactiveTab;
    const char* inactiveButton;
  };
  void addTab(eSHELF_TYPE type, const TabPictures& pictures);
  void onTapTab(eSHELF_TYPE type);
  void close();

  HouseParam* _param = nullptr;
  Events _events;
  std::map<eSHELF_TYPE, std::unique_ptr<TabNodeInfo>> _tabMap;
  eSHELF_TYPE _activeType = FOOD;
  TouchLayer* _outsideLayer = nullptr;
  TouchLayer* _panelLayer = nullptr;
  TouchSprite* _closeButton = nullptr;
};

}  // namespace house
