#pragma once
// The guided sequences of the house and the album: the mask node (dim layer, touch layer and hole), built
// once and kept between the steps; the table of which type's finished flag each type shares; the finished
// flags and the pending type in the settings store; and the steps of the 18 sequences: character dialogs,
// alerts, touch steps (only a tap inside the hole gets through, and it reaches the element below too) and
// accent steps (the hole blinks for 3 s while every touch is blocked).
//
// The mask switches the back key off once for each time it goes on the scene and on again when it leaves,
// however it leaves (its step's end, or the scene going away under it).
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/math/Rect.h"

class BackKeyLock;
class TouchLayer;

namespace engine {
class DrawNode;
class Node;
class Touch;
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
  static constexpr int kDialogZOrder = 5000;
  static constexpr int kMaskZOrder = 5010;
  static constexpr int kHoleMargin = 5;
  static constexpr float kCircleTargetRate = 0.85f;
  static constexpr float kAccentFadeSeconds = 0.5f;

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

  // Steps. The forms without `next` end the chain with the end action current when they finish.
  void showDialog(const std::string& msgId, const std::function<void()>& next);
  void showDialog(const std::string& msgId);
  void showAlertDialog(const std::string& msgId, const std::function<void()>& next);
  void showAlertDialog(const std::string& msgId);
  void showTouchCircle(int x, int y, int r);
  void showTouchSquare(int x, int y, int w, int h);
  void showMaskCircle(int x, int y, int r);
  void showMaskSquare(int x, int y, int w, int h);
  void addMaskNodeToScene();
  void showAccentCircle(int x, int y, int r, const std::function<void()>& next);
  void showAccentCircle(int x, int y, int r);
  void showAccentSquare(int x, int y, int w, int h, const std::function<void()>& next);
  void showAccentSquare(int x, int y, int w, int h);

  // Where a tap passes through the mask, in the running base scene's space; empty lets nothing through.
  const engine::Rect& getTargetRect() const { return _targetRect; }
  TouchLayer* getMaskTouchLayer() const { return _maskTouch; }
  bool isMaskShown() const;

  TutorialConductor(const TutorialConductor&) = delete;
  TutorialConductor& operator=(const TutorialConductor&) = delete;

 private:
  TutorialConductor();
  void releaseMask();
  void buildFlagMap();
  eTUTORIAL_TYPE flagTypeOf(eTUTORIAL_TYPE type) const;
  // The first step of the type's chain.
  void showFirstStep(eTUTORIAL_TYPE type);
  void resetHole(int x, int y);
  bool onMaskTouchBegan(engine::Touch* touch);
  void onMaskClick();
  void removeMask();
  // The mask has left the scene, by its step's end or with the scene.
  void onMaskExit();
  void runAccent(const std::function<void()>& next);
  void callEndAction();

  engine::Node* _maskNode = nullptr;
  engine::DrawNode* _holeNode = nullptr;
  TouchLayer* _maskTouch = nullptr;
  std::map<eTUTORIAL_TYPE, eTUTORIAL_TYPE> _flagMap;
  engine::Rect _targetRect;
  std::function<void()> _endAction;
  std::unique_ptr<BackKeyLock> _backLock;  // held while the mask is on a scene
};
