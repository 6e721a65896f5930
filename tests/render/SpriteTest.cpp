/*
 * Tests the state that sprites and their relatives keep, without drawing a frame: which part of a
 * texture is shown, what size follows from it, which shader program is attached, how a batch grows
 * and how a nine-slice divides its picture. Pictures and shaders are loaded by path, and the
 * getters are then compared with the known sizes in the file names. Missing files are part of the
 * contract: some calls then return null, while a sprite that already exists is emptied.
 */
#include <gtest/gtest.h>

#include "engine/2d/GLProgram.h"
#include "engine/2d/GLProgramCache.h"
#include "engine/2d/GLProgramState.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteBatchNode.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "render/RenderTest.h"

namespace {

using namespace engine;

class SpriteTest : public rendertest::RenderTest {};

TEST_F(SpriteTest, TextureRectangleGivesTheContentSize) {
  Sprite* sprite = Sprite::create("pictures/bar_20x100.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getContentSize(), Size(20, 100));
  sprite->setTextureRect(Rect(0, 45, 20, 55));
  EXPECT_EQ(sprite->getContentSize(), Size(20, 55));
  EXPECT_EQ(sprite->getTextureRect(), Rect(0, 45, 20, 55));
  Sprite* cut = Sprite::create("pictures/bar_20x100.png", Rect(0, 0, 10, 30));
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->getContentSize(), Size(10, 30));
}

TEST_F(SpriteTest, ChangingTheTextureShowsAllOfTheNewOne) {
  Sprite* sprite = Sprite::create();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getTexture(), nullptr);
  EXPECT_EQ(sprite->getContentSize(), Size::ZERO);
  EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));

  sprite->setTexture("pictures/bar_20x100.png");
  // Narrowing the rectangle first matters: the next setTexture has to drop it and show the full 37
  // × 19, not the 5 × 5 left over from the old picture.
  sprite->setTextureRect(Rect(0, 0, 5, 5));
  sprite->setTexture("pictures/quadrants_37x19.png");
  EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 37, 19));
  EXPECT_EQ(sprite->getContentSize(), Size(37, 19));

  // This picture has no pixels to load, yet it has a texture with a size, so layout works the same
  // with it.
  Texture2D* texture = TextureCache::getInstance()->addImage("pictures/manifest_only_64x32.png");
  sprite->setTexture(texture);
  EXPECT_EQ(sprite->getTexture(), texture);
  EXPECT_EQ(sprite->getContentSize(), Size(64, 32));
  Sprite* fromTexture = Sprite::createWithTexture(texture, Rect(10, 10, 4, 2));
  EXPECT_EQ(fromTexture->getContentSize(), Size(4, 2));

  // A missing picture leaves the sprite empty, as on a device, and is recorded.
  sprite->setTexture("pictures/nowhere.png");
  EXPECT_EQ(sprite->getTexture(), nullptr);
  EXPECT_EQ(sprite->getContentSize(), Size::ZERO);
  // The whole list is compared, so any other path recorded as missing during this test fails it as
  // well.
  EXPECT_EQ(TextureCache::getInstance()->getMissingPaths(), std::vector<std::string>{"pictures/nowhere.png"});
  // Creating from a null texture gives no sprite at all, unlike setTexture with a missing path,
  // which keeps the sprite and empties it.
  EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
}

TEST_F(SpriteTest, ProgramStatesAreSetAndReadBack) {
  Sprite* sprite = Sprite::create("pictures/white_8x8.png");
  GLProgramState* standard =
      GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
  ASSERT_NE(standard, nullptr);
  // A new sprite already has the standard state, and asking for it by name again gives the same
  // object, not an equal copy. Code can therefore keep the pointer and put it back later, as the
  // end of this block does.
  EXPECT_EQ(sprite->getGLProgramState(), standard);
  EXPECT_EQ(GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP),
            standard);
  EXPECT_FALSE(standard->getGLProgram()->isGrayscale());
  EXPECT_EQ(GLProgramState::getOrCreateWithGLProgramName("no such program"), nullptr);

  GLProgram* grey = GLProgram::createWithFilenames("shader/grey.vert", "shader/grey.frag");
  ASSERT_NE(grey, nullptr);
  EXPECT_TRUE(grey->isGrayscale());
  EXPECT_NE(grey->getVertexSource().find("a_texCoord"), std::string::npos);
  GLProgramState* state = GLProgramState::create(grey);
  // Zero is stored on purpose. Reading it back with a default of 7 tells a uniform set to 0 from
  // one that was never set, such as u_Other, which gives the default.
  state->setUniformFloat("u_Rate", 0.0f);
  EXPECT_TRUE(state->hasUniform("u_Rate"));
  EXPECT_EQ(state->getUniformFloat("u_Rate", 7.0f), 0.0f);
  EXPECT_EQ(state->getUniformFloat("u_Other", 7.0f), 7.0f);
  sprite->setGLProgramState(state);
  EXPECT_EQ(sprite->getGLProgramState(), state);
  sprite->setGLProgramState(standard);
  EXPECT_EQ(sprite->getGLProgramState(), standard);

  GLProgramCache::getInstance()->addGLProgram(grey, "grey");
  EXPECT_EQ(GLProgramCache::getInstance()->getGLProgram("grey"), grey);
  // Either source missing is enough to give null, so each of the two is left out once.
  EXPECT_EQ(GLProgram::createWithFilenames("shader/none.vert", "shader/grey.frag"), nullptr);
  EXPECT_EQ(GLProgram::createWithFilenames("shader/grey.vert", "shader/none.frag"), nullptr);
}

