#pragma once
// The two shared masks on the running scene, at z-order 6000 (above dialogs at 4000): the black one and the
// transparent touch mask that blocks input while something asynchronous runs (a purchase, a video, a
// server call). Each is reference counted: overlapping operations each show it, and it stays up until the
// last of them hides it. A hide without a matching show changes nothing.
//
// A mask is added to the scene running at the moment of the first show (during a transition, the
// transition itself), and removed without cleanup so it can be added again. While the transparent mask is
// up the back key is off: closing a screen under a running operation would leave its mask up for good.
// Main thread only.
#include <memory>

class BackKeyLock;
class Mask;

class MaskManager {
 public:
  static constexpr int MASK_Z_ORDER = 6000;

  static MaskManager& getInstance();

  // Creates and keeps both masks; again, it drops the old ones (wherever they are) and starts from zero.
  void initialize();

  void showSkeltonMask();
  void hideSkeltonMask();
  void showMask();
  void hideMask();
  // Takes every mask that is up off its scene; both counts go back to 0.
  void clearAllMask();

  int getSkeltonMaskCount() const { return _skeltonCount; }
  int getMaskCount() const { return _maskCount; }
  Mask* getSkeltonMask() const { return _skeltonMask; }
  Mask* getBlackMask() const { return _blackMask; }

  ~MaskManager();
  MaskManager(const MaskManager&) = delete;
  MaskManager& operator=(const MaskManager&) = delete;

 private:
  MaskManager() = default;

  static void show(Mask* mask, int& count);
  static void hide(Mask* mask, int& count);
  void releaseMasks();

  Mask* _blackMask = nullptr;
  int _maskCount = 0;
  Mask* _skeltonMask = nullptr;
  int _skeltonCount = 0;
  std::unique_ptr<BackKeyLock> _skeltonBackLock;
};
