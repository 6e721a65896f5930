#pragma once
// The golden items placed in the room. For now nothing is drawn and nothing produces: the component keeps
// the placements it was built from and hands exactly them back for the snapshot, so a save keeps the room.
#include <functional>
#include <string>
#include <vector>

#include "data/HouseUserData.h"
#include "util/ItemDefine.h"

namespace house {

struct HouseParam;

class HouseGolden {
 public:
  struct Data {};
  struct Events {
    std::function<void(const ItemDefine::ItemInfo& item)> onGoldenEffect;
    std::function<void()> onEndEditGolden;
    std::function<void()> onCancelEditGolden;
  };

  HouseGolden(HouseParam* param, const Data& data, const Events& events);
  virtual ~HouseGolden() = default;

  void update();
  // Production since each item's last effect; offline at construction.
  void makeAutoGolden(bool offline);
  void showEditMode();
  void showEditMode(const std::string& goldenId);
  void removeGolden(const std::string& goldenId);
  // The placements for the snapshot, in id order.
  std::vector<HouseSnapshotGolden> getSnapshotData();

  // The largest elapsed time the offline production met, in seconds, and what it produced.
  int getMaxElapsedSec() const { return _maxElapsedSec; }
  const std::vector<ItemDefine::ItemInfo>& getOfflineRewardVlist() const { return _offlineRewardVlist; }

  HouseGolden(const HouseGolden&) = delete;
  HouseGolden& operator=(const HouseGolden&) = delete;

 private:
  HouseParam* _param;
  Events _events;
  HouseUserData::HouseSnapshotGoldenMap _placed;
  int _maxElapsedSec = 0;
  std::vector<ItemDefine::ItemInfo> _offlineRewardVlist;
};

}  // namespace house
