/*
 * Adds the favourite count to the studio page and keeps it current. Opening the page registers the
 * event handlers, clears the new marks of open motions, builds the labels and starts the tutorial
 * last. The two favourite events and the first build share one function that writes the count.
 */
#include "scene/album/ui/AlbumStudio.h"

#include "data/ServantUserData.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "platform/UserDefaultManager.h"
#include "scene/album/AlbumCommon.h"
#include "scene/album/AlbumConst.h"
#include "scene/album/AlbumEvents.h"
#include "scene/house/TutorialConductor.h"
#include "util/EventManager.h"

namespace album {

namespace {

const engine::Color3B kFavoriteColor(139, 69, 19);

engine::Label* makeLabel(const std::string& text) {
  engine::Label* label = engine::Label::createWithTTF(text, AlbumConst::kFont, 32, engine::Size::ZERO,
                                                      engine::TextHAlignment::CENTER);
  label->setTextColor(engine::Color4B(kFavoriteColor, 255));
  return label;
}

}  // namespace

void AlbumStudio::initOpen() {
  EventManager::safeAdd<EventServantUpdate>(this, [](std::shared_ptr<EventServantUpdate>) {});
  EventManager::safeAdd<EventServantFavoriteOnUpdate>(
      this, [this](std::shared_ptr<EventServantFavoriteOnUpdate>) { setServantFavoriteLabel(); });
  EventManager::safeAdd<EventServantFavoriteOffUpdate>(
      this, [this](std::shared_ptr<EventServantFavoriteOffUpdate>) { setServantFavoriteLabel(); });

  for (const auto& cell : getCells()) {
    if (!cell) continue;
    for (const auto& motion : cell->getMotions()) {
      // A locked motion keeps its new mark, so it can still be shown as new after it opens.
      if (!motion->getIsLock() && motion->getIsNew()) {
        ServantUserData::updateServantMotionUserNew(cell->getID(), motion->getMaster().motion_no, false);
      }
    }
  }

  engine::Label* title = makeLabel(common->getMsg("album_favorite_count"));
  title->setPosition(635, 257);
  addChild(title);
  engine::Sprite* heart = engine::Sprite::create(common->getImagePath("album_favorite_thum.png"));
  if (heart) {
    heart->setPosition(520, 242);
    heart->setScale(1.5f);
    addChild(heart);
  }
  // Starts empty and is filled below by the same function the events use. The left anchor makes
  // the text grow to the right, away from the heart.
  _favoriteLabel = makeLabel("");
  _favoriteLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
  _favoriteLabel->setPosition(595, 226);
  addChild(_favoriteLabel);
  setServantFavoriteLabel();

  TutorialConductor::getInstance().startTutorial(TutorialConductor::TYPE_7);
}

void AlbumStudio::setServantFavoriteLabel() {
  // The handlers are registered before the label is made, so an event may find no label yet.
  if (!_favoriteLabel) return;
  // Both numbers are read afresh on each call: the favourites set now and the limit kept in the
  // user settings.
  _favoriteLabel->setString(common->getMsg("count_now_max", common->getFavoriteNow(),
                                           UserDefaultManager::getInstance().getInt(UserDefaultManager::FAVORITE_MAX)));
}

}  // namespace album
