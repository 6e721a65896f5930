#pragma once
// How every screen offers a rewarded video: optionally a confirmation that offers it, then the video through
// the advertising manager with the screen blocked by the transparent touch mask, then the reward and the
// close notification, or an apology when no video could be shown.
//
// Each request keeps its own number, so the callbacks of overlapping requests never mix, and each request
// ends once: its onReward runs at most once, its onClose exactly once (after the apology has hidden when
// the video failed), and a late or repeated answer for an ended request changes nothing. Only one video
// plays at a time: a request made while another still waits for its answer takes over the answer, and the
// one it replaces ends at once, its mask released and none of its callbacks run. Main thread only.
#include <functional>
#include <map>
#include <string>

#include "engine/base/RefPtr.h"

namespace engine {
class Node;
}  // namespace engine

class ConfirmDialog;

class RewardedVideoConductor {
 public:
  using Callback = std::function<void()>;
  // Whether the reward was given.
  using CloseCallback = std::function<void(bool rewarded)>;

  static constexpr int kApologyZOrder = 3000;
  static constexpr int kTopZOrder = 4000;
  static constexpr const char* kNoLoadMsgId = "rewarded_video_no_load";

  struct Option {
    Callback onStart;   // the video started
    Callback onCancel;  // the offer was turned down
  };

  struct Info {
    engine::RefPtr<engine::Node> node;  // where its dialogs go
    Callback onReward;
    CloseCallback onClose;
    Callback onStart;
    Callback onCancel;
    engine::RefPtr<ConfirmDialog> dialog;  // null without a confirmation
    bool rewarded = false;
    bool accepted = false;  // the offer was taken (or there was none)
  };

  static RewardedVideoConductor& getInstance();

  // Offers the video with a confirmation (title as its message, text below it) on the node at the z-order.
  // Yes plays the video once the confirmation has gone; no, or the back key, closes it and runs onCancel.
  // Without a node nothing is offered (logged).
  void startRewardedVideo(int slot, engine::Node* node, int zOrder, const std::string& title, const std::string& text,
                          const Callback& onReward, const CloseCallback& onClose, const Callback& onCancel);
  void startRewardedVideo(int slot, engine::Node* node, int zOrder, const std::string& title, const std::string& text,
                          const Callback& onReward, const CloseCallback& onClose);
  // On the running base scene at z-order 4000, without a second line.
  void startRewardedVideo(int slot, const std::string& title, const Callback& onReward, const CloseCallback& onClose);

  // Plays the video at once; apologies go on the running base scene.
  void startImmidiately(int slot, const Callback& onReward, const CloseCallback& onClose, const Option& option);
  void startImmidiately(int slot, const Callback& onReward, const CloseCallback& onClose);

  const std::map<int, Info>& getRequests() const { return _requests; }
  int getRequestCounter() const { return _counter; }
  // The request whose video is out, -1 when none.
  int getPlayingRequest() const { return _playing; }

  // Tests: forgets every request (releasing the mask of the one playing) and starts counting from 0.
  void reset();

  RewardedVideoConductor(const RewardedVideoConductor&) = delete;
  RewardedVideoConductor& operator=(const RewardedVideoConductor&) = delete;

 private:
  RewardedVideoConductor() = default;

  int addRequest(Info info);
  void play(int slot, int id);
  // Takes the request out of the map (and out of play); false when it has already ended.
  bool take(int id, Info& info);
  void cancel(int id);

  void onStarted(int id);
  void onRewarded(int id);
  void onClosed(int id);
  void onFailed(int id);

  int _counter = 0;
  std::map<int, Info> _requests;
  int _playing = -1;
};
