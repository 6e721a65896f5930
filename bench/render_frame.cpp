// Rendering one 750 × 1334 frame of 300 sprites (pictures with pixels and placeholder boxes; scaled,
// rotated, tinted, faded, some cut to a texture rectangle) and 50 labels (Latin and CJK, some wrapped).
// Goal: under 20 ms in Release.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/2d/Image.h"
#include "engine/2d/Label.h"
#include "engine/2d/LayerColor.h"
#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/2d/TextureCache.h"
#include "engine/app/Director.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"

namespace {

using namespace engine;

constexpr int kSprites = 300;
constexpr int kLabels = 50;

// A picture of its own pattern, so each texture is a real image with alpha at its edge.
Texture2D* makePicture(int index, int width, int height) {
  std::vector<unsigned char> rgba(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      unsigned char* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      p[0] = static_cast<unsigned char>(x * 255 / width);
      p[1] = static_cast<unsigned char>(y * 255 / height);
      p[2] = static_cast<unsigned char>(index * 37);
      p[3] = (x == 0 || y == 0) ? 128 : 255;
    }
  }
  RefPtr<Image> image(Image::create());
  image->initWithRawData(rgba.data(), width, height);
  return TextureCache::getInstance()->addImage(image.get(), "bench/picture" + std::to_string(index) + ".png");
}

Scene* buildScene() {
  Director* director = Director::getInstance();
  director->reset();
  Scene* scene = Scene::create();
  director->runWithScene(scene);
  scene->addChild(LayerColor::create(Color4B(240, 235, 225, 255)));
  std::vector<RefPtr<Texture2D>> textures;
  for (int i = 0; i < 12; ++i) textures.emplace_back(makePicture(i, 48 + i * 8, 40 + i * 6));
  for (int i = 0; i < 8; ++i) {
    textures.emplace_back(Texture2D::createPlaceholder(60 + i * 10, 50 + i * 5, "image/bench/stand_in" + std::to_string(i) + ".png"));
  }
  for (int i = 0; i < kSprites; ++i) {
    Texture2D* texture = textures[static_cast<size_t>(i) % textures.size()].get();
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(static_cast<float>((i * 97) % 750), static_cast<float>((i * 53) % 1334));
    sprite->setScale(0.6f + static_cast<float>(i % 5) * 0.2f);
    if (i % 3 == 0) sprite->setRotation(static_cast<float>(i % 360));
    if (i % 7 == 0) sprite->setColor(Color3B(200, 120, 255));
    if (i % 11 == 0) sprite->setOpacity(150);
    if (i % 13 == 0) sprite->setTextureRect(Rect(0, 0, texture->getContentSize().width / 2, texture->getContentSize().height));
    sprite->setFlippedX(i % 4 == 0);
    scene->addChild(sprite, i % 3);
  }
  const char* texts[] = {"Coins 12,345", "ごはんをあげよう", "仲良しレベル 12", "Shop", "今日のおすすめ商品です"};
  for (int i = 0; i < kLabels; ++i) {
    Label* label = Label::createWithTTF(texts[i % 5], "fonts/logotypejp_mp_b_1.1.ttf", 20.0f + static_cast<float>(i % 4) * 6);
    if (i % 5 == 4) label->setMaxLineWidth(160);
    label->setTextColor(Color4B(40, 30, 20, 255));
    label->setPosition(static_cast<float>((i * 131) % 700 + 25), static_cast<float>((i * 89) % 1300 + 17));
    scene->addChild(label, 5);
  }
  director->step(1.0f / 60);
  return scene;
}

void BM_RenderFrame(benchmark::State& state) {
  Scene* scene = buildScene();
  Renderer renderer(750, 1334);
  renderer.render(scene);  // first use builds the texture surfaces and the font's glyphs
  for (auto _ : state) renderer.render(scene);
  state.counters["quads"] = renderer.getStats().quads;
  state.counters["texts"] = renderer.getStats().texts;
  Director::getInstance()->reset();
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

// The whole of one screen capture: a new frame, the drawing and the PNG written to a temporary folder.
// Goal: under 50 ms in Release.
void BM_CaptureToPng(benchmark::State& state) {
  buildScene();
  const std::string path = (std::filesystem::temp_directory_path() / "wumbleton-bench-capture.png").string();
  for (auto _ : state) benchmark::DoNotOptimize(utils::captureNow(path));
  std::remove(path.c_str());
  Director::getInstance()->reset();
}
BENCHMARK(BM_CaptureToPng)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
