#pragma once
// The stand-in animation player's node: plays one animation file as its description tells (see
// AnimationDescription.h). It plays from creation: every named movie advances one frame per frame of the
// file's frame rate while the node runs, entering frames 1, 2, ... and raising the events of each frame it
// enters; after the last frame a looping movie goes on at frame 1 and any other stops. The node's own
// content size is zero; the animation is drawn as a box of the stage size at the root movie.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/2d/Node.h"
#include "engine/animation/AnimationDescription.h"
#include "engine/animation/AnimationMovie.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Texture2D;

class AnimationNode : public Node {
 public:
  // Asked once per texture the file uses, at creation, with the path the player would load (the file's
  // folder and the name), the file's folder, and the texture's name as the file stores it; answers the
  // path to load instead.
  using TextureLoadHook =
      std::function<std::string(const std::string& path, const std::string& folder, const std::string& name)>;
  // Gets the movie that raised the event (the main movie when fired directly).
  using EventHandler = std::function<void(AnimationMovie* movie)>;

  // Always succeeds; a file without a description plays the fallback one (and is recorded as missing).
  static AnimationNode* create(const std::string& path, const TextureLoadHook& textureHook = nullptr);
  virtual bool initWithFile(const std::string& path, const TextureLoadHook& textureHook);

  const std::string& getPath() const { return path_; }
  const AnimationDescription& getDescription() const { return description_; }
  float getStageWidth() const { return description_.width; }
  float getStageHeight() const { return description_.height; }
  Size getStageSize() const { return Size(description_.width, description_.height); }

  // Scales the root movie so that the stage fills the given height (or width), keeping its proportions.
  void fitForHeight(float width, float height);
  void fitForWidth(float width, float height);
  AnimationMovie* getRootMovie() { return &root_; }

  const std::vector<std::string>& getMovieNames() const { return description_.movies; }
  // False for a name the file does not declare.
  bool playMovie(const std::string& name);
  bool stopMovie(const std::string& name);
  // The movie enters `frame` (clamped to the file's frames) at its next frame, and plays on.
  bool gotoAndPlayMovie(const std::string& name, int frame);
  bool isMoviePlaying(const std::string& name) const;
  int getCurrentFrame(const std::string& name) const;
  AnimationMovie* getMovie(const std::string& name);

  // Handlers of an event run in the order they were added. Ids are unique within the node.
  int addEventHandler(const std::string& event, const EventHandler& handler);
  bool removeEventHandler(const std::string& event, int id);
  void removeEventHandlers(const std::string& event);
  size_t getEventHandlerCount(const std::string& event) const;
  // Raises the event now, as if the main movie had entered a frame that carries it.
  void fireEvent(const std::string& event);

  // Each texture name of the file with the path the hook answered for it.
  const std::vector<std::pair<std::string, std::string>>& getTexturePaths() const { return texturePaths_; }
  // The first texture the hook replaced by another path, loaded through the texture cache; null when
  // none was replaced (or the replacement is missing).
  Texture2D* getReplacedTexture() const { return replaced_.get(); }

  // Advances the movies by dt seconds.
  void update(float dt) override;
  void draw(Renderer* renderer, const AffineTransform& transform) override;

 protected:
  AnimationNode() = default;
  ~AnimationNode() override;

 private:
  struct Handler {
    int id;
    EventHandler callback;
  };

  void tick();
  void raise(const std::string& event, AnimationMovie* movie);
  const AnimationMovie* findMovie(const std::string& name) const;

  std::string path_;
  AnimationDescription description_;
  AnimationMovie root_{"_root"};
  std::vector<std::unique_ptr<AnimationMovie>> movies_;
  std::map<std::string, std::vector<Handler>> handlers_;
  int nextHandlerId_ = 1;
  double elapsed_ = 0;
  std::vector<std::pair<std::string, std::string>> texturePaths_;
  RefPtr<Texture2D> replaced_;
};

}  // namespace engine
