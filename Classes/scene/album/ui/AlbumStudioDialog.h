#pragma once
// The dialog of one servant: the chosen motion playing in a framed area, one button per motion, the unlock
// condition of a locked motion (with a pay button for badge motions), the servant's level with its
// level-up panel, and the favourite buttons.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Macros.h"
#include "scene/album/DataStudio.h"
#include "ui/Dialog.h"
#include "util/IEventListener.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class LevelNowParts;
class LevelUpParts;
class ServantBase;
class TouchSprite;

namespace album {

class AlbumCondNode;
class AnimBtnNode;
class OpenBtnNode;

class AlbumStudioDialog : public Dialog, public IEventListener {
 public:
  using Motions = std::vector<std::shared_ptr<DataStudio::MotionData>>;

  static constexpr float kContentWidth = 700;
  static constexpr float kContentHeight = 730;

  ENGINE_CREATE_FUNC(AlbumStudioDialog)
  ~AlbumStudioDialog() override;

  bool init() override { return true; }
  // Stores the cell, listens on the bus and builds the dialog.
  void setup(const std::shared_ptr<DataStudio>& cell);

  NodeInfo getContentAreaNode() override;
  NodeInfo getBtnAreaNode() override;
  void hideEnd() override;

  // False when the servant node could not be made.
  bool playMotion(const std::string& servantId, int motionNo);
  void playSprite(int index);
  void refreshLevelUi(int motionNo);
  void showCond(int index, engine::Node* node, const std::string& cond, const std::string& now);
  void showCond(int index, engine::Node* node, const std::string& cond);
  void showCond(int index, engine::Node* node, const std::string& cond, const std::string& image, float scale,
                int need, bool canOpen, const std::string& now);
  void showMotionOpen(const Motions& motions, const std::shared_ptr<DataStudio::MotionData>& motion, int index);
  void onClickLevelUp(bool enough);
  void onFavoriteOn();
  void onFavoriteOff();

  const std::shared_ptr<DataStudio>& getCell() const { return _cell; }
  ServantBase* getServantNode() const { return _servantNode; }
  AlbumCondNode* getCondNode() const { return _condNode; }
  engine::Node* getMotionArea() const { return _motionArea; }
  engine::Label* getTitleLabel() const { return _titleLabel; }
  engine::Label* getMotionNameLabel() const { return _motionNameLabel; }
  engine::Sprite* getPlaying() const { return _playing; }
  engine::Sprite* getBackdrop() const { return _backdrop; }
  engine::Sprite* getTitleBase() const { return _titleBase; }
  const std::vector<AnimBtnNode*>& getMotionButtons() const { return _motionButtons; }
  OpenBtnNode* getOpenButton() const { return _openButton; }
  TouchSprite* getFavoriteOnButton() const { return _favoriteOn; }
  TouchSprite* getFavoriteOffButton() const { return _favoriteOff; }
  TouchSprite* getFavoriteDisableButton() const { return _favoriteDisable; }
  LevelNowParts* getLevelNow() const { return _levelNow; }
  LevelUpParts* getLevelUp() const { return _levelUp; }
  int getSelectIndex() const { return _selectIndex; }

  // The friendly level at which the favourite limit grows next; 0 past the last.
  static int getFavoriteNextLevel(int level);
  // The x of motion button `index` of `count` in a row.
  static float buttonX(int count, int index);

 protected:
  AlbumStudioDialog() = default;

 private:
  void addHandlers();
  void setFavoriteNow();
  // Motion `index` (0-based) is locked; a motion the servant lacks counts as locked.
  bool isMotionLocked(int index) const;
  void hideLevelAndFavorite();

  std::shared_ptr<DataStudio> _cell;
  ServantBase* _servantNode = nullptr;
  AlbumCondNode* _condNode = nullptr;
  engine::Node* _motionArea = nullptr;
  engine::Label* _titleLabel = nullptr;
  engine::Label* _motionNameLabel = nullptr;
  engine::Sprite* _playing = nullptr;
  engine::Sprite* _backdrop = nullptr;
  engine::Sprite* _titleBase = nullptr;
  std::vector<AnimBtnNode*> _motionButtons;
  OpenBtnNode* _openButton = nullptr;
  TouchSprite* _favoriteOn = nullptr;
  TouchSprite* _favoriteOff = nullptr;
  TouchSprite* _favoriteDisable = nullptr;
  LevelNowParts* _levelNow = nullptr;
  LevelUpParts* _levelUp = nullptr;
  int _animNum = 0;
  int _selectIndex = 0;
};

}  // namespace album
