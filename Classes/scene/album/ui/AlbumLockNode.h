#pragma once
// The lock widget of a servant's motion button: a lock mark (nothing to pay) or the two lock effects
// (locked; can be opened now).
#include "engine/2d/Node.h"
#include "engine/base/Macros.h"

namespace engine {
class Sprite;
}  // namespace engine

class FlashNode;

namespace album {

class AlbumLockNode : public engine::Node {
 public:
  ENGINE_CREATE_FUNC(AlbumLockNode)

  void setup(int lockType);
  // True: can open now (2); false: locked (1).
  void setup(bool canOpen) { setup(canOpen ? 2 : 1); }
  void updateLock(int lockType);
  void unLock();

  int getLockType() const { return _lockType; }
  FlashNode* getLockOpenEffect() const { return _lockOpen; }
  FlashNode* getReleaseInfoEffect() const { return _releaseInfo; }
  engine::Sprite* getLockMark() const { return _lockMark; }

 private:
  FlashNode* _lockOpen = nullptr;
  FlashNode* _releaseInfo = nullptr;
  engine::Sprite* _lockMark = nullptr;
  int _lockType = 0;
};

}  // namespace album
