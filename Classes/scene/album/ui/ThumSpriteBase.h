#pragma once
// One thumbnail of an album grid: a tappable base with the entry's picture, and for a locked entry either a
// lock mark (nothing can be paid) or the two lock effects (locked; can be opened now).
#include <functional>
#include <string>

#include "engine/2d/Node.h"
#include "engine/base/Macros.h"

namespace engine {
class Sprite;
}  // namespace engine

class FlashNode;
class TouchSprite;

namespace album {

class ThumSpriteBase : public engine::Node {
 public:
  static constexpr const char* kLockOpenFile = "flash/album/eff_lockopen/eff_lockopen.lwf";
  static constexpr const char* kReleaseInfoFile = "flash/album/eff_lockreleaseinfo/eff_lockreleaseinfo.lwf";

  virtual TouchSprite* getSprTouch() const { return _touch; }
  virtual engine::Sprite* getSprThum() const { return _thum; }
  virtual engine::Sprite* getSprLock() const { return _lock; }
  // File names are under the album image folder.
  virtual void setup(const std::string& thumFile, const std::string& lockThumFile, bool locked, bool isNew,
                     int lockType);
  virtual void updateLevel(int /*level*/) {}
  virtual float getThumScale() const { return 1.0f; }

  void setOnClick(const std::function<void()>& callback);
  // 1 shows the lock effect, 2 the release-info effect; other values change nothing.
  void updateLock(int lockType);
  // The entry was opened: the lock goes, the open picture and the new mark come.
  void unlock();

  int getLockType() const { return _lockType; }
  FlashNode* getLockOpenEffect() const { return _lockOpen; }
  FlashNode* getReleaseInfoEffect() const { return _releaseInfo; }

 protected:
  // The base for the picture, a touch sprite without press feedback; an empty one when the picture is missing.
  static TouchSprite* makeBase(const std::string& path);

  TouchSprite* _touch = nullptr;
  engine::Sprite* _thum = nullptr;
  engine::Sprite* _lock = nullptr;
  std::string _thumFile;
  std::string _lockThumFile;
  FlashNode* _lockOpen = nullptr;
  FlashNode* _releaseInfo = nullptr;
  int _lockType = 0;
};

// The new mark in the top-left corner of a thumbnail's base.
void createBadge(TouchSprite* touchSprite);

}  // namespace album
