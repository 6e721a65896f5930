#pragma once
// The mission feature has no content in this game; the house still keeps its place among the buttons.
namespace house {

struct HouseParam;

class HouseMission {
 public:
  struct Data {};

  HouseMission(HouseParam* param, const Data& /*data*/) : _param(param) {}
  virtual ~HouseMission() = default;

  void update() {}
  void showBtn() {}
  void hideBtn() {}

  HouseParam* getParam() const { return _param; }

 private:
  HouseParam* _param;
};

}  // namespace house
