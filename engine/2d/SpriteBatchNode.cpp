/*
 * Couples a texture with a capacity count on top of an ordinary node. Both factories end in
 * initWithTexture(), and each addChild() override lets Node attach the child before growFor()
 * compares the new child count with the capacity. The capacity is a number only: no storage is
 * reserved for it here, and nothing lowers it when children leave.
 */
#include "engine/2d/SpriteBatchNode.h"

#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::create(const std::string& path, size_t capacity) {
  auto* node = new SpriteBatchNode();
  if (!node->initWithFile(path, capacity)) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, size_t capacity) {
  auto* node = new SpriteBatchNode();
  if (!node->initWithTexture(texture, capacity)) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

bool SpriteBatchNode::initWithFile(const std::string& path, size_t capacity) {
  return initWithTexture(TextureCache::getInstance()->addImage(path), capacity);
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, size_t capacity) {
  if (!texture || !Node::init()) return false;
  texture_ = texture;
  // Zero asks for the default capacity.
  capacity_ = capacity == 0 ? kDefaultCapacity : capacity;
  return true;
}

void SpriteBatchNode::setTexture(Texture2D* texture) { texture_ = texture; }

// The added one guarantees progress even from a capacity of 0 or 1, where half is zero. From 29, a
// thirtieth child gives 29 + 14 + 1 = 44, and a forty-fifth gives 67.
void SpriteBatchNode::growFor(size_t count) {
  while (capacity_ < count) capacity_ += capacity_ / 2 + 1;
}

void SpriteBatchNode::addChild(Node* child, int localZOrder) {
  Node::addChild(child, localZOrder);
  // Counted after the child is attached, so the new child is included.
  growFor(getChildrenCount());
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, int tag) {
  Node::addChild(child, localZOrder, tag);
  growFor(getChildrenCount());
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, const std::string& name) {
  Node::addChild(child, localZOrder, name);
  growFor(getChildrenCount());
}

}  // namespace engine
