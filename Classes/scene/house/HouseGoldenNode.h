#pragma once
// One golden item standing in the room. In edit mode the player drags it (held 75 points above the finger)
// onto the floor or into the removal area; outside edit mode it lets every touch through to what lies
// behind it. It bounces when it produces.
#include <functional>
#include <string>

#include "engine/2d/Node.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

class TouchSprite;

namespace engine {
class Touch;
}  // namespace engine

namespace house {

struct HouseParam;

class HouseGoldenNode : public engine::Node {
 public:
  struct Data {
    std::string goldenId;
    engine::Rect removeRect;  // the removal area, in the parent's space
  };
  struct Events {};

  static constexpr int kBounceTag = 100;
  static constexpr float kHoldAbove = 75;
  static constexpr float kBounceDrop = 67;
  static const engine::Rect GOLDEN_FIELD_RECTS[3];

  static HouseGoldenNode* create(HouseParam* param, const Data& data, const Events& events);

  void changeToEditMode();
  // keep: stay where it stands now; otherwise back to where editing started.
  void changeToNormalMode(bool keep);
  // A confirmed drop into the removal area hid the picture; the removal takes effect on OK.
  bool isRemove() const;
  // Squashes and springs back, then calls back; a bounce asked during one calls back at once.
  void bounce(const std::function<void()>& callback);

  engine::Vec2 getSpritePos(engine::Touch* touch) const;
  static bool isPutAnableIn(const engine::Vec2& point);
  bool isPutRemoveIn(const engine::Vec2& point) const;
  // The end of a drag: confirm a removal, go back when off the floor, or stay.
  void putEnd();

  const std::string& getGoldenId() const { return _data.goldenId; }
  TouchSprite* getPicture() const { return _picture; }
  const engine::Vec2& getEditStartPos() const { return _editStartPos; }
  const engine::Vec2& getLastValidPos() const { return _lastValidPos; }
  bool isEditMode() const { return _isEditMode; }
  bool isDragging() const { return _isDragging; }

 protected:
  HouseGoldenNode() = default;
  using engine::Node::init;
  bool initNode();

 private:
  void setPictureColor(const engine::Color3B& color);

  HouseParam* _param = nullptr;
  Data _data;
  Events _events;
  TouchSprite* _picture = nullptr;
  engine::Vec2 _editStartPos;
  engine::Vec2 _lastValidPos;
  bool _isEditMode = false;
  bool _isDragging = false;
};

}  // namespace house
