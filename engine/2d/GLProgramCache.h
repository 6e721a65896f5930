#pragma once
// Programs by name. Holds the standard sprite programs from the start (see GLProgram's names); programs
// added under other keys stay until removed or the engine is reset.
#include <map>
#include <string>

#include "engine/base/RefPtr.h"

namespace engine {

class GLProgram;

class GLProgramCache {
 public:
  static GLProgramCache* getInstance();

  // Null when no program has that key.
  GLProgram* getGLProgram(const std::string& key) const;
  // Keeps a reference; replaces a program of the same key.
  void addGLProgram(GLProgram* program, const std::string& key);
  void removeGLProgram(const std::string& key);
  // Back to the standard programs only.
  void reset();

 private:
  GLProgramCache();
  void loadStandardPrograms();

  std::map<std::string, RefPtr<GLProgram>> programs_;
};

}  // namespace engine
