#pragma once
// Scene transitions. While one runs it is the director's running scene: the outgoing scene keeps running
// until the end, the incoming one has entered at the start; then the director hands over.
#include "engine/2d/Scene.h"

namespace engine {

class LayerColor;

// Base of scene transitions: holds the incoming scene and, once started, the outgoing one.
class TransitionScene : public Scene {
 public:
  Scene* getInScene() const { return inScene_; }
  Scene* getOutScene() const { return outScene_; }
  float getDuration() const { return duration_; }
  // The transition has played out; the director hands over at its next scene-change point.
  bool isDone() const { return done_; }

  // Draws the outgoing and incoming scenes (those visible), then the transition's own children.
  void visit(Renderer* renderer, const AffineTransform& parentTransform) override;

 protected:
  TransitionScene() = default;
  ~TransitionScene() override;
  bool initWithDuration(float duration, Scene* scene);
  // Starts the effect; the incoming scene has entered and the outgoing one has been told it will exit.
  virtual void startTransition() {}
  // Shows the incoming scene in place of the outgoing one.
  void hideOutShowIn();
  // Marks the end of the effect.
  void finish();

 private:
  friend class Director;
  // Director side: begin with the scene that was running (may be null); its reference moves here.
  void begin(Scene* outScene);
  // Director side: the outgoing scene exits and is released; returns the incoming scene, now owned by
  // the caller.
  Scene* handOver();
  // Director side: both scenes exit and are released (engine reset).
  void abort();

  Scene* inScene_ = nullptr;
  Scene* outScene_ = nullptr;
  float duration_ = 0;
  bool done_ = false;
};

// Fades the outgoing scene to a colour, then the incoming scene in from it; each half takes half the time.
class TransitionFade : public TransitionScene {
 public:
  static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);
  const Color3B& getFadeColor() const { return color_; }
  // The colour layer drawn over the scenes (null before the transition starts).
  LayerColor* getFadeLayer() const { return layer_; }

 protected:
  void startTransition() override;

 private:
  Color3B color_ = Color3B::BLACK;
  LayerColor* layer_ = nullptr;
};

}  // namespace engine
