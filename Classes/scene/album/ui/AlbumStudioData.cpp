#include "scene/album/ui/AlbumStudioData.h"

#include "platform/AudioManager.h"
#include "scene/album/AlbumCommon.h"
#include "scene/album/AlbumEvents.h"
#include "scene/album/AlbumView.h"
#include "scene/album/ui/AlbumStudioDialog.h"
#include "scene/album/ui/ThumServantSprite.h"
#include "scene/house/TutorialConductor.h"
#include "ui/DialogConductor.h"
#include "util/EventManager.h"

namespace album {

bool AlbumStudioData::init() {
  if (!AlbumDataBase::init()) return false;
  EventManager::safeAdd<EventServantUpdate>(this, [this](std::shared_ptr<EventServantUpdate> e) {
    if (!e->getData() || _thumMap.count(e->getData()->getId()) == 0) return;
    for (auto& entry : _thumMap) DoCreateThum(entry.second.index, entry.second.thum);
  });
  EventManager::safeAdd<EventServantLevelUpUpdate>(this, [this](std::shared_ptr<EventServantLevelUpUpdate> e) {
    if (e->getData()) refreshThum(e->getData()->getID());
  });
  EventManager::safeAdd<EventServantFavoriteOnUpdate>(this,
                                                      [this](std::shared_ptr<EventServantFavoriteOnUpdate> e) {
                                                        if (e->getData()) refreshThum(e->getData()->getID());
                                                      });
  EventManager::safeAdd<EventServantFavoriteOffUpdate>(this,
                                                       [this](std::shared_ptr<EventServantFavoriteOffUpdate> e) {
                                                         if (e->getData()) refreshThum(e->getData()->getID());
                                                       });
  return true;
}

void AlbumStudioData::refreshThum(const std::string& servantId) {
  auto found = _thumMap.find(servantId);
  if (found != _thumMap.end()) DoCreateThum(found->second.index, found->second.thum);
}

ThumSpriteBase* AlbumStudioData::getThumNode(int index) {
  std::shared_ptr<DataStudio> cell = getStudioData(index);
  if (!cell) return nullptr;
  ThumServantSprite* thum = ThumServantSprite::create();
  thum->setup(cell->getID(), cell->getIsLock(), cell->getIsNew());
  return thum;
}

void AlbumStudioData::DoCreateThum(int index, ThumSpriteBase* thum) {
  std::shared_ptr<DataStudio> cell = getStudioData(index);
  if (!cell || !thum) return;
  std::vector<ThumSpriteBase::Open> opens;
  const auto& motions = cell->getMotions();
  bool previousOpen = true;
  for (size_t i = 0; i < motions.size(); ++i) {
    if (cell->getIsLock()) {
      opens.push_back({false, 0});
    } else if (!motions[i]->getIsLock()) {
      opens.push_back({true, 0});
    } else {
      opens.push_back({false, previousOpen ? common->getLockType(*cell, static_cast<int>(i)) : 1});
    }
    previousOpen = !motions[i]->getIsLock();
  }
  thum->updateOpen(opens);
  thum->updateFavorite(cell->getUser().is_favorite);
  thum->updateLevel(cell->getUser().level);
}

void AlbumStudioData::openDialog(int index) {
  std::shared_ptr<DataStudio> cell = getStudioData(index);
  if (!cell || !common || !common->getView()) return;
  _selectIndex = index;
  AlbumStudioDialog* dialog = AlbumStudioDialog::create();
  dialog->setup(cell);
  _dialog = dialog;
  dialog->addHideCallback(
      [this, dialog] {
        if (_dialog == dialog) _dialog = nullptr;
      },
      true);
  if (!cell->getIsLock()) {
    dialog->addShowCallback([] { TutorialConductor::getInstance().startTutorial(TutorialConductor::TYPE_8); }, true);
  }
  DialogConductor::getInstance().showWithBackKey(dialog, common->getView(), 100, AudioManager::SE_NONE);
}

}  // namespace album
