/*
 * Builds the panel shown over a locked entry: two optional pictures, then a title label and a text
 * label. setup() creates the children and setText() only rewrites the two labels, so the wording
 * can change without rebuilding the panel.
 */
#include "scene/album/ui/AlbumCondNode.h"

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "scene/album/AlbumCommon.h"
#include "scene/album/AlbumConst.h"

namespace album {

namespace {

engine::Label* makeLabel(const std::string& text, float size, const engine::Vec2& anchor, const engine::Vec2& at) {
  engine::Label* label = engine::Label::createWithTTF(text, AlbumConst::kFont, size);
  label->setTextColor(engine::Color4B(AlbumConst::ColorCondText, 255));
  label->setAnchorPoint(anchor);
  label->setPosition(at);
  return label;
}

}  // namespace

void AlbumCondNode::setup(const std::string& title, const std::string& text) {
  // A picture that can't be loaded is left out and the panel still gets its labels.
  if (engine::Sprite* base = engine::Sprite::create(common->getImagePath("album_conditionbase01.png"))) {
    base->setPosition(0, 0);
    addChild(base);
  }
  if (engine::Sprite* lock = engine::Sprite::create(common->getImagePath("album_lockmark01.png"))) {
    lock->setPosition(-230, 0);
    addChild(lock);
  }
  // The title is anchored at its left edge, so longer titles grow to the right, away from the lock
  // picture. The text is centred on its position.
  _title = makeLabel(title, 38, engine::Vec2(0, 0.5f), engine::Vec2(-170, 0));
  addChild(_title);
  _text = makeLabel(text, 24, engine::Vec2(0.5f, 0.5f), engine::Vec2(0, -95));
  addChild(_text);
}

// Does nothing before setup(), while both labels are still null.
void AlbumCondNode::setText(const std::string& title, const std::string& text) {
  if (_title) _title->setString(title);
  if (_text) _text->setString(text);
}

}  // namespace album
