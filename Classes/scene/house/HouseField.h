#pragma once
// The field of the two characters and their special motions. For now without characters: nothing walks,
// nothing plays, and the first character counts as waiting at home.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Vec2.h"

namespace house {

struct HouseParam;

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
    std::function<bool()> isShowingTv;
  };

  HouseField(HouseParam* param, const Data& data, const Events& events);
  virtual ~HouseField() = default;

  void update();
  void doFoodAction(const std::string& foodId, std::int64_t points);
  void doGoodsAction(const std::string& goodsId, std::int64_t points);
  void doTvAction();
  void rejectTvAction();
  bool isKemboWait() const;
  bool isContainsKemboWait(const engine::Vec2& point) const;
  engine::Vec2 getTibboPooPosition() const;

  HouseField(const HouseField&) = delete;
  HouseField& operator=(const HouseField&) = delete;

 private:
  HouseParam* _param;
  Events _events;
};

}  // namespace house
