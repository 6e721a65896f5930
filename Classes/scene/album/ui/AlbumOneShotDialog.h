#pragma once
// The dialog of one album entry: the picture (a still image or an animation) with its title and a line of
// text; for a locked entry the unlock condition and the player's current amount instead of the picture.
#include <string>

#include "ui/Dialog.h"
#include "util/ItemDefine.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class FlashNode;

namespace album {

class AlbumCondNode;

class AlbumOneShotDialog : public Dialog {
 public:
  // The picture: a still image (type 0) or an animation file (type 1).
  struct FileInfo {
    std::string path;
    int type = 0;
  };
  struct SpriteFileInfo {
    static FileInfo create(const std::string& path) { return FileInfo{path, 0}; }
  };
  struct FlashFileInfo {
    static FileInfo create(const std::string& path) { return FileInfo{path, 1}; }
  };

  static constexpr float kContentWidth = 700;
  static constexpr float kContentHeight = 650;
  static constexpr float kPictureY = 110;

  // Built by one of the set-ups below, which take the texts set before.
  static AlbumOneShotDialog* create();

  virtual const std::string& getCond() const { return _cond; }
  virtual void setCond(const std::string& cond) { _cond = cond; }
  virtual const std::string& getTitle() const { return _title; }
  virtual void setTitle(const std::string& title) { _title = title; }
  virtual void setDescription(const std::string& description) { _description = description; }
  virtual const std::string& getOpenItemNow() const { return _openItemNow; }
  virtual void setOpenItemNow(const std::string& text) { _openItemNow = text; }
  virtual bool getIsLock() const { return _isLock; }
  virtual void setIsLock(bool lock) { _isLock = lock; }
  virtual const FileInfo& getInfo() const { return _info; }
  const std::string& getDescription() const { return _description; }

  // An opened entry with its picture.
  void setup(const FileInfo& info);
  // A locked entry without a way to pay: the condition panel and no picture.
  void setupLock(const FileInfo& info);
  void updateLock(bool locked);

  NodeInfo getContentAreaNode() override;
  NodeInfo getBtnAreaNode() override;
  void hideEnd() override;

  AlbumCondNode* getCondNode() const { return _condNode; }
  engine::Sprite* getTitleBase() const { return _titleBase; }
  engine::Sprite* getBackdropSprite() const { return _backdropSprite; }
  engine::Sprite* getPictureSprite() const { return _pictureSprite; }
  FlashNode* getPictureFlash() const { return _pictureFlash; }
  engine::Label* getTitleLabel() const { return _titleLabel; }
  engine::Label* getDescriptionLabel() const { return _descriptionLabel; }
  engine::Node* getContentArea() const { return _content; }

 protected:
  AlbumOneShotDialog() = default;

 private:
  std::string _cond;
  std::string _title;
  std::string _description;
  std::string _openItemNow;
  bool _isLock = false;
  FileInfo _info;
  AlbumCondNode* _condNode = nullptr;
  engine::Sprite* _titleBase = nullptr;
  engine::Sprite* _backdropSprite = nullptr;
  engine::Sprite* _pictureSprite = nullptr;
  FlashNode* _pictureFlash = nullptr;
  engine::Label* _titleLabel = nullptr;
  engine::Label* _descriptionLabel = nullptr;
  engine::Node* _content = nullptr;
  ItemDefine::eITEM_TYPE _openItemType = ItemDefine::NONE;
  int _price = 0;
  bool _noPicture = false;
};

}  // namespace album
