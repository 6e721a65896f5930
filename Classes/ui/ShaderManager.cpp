/*
 * Keeps one program state per shader type in a map and hands it to sprites on request. initialize
 * fills the map and has to run before setShader has any effect; until then lookups give null.
 * Texture wrapping is set by a separate static helper that touches none of this state.
 */
#include "ui/ShaderManager.h"

#include "engine/2d/GLProgram.h"
#include "engine/2d/GLProgramState.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace {

constexpr const char* kFile = "Classes/ui/ShaderManager";

}  // namespace

ShaderManager& ShaderManager::getInstance() {
  static ShaderManager instance;
  return instance;
}

void ShaderManager::initialize() {
  Singleton<Log>::getInstance()->print("Classes/ui/ShaderManager", __LINE__, "initialize ShaderManager");
  _programStates.clear();
  if (engine::GLProgramState* normal = engine::GLProgramState::getOrCreateWithGLProgramName(
          engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP)) {
    _programStates[NORMAL] = normal;
  }
  // NORMAL is already stored by now, so a failed grey program costs the grey look but leaves the
  // normal entry in place.
  engine::GLProgram* grey = engine::GLProgram::createWithFilenames(GRAY_SCALE_VERTEX_FILE, GRAY_SCALE_FRAGMENT_FILE);
  if (!grey) {
    Singleton<Log>::getInstance()->error(kFile, __LINE__, "the grey-scale program cannot be read");
    return;
  }
  engine::GLProgramState* state = engine::GLProgramState::create(grey);
  state->setUniformFloat(RATE_UNIFORM, 0.0f);
  _programStates[GRAY_SCALE] = state;
}

void ShaderManager::setShader(eSHADER_TYPE type, engine::Sprite* sprite) {
  engine::GLProgramState* state = getProgramState(type);
  // A type without a state leaves the sprite with the program it already has.
  if (sprite && state) sprite->setGLProgramState(state);
}

engine::GLProgramState* ShaderManager::getProgramState(eSHADER_TYPE type) const {
  auto it = _programStates.find(type);
  return it == _programStates.end() ? nullptr : it->second.get();
}

void ShaderManager::setBackgroundRepeat(engine::Texture2D* texture) {
  if (!texture) return;
  engine::Texture2D::TexParams params;
  params.minFilter = engine::GL_LINEAR;
  params.magFilter = engine::GL_LINEAR;
  // Coordinates beyond 1 tile the picture: 2.25 samples the same place as 0.25.
  params.wrapS = engine::GL_REPEAT;
  params.wrapT = engine::GL_REPEAT;
  texture->setTexParameters(params);
}
