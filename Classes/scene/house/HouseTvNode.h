#pragma once
// One advertising TV of the room: two frames that alternate every half second, shown for a minute and
// then blinking for five seconds before it goes. A tap offers its rewarded video; the second activity's
// "AdTVOK" ends the offer, hides the TV and, when the video was watched, reports the reward.
//
// While an offer is under way (from the tap until "AdTVOK" or the offer is turned down) the TV stays: a
// blink that ends meanwhile leaves it on screen, so a video watched across that moment keeps its reward.
// The "AdTVOK" listener lives only while the TV shows and in the scene. Main thread only.
#include <functional>
#include <string>

#include "engine/2d/Node.h"
#include "engine/math/Size.h"
#include "platform/AdvertiseManager.h"
#include "platform/AudioManager.h"

class TouchLayer;

namespace engine {
class EventCustom;
class EventListenerCustom;
class Sprite;
}  // namespace engine

namespace house {

struct HouseParam;

class HouseTvNode : public engine::Node {
 public:
  struct Data {
    std::string framePattern;  // printf pattern of the frame pictures, numbered from 1
    std::string message;       // the offer's text
    engine::Size touchSize;
    AdvertiseManager::eREWARD_TYPE type = AdvertiseManager::SLOT_0;
  };
  struct Events {
    std::function<void()> onShow;
    std::function<void()> onHide;
    std::function<void()> onReward;
  };

  static constexpr int kFrameCount = 2;
  static constexpr int kFrameSteps = 30;  // steps each frame stays
  static constexpr float kShowSeconds = 60;
  static constexpr float kBlinkSeconds = 5;
  static constexpr int kBlinkCount = 30;
  static constexpr float kSecondSoundDelay = 0.4f;
  static constexpr int kDialogZOrder = 28;
  static constexpr const char* kGoldenEditMsgId = "golden_edit_no_fever";

  static HouseTvNode* create(HouseParam* param, const Data& data, const Events& events);
  virtual bool init(HouseParam* param, const Data& data, const Events& events);

  void show();
  void hide();
  // One step while shown: the frames alternate.
  void updateTv();
  bool isShowing() const { return isVisible(); }
  void onClickTv();
  // The second activity's answer to "AdTV".
  void VrelTVADOK(engine::EventCustom* event);
  // The video of its slot is ready (no caller).
  bool isLoaded() const;

  void onExit() override;

  // The sound now and again a moment later, as the TV (or the flyer) appears; on the node's actions.
  static void playAppearSound(engine::Node* node, AudioManager::eSE_TYPE se);

  const Data& getData() const { return _data; }
  int getFrameCount() const { return _frameCount; }
  engine::Sprite* getFrame(int index) const { return _frames[index]; }
  TouchLayer* getTouchLayer() const { return _touchLayer; }
  bool isRewarded() const { return _isRewarded; }
  // From the tap until "AdTVOK" or the offer was turned down.
  bool isOfferUnderWay() const { return _isOfferUnderWay; }
  bool isListening() const { return _listener != nullptr; }

 protected:
  HouseTvNode() = default;
  ~HouseTvNode() override;
  using engine::Node::init;

 private:
  void showFrames();
  void onBlinkEnd();
  void stopListening();

  HouseParam* _param = nullptr;
  Data _data;
  Events _events;
  engine::Sprite* _frames[kFrameCount] = {nullptr, nullptr};
  TouchLayer* _touchLayer = nullptr;
  int _frameCount = 0;
  bool _isRewarded = false;
  bool _isOfferUnderWay = false;
  engine::EventListenerCustom* _listener = nullptr;
};

}  // namespace house