TEST_F(SpriteTest, TheAppsGreyScaleShaderNamesItsEffect) {
  GLProgram* program = GLProgram::createWithFilenames("shader/glayscale.vert", "shader/glayscale.frag");
  ASSERT_NE(program, nullptr);
  EXPECT_TRUE(program->isGrayscale());
}

TEST_F(SpriteTest, EffectPragmaIsFoundOnlyOnItsOwnLine) {
  const struct {
    const char* fragment;
    const char* effect;
  } cases[] = {
      {"#pragma effect grayscale\nvoid main() {}\n", "grayscale"},
      {"void main() {}\n  #  pragma effect sepia  \n", "sepia"},
      {"// #pragma effect grayscale\nvoid main() {}\n", ""},
      {"#pragma optimize(on)\nvoid main() {}\n", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fragment);
    EXPECT_EQ(GLProgram::createWithByteArrays("void main() {}", c.fragment)->getEffect(), c.effect);
  }
}

TEST_F(SpriteTest, BatchNodeCapacityGrowsWithItsChildren) {
  SpriteBatchNode* batch = SpriteBatchNode::create("pictures/white_8x8.png", 3);
  ASSERT_NE(batch, nullptr);
  EXPECT_EQ(batch->getCapacity(), 3u);
  // Loading the same path again yields the same texture object, so comparing pointers is enough.
  EXPECT_EQ(batch->getTexture(), TextureCache::getInstance()->addImage("pictures/white_8x8.png"));
  // Filling the batch to exactly its capacity must not enlarge it; only the fourth child does.
  for (int i = 0; i < 3; ++i) batch->addChild(Sprite::create("pictures/white_8x8.png"));
  EXPECT_EQ(batch->getCapacity(), 3u);
  batch->addChild(Sprite::create("pictures/white_8x8.png"), 1);
  batch->addChild(Sprite::create("pictures/white_8x8.png"), 1, 7);
  batch->addChild(Sprite::create("pictures/white_8x8.png"), 1, std::string("named"));
  // Six children are in the batch by now, added through the different addChild overloads. The
  // bound is "at least", which leaves the growth step free.
  EXPECT_GE(batch->getCapacity(), 6u);
  EXPECT_EQ(SpriteBatchNode::create("album/missing.png"), nullptr);
  EXPECT_EQ(SpriteBatchNode::create("pictures/white_8x8.png")->getCapacity(), SpriteBatchNode::kDefaultCapacity);
}

TEST_F(SpriteTest, NineSliceKeepsItsOriginalSizeAndInsets) {
  Scale9Sprite* plain = Scale9Sprite::create("pictures/frame_90x60.png");
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->getOriginalSize(), Size(90, 60));
  EXPECT_EQ(plain->getContentSize(), Size(90, 60));
  EXPECT_EQ(plain->getCentreSlice(), Rect(30, 20, 30, 20));  // no insets: the middle third

  Scale9Sprite* framed = Scale9Sprite::create("pictures/frame_90x60.png", Rect(45, 0, 10, 10));
  ASSERT_NE(framed, nullptr);
  EXPECT_EQ(framed->getCapInsets(), Rect(45, 0, 10, 10));
  // Stretching changes the content size only; the original size stays that of the picture, since
  // the slices are cut from it.
  framed->setContentSize(Size(400, 475));
  EXPECT_EQ(framed->getContentSize(), Size(400, 475));
  EXPECT_EQ(framed->getOriginalSize(), Size(90, 60));
  // From (80, 50) the 90 × 60 picture has 10 columns and 10 rows left, so a request for 40 × 40 is
  // cut to 10 × 10. The origin does not move.
  framed->setCapInsets(Rect(80, 50, 40, 40));  // beyond the picture: clamped into it
  EXPECT_EQ(framed->getCentreSlice(), Rect(80, 50, 10, 10));

  Scale9Sprite* empty = Scale9Sprite::create();
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->getContentSize(), Size::ZERO);
  // A nine-slice made without a picture has no size of its own, so the first texture sets both its
  // original and its content size.
  empty->setTexture("pictures/quadrants_37x19.png");
  EXPECT_EQ(empty->getOriginalSize(), Size(37, 19));
  EXPECT_EQ(empty->getContentSize(), Size(37, 19));
  EXPECT_EQ(Scale9Sprite::create("pictures/nowhere.png"), nullptr);
}

}  // namespace
