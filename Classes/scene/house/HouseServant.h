#pragma once
// The visiting servants. For now none shows up: the component keeps the servants of the saved room and
// its appearance counter and hands exactly them back for the snapshot, so a save keeps the room.
#include <functional>
#include <string>
#include <vector>

#include "data/HouseUserData.h"
#include "data/ServantDefine.h"
#include "util/ItemDefine.h"

namespace house {

struct HouseParam;

class HouseServant {
 public:
  struct Data {};
  struct Events {
    std::function<void(int points)> onTouchServantFriendly;
    std::function<void()> onTouchServantCoin;
    std::function<void(const ItemDefine::ItemInfo& item)> onTouchServantItem;
    std::function<void(const ItemDefine::ItemInfo& item)> onGetDropItem;
    std::function<void()> onAppearServant;
    std::function<void()> onGetAlbum;
  };

  static constexpr int kLocationCount = 14;

  HouseServant(HouseParam* param, const Data& data, const Events& events);
  virtual ~HouseServant() = default;

  void update();
  // Catch-up of the appearances since the snapshot.
  void makeAutoServant();
  void startServantRush();
  void changeAppearFrame(int frames);
  void resetAppearFrame();
  void changeAppearOdds(ServantDefine::eSERVANT_TYPE type, int odds);
  void changeAppearOdds(const std::string& servantId, int odds);
  void resetAppearOdds(ServantDefine::eSERVANT_TYPE type);
  void resetAppearOdds(const std::string& servantId);
  void resetAppearOddsAll();
  void updateServant();
  void showModeServant();
  void hideModeServant();
  bool isServantAppearMax() const;
  void makeTutorialServant();

  // The servants in the room for the snapshot, and the steps counted towards the next one.
  std::vector<HouseSnapshotServant> getHouseSnapshotServantVlist() const;
  int getFrameCount() const { return _frameCount; }

  HouseServant(const HouseServant&) = delete;
  HouseServant& operator=(const HouseServant&) = delete;

 private:
  HouseParam* _param;
  Events _events;
  HouseUserData::HouseSnapshotServantMap _placed;
  int _frameCount = 0;
};

}  // namespace house
