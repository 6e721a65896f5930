#pragma once
// The outing feature has no content in this game; the house still keeps its place among the buttons.
namespace house {

struct HouseParam;

class HouseOuting {
 public:
  struct Data {};

  HouseOuting(HouseParam* param, const Data& /*data*/) : _param(param) {}
  virtual ~HouseOuting() = default;

  void update() {}
  void showBtn() {}
  void hideBtn() {}
  void showOutingDialog() {}

  HouseParam* getParam() const { return _param; }

 private:
  HouseParam* _param;
};

}  // namespace house
