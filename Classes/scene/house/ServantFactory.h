#pragma once
// Builds a servant node from a servant id and a motion number.
#include <string>

class ServantBase;
class ServantHouseNode;

class ServantFactory {
 public:
  enum eTYPE : int {
    HOUSE = 0,
    MINI_GAME = 1,
  };

  // Throws the int -1 for a type it does not know; the mini game has no servant node (null).
  static ServantBase* create(int type, const std::string& id, int motionNo, bool swallow);
  // Throws -1 when the servant has no such motion, std::out_of_range when the servant is unknown.
  static ServantHouseNode* makeHouseServant(const std::string& id, int motionNo, bool swallow);
  static ServantBase* makeMiniGameServant(const std::string& id, int motionNo, bool swallow);

  // "flash/servant/other_%02d_%d/other_%02d_%d.lwf" of the servant's number and the motion.
  static std::string makeFlashPath(const std::string& id, int motionNo);
  static constexpr float kTouchScale = 0.75f;
};
