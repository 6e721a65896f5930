/*
 * Plays animations described by small JSON files in a running scene and checks what they do frame
 * by frame. A path goes to AnimationNode, which takes its size, movies and events from the
 * description; stepping the scene then advances the movies and calls the handlers added under an
 * event's name. A description that is absent or invalid is replaced by a default and its path is
 * recorded, which the last tests read back through AnimationLibrary and AssetReport. The search
 * paths, the log sink and the library's record are shared by the process, so the test without the
 * fixture puts them back itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/2d/Texture2D.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimationNode.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/render/AssetReport.h"
#include "render/RenderTest.h"
#include "support/TempFolder.h"

namespace {

using namespace engine;

// Nodes made by play() are children of a running scene, so step() advances them. Handlers add a
// word to calls, which shows how often they ran and in which order.
class AnimationTest : public rendertest::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    scene = runScene();
  }
  // The hook is handed to create(), because the textures are asked for while the node is being
  // made and not when it first plays.
  AnimationNode* play(const std::string& path, const AnimationNode::TextureLoadHook& hook = nullptr) {
    AnimationNode* node = AnimationNode::create(path, hook);
    scene->addChild(node);
    return node;
  }
  Scene* scene = nullptr;
  std::vector<std::string> calls;
};

// box.lwf: 200 × 100 at 60 frames a second, 30 frames, movies "chara" and "shadow", "FINISH" at 30.
TEST_F(AnimationTest, FinishAtFrameThirtyCallsBothHandlersInOrderAfterThirtyFrames) {
  AnimationNode* node = play("flash/test/box.lwf");
  // The handler is given the movie the event belongs to, and its name goes into the record to show
  // that FINISH comes from "chara".
  node->addEventHandler("FINISH", [this](AnimationMovie* movie) { calls.push_back("first " + movie->getName()); });
  node->addEventHandler("FINISH", [this](AnimationMovie*) { calls.push_back("second"); });
  // One step short of the event. A new movie is at frame 0 and each step enters the next frame, so
  // after 29 steps it is at 29.
  step(29);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(node->getCurrentFrame("chara"), 29);
  step();
  EXPECT_EQ(calls, (std::vector<std::string>{"first chara", "second"}));
  // Twice the length of the animation: a looping movie would have reached frame 30 twice more and
  // called the handlers again.
  step(60);  // no loop: the movies stop on their last frame
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(node->getCurrentFrame("chara"), 30);
  EXPECT_FALSE(node->isMoviePlaying("chara"));
}

// An id is valid together with the event name it was given for, and only until it is removed.
TEST_F(AnimationTest, RemovedHandlersAreNotCalled) {
  AnimationNode* node = play("flash/test/box.lwf");
  const int first = node->addEventHandler("FINISH", [this](AnimationMovie*) { calls.push_back("first"); });
  const int second = node->addEventHandler("FINISH", [this](AnimationMovie*) { calls.push_back("second"); });
  EXPECT_NE(first, second);
  EXPECT_TRUE(node->removeEventHandler("FINISH", first));
  // The same id a second time removes nothing, and the result says so.
  EXPECT_FALSE(node->removeEventHandler("FINISH", first));
  EXPECT_FALSE(node->removeEventHandler("STEP", second));  // the id belongs to another name
  EXPECT_EQ(node->getEventHandlerCount("FINISH"), 1u);
  step(30);
  EXPECT_EQ(calls, std::vector<std::string>{"second"});
  // With the last handler gone, firing the event by hand reaches nobody, so the record keeps its
  // single entry.
  node->removeEventHandlers("FINISH");
  node->fireEvent("FINISH");
  EXPECT_EQ(calls.size(), 1u);
}

// Changes the handler list and drops the node from inside a handler. The second handler is removed
// before its turn and must be skipped, while the third is still registered and must run although
// the node has already left the scene.
TEST_F(AnimationTest, HandlersMayRemoveOthersOrDropTheNode) {
  AnimationNode* node = play("flash/test/box.lwf");
  // Captured by reference, because the first handler is added before the id of the second is
  // known.
  int secondId = 0;
  node->addEventHandler("FINISH", [&](AnimationMovie*) {
    calls.push_back("first");
    node->removeEventHandler("FINISH", secondId);
    node->removeFromParent();  // the last reference goes; the node lives until its event is over
  });
  secondId = node->addEventHandler("FINISH", [this](AnimationMovie*) { calls.push_back("second"); });
  node->addEventHandler("FINISH", [this](AnimationMovie*) { calls.push_back("third"); });
  step(30);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  // Runs the scene on without the node, so that anything still trying to advance it would show
  // here.
  step(5);
}

// The hook gets the full path, the folder with its closing slash and the bare name, and the path
// it returns is the one used.
TEST_F(AnimationTest, TheTextureHookIsAskedForEachTextureName) {
  std::vector<std::tuple<std::string, std::string, std::string>> asked;
  AnimationNode* node = play("flash/test/box.lwf", [&](const std::string& path, const std::string& folder,
                                                       const std::string& name) {
    asked.emplace_back(path, folder, name);
    // Returning the path as it came means no replacement. Here chara.png is exchanged and
    // shadow.png stays as it is.
    return name == "chara.png" ? std::string("pictures/white_8x8.png") : path;
  });
  // No step has run yet, so the questions must have come from creating the node, one per texture
  // and in this order.
  EXPECT_EQ(asked, (std::vector<std::tuple<std::string, std::string, std::string>>{
                       {"flash/test/chara.png", "flash/test/", "chara.png"},
                       {"flash/test/shadow.png", "flash/test/", "shadow.png"}}));
  // Pairs each texture name with the path chosen for it, whether the hook changed it or not.
  EXPECT_EQ(node->getTexturePaths(), (std::vector<std::pair<std::string, std::string>>{
                                         {"chara.png", "pictures/white_8x8.png"},
                                         {"shadow.png", "flash/test/shadow.png"}}));
  ASSERT_NE(node->getReplacedTexture(), nullptr);
  EXPECT_EQ(node->getReplacedTexture()->getPath(), "pictures/white_8x8.png");
  // Without a hook nothing is replaced and the file's own textures are not looked up.
  AnimationNode* own = play("flash/test/box.lwf");
  EXPECT_EQ(own->getReplacedTexture(), nullptr);
  EXPECT_TRUE(AssetReport::collect().empty());
}

// STEP belongs to "shadow" alone, so one event gives one call and not one for each movie in the
// file.
TEST_F(AnimationTest, EventsBelongToTheirMovieAndFrameRate) {
  AnimationNode* node = play("flash/test/box.lwf");
  node->addEventHandler("STEP", [this](AnimationMovie* movie) { calls.push_back(movie->getName()); });
  step(10);
  EXPECT_EQ(calls, std::vector<std::string>{"shadow"});

  // slow.lwf: 30 frames a second, 3 frames, looping, "TICK" at frames 1 and 3.
  AnimationNode* slow = play("flash/test/slow.lwf");
  int ticks = 0;
  slow->addEventHandler("TICK", [&](AnimationMovie*) { ++ticks; });
  // At 30 frames a second a movie moves half a frame per step. Steps 2 and 3 are in frame 1, 4 and
  // 5 in frame 2, 6 and 7 in frame 3, and step 8 loops back to frame 1. TICK therefore comes at
  // steps 2, 6 and 8.
  const int expected[] = {0, 1, 1, 1, 1, 2, 2, 3};  // after each engine frame at 60 a second
  for (int i = 0; i < 8; ++i) {
    step();
    EXPECT_EQ(ticks, expected[i]) << "frame " << i + 1;
  }
  EXPECT_EQ(slow->getCurrentFrame("main"), 1);
  EXPECT_TRUE(slow->isMoviePlaying("main"));
}

// Controls one movie by name while the other plays on. A jump does not call handlers at once: the
// target frame is entered, and its event fired, at the next step.
TEST_F(AnimationTest, MoviesStopPlayAndJump) {
  AnimationNode* node = play("flash/test/box.lwf");
  node->addEventHandler("FINISH", [this](AnimationMovie*) { calls.push_back("finish"); });
  step(10);
  EXPECT_TRUE(node->stopMovie("chara"));
  // Ten steps have run before, so "shadow" would be at 40 by now; it stays on its last frame, 30.
  step(30);
  EXPECT_EQ(node->getCurrentFrame("chara"), 10);
  EXPECT_EQ(node->getCurrentFrame("shadow"), 30);  // the other movie played on
  EXPECT_TRUE(calls.empty());
  // The target is the frame that holds FINISH, so a stopped movie that jumps there must still call
  // the handler.
  EXPECT_TRUE(node->gotoAndPlayMovie("chara", 30));
  EXPECT_TRUE(calls.empty());  // entered at the next frame
  step();
  EXPECT_EQ(calls, std::vector<std::string>{"finish"});
  EXPECT_TRUE(node->gotoAndPlayMovie("chara", 1));  // back to the start, playing again
  step();
  EXPECT_EQ(node->getCurrentFrame("chara"), 1);
  // A frame past the end is brought back to the last one, so the jump to 999 reaches frame 30 and
  // FINISH is called a second time.
  EXPECT_TRUE(node->gotoAndPlayMovie("chara", 999));
  step();
  EXPECT_EQ(calls.size(), 2u);
  // A name that no movie has is answered with false and changes nothing.
  EXPECT_FALSE(node->playMovie("nobody"));
  EXPECT_FALSE(node->stopMovie("nobody"));
  EXPECT_FALSE(node->gotoAndPlayMovie("nobody", 1));
  // A node outside a running scene does not advance.
  RefPtr<AnimationNode> idle(AnimationNode::create("flash/test/box.lwf"));
  step(5);
  EXPECT_EQ(idle->getCurrentFrame("chara"), 0);
}

// The stage size comes from the description, while the content size of the node stays zero.
// Fitting scales the root movie and not the node.
TEST_F(AnimationTest, StageSizeFitAndContentSize) {
  AnimationNode* node = play("flash/test/box.lwf");
  EXPECT_EQ(node->getStageSize(), Size(200, 100));
  EXPECT_EQ(node->getContentSize(), Size::ZERO);
  node->fitForHeight(200, 100);
  EXPECT_EQ(node->getRootMovie()->getScaleX(), 1);
  // The height decides: 200 over a stage of 100 gives 2.
  node->fitForHeight(400, 200);
  EXPECT_EQ(node->getRootMovie()->getScaleY(), 2);
  // Fitting works out the scale anew and takes only the sign from the old one: a width of 100 over
  // a stage of 200 gives 0.5, which becomes -0.5 in x and stays positive in y. Halves are exact in
  // a float, so plain equality will do.
  node->getRootMovie()->setScaleX(-2);
  node->fitForWidth(100, 50);  // keeps the mirror
  EXPECT_EQ(node->getRootMovie()->getScaleX(), -0.5f);
  EXPECT_EQ(node->getRootMovie()->getScaleY(), 0.5f);
  EXPECT_EQ(node->getMovieNames(), (std::vector<std::string>{"chara", "shadow"}));
}

// The default is a stage of 100 × 100 with one movie, "main", and a FINISH at frame 60, so code
// waiting for the end of an animation still gets its event.
TEST_F(AnimationTest, AFileWithoutADescriptionPlaysTheDefaultAndIsReported) {
  AnimationNode* node = play("flash/house/none/none.lwf");
  EXPECT_EQ(node->getStageSize(), Size(100, 100));
  EXPECT_EQ(node->getMovieNames(), std::vector<std::string>{"main"});
  node->addEventHandler("FINISH", [this](AnimationMovie*) { calls.push_back("finish"); });
  step(59);
  EXPECT_TRUE(calls.empty());
  step();
  EXPECT_EQ(calls.size(), 1u);
  const AssetReport report = AssetReport::collect();
  EXPECT_EQ(report.animations, std::vector<std::string>{"flash/house/none/none.lwf"});
  EXPECT_NE(report.format().find("flash/house/none/none.lwf"), std::string::npos);
  // Playing the same path again must not add a second entry to the record.
  play("flash/house/none/none.lwf");  // recorded once
  EXPECT_EQ(AnimationLibrary::getInstance().getMissingFiles().size(), 1u);
}

// Each description breaks one rule, and the node made from it must look just like one without a
// description.
TEST_F(AnimationTest, InvalidDescriptionsFallBackAndAreReported) {
  testsupport::TempFolder folder;
  auto& files = FileUtils::getInstance();
  // The temporary folder comes first, so the descriptions written below are found, and the default
  // root still serves the rest.
  files.setSearchPaths({folder.path(), files.getDefaultResourceRootPath()});
  // The frame rates cover a number too large for a float (1e39), one that fits but is far beyond
  // the limit (1e17) and one just over it (1000.5).
  const struct {
    const char* name;
    const char* json;
  } cases[] = {
      {"not json", "{width: 10"},
      {"no width", R"({"height": 10})"},
      {"zero height", R"({"width": 10, "height": 0})"},
      {"no frames", R"({"width": 10, "height": 10, "frames": 0})"},
      {"fractional frames", R"({"width": 10, "height": 10, "frames": 2.5})"},
      {"zero frame rate", R"({"width": 10, "height": 10, "frameRate": 0})"},
      {"frame rate beyond a float", R"({"width": 10, "height": 10, "frameRate": 1e39})"},
      {"frame rate of 1e17", R"({"width": 10, "height": 10, "frameRate": 1e17})"},
      {"frame rate just above 1000", R"({"width": 10, "height": 10, "frameRate": 1000.5})"},
      {"loop as text", R"({"width": 10, "height": 10, "loop": "yes"})"},
      {"no movies", R"({"width": 10, "height": 10, "movies": []})"},
      {"a movie twice", R"({"width": 10, "height": 10, "movies": ["a", "a"]})"},
      {"event beyond the end", R"({"width": 10, "height": 10, "frames": 5, "events": [{"name": "E", "frame": 6}]})"},
      {"event of an unknown movie",
       R"({"width": 10, "height": 10, "events": [{"name": "E", "frame": 1, "movie": "x"}]})"},
      {"event without a name", R"({"width": 10, "height": 10, "events": [{"frame": 1}]})"},
  };
  // Filled in the order of creation, because the record of the library is expected to keep that
  // order.
  std::vector<std::string> expected;
  int i = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A path of its own for each case, since the library records a path only once. The description
    // is looked up under the animation's path with ".json" added.
    const std::string path = "bad" + std::to_string(i++) + ".lwf";
    folder.write(path + ".json", c.json);
    // The node is not added to the scene: making it is enough to have the description read and, if
    // it fails, recorded.
    AnimationNode* node = AnimationNode::create(path);
    EXPECT_EQ(node->getStageSize(), Size(100, 100));
    EXPECT_EQ(node->getDescription().frames, 60);
    expected.push_back(path);
  }
  EXPECT_EQ(AnimationLibrary::getInstance().getMissingFiles(), expected);

  // Width and height are all a description needs. The rest is filled in: 60 frames, a movie "main"
  // and a FINISH on the last frame.
  folder.write("good.lwf.json", R"({"width": 10, "height": 20})");
  AnimationNode* good = AnimationNode::create("good.lwf");
  EXPECT_EQ(good->getStageSize(), Size(10, 20));
  const std::vector<AnimationDescription::Event> finishAtTheEnd = {{"FINISH", 60, "main"}};
  EXPECT_EQ(good->getDescription().events, finishAtTheEnd);
  EXPECT_FALSE(AnimationLibrary::getInstance().isMissing("good.lwf"));
}

// Checks the limit twice: in parse() directly, then through the library, where the error has to
// reach the log with the name of the file.
TEST(AnimationDescriptionFrameRate, IsRefusedAboveAThousandWithAnErrorNamingTheFile) {
  struct Case {
    const char* rate;
    bool accepted;
  };
  // The limit itself is accepted. A large negative rate is refused with the same text as one that
  // is too high.
  for (const Case& c : {Case{"1000", true}, Case{"0.5", true}, Case{"1e17", false}, Case{"1e39", false},
                        Case{"-1e39", false}}) {
    AnimationDescription description;
    std::string error;
    const std::string json = std::string(R"({"width": 10, "height": 10, "frameRate": )") + c.rate + "}";
    EXPECT_EQ(AnimationDescription::parse(json, &description, &error), c.accepted) << c.rate;
    if (!c.accepted) {
      EXPECT_NE(error.find("at most 1000"), std::string::npos) << error;
    }
  }

  testsupport::TempFolder folder;
  auto& files = FileUtils::getInstance();
  // This test has no fixture to restore shared settings, so the search paths are kept here and set
  // again at the end.
  const std::vector<std::string> saved = files.getSearchPaths();
  files.setSearchPaths({folder.path(), files.getDefaultResourceRootPath()});
  folder.write("fast.lwf.json", R"({"width": 10, "height": 10, "frameRate": 1e17})");
  std::vector<std::string> lines;
  // The sink writes into a local list, so the previous one has to be back before the list goes out
  // of scope. It is put back straight after the call, ahead of the assertions that could leave the
  // test early.
  const LogSink previous = setLogSink([&lines](const std::string& line) { lines.push_back(line); });
  AnimationLibrary::getInstance().describe("fast.lwf");
  setLogSink(previous);
  // Has to hold before lines[0] is read below. It also shows that the failure is told once.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("fast.lwf.json"), std::string::npos) << "the error names the file: " << lines[0];
  EXPECT_NE(lines[0].find("at most 1000"), std::string::npos) << lines[0];
  EXPECT_TRUE(AnimationLibrary::getInstance().isMissing("fast.lwf"));
  // Forgets the path recorded as missing, which would otherwise stay in the shared library for
  // whatever runs next.
  AnimationLibrary::getInstance().reset();
  files.setSearchPaths(saved);
}

}  // namespace
