/*
 * Builds shader programs as stored text and picks a drawing effect out of the fragment source.
 * Both factories end in setSources, which copies the texts and scans for the effect once, so
 * getEffect is a plain lookup later. The file factory reads both files before it creates a
 * program, so a failed read leaves nothing behind.
 */
#include "engine/2d/GLProgram.h"

#include <sstream>

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

namespace engine {
namespace {

std::string effectOf(const std::string& source) {
  std::istringstream lines(source);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::string hash, pragma, effect, name;
    words >> hash;
    if (hash == "#pragma") {
      words >> effect >> name;
    } else if (hash == "#") {
      words >> pragma >> effect >> name;
      if (pragma != "pragma") continue;
    } else {
      continue;
    }
    // A directive without a name does not end the search; a later line can still supply one.
    if (effect == "effect" && !name.empty()) return name;
  }
  return std::string();
}

}  // namespace

void GLProgram::setSources(const std::string& vertexSource, const std::string& fragmentSource) {
  vertexSource_ = vertexSource;
  fragmentSource_ = fragmentSource;
  effect_ = effectOf(fragmentSource);
}

GLProgram* GLProgram::createWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource) {
  auto* program = new GLProgram();
  program->setSources(vertexSource, fragmentSource);
  program->autorelease();
  return program;
}

GLProgram* GLProgram::createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile) {
  const FileUtils& files = FileUtils::getInstance();
  std::string vertex, fragment;
  if (!files.readFile(vertexFile, vertex)) {
    log("GLProgram: cannot read the vertex shader '%s'", vertexFile.c_str());
    return nullptr;
  }
  if (!files.readFile(fragmentFile, fragment)) {
    log("GLProgram: cannot read the fragment shader '%s'", fragmentFile.c_str());
    return nullptr;
  }
  GLProgram* program = createWithByteArrays(vertex, fragment);
  program->vertexFile_ = vertexFile;
  program->fragmentFile_ = fragmentFile;
  return program;
}

}  // namespace engine
