// Effect movies: the lwf text format, playback by label, end events, broken files.
#include "engine/movie.h"

#include <fstream>

#include "engine_fixture.h"

using eng::Headless;
using eng::Movie;

namespace {
// Parses this small movie text and plays its labels in the headless engine, checking layer
// positions, visibility and end callbacks. The movie runs at 30 frames a second and the engine at
// 60, so each movie frame lasts two steps. "_root" plays once for 15 frames, while "spin" repeats
// every 6. The fixture writes the text and its pictures to disk before each test, because
// Movie::create() reads files while parseMovie() takes the text directly.
const char* kMovie = R"(lwf 1
# a test movie
size 400 200
fps 30
label _root 15
layer image dot.png
key 0 100 100 1 0 255
key 10 300 100 2 90 0
layer text 24 255 0 0 リーチ 一発
key 5 200 50 1 0 255
label spin 6 loop
layer image image/sheet.png 0 0 10 10
key 0 200 100 1 0 255
)";
}  // namespace

class MovieTest : public EngineTest {
 protected:
  // The stream is a temporary, so the file is closed and complete when the statement ends.
  void write(const std::string& name, const std::string& text) {
    std::filesystem::create_directories((dir_ / name).parent_path());
    std::ofstream(path(name)) << text;
  }
  void SetUp() override {
    EngineTest::SetUp();
    write("ensyutsu/test/test.lwf", kMovie);
    // One picture lies beside the movie and one in the asset tree, to match the two ways in which
    // the layers name them.
    makePicture("ensyutsu/test/dot.png", 20, 20, {255, 255, 255, 255});
    makePicture("image/sheet.png", 20, 20, {0, 255, 0, 255});
  }
};

TEST_F(MovieTest, ParsesLabelsLayersAndKeys) {
  eng::MovieData data;
  std::string error;
  ASSERT_TRUE(eng::parseMovie(kMovie, "ensyutsu/test/", data, error)) << error;
  EXPECT_EQ(data.size, eng::Size(400, 200));
  EXPECT_EQ(data.fps, 30);
  ASSERT_EQ(data.labels.size(), 2u);
  const eng::MovieLabel& root = data.labels[0];
  EXPECT_EQ(root.frames, 15);
  EXPECT_FALSE(root.loop);
  ASSERT_EQ(root.layers.size(), 2u);
  EXPECT_EQ(root.layers[0].path, "ensyutsu/test/dot.png");  // beside the movie
  // The text runs to the end of the line, so the space inside it is kept.
  EXPECT_EQ(root.layers[1].text, "リーチ 一発");
  EXPECT_EQ(root.layers[1].color, eng::Color3B(255, 0, 0));
  EXPECT_EQ(root.layers[0].keys[1].rotation, 90);
  EXPECT_TRUE(data.labels[1].loop);
  EXPECT_EQ(data.labels[1].layers[0].path, "image/sheet.png");  // from the asset tree
  EXPECT_TRUE(data.labels[1].layers[0].hasRect);
}

