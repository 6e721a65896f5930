/*
 * Shows a Flash animation through an AnimationNode player and keeps it placed by this node's
 * anchor. init makes the player with a hook that can swap textures, and the other methods then
 * drive its movies by name. Event handlers are stored here, while the player gets small callbacks
 * that lead back through dispatch. A change of anchor or mirroring ends in adjustPosition, which
 * moves the root movie.
 */
#include "ui/FlashNode.h"

#include <memory>

#include "engine/animation/AnimationNode.h"

FlashNode* FlashNode::create(const std::string& path, const std::map<std::string, std::string>& replace) {
  auto* node = new FlashNode();
  if (!node->init(path, replace)) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

FlashNode* FlashNode::create(const std::string& path) { return create(path, {}); }

FlashNode::~FlashNode() {
  // There is no player when init failed, and create deletes the node in that case too.
  if (!_player) return;
  for (const auto& entry : _events) {
    // The registered callbacks hold a raw `this`, so they must be gone before the node is, in case
    // the player lives longer.
    for (const EventInfo& info : entry.second) _player->removeEventHandler(entry.first, info.id);
  }
}

bool FlashNode::init(const std::string& path, const std::map<std::string, std::string>& replace) {
  if (!engine::Node::init()) return false;
  // The player asks for every texture it loads; a name in the table loads the table's picture instead.
  auto table = std::make_shared<const std::map<std::string, std::string>>(replace);
  // The hook shares ownership of the table, so lookups still work after init returns and its
  // `replace` argument is gone.
  auto hook = [table](const std::string& path, const std::string&, const std::string& name) {
    auto it = table->find(name);
    return it != table->end() ? it->second : path;
  };
  _player = engine::AnimationNode::create(path, hook);
  if (!_player) return false;
  const engine::Size stage = _player->getStageSize();
  _player->fitForHeight(stage.width, stage.height);
  _player->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  addChild(_player);
  // Places the root movie too.
  setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
  return true;
}

void FlashNode::stopFlash() {
  for (const std::string& name : _player->getMovieNames()) _player->stopMovie(name);
  _isStopped = true;
}

void FlashNode::playFlash() {
  for (const std::string& name : _player->getMovieNames()) _player->playMovie(name);
  _isStopped = false;
}

void FlashNode::playFlashFirst() {
  // Unlike playFlash, which resumes, this sends each named movie to frame 1 first.
  for (const std::string& name : _player->getMovieNames()) _player->gotoAndPlayMovie(name, 1);
  _isStopped = false;
}

void FlashNode::addEvent(const std::string& name, const Handler& handler) {
  std::vector<EventInfo>& list = _events[name];
  const size_t index = list.size();
  // The callback carries the name and index instead of a reference to the entry, because the
  // vector may move its entries as it grows. Entries are only ever appended here, so an index
  // keeps pointing at the same handler.
  const int id = _player->addEventHandler(name, [this, name, index](engine::AnimationMovie*) { dispatch(name, index); });
  list.push_back({id, handler});
}

void FlashNode::addEvent(const std::string& name, const std::function<void()>& callback) {
  addEvent(name, Handler([callback](FlashNode*) {
             if (callback) callback();
           }));
}

void FlashNode::dispatch(const std::string& name, size_t index) {
  auto it = _events.find(name);
  if (it == _events.end() || index >= it->second.size()) return;
  // Called through a copy: a handler may add another event of the same name, and the growing
  // vector would move the stored one while it runs.
  const Handler handler = it->second[index].handler;
  if (handler) handler(this);
}

void FlashNode::setAnchorPoint(const engine::Vec2& anchor) {
  engine::Node::setAnchorPoint(anchor);
  adjustPosition();
}

void FlashNode::setFlippedX(bool flip) {
  _isFlippedX = flip;
  _player->getRootMovie()->setScaleX(flip ? -1.0f : 1.0f);
  // Mirroring turns the movie about its origin, so its position must be shifted to keep it in the
  // same place.
  adjustPosition();
}

engine::Size FlashNode::getFlashSize() const { return _player ? _player->getStageSize() : engine::Size::ZERO; }

void FlashNode::adjustPosition() {
  if (!_player) return;
  const engine::Size stage = _player->getStageSize();
  const engine::Vec2& anchor = getAnchorPoint();
  // A mirrored movie extends to the left of its origin.
  float x = -stage.width * anchor.x;
  // With a stage 400 wide and the anchor in the middle, x is -200 and the movie covers -200 to
  // 200. Mirrored, it starts at 200 and runs left to -200, the same span.
  if (_isFlippedX) x += stage.width;
  _player->getRootMovie()->setPosition(x, stage.height * anchor.y);
}
