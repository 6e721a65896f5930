/*
 * Gives the room one object through which both characters are driven: requests come in through the
 * do... and on... methods and a repeated update, and results go back through the callbacks in
 * Events. A food or goods request carries an id and points, and the matching end callback takes
 * the same pair, so a result can be tied to its request. Read-only getters expose the nodes and
 * the counters behind the spontaneous motions.
 */
#pragma once
// The field of the two characters: owns them and their special-motion player, times their spontaneous
// motions, starts the tap motions and turns the room's food, goods and TV events into motions.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Vec2.h"

class FlashNode;

namespace house {

struct HouseParam;
class HouseKemboNode;
class HouseSpecialMotionNode;
class HouseTibboNode;

class HouseField {
 public:
  struct Data {};
  struct Events {
    std::function<void(const std::string& foodId, std::int64_t points)> onEndFoodMotion;
    std::function<void(const std::string& goodsId, std::int64_t points)> onEndGoodsMotion;
    std::function<void()> onEndTibboPrRewardEffect;
    std::function<void()> onEndTibboPrMedalEffect;
    std::function<void()> onGetAlbum;
    std::function<void(std::int64_t points)> onEndAutoSpecialMotion;
    // The one callback here that answers a question; the others return nothing and only report.
    std::function<bool()> isShowingTv;
  };

  // Stacking order, low to high: first character, second character, special motion, effects,
  // dialogs. A new layer has to fit between these values.
  static constexpr int kKemboZ = 8;
  static constexpr int kTibboZ = 14;
  static constexpr int kSpecialZ = 16;
  static constexpr int kEffectZ = 25;
  static constexpr int kDialogZ = 28;
  // At 60 updates a second, 900 frames would last 15 seconds and 5400 frames 90 seconds.
  static constexpr int kSpecialFrameMin = 900;
  static constexpr int kSpecialFrameMax = 5400;
  static constexpr float kEffectRise = 35;
  static constexpr float kTapShift = 50;
  static constexpr float kDropProbe = 85;
  static constexpr std::int64_t kVideoMedals = 100;

  HouseField(HouseParam* param, const Data& data, const Events& events);
  virtual ~HouseField();

  void update();
  void doFoodAction(const std::string& foodId, std::int64_t points);
  void doGoodsAction(const std::string& goodsId, std::int64_t points);
  void doTvAction();
  void rejectTvAction();
  bool isKemboWait() const;
  bool isContainsKemboWait(const engine::Vec2& point) const;
  engine::Vec2 getTibboPooPosition() const;
  void onTouchTibboMedal();
  void onCloseTibboAd();
  void onDropTibbo();
  bool isCollide() const;
  bool isUpdateSpecialCommon() const;

  // Static, so they cannot touch the counters below; the caller has to store the frame they
  // return.
  static int makeKemboSpecialMotionFrame();
  static int makeTibboSpecialMotionFrame();

  HouseKemboNode* getKembo() const { return _kembo; }
  HouseTibboNode* getTibbo() const { return _tibbo; }
  HouseSpecialMotionNode* getSpecialMotion() const { return _special; }
  int getKemboSpecialCount() const { return _kemboCount; }
  int getTibboSpecialCount() const { return _tibboCount; }
  int getKemboSpecialFrame() const { return _kemboFrame; }
  int getTibboSpecialFrame() const { return _tibboFrame; }

  // A copy would hold the same raw node pointers as the original, so copying is ruled out.
  HouseField(const HouseField&) = delete;
  HouseField& operator=(const HouseField&) = delete;

 private:
  void onTapKembo();
  void onTapTibbo();
  void onTouchTibboCoin();
  engine::Vec2 kemboMotionPosition() const;
  // An effect 35 px above the second character on the root; `onFinish` runs when it signals its end.
  void showTibboEffect(FlashNode* effect, bool withSound, const std::function<void()>& onFinish);

  HouseParam* _param;
  Events _events;
  HouseKemboNode* _kembo = nullptr;
  HouseTibboNode* _tibbo = nullptr;
  HouseSpecialMotionNode* _special = nullptr;
  int _kemboCount = 0;
  int _kemboFrame = 0;
  int _tibboCount = 0;
  int _tibboFrame = 0;
};

}  // namespace house
