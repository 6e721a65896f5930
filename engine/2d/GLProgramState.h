#pragma once
// A program with the values of its uniforms (floats only). Sprites hold one; the renderer reads the
// program's effect from it.
#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

class GLProgram;

class GLProgramState : public Ref {
 public:
  // A new state of its own for the program; null for a null program.
  static GLProgramState* create(GLProgram* program);
  // One shared state per program name of the program cache; null when the cache has no such program.
  static GLProgramState* getOrCreateWithGLProgramName(const std::string& name);
  // One shared state per program.
  static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
  // Forgets the shared states (engine reset).
  static void purgeCachedStates();

  GLProgram* getGLProgram() const { return program_.get(); }

  void setUniformFloat(const std::string& name, float value);
  bool hasUniform(const std::string& name) const { return floats_.count(name) != 0; }
  // The value set under the name, or `fallback` when none was set.
  float getUniformFloat(const std::string& name, float fallback = 0.0f) const;
  const std::map<std::string, float>& getUniformFloats() const { return floats_; }

 private:
  GLProgramState() = default;

  RefPtr<GLProgram> program_;
  std::map<std::string, float> floats_;
};

}  // namespace engine
