/*
 * Shows a rectangle of a texture as one quad. The factories and the path variants lead to
 * initWithTexture() with a rectangle, which runs init() for the program state, then stores the
 * texture and the rectangle. Whatever sets the rectangle also sets the content size, and draw()
 * reads both separately: the rectangle says what is taken from the texture, the content size how
 * large it appears.
 */
#include "engine/2d/Sprite.h"

#include "engine/2d/GLProgram.h"
#include "engine/2d/GLProgramState.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/render/Renderer.h"

namespace engine {

Sprite::Sprite() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

Sprite::~Sprite() = default;

Sprite* Sprite::create(const std::string& path) {
  auto* sprite = new Sprite();
  if (!sprite->initWithFile(path)) {
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

Sprite* Sprite::create(const std::string& path, const Rect& rect) {
  auto* sprite = new Sprite();
  if (!sprite->initWithFile(path, rect)) {
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
  auto* sprite = new Sprite();
  if (!sprite->initWithTexture(texture)) {
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
  auto* sprite = new Sprite();
  if (!sprite->initWithTexture(texture, rect)) {
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

bool Sprite::init() {
  if (!Node::init()) return false;
  // A state that is already set survives another init(), so a subclass or caller may choose one
  // first.
  if (!programState_) {
    programState_ = GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
  }
  return true;
}

bool Sprite::initWithFile(const std::string& path) {
  Texture2D* texture = TextureCache::getInstance()->addImage(path);
  return texture && initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& path, const Rect& rect) {
  Texture2D* texture = TextureCache::getInstance()->addImage(path);
  return texture && initWithTexture(texture, rect);
}

bool Sprite::initWithTexture(Texture2D* texture) {
  if (!texture) return false;
  return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
  if (!texture || !init()) return false;
  // Stored directly, because setTexture() would first reset the rectangle to the whole texture.
  texture_ = texture;
  setTextureRect(rect);
  return true;
}

void Sprite::setTexture(const std::string& path) {
  // An empty path clears the sprite without a cache lookup; the conditional has pointer type, so
  // the call goes to the overload below.
  setTexture(path.empty() ? nullptr : TextureCache::getInstance()->addImage(path));
}

void Sprite::setTexture(Texture2D* texture) {
  texture_ = texture;
  // Clearing the texture also brings the rectangle and the content size to zero.
  setTextureRect(texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO);
}

void Sprite::setTextureRect(const Rect& rect) {
  textureRect_ = rect;
  // A size set by hand is lost here, so set it after the rectangle or texture.
  setContentSize(rect.size);
}

void Sprite::setGLProgramState(GLProgramState* state) { programState_ = state; }

void Sprite::draw(Renderer* renderer, const AffineTransform& transform) {
  if (!renderer || !texture_) return;
  TextureQuad quad;
  quad.texture = texture_.get();
  quad.source = textureRect_;
  // A content size that differs from the rectangle scales the picture: a 32 by 32 rectangle with a
  // 64 by 64 content size is drawn at double size.
  quad.dest = Rect(Vec2::ZERO, getContentSize());
  quad.flipX = flippedX_;
  quad.flipY = flippedY_;
  quad.tint = getDisplayedColor();
  quad.opacity = getDisplayedOpacity();
  // The state may be null, as setGLProgramState() accepts that; the sprite then draws in colour.
  quad.grey = programState_ && programState_->getGLProgram() && programState_->getGLProgram()->isGrayscale();
  quad.additive = blendFunc_.isAdditive();
  renderer->drawQuad(transform, quad);
  // The name is submitted after the quad and over the same destination, with the same tint and
  // opacity.
  if (texture_->isPlaceholder()) {
    renderer->drawPlaceholderName(transform, quad.dest, texture_->getPath(), quad.tint, quad.opacity);
  }
}

}  // namespace engine
