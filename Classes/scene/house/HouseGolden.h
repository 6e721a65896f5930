#pragma once
// The golden items placed in the room. Each produces on its own every so many seconds (coins, an item, or
// its servant's tap reward), counted from its last effect time, so production goes on while the game is
// closed, up to the tuning's cap; friendly points from golden items raise the player at most three levels.
// In edit mode the player drags the items, drops them into the removal area, places a new one, and
// confirms or cancels the whole edit.
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/HouseUserData.h"
#include "util/ItemDefine.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace house {

class HouseGoldenNode;
struct HouseParam;

class HouseGolden {
 public:
  struct Data {};
  struct Events {
    std::function<void(const ItemDefine::ItemInfo& item)> onGoldenEffect;
    std::function<void()> onEndEditGolden;
    std::function<void()> onCancelEditGolden;
  };
  struct GoldenInfo {
    std::string goldenId;
    std::tm lastEffectTime{};
    HouseGoldenNode* node = nullptr;  // a child of the house root
    bool isNew = false;               // placed in this edit, not confirmed yet
  };

  static constexpr int kNodeZOrder = 9;
  static constexpr int kEditNodeZOrder = 23;
  static constexpr int kRemoveAreaZOrder = 22;
  static constexpr int kEditButtonsZOrder = 24;
  static constexpr int kEffectZOrder = 25;
  static constexpr float kNewX = 350;
  static constexpr float kNewY = 550;
  static constexpr float kEffectAbove = 50;
  static constexpr const char* kRemoveAreaPath = "image/house/golden/golden_reveme_area.png";

  HouseGolden(HouseParam* param, const Data& data, const Events& events);
  virtual ~HouseGolden();

  void update();
  // Production since each item's last effect; offline at construction, where nothing bounces and the
  // rewards are kept for the first-golden message.
  void makeAutoGolden(bool offline);
  void showEditMode();
  void showEditMode(const std::string& goldenId);
  void removeGolden(const std::string& goldenId);
  void onOk();
  void onCancel();
  // The placements for the snapshot, in id order; unconfirmed ones are left out, and while editing each
  // keeps the place where the edit started.
  std::vector<HouseSnapshotGolden> getSnapshotData();

  // The largest capped elapsed time the production met, in seconds, and what the offline run produced.
  int getMaxElapsedSec() const { return _maxElapsedSec; }
  const std::vector<ItemDefine::ItemInfo>& getOfflineRewardVlist() const { return _offlineRewardVlist; }

  const std::map<std::string, GoldenInfo>& getGoldenMap() const { return _goldenMap; }
  engine::Node* getEditButtons() const { return _editButtons; }
  engine::Node* getRemoveArea() const { return _removeArea; }

  HouseGolden(const HouseGolden&) = delete;
  HouseGolden& operator=(const HouseGolden&) = delete;

 private:
  // Null (logged) when the item or its servant is missing from the master data.
  HouseGoldenNode* createGoldenNode(const std::string& goldenId);
  // Friendly points golden items may still give: up to three levels above the current one.
  static std::int64_t getFriendlyCap();
  void startRewardEffect(HouseGoldenNode* node, const ItemDefine::ItemInfo& reward);
  void hideEditUi();

  HouseParam* _param;
  Events _events;
  engine::Node* _editButtons = nullptr;
  engine::Node* _removeArea = nullptr;
  engine::Sprite* _removeSprite = nullptr;
  std::map<std::string, GoldenInfo> _goldenMap;
  int _maxElapsedSec = 0;
  std::vector<ItemDefine::ItemInfo> _offlineRewardVlist;
  // Lets effects and bounces that end after the component is gone do nothing.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace house
