/*
 * Pairs a program with its float uniforms, either as a private state or as one shared through a
 * static map keyed by program address. The map holds each state and the state holds its program,
 * so a key's address cannot be reused while its entry exists. A uniform set on a shared state is
 * seen by everyone who uses it.
 */
#include "engine/2d/GLProgramState.h"

#include <unordered_map>

#include "engine/2d/GLProgram.h"
#include "engine/2d/GLProgramCache.h"

namespace engine {
namespace {

std::unordered_map<const GLProgram*, RefPtr<GLProgramState>>& sharedStates() {
  static auto* states = new std::unordered_map<const GLProgram*, RefPtr<GLProgramState>>();
  return *states;
}

}  // namespace

GLProgramState* GLProgramState::create(GLProgram* program) {
  if (!program) return nullptr;
  auto* state = new GLProgramState();
  state->program_ = program;
  state->autorelease();
  return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program) {
  if (!program) return nullptr;
  auto& states = sharedStates();
  auto it = states.find(program);
  if (it != states.end()) return it->second.get();
  GLProgramState* state = create(program);
  // create returns an autoreleased state; the map's reference is what keeps it beyond that.
  states[program] = state;
  return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgramName(const std::string& name) {
  // An unknown name yields a null program, which comes back as a null state.
  return getOrCreateWithGLProgram(GLProgramCache::getInstance()->getGLProgram(name));
}

void GLProgramState::purgeCachedStates() { sharedStates().clear(); }

void GLProgramState::setUniformFloat(const std::string& name, float value) { floats_[name] = value; }

float GLProgramState::getUniformFloat(const std::string& name, float fallback) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? fallback : it->second;
}

}  // namespace engine
