#pragma once
// A shader program as sources only: nothing is compiled. A fragment source may name a drawing effect on a
// line of its own, "#pragma effect <name>" (GLSL ignores unknown pragmas); the software renderer honours
// the effect "grayscale" by drawing the sprite in grey.
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class GLProgram : public Ref {
 public:
  // Names of the programs the program cache holds from the start.
  static constexpr const char* SHADER_NAME_POSITION_TEXTURE_COLOR = "ShaderPositionTextureColor";
  static constexpr const char* SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP = "ShaderPositionTextureColor_noMVP";
  static constexpr const char* SHADER_NAME_POSITION_COLOR = "ShaderPositionColor";
  static constexpr const char* EFFECT_GRAYSCALE = "grayscale";

  static GLProgram* createWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource);
  // Sources read from files along the search paths; null (logged) when either cannot be read.
  static GLProgram* createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);

  const std::string& getVertexSource() const { return vertexSource_; }
  const std::string& getFragmentSource() const { return fragmentSource_; }
  // The files it was read from (empty for byte arrays).
  const std::string& getVertexFile() const { return vertexFile_; }
  const std::string& getFragmentFile() const { return fragmentFile_; }
  // The effect named in the fragment source, or "".
  const std::string& getEffect() const { return effect_; }
  bool isGrayscale() const { return effect_ == EFFECT_GRAYSCALE; }

 private:
  GLProgram() = default;
  void setSources(const std::string& vertexSource, const std::string& fragmentSource);

  std::string vertexSource_;
  std::string fragmentSource_;
  std::string vertexFile_;
  std::string fragmentFile_;
  std::string effect_;
};

}  // namespace engine
