/*
 * Assembles a house servant from its master record: the motion row is checked, the animation
 * loaded, and both are turned into a node with a touch area and a walking flag.
 */
#include "scene/house/ServantFactory.h"

#include <cstdio>
#include <cstdlib>

#include "data/MasterCacheManager.h"
#include "scene/house/ServantHouseNode.h"
#include "scene/house/ServantUtil.h"
#include "ui/FlashNode.h"

ServantBase* ServantFactory::create(int type, const std::string& id, int motionNo, bool swallow) {
  switch (type) {
    case HOUSE:
      return makeHouseServant(id, motionNo, swallow);
    case MINI_GAME:
      return makeMiniGameServant(id, motionNo, swallow);
    default:
      throw -1;
  }
}

// Id "3" with motion 2 gives "flash/servant/other_03_2/other_03_2.lwf".
std::string ServantFactory::makeFlashPath(const std::string& id, int motionNo) {
  const int number = std::atoi(id.c_str());
  char path[96];
  std::snprintf(path, sizeof(path), "flash/servant/other_%02d_%d/other_%02d_%d.lwf", number, motionNo, number,
                motionNo);
  return path;
}

ServantHouseNode* ServantFactory::makeHouseServant(const std::string& id, int motionNo, bool swallow) {
  const ServantHouse servant = MasterCacheManager::getInstance()->getServantHouse(id);
  // The reference points into the local servant record. Searching first means an unknown motion
  // throws before any node exists.
  const ServantHouseMotion& motion = ServantUtil::searchMotion(servant, motionNo);
  FlashNode* flash = FlashNode::create(makeFlashPath(id, motionNo));
  ServantHouseNode* node = ServantHouseNode::create(id, motionNo, swallow);
  if (!node) return nullptr;
  const engine::Size size = flash ? flash->getFlashSize() : engine::Size::ZERO;
  node->changeServantNode(flash, engine::Size(size.width * kTouchScale, size.height * kTouchScale));
  // Even motions walk and odd ones stand, unless is_move_reverse swaps them: a reversed motion 3
  // walks.
  node->setIsMoveFile((motionNo % 2 == 0) != motion.is_move_reverse);
  return node;
}

ServantBase* ServantFactory::makeMiniGameServant(const std::string&, int, bool) { return nullptr; }
