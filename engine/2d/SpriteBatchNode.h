#pragma once
// A node meant to hold many sprites of one picture. Here it only keeps the texture and a capacity, which
// grows (by half, at least to the child count) when more children are added than it was made for;
// children draw as ordinary sprites.
#include <string>

#include "engine/2d/Node.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Texture2D;

class SpriteBatchNode : public Node {
 public:
  static constexpr size_t kDefaultCapacity = 29;

  // Null when the picture is missing.
  static SpriteBatchNode* create(const std::string& path, size_t capacity = kDefaultCapacity);
  static SpriteBatchNode* createWithTexture(Texture2D* texture, size_t capacity = kDefaultCapacity);

  virtual bool initWithFile(const std::string& path, size_t capacity = kDefaultCapacity);
  virtual bool initWithTexture(Texture2D* texture, size_t capacity = kDefaultCapacity);

  Texture2D* getTexture() const { return texture_.get(); }
  void setTexture(Texture2D* texture);
  size_t getCapacity() const { return capacity_; }

  using Node::addChild;
  void addChild(Node* child, int localZOrder) override;
  void addChild(Node* child, int localZOrder, int tag) override;
  void addChild(Node* child, int localZOrder, const std::string& name) override;

 protected:
  SpriteBatchNode() = default;

 private:
  void growFor(size_t count);

  RefPtr<Texture2D> texture_;
  size_t capacity_ = kDefaultCapacity;
};

}  // namespace engine
