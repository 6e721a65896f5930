#pragma once
// A card that is given from the shelf while owned and bought while not: its panel and picture, name and
// description, and the give and buy buttons that take turns at the same place.
#include <cstdint>
#include <functional>
#include <string>

#include "scene/house/HouseShelfItemBase.h"
#include "util/ItemDefine.h"

class BuyButton;
class TouchSprite;

namespace engine {
class Touch;
}  // namespace engine

namespace house {

class HouseShelfBuyableItem : public HouseShelfItemBase {
 public:
  static constexpr const char* kPanelPath = "image/house/shelf/panel_shelf_item.png";
  static constexpr const char* kFeedPath = "image/house/shelf/btn_feed.png";

  // Buttons answer only touches that pass the test (inside the list's view).
  virtual void setTouchTest(const std::function<bool(engine::Touch*)>& test);

  TouchSprite* getFeedButton() const { return _feedButton; }
  BuyButton* getBuyButton() const { return _buyButton; }

 protected:
  HouseShelfBuyableItem() = default;
  ~HouseShelfBuyableItem() override = default;

  // The panel and the item's picture on it.
  void addPicture(const std::string& picturePath);
  // The name and description messages below the picture.
  void addNameAndDescription(const std::string& nameKey, const std::string& descriptionKey);
  // The give button and, at the same place, the buy button with the price; updateUi shows one of them.
  void addGiveAndBuyButtons(ItemDefine::eITEM_TYPE priceType, std::int64_t price, const std::function<void()>& onGive,
                            const std::function<void()>& onBuy);

  TouchSprite* _feedButton = nullptr;
  BuyButton* _buyButton = nullptr;
};

}  // namespace house
