/*
 * Shows one picture or flash animation with a title and description, or the same frame in a locked
 * state with its unlock condition. setup() and setupLock() store the state and then run the base
 * initialisation. getContentAreaNode() creates the nodes that state calls for, and updateLock()
 * gives them their textures and wording, both while building and when the entry is unlocked later.
 */
#include "scene/album/ui/AlbumOneShotDialog.h"

#include <algorithm>

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "scene/album/AlbumCommon.h"
#include "scene/album/AlbumConst.h"
#include "scene/album/ui/AlbumCondNode.h"
#include "ui/DialogUtil.h"
#include "ui/FlashNode.h"

namespace album {

namespace {

engine::Label* makeLabel(const std::string& text, float size, const engine::Color3B& color, float y) {
  engine::Label* label = engine::Label::createWithTTF(text, AlbumConst::kFont, size, engine::Size::ZERO,
                                                      engine::TextHAlignment::CENTER);
  label->setTextColor(engine::Color4B(color, 255));
  label->setPosition(0, y);
  return label;
}

}  // namespace

// The dialog comes back autoreleased and not yet initialised; setup() or setupLock() must follow.
AlbumOneShotDialog* AlbumOneShotDialog::create() {
  auto* dialog = new AlbumOneShotDialog();
  dialog->autorelease();
  return dialog;
}

void AlbumOneShotDialog::setup(const FileInfo& info) {
  _isLock = false;
  // The info is stored before Dialog::init(), because the content is built from it.
  _info = info;
  Dialog::init();
}

void AlbumOneShotDialog::setupLock(const FileInfo& info) {
  // Turns the picture off, so no picture node is created and a later updateLock(false) changes
  // only the backdrop, the texts and the condition panel.
  _noPicture = true;
  _isLock = true;
  _info = info;
  _openItemType = ItemDefine::NONE;
  Dialog::init();
}

Dialog::NodeInfo AlbumOneShotDialog::getContentAreaNode() {
  _content = engine::Node::create();
  float width = kContentWidth;

  // Backdrop and title base start as empty sprites; updateLock() picks their textures by lock
  // state.
  _backdropSprite = engine::Sprite::create();
  _backdropSprite->setPosition(0, kPictureY);
  _content->addChild(_backdropSprite);

  if (_isLock) {
    _condNode = AlbumCondNode::create();
    _condNode->setup(_cond, _openItemNow);
    _condNode->setPosition(0, kPictureY);
    _content->addChild(_condNode);
  }
  // An empty title or description gets no node at all, so a text set after building has nowhere to
  // appear.
  if (!_title.empty()) {
    _titleBase = engine::Sprite::create();
    _titleBase->setPosition(0, -220);
    _content->addChild(_titleBase);
    // While locked, updateLock() replaces this string with the lock message, and the real title
    // appears on unlocking. The description is shown in both states.
    _titleLabel = makeLabel(_title, 36, AlbumConst::ColorText, -220);
    _content->addChild(_titleLabel);
  }
  if (!_description.empty()) {
    _descriptionLabel = makeLabel(_description, 32, AlbumConst::ColorDescriptionText, -295);
    _content->addChild(_descriptionLabel);
  }
  if (!_noPicture) {
    // The info's type decides how its path is loaded: 1 as a flash animation, any other value as a
    // still picture.
    if (_info.type == 1) {
      _pictureFlash = FlashNode::create(_info.path);
      if (_pictureFlash) {
        _pictureFlash->setPosition(0, kPictureY);
        // A locked animation is stopped as well as hidden, so that it begins playing only when
        // updateLock(false) reveals it.
        if (_isLock) {
          _pictureFlash->stopFlash();
          _pictureFlash->setVisible(false);
        }
        _content->addChild(_pictureFlash);
      }
    } else {
      _pictureSprite = engine::Sprite::create(_info.path);
      if (_pictureSprite) {
        _pictureSprite->setPosition(0, kPictureY);
        _pictureSprite->setVisible(!_isLock);
        _content->addChild(_pictureSprite);
        // Widens the dialog for a large still picture: one 700 wide needs 770. The content never
        // gets narrower than kContentWidth, and an animation does not affect it.
        width = std::max(kContentWidth, _pictureSprite->getContentSize().width + 70);
      }
    }
  }
  // Comes after all nodes are created, since updateLock() skips those that are still null.
  updateLock(_isLock);
  const engine::Size size(width, kContentHeight);
  _content->setContentSize(size);
  return NodeInfo(_content, size, false);
}

Dialog::NodeInfo AlbumOneShotDialog::getBtnAreaNode() {
  return DialogUtil::getOnlyCloseBtnArea([this] { hide(); });
}

void AlbumOneShotDialog::hideEnd() { removeFromParent(); }

// Safe to call with any of the nodes absent, as each is checked for null first.
void AlbumOneShotDialog::updateLock(bool locked) {
  _isLock = locked;
  if (locked) {
    if (_titleBase) _titleBase->setTexture(common->getImagePath("album_motion_titlebase01.png"));
    if (_titleLabel) _titleLabel->setString(common->getMsg("album_open_lock_title"));
    if (_condNode) _condNode->setText(_cond, _openItemNow);
    if (_backdropSprite) _backdropSprite->setTexture(common->getImagePath("album_chromakey01.png"));
  } else {
    if (_titleBase) _titleBase->setTexture(common->getImagePath("album_motion_titlebase02.png"));
    if (_titleLabel) _titleLabel->setString(_title);
    if (_descriptionLabel) _descriptionLabel->setString(_description);
    if (_backdropSprite) _backdropSprite->setTexture(common->getImagePath("album_chromakey02.png"));
    if (_pictureSprite) _pictureSprite->setVisible(true);
    if (_pictureFlash) {
      _pictureFlash->playFlash();
      _pictureFlash->setVisible(true);
    }
    // The panel is dropped for good: a later updateLock(true) finds the pointer null and does not
    // create another.
    if (_condNode) {
      _condNode->removeFromParent();
      _condNode = nullptr;
    }
  }
  // Runs after either branch because the new texture may have another height. A backdrop 240 high
  // gets a scale of 480 / 240 = 2, and the check avoids dividing by zero when the sprite has no
  // picture.
  if (_backdropSprite && _backdropSprite->getContentSize().height > 0) {
    _backdropSprite->setScaleY(480 / _backdropSprite->getContentSize().height);
  }
}

}  // namespace album
