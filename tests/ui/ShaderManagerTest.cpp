/*
 * Checks that the shared shader manager hands out a normal and a grey-scale program, puts them on
 * sprites and sets a texture to repeat. The fixture points the file search at the fixture pictures
 * plus the default resource root and then reloads the manager, because the grey-scale program
 * comes from files found through those paths. The colour checks draw a sprite into a 750 x 1334
 * frame and read one pixel back. The manager and the file search are singletons, so the fixture
 * restores both after a test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/2d/GLProgram.h"
#include "engine/2d/GLProgramState.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/files/FileUtils.h"
#include "engine/render/GLConstants.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "ui/ShaderManager.h"

namespace {

using engine::GLProgramState;
using engine::Sprite;

class ShaderManagerTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto& files = engine::FileUtils::getInstance();
    // The paths are kept before they are replaced, so that TearDown can put them back.
    saved_ = files.getSearchPaths();
    files.setSearchPaths({WUMBLETON_SOURCE_DIR "/tests/fixtures/", files.getDefaultResourceRootPath()});
    shaders().initialize();
  }
  void TearDown() override {
    engine::FileUtils::getInstance().setSearchPaths(saved_);
    // The paths must be back first: this reload replaces what a test left in the manager when it
    // ran with other paths, such as the one without shader files.
    shaders().initialize();
    EngineTest::TearDown();
  }

  static ShaderManager& shaders() { return ShaderManager::getInstance(); }

  // The colour at the middle of the 37 x 19 picture's top-left (red) quarter, drawn at the frame's corner.
  static engine::Color4B topLeftQuarter(Sprite* sprite) {
    sprite->setAnchorPoint(engine::Vec2::ZERO);
    sprite->setPosition(0, 0);
    engine::Renderer frame(750, 1334);
    frame.clear(engine::Color4B(0, 0, 0, 255));
    frame.render(sprite);
    // Rows count from the top here: the picture covers rows 1315 to 1333, so row 1319 is its fifth
    // row, inside the upper half, and column 9 lies in the middle of the left half.
    return frame.getPixel(9, 1334 - 19 + 4);
  }

 private:
  std::vector<std::string> saved_;
};

TEST_F(ShaderManagerTest, TheNormalAndTheGreyScalePrograms) {
  GLProgramState* normal = shaders().getProgramState(ShaderManager::NORMAL);
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(normal->getGLProgram(),
            GLProgramState::getOrCreateWithGLProgramName(engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP)
                ->getGLProgram());

  GLProgramState* grey = shaders().getProgramState(ShaderManager::GRAY_SCALE);
  ASSERT_NE(grey, nullptr);
  EXPECT_NE(grey->getGLProgram()->getVertexFile().find("shader/glayscale.vert"), std::string::npos);
  EXPECT_NE(grey->getGLProgram()->getFragmentFile().find("shader/glayscale.frag"), std::string::npos);
  EXPECT_TRUE(grey->getGLProgram()->isGrayscale());
  EXPECT_TRUE(grey->hasUniform("u_Rate"));
  // The second argument differs from the expected value, so a fallback could not pass for a
  // uniform that was set.
  EXPECT_EQ(grey->getUniformFloat("u_Rate", 1.0f), 0.0f);
  EXPECT_EQ(grey->getUniformFloats().size(), 1u);
}

TEST_F(ShaderManagerTest, SpritesTurnGreyAndBack) {
  Sprite* sprite = Sprite::create("pictures/quadrants_37x19.png");
  ASSERT_NE(sprite, nullptr);
  const engine::Color4B red = topLeftQuarter(sprite);
  EXPECT_GT(red.r, 200);
  EXPECT_LT(red.g, 50);

  shaders().setShader(ShaderManager::GRAY_SCALE, sprite);
  EXPECT_EQ(sprite->getGLProgramState(), shaders().getProgramState(ShaderManager::GRAY_SCALE));
  const engine::Color4B grey = topLeftQuarter(sprite);
  EXPECT_LE(std::abs(grey.r - grey.g), 2);
  EXPECT_LE(std::abs(grey.g - grey.b), 2);
  EXPECT_GT(grey.r, 30) << "grey, not black";

  shaders().setShader(ShaderManager::NORMAL, sprite);
  EXPECT_EQ(sprite->getGLProgramState(), shaders().getProgramState(ShaderManager::NORMAL));
  EXPECT_EQ(topLeftQuarter(sprite).r, red.r);

  shaders().setShader(ShaderManager::GRAY_SCALE, nullptr);  // nothing to change
  // A type value with no program leaves the sprite on the one it has, here still NORMAL.
  shaders().setShader(static_cast<ShaderManager::eSHADER_TYPE>(2), sprite);
  EXPECT_EQ(sprite->getGLProgramState(), shaders().getProgramState(ShaderManager::NORMAL));
}

TEST_F(ShaderManagerTest, WithoutTheShaderFilesSpritesKeepTheirProgram) {
  // Without the resource root the grey-scale files cannot be found. The manager notices only when
  // it is initialized again, and the log capture has to be in place before that to catch the
  // message.
  engine::FileUtils::getInstance().setSearchPaths({WUMBLETON_SOURCE_DIR "/tests/fixtures/"});
  LogCapture log;
  shaders().initialize();
  EXPECT_EQ(shaders().getProgramState(ShaderManager::GRAY_SCALE), nullptr);
  EXPECT_TRUE(log.contains("grey-scale"));
  Sprite* sprite = Sprite::create("pictures/white_8x8.png");
  GLProgramState* before = sprite->getGLProgramState();
  shaders().setShader(ShaderManager::GRAY_SCALE, sprite);
  EXPECT_EQ(sprite->getGLProgramState(), before);
}

TEST_F(ShaderManagerTest, ARepeatingBackground) {
  Sprite* sprite = Sprite::create("pictures/white_8x8.png");
  engine::Texture2D* texture = sprite->getTexture();
  ASSERT_NE(texture, nullptr);
  // Starts from the other filter, so that the linear filters checked below must come from
  // setBackgroundRepeat.
  texture->setAliasTexParameters();
  ShaderManager::setBackgroundRepeat(texture);
  const engine::Texture2D::TexParams& params = texture->getTexParameters();
  EXPECT_EQ(params.minFilter, engine::GL_LINEAR);
  EXPECT_EQ(params.magFilter, engine::GL_LINEAR);
  EXPECT_EQ(params.wrapS, engine::GL_REPEAT);
  EXPECT_EQ(params.wrapT, engine::GL_REPEAT);
  // A null texture has to be accepted without a crash.
  ShaderManager::setBackgroundRepeat(nullptr);
}

}  // namespace