TEST_F(MovieTest, RefusesMalformedFilesNamingTheLine) {
  struct Case { const char* text; const char* error; };
  const Case cases[] = {
      {"lwf 2\n", "line 1"},
      {"hello\n", "line 1"},
      {"", "empty"},
      {"lwf 1\nlabel a 10\nkey 0 1 1 1 0 255\n", "line 3: key before any layer"},
      {"lwf 1\nlayer image a.png\n", "line 2: layer before any label"},
      {"lwf 1\nlabel a ten\n", "line 2"},
      {"lwf 1\nlabel a 10\nlayer image a.png\nkey 0 1 1 x 0 255\n", "line 4"},
  };
  for (const Case& c : cases) {
    eng::MovieData data;
    std::string error;
    EXPECT_FALSE(eng::parseMovie(c.text, "", data, error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    // Holds even where the label line was read before the fault, as in the "key before any layer"
    // case: a failed parse leaves no half-filled result.
    EXPECT_TRUE(data.labels.empty());
  }
}

TEST_F(MovieTest, PlaysALabelAndEndsOnItsLastFrame) {
  Movie* m = Movie::create("ensyutsu/test/test.lwf");
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(m->hasError());
  scene_->addChild(m);
  m->fitToHeight(1080);
  // 1080 / 200 = 5.4, from the movie's own height.
  EXPECT_FLOAT_EQ(m->getScale(), 1080.f / 200);
  std::vector<std::string> ends;
  m->setEndCallback([&](Movie*, const std::string& label) { ends.push_back(label); });
  m->play("_root");
  EXPECT_TRUE(m->isPlaying());
  EXPECT_EQ(m->currentLabel(), "_root");
  // 15 frames at 30 fps = 0.5 s = 30 engine frames.
  Headless::step(29);
  EXPECT_TRUE(ends.empty());
  // Children follow the order of the layers in the label, so index 0 is the dot.
  eng::Node* dot = m->getChildren()[0];
  EXPECT_FLOAT_EQ(dot->getPositionX(), 300);  // held at its last key
  Headless::step(1);
  EXPECT_EQ(ends, std::vector<std::string>{"_root"});
  EXPECT_FALSE(m->isPlaying());
  // Another 60 steps bring no second callback: a label without "loop" ends once.
  Headless::step(60);
  EXPECT_EQ(ends.size(), 1u);
  EXPECT_EQ(eng::missingAssetCount(), 0u);
}

TEST_F(MovieTest, KeysInterpolateAndLayersWaitForTheirFirstKey) {
  Movie* m = Movie::create("ensyutsu/test/test.lwf");
  scene_->addChild(m);
  m->play("_root");
  eng::Node* dot = m->getChildren()[0];
  eng::Node* text = m->getChildren()[1];
  EXPECT_TRUE(dot->isVisible());
  EXPECT_FALSE(text->isVisible());
  // Frame 5 is halfway between the keys at 0 and 10, so each value is the mean: x (100 + 300) / 2
  // = 200, scale 1.5, rotation 45, opacity 127.5. It is also the first key of the text layer,
  // which appears on this very frame.
  Headless::step(10);  // movie frame 5 of 30 fps
  EXPECT_FLOAT_EQ(dot->getPositionX(), 200);
  EXPECT_FLOAT_EQ(dot->getScale(), 1.5f);
  EXPECT_FLOAT_EQ(dot->getRotation(), 45);
  EXPECT_NEAR(dot->getOpacity(), 128, 1);
  EXPECT_TRUE(text->isVisible());
}

TEST_F(MovieTest, LoopLabelsFireOncePerPassAndStopSilently) {
  Movie* m = Movie::create("ensyutsu/test/test.lwf");
  scene_->addChild(m);
  int ends = 0;
  m->setEndCallback([&](Movie*, const std::string&) { ++ends; });
  m->play("spin");  // 6 frames at 30 fps = 12 engine frames a pass
  // 36 / 12 = 3 passes, with one callback at the end of each.
  Headless::step(36);
  EXPECT_EQ(ends, 3);
  EXPECT_TRUE(m->isPlaying());
  // Ends the loop without a callback, so the count stays at 3.
  m->stop();
  Headless::step(36);
  EXPECT_EQ(ends, 3);
}

TEST_F(MovieTest, TheEndCallbackMayPlayAgainOrRemoveTheMovie) {
  Movie* m = Movie::create("ensyutsu/test/test.lwf");
  scene_->addChild(m);
  int ends = 0;
  // The callback runs while the movie is still inside its own update. The movie must therefore
  // cope with a new play() there, and with losing its parent, which may hold the last reference.
  m->setEndCallback([&](Movie* self, const std::string&) {
    if (++ends == 1) {
      self->play("_root");  // restarts itself, as the win-button effect does
    } else {
      self->removeFromParent();
    }
  });
  m->play("_root");
  // The second run starts from frame 0 inside the callback, so it needs another full 30 steps.
  Headless::step(30);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(m->isPlaying());
  Headless::step(30);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(MovieTest, BrokenOrMissingFilesGiveEmptyMoviesThatEndAtOnce) {
  // The key comes before any layer, so this file exists but fails to parse; the second name has no
  // file at all.
  write("ensyutsu/bad/bad.lwf", "lwf 1\nlabel a 10\nkey 0 0 0 1 0 255\n");
  for (const char* file : {"ensyutsu/bad/bad.lwf", "ensyutsu/none/none.lwf"}) {
    SCOPED_TRACE(file);
    Movie* m = Movie::create(file);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->hasError());
    EXPECT_TRUE(m->labels().empty());
    scene_->addChild(m);
    std::string ended;
    m->setEndCallback([&](Movie*, const std::string& label) { ended = label; });
    m->play("_root");
    Headless::step(1);
    // The callback gets the label that was asked for, though the movie has none. Code that waits
    // for the end of an effect thus goes on even without its file.
    EXPECT_EQ(ended, "_root");
  }
  // The unreadable file counts as missing just like the absent one.
  EXPECT_EQ(eng::missingAssetCount(), 2u);
  // An unknown label of a good movie ends at once too.
  Movie* good = Movie::create("ensyutsu/test/test.lwf");
  scene_->addChild(good);
  bool ended = false;
  good->setEndCallback([&](Movie*, const std::string&) { ended = true; });
  // Not in the movie's label list, which holds only "_root" and "spin".
  good->play("nothing");
  Headless::step(1);
  EXPECT_TRUE(ended);
}
