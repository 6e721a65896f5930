#pragma once
// The droppings of the second character: at most twelve in the room, one more an hour, also while the game
// is closed (the schedule is one time in the settings store: when all twelve are due). Tapping one cleans
// it for friendly points by its kind, raised by the friendly boost.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "data/HouseSnapshotPoo.h"
#include "engine/math/Vec2.h"

class TouchSprite;

namespace engine {
class Sprite;
}  // namespace engine

namespace house {

struct HouseParam;

class HousePoo {
 public:
  struct Data {};
  struct Events {
    std::function<void(int points)> onCleanPoo;
    std::function<engine::Vec2()> getPooPosition;
    std::function<bool(const engine::Vec2& point)> isBlockedPosition;
  };

  struct PooData {
    enum eBONUS : int {
      BONUS_0 = 0,
      BONUS_1,
      BONUS_2,
    };
    static constexpr int kKindCount = 3;
    // 5, 10 and 2 points; 0 for any other kind.
    static int getFriendly(int kind);
    static std::string getImagePath(int kind);

    int kind = BONUS_0;
    TouchSprite* node = nullptr;
  };

  static constexpr int kMaxPoo = 12;
  static constexpr int kHourSec = 3600;
  static constexpr int kFullSec = 43200;  // twelve hours
  static constexpr int kZOrder = 11;
  static constexpr int kCleanZOrder = 12;
  static constexpr int kRewardZOrder = 25;
  static constexpr float kNearPoints = 5;  // a dropping this close to another goes to its slot's place
  static constexpr float kFadeInSec = 0.8f;
  static constexpr float kCleanFadeSec = 1.5f;
  static constexpr float kCleanUpSoundSec = 1.45f;
  static constexpr const char* kToiletSheetPath = "image/house/poo/toilet_sheet.png";
  static constexpr const char* kCleanFlashName = "eff_cleanup_small";
  static const engine::Vec2 POO_LOCATION[kMaxPoo];

  HousePoo(HouseParam* param, const Data& data, const Events& events);
  virtual ~HousePoo();

  void update();
  void makePoo(int slot, int kind, int x, int y);
  // A random free slot and kind at the point; nothing when every slot is taken.
  void makePoo(int x, int y);
  void onCleanPoo(int slot);
  void showModePoo();
  void hideModePoo();
  // How many droppings the schedule wants now (zero or less: none).
  int calcShouldBePooCount() const;
  // The droppings for the snapshot, in slot order.
  std::vector<HouseSnapshotPoo> getHouseSnapshotPooVlist() const;

  // For the house's tests and reports.
  const std::map<int, PooData>& getPooMap() const { return _poo; }
  const std::map<int, PooData>& getCleaningMap() const { return _cleaning; }
  bool isEnabled() const { return _enabled; }
  bool isModeHidden() const { return _modeHidden; }
  engine::Sprite* getToiletSheet() const { return _toiletSheet; }

  HousePoo(const HousePoo&) = delete;
  HousePoo& operator=(const HousePoo&) = delete;

 private:
  // The time at which all twelve are due when `count` stand now: the next one in an hour.
  static void scheduleFrom(int count);
  int randomFreeSlot() const;
  bool grantClean(int points, int remaining);
  void playCleanFlash(int slot, int points);
  void playCleanRewardFlash(int points, const engine::Vec2& position);

  HouseParam* _param;
  Events _events;
  std::map<int, PooData> _poo;
  std::map<int, PooData> _cleaning;
  bool _enabled = false;
  bool _modeHidden = false;
  engine::Sprite* _toiletSheet = nullptr;
  // Effects may end after the component: they check this first.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace house
