/*
 * Keeps a process-wide map from names to shader programs, filled with the standard ones by the
 * constructor and again by reset. The map owns a reference to each program, and lookups hand out
 * plain pointers. It works with GLProgramState, whose shared states are keyed by program, so a
 * reset has to drop those as well.
 */
#include "engine/2d/GLProgramCache.h"

#include "engine/2d/GLProgram.h"
#include "engine/2d/GLProgramState.h"

namespace engine {
namespace {

const char* const kTextureVertex =
    "attribute vec4 a_position;\nattribute vec2 a_texCoord;\nattribute vec4 a_color;\n"
    "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\n"
    "void main() {\n  gl_Position = CC_PMatrix * a_position;\n  v_fragmentColor = a_color;\n"
    "  v_texCoord = a_texCoord;\n}\n";
const char* const kTextureFragment =
    "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\n"
    "void main() {\n  gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);\n}\n";
const char* const kColorVertex =
    "attribute vec4 a_position;\nattribute vec4 a_color;\nvarying vec4 v_fragmentColor;\n"
    "void main() {\n  gl_Position = CC_MVPMatrix * a_position;\n  v_fragmentColor = a_color;\n}\n";
const char* const kColorFragment =
    "varying vec4 v_fragmentColor;\nvoid main() {\n  gl_FragColor = v_fragmentColor;\n}\n";

}  // namespace

GLProgramCache* GLProgramCache::getInstance() {
  // Allocated once and not deleted, so it stays usable by destructors that run at program exit.
  static GLProgramCache* cache = new GLProgramCache();
  return cache;
}

// Loading works on this object directly; calling getInstance from here would re-enter the
// initialisation of its static.
GLProgramCache::GLProgramCache() { loadStandardPrograms(); }

void GLProgramCache::loadStandardPrograms() {
  addGLProgram(GLProgram::createWithByteArrays(kTextureVertex, kTextureFragment),
               GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR);
  // The same text as above but a separate program object, so the two names start with separate
  // shared states.
  addGLProgram(GLProgram::createWithByteArrays(kTextureVertex, kTextureFragment),
               GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
  addGLProgram(GLProgram::createWithByteArrays(kColorVertex, kColorFragment), GLProgram::SHADER_NAME_POSITION_COLOR);
}

GLProgram* GLProgramCache::getGLProgram(const std::string& key) const {
  auto it = programs_.find(key);
  // The reference stays with the map, so a caller that keeps the program past a removal or reset
  // needs its own.
  return it == programs_.end() ? nullptr : it->second.get();
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key) {
  // A null program leaves an existing entry under the key in place.
  if (!program) return;
  programs_[key] = program;
}

void GLProgramCache::removeGLProgram(const std::string& key) { programs_.erase(key); }

void GLProgramCache::reset() {
  programs_.clear();
  loadStandardPrograms();
  // Shared states hold references to the programs just dropped and would keep them alive.
  GLProgramState::purgeCachedStates();
}

}  // namespace engine
