#pragma once
// The album button, with a mark that fades in for a while when the album has something new.
namespace engine {
class Sprite;
}  // namespace engine
class TouchSprite;

namespace house {

struct HouseParam;

class HouseAlbum {
 public:
  struct Data {};

  // Action tags of the new mark's three phases.
  static constexpr int kShowTag = 100;
  static constexpr int kWaitTag = 110;
  static constexpr int kHideTag = 120;

  HouseAlbum(HouseParam* param, const Data& data);
  virtual ~HouseAlbum();

  void update() {}
  void showNew();
  void showBtn();
  void hideBtn();

  TouchSprite* getButton() const { return _button; }
  engine::Sprite* getNewMark() const { return _newMark; }

 private:
  void openAlbum();
  void startWait();
  void startHide();

  HouseParam* _param;
  TouchSprite* _button = nullptr;
  engine::Sprite* _newMark = nullptr;
};

}  // namespace house
