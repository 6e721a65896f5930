#pragma once
// A number drawn with the album's digit pictures, optionally followed by a per-cent sign, aligned on the
// layer's own anchor point.
#include <vector>

#include "engine/2d/Layer.h"
#include "engine/base/Macros.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace album {

class AlbumNumber : public engine::Layer {
 public:
  ENGINE_CREATE_FUNC(AlbumNumber)

  void setNum(unsigned int n);
  unsigned int getNum() const { return _num; }
  void setPercent(bool on);

  const std::vector<engine::Sprite*>& getDigitSprites() const { return _digits; }
  engine::Sprite* getPercentSprite() const { return _percent; }

 private:
  void layout();

  std::vector<engine::Sprite*> _digits;
  unsigned int _num = 0;
  engine::Sprite* _percent = nullptr;
};

}  // namespace album
