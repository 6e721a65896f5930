#pragma once
// The guided sequences of the house and the album: the mask node (dim layer and hole), built once and
// kept between the steps; the table of which type's finished flag each type shares; the finished flags
// and the pending type in the settings store. The steps of each sequence are not built yet: starting an
// unfinished tutorial shows nothing.
#include <functional>
#include <map>
#include <string>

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

  // The sub-key of the finished flag a type reads and writes.
  std::string getSubKey(eTUTORIAL_TYPE type) const;
  bool isEnd(eTUTORIAL_TYPE type) const;
  // Stores the type as pending for the next house entry; false when it has finished.
  bool prepareTutorial(eTUTORIAL_TYPE type);
  // Starts the pending type, if any.
  bool startPreparingTutorial();
  bool startTutorial(eTUTORIAL_TYPE type);
  bool startTutorial(eTUTORIAL_TYPE type, const std::function<void()>& onEnd);
  // The action the running tutorial's last step calls.
  void makeOnEndFunc(eTUTORIAL_TYPE type, const std::function<void()>& onEnd);
  const std::function<void()>& getEndAction() const { return _endAction; }
  void sendAnalyze(eTUTORIAL_TYPE type);

  TutorialConductor(const TutorialConductor&) = delete;
  TutorialConductor& operator=(const TutorialConductor&) = delete;

 private:
  TutorialConductor();
  void releaseMask();
  void buildFlagMap();
  eTUTORIAL_TYPE flagTypeOf(eTUTORIAL_TYPE type) const;

  engine::Node* _maskNode = nullptr;
  engine::DrawNode* _holeNode = nullptr;
  std::map<eTUTORIAL_TYPE, eTUTORIAL_TYPE> _flagMap;
  std::function<void()> _endAction;
};
