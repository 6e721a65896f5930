/*
 * Builds the node in two phases, deleting it when init fails and autoreleasing it otherwise.
 */
#include "scene/house/ServantHouseNode.h"

ServantHouseNode* ServantHouseNode::create(const std::string& id, int motionNo, bool swallow) {
  auto* node = new ServantHouseNode(id, motionNo);
  if (!node->init(swallow)) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}
