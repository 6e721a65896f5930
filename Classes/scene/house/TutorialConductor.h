#pragma once
// The guided sequences of the house and the album. For now only what the launch needs: the mask node
// (dim layer and hole), built once and kept between the steps, and the table of which type's finished
// flag each type shares. The sequences themselves come with the house screen.
#include <map>

namespace engine {
class DrawNode;
class Node;
}  // namespace engine

class TutorialConductor {
 public:
  enum eTUTORIAL_TYPE : int {
    TYPE_0 = 0,
    TYPE_1,
    TYPE_2,
    TYPE_3,
    TYPE_4,
    TYPE_5,
    TYPE_6,
    TYPE_7,
    TYPE_8,
    TYPE_9,
    TYPE_10,
    TYPE_11,
    TYPE_12,
    TYPE_13,
    TYPE_14,
    TYPE_15,
    TYPE_16,
    TYPE_17,
  };
  static constexpr int kTypeCount = 18;
  static constexpr unsigned char kDimAlpha = 120;

  static TutorialConductor& getInstance();
  virtual ~TutorialConductor();

  // Builds the mask node and the flag table (again: anew).
  void initialize();

  engine::Node* getMaskNode() const { return _maskNode; }
  engine::DrawNode* getHoleNode() const { return _holeNode; }
  const std::map<eTUTORIAL_TYPE, eTUTORIAL_TYPE>& getFlagMap() const { return _flagMap; }

  TutorialConductor(const TutorialConductor&) = delete;
  TutorialConductor& operator=(const TutorialConductor&) = delete;

 private:
  TutorialConductor() = default;
  void releaseMask();

  engine::Node* _maskNode = nullptr;
  engine::DrawNode* _holeNode = nullptr;
  std::map<eTUTORIAL_TYPE, eTUTORIAL_TYPE> _flagMap;
};
