/*
 * Plays an animation by moving playheads over the frames of its description. Each update adds the
 * elapsed time and runs one tick per full frame period; a tick moves every playing movie to its
 * next frame and raises the events placed there. Handlers run inside that loop and may change the
 * handler lists, move playheads or release the node, so the raising code works on copies and holds
 * a reference on the node. Drawing uses only the root movie's position and scale, not the
 * playheads.
 */
#include "engine/animation/AnimationNode.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/base/Types.h"
#include "engine/render/Renderer.h"

namespace engine {

AnimationNode* AnimationNode::create(const std::string& path, const TextureLoadHook& textureHook) {
  auto* node = new AnimationNode();
  node->initWithFile(path, textureHook);
  node->autorelease();
  return node;
}

AnimationNode::~AnimationNode() = default;

// The description is copied, so the node does not depend on the library's cache afterwards.
bool AnimationNode::initWithFile(const std::string& path, const TextureLoadHook& textureHook) {
  Node::init();
  path_ = path;
  description_ = AnimationLibrary::getInstance().describe(path);
  movies_.clear();
  for (const std::string& name : description_.movies) movies_.push_back(std::make_unique<AnimationMovie>(name));

  // The folder keeps its slash: "flash/a/a.lwf" gives "flash/a/", and the texture "x.png" becomes
  // "flash/a/x.png". A path without a slash gives an empty folder.
  const size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  for (const std::string& name : description_.textures) {
    const std::string own = folder + name;
    const std::string chosen = textureHook ? textureHook(own, folder, name) : own;
    texturePaths_.emplace_back(name, chosen);
    // Only replacements are loaded: the file's own textures live inside the animation file.
    if (!replaced_ && chosen != own && !chosen.empty()) replaced_ = TextureCache::getInstance()->addImage(chosen);
  }
  scheduleUpdate();
  return true;
}

// Uses one scale for both axes: a height of 400 on a stage 200 high gives 2. copysign keeps a
// mirrored root mirrored, so an x scale of -1 becomes -2. The width argument is ignored.
void AnimationNode::fitForHeight(float, float height) {
  const float scale = description_.height > 0 ? height / description_.height : 1.0f;
  root_.setScaleX(std::copysign(scale, root_.getScaleX()));
  root_.setScaleY(scale);
}

void AnimationNode::fitForWidth(float width, float) {
  const float scale = description_.width > 0 ? width / description_.width : 1.0f;
  root_.setScaleX(std::copysign(scale, root_.getScaleX()));
  root_.setScaleY(scale);
}

// The root movie is not in this list, so it cannot be reached by name through the play, stop and
// goto methods.
const AnimationMovie* AnimationNode::findMovie(const std::string& name) const {
  for (const auto& movie : movies_) {
    if (movie->getName() == name) return movie.get();
  }
  return nullptr;
}

AnimationMovie* AnimationNode::getMovie(const std::string& name) {
  return const_cast<AnimationMovie*>(findMovie(name));
}

// Goes on from the frame last entered. A movie without loop that has already reached its end stops
// again at the next tick; gotoAndPlayMovie is the way to replay it.
bool AnimationNode::playMovie(const std::string& name) {
  AnimationMovie* movie = getMovie(name);
  if (!movie) return false;
  movie->playing_ = true;
  return true;
}

bool AnimationNode::stopMovie(const std::string& name) {
  AnimationMovie* movie = getMovie(name);
  if (!movie) return false;
  movie->playing_ = false;
  return true;
}

// Stores one frame less because tick() enters `frame_ + 1`: a request for 10 stores 9, and the
// next tick enters 10 and raises its events. Until then getCurrentFrame answers 9.
bool AnimationNode::gotoAndPlayMovie(const std::string& name, int frame) {
  AnimationMovie* movie = getMovie(name);
  if (!movie) return false;
  movie->frame_ = std::clamp(frame, 1, description_.frames) - 1;
  movie->playing_ = true;
  return true;
}

bool AnimationNode::isMoviePlaying(const std::string& name) const {
  const AnimationMovie* movie = findMovie(name);
  return movie && movie->isPlaying();
}

int AnimationNode::getCurrentFrame(const std::string& name) const {
  const AnimationMovie* movie = findMovie(name);
  return movie ? movie->getCurrentFrame() : 0;
}

// Ids count up and are not reused after a removal, so raise() can tell by id whether a copied
// handler is still registered.
int AnimationNode::addEventHandler(const std::string& event, const EventHandler& handler) {
  const int id = nextHandlerId_++;
  handlers_[event].push_back(Handler{id, handler});
  return id;
}

bool AnimationNode::removeEventHandler(const std::string& event, int id) {
  auto it = handlers_.find(event);
  if (it == handlers_.end()) return false;
  auto& list = it->second;
  auto found = std::find_if(list.begin(), list.end(), [id](const Handler& h) { return h.id == id; });
  if (found == list.end()) return false;
  list.erase(found);
  if (list.empty()) handlers_.erase(it);
  return true;
}

void AnimationNode::removeEventHandlers(const std::string& event) { handlers_.erase(event); }

size_t AnimationNode::getEventHandlerCount(const std::string& event) const {
  auto it = handlers_.find(event);
  return it == handlers_.end() ? 0 : it->second.size();
}

void AnimationNode::fireEvent(const std::string& event) {
  raise(event, movies_.empty() ? &root_ : movies_.front().get());
}

// Handlers added during the run are not in the copy and first run the next time the event is
// raised.
void AnimationNode::raise(const std::string& event, AnimationMovie* movie) {
  auto it = handlers_.find(event);
  if (it == handlers_.end()) return;
  // A handler may add or remove handlers, or drop the node: run over a copy, skip the ones removed since.
  const std::vector<Handler> snapshot = it->second;
  RefPtr<AnimationNode> keep(this);
  for (const Handler& handler : snapshot) {
    // Looked up afresh for each handler, since a callback may have erased the event's entry and
    // left the first iterator invalid.
    auto now = handlers_.find(event);
    if (now == handlers_.end()) return;
    const bool present = std::any_of(now->second.begin(), now->second.end(),
                                     [&](const Handler& h) { return h.id == handler.id; });
    if (present && handler.callback) handler.callback(movie);
  }
}

// Time left over is carried to the next call: at 10 frames a second, a dt of 0.25 on a new node
// runs two ticks and keeps 0.05. A long dt enters each frame in turn, so no event is skipped.
void AnimationNode::update(float dt) {
  const double period = 1.0 / description_.frameRate;
  elapsed_ += dt;
  // A handler may release the last outside reference while the loop still needs the node.
  RefPtr<AnimationNode> keep(this);
  while (timeReached(elapsed_, period)) {
    elapsed_ -= period;
    tick();
  }
  if (elapsed_ < 0) elapsed_ = 0;
}

void AnimationNode::tick() {
  for (size_t i = 0; i < movies_.size(); ++i) {
    AnimationMovie* movie = movies_[i].get();
    if (!movie->playing_) continue;
    int next = movie->frame_ + 1;
    // With 30 frames, the tick after frame 30 finds 31: a looping movie enters 1, any other stops
    // with its playhead still at 30. The last frame thus lasts a full period before isPlaying
    // turns false.
    if (next > description_.frames) {
      if (!description_.loop) {
        movie->playing_ = false;
        continue;
      }
      next = 1;
    }
    movie->frame_ = next;
    // Compares with `next`, not the playhead, so a handler that calls gotoAndPlayMovie does not
    // change which events of this frame are raised.
    for (const auto& event : description_.events) {
      if (event.frame == next && event.movie == movie->getName()) raise(event.name, movie);
    }
  }
}

void AnimationNode::draw(Renderer* renderer, const AffineTransform& transform) {
  if (!renderer) return;
  // Scales may be negative, so the box is built from the smaller corner and absolute sizes. With
  // the root at (10, 200) and a 300 x 200 stage, the box starts at (10, 0); with an x scale of -1
  // it starts at (-290, 0).
  const float w = description_.width * root_.getScaleX();
  const float h = description_.height * root_.getScaleY();
  const Rect box(std::min(root_.getX(), root_.getX() + w), std::min(root_.getY(), root_.getY() - h), std::fabs(w),
                 std::fabs(h));
  if (box.size.width <= 0 || box.size.height <= 0) return;
  const Color3B tint = getDisplayedColor();
  const GLubyte opacity = getDisplayedOpacity();
  if (replaced_) {
    TextureQuad quad;
    quad.texture = replaced_.get();
    quad.source = Rect(Vec2::ZERO, replaced_->getContentSize());
    quad.dest = box;
    // The box has lost the signs of the scales, so the flips carry the mirroring.
    quad.flipX = w < 0;
    quad.flipY = h < 0;
    quad.tint = tint;
    quad.opacity = opacity;
    renderer->drawQuad(transform, quad);
    // The file's name over the texture, so the box is still known for what it stands for.
    renderer->drawPlaceholderName(transform, box, path_, tint, opacity);
  } else {
    renderer->drawPlaceholder(transform, box, path_, tint, opacity);
  }
}

}  // namespace engine
