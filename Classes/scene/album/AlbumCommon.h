#pragma once
// The album's common services, one instance per album scene, reached through album::common: the window
// size taken at creation, image paths, message texts, the player's coins, medals, badges and friendly level
// (read once per visit), the lock-state rules and the switch that shows and runs a subtree or hides and
// freezes it. The state sits in a hidden implementation.
#include <map>
#include <memory>
#include <string>

#include "data/AlbumUser.h"
#include "data/FriendlyInfo.h"
#include "engine/math/Size.h"
#include "platform/MsgManager.h"

namespace engine {
class Node;
}  // namespace engine

namespace album {

class AlbumCommon;
class AlbumControl;
class AlbumModel;
class AlbumView;
class DataMovie;
class DataStudio;

// The current instance; null outside the album.
extern AlbumCommon* common;

class AlbumCommon {
 public:
  class Impl;

  // Destroys any previous instance, then makes the new current one.
  static AlbumCommon* create();
  static void destroy();
  // Destroys the instance only while it is still the current one: a scene made while another still plays
  // its exit has replaced it by then, and keeps its own.
  static void destroy(const AlbumCommon* instance);

  ~AlbumCommon();

  engine::Size getWinSize() const;
  float getWinWidth() const;
  float getWinHeight() const;

  void setControl(AlbumControl* control);
  AlbumControl* getControl() const;
  void setView(AlbumView* view);
  AlbumView* getView() const;
  // The control's model.
  std::shared_ptr<AlbumModel> getModel() const;

  // "image/album/<name>".
  std::string getImagePath(const std::string& name) const;
  template <class... Args>
  std::string getMsg(const std::string& id, const Args&... args) const {
    return MsgManager::getInstance().getMsg(id, args...);
  }

  // Types 0..8 through the badge converter; "0" for any other.
  std::string getBadgeId(int servantType) const;
  std::string getMsgBadge(int servantType) const;
  int getBadgeNow(int servantType) const;
  int getBadgeNow(const std::string& badgeId) const;
  int getFriendlyLevelNow();
  std::int64_t getCoinNow() const;
  int getMedalNow() const;
  int getFavoriteNow() const;
  // The player's current amount for item type 0 (coins), 1 (medals) or 2 (friendly level); empty otherwise.
  std::string getOpenNowText(int itemType);

  // Decimal digits of n (1 for 0).
  static int getDigit(unsigned int n);
  // The texture path of digit n; empty unless n is 0..9.
  std::string getNumTex(int n) const;

  void loadUserData();
  const std::map<std::string, AlbumUser>& getAlbumUserMap() const;

  int getLockType(const DataMovie& cell) const;
  int getLockTypeCoin(std::int64_t price) const;
  int getLockTypeMedal(int price) const;
  int getLockType(const DataStudio& cell, int motionIndex) const;
  int getLockTypeBadge(int servantType, int need) const;

  void setActive(engine::Node* node, bool on) const;
  // Anchor x 0.5 and x at half the window width.
  void setWCenter(engine::Node* node) const;

 private:
  AlbumCommon();
  std::unique_ptr<Impl> _impl;
};

}  // namespace album
