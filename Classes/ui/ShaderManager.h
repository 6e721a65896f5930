#pragma once
// Gives sprites the normal program or the grey-scale one (disabled buttons and items). The grey-scale
// program comes from the app's assets "shader/glayscale.vert" and "shader/glayscale.frag", with its
// uniform "u_Rate" at 0. Main thread only.
#include <map>

#include "engine/base/RefPtr.h"

namespace engine {
class GLProgramState;
class Sprite;
class Texture2D;
}  // namespace engine

class ShaderManager {
 public:
  enum eSHADER_TYPE : int {
    NORMAL = 0,
    GRAY_SCALE = 1,
  };

  static constexpr const char* GRAY_SCALE_VERTEX_FILE = "shader/glayscale.vert";
  static constexpr const char* GRAY_SCALE_FRAGMENT_FILE = "shader/glayscale.frag";
  static constexpr const char* RATE_UNIFORM = "u_Rate";

  static ShaderManager& getInstance();

  // Builds both program states (again: anew). A program whose files are missing is logged and left out.
  void initialize();
  // Gives the sprite the type's program state; nothing for a type without one.
  void setShader(eSHADER_TYPE type, engine::Sprite* sprite);
  engine::GLProgramState* getProgramState(eSHADER_TYPE type) const;
  // Linear filtering and repeat wrapping in both directions.
  static void setBackgroundRepeat(engine::Texture2D* texture);

 private:
  ShaderManager() = default;

  std::map<eSHADER_TYPE, engine::RefPtr<engine::GLProgramState>> _programStates;
};
