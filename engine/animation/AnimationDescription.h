#pragma once
// What the stand-in animation player knows of an animation file: its description, read from
// "<file path>.json" along the search paths (the real files are not in this repository), for example
// for "flash/house/movie/movie.lwf" the file "flash/house/movie/movie.lwf.json":
//
//   {"width": 300, "height": 200,       stage size in design pixels (> 0)
//    "frameRate": 60, "frames": 30,     frames per second (> 0, <= 1000) and length in frames (>= 1)
//    "loop": false,                     whether the movies start over after the last frame
//    "movies": ["chara"],               movie instance names (at least one; the first is the main movie)
//    "textures": ["chara.png"],         texture names as the file stores them
//    "events": [{"name": "FINISH", "frame": 30, "movie": "chara"}]}
//                                       named events at frames 1..frames; "movie" defaults to the main one
//
// Every key but "width" and "height" may be left out: 60 frames a second, 60 frames, no loop, one movie
// "main", no textures, "FINISH" at the last frame.
#include <string>
#include <vector>

namespace engine {

struct AnimationDescription {
  struct Event {
    std::string name;
    int frame = 1;
    std::string movie;
    bool operator==(const Event& o) const { return name == o.name && frame == o.frame && movie == o.movie; }
  };

  static constexpr const char* kMainMovie = "main";
  static constexpr const char* kFinish = "FINISH";

  float width = 100;
  float height = 100;
  float frameRate = 60;
  static constexpr double kMaxFrameRate = 1000;
  int frames = 60;
  bool loop = false;
  std::vector<std::string> movies{kMainMovie};
  std::vector<std::string> textures;
  std::vector<Event> events{Event{kFinish, 60, kMainMovie}};

  // The description of a file that has none: a 100 × 100 stage, one movie, 60 frames, "FINISH" at the end.
  static AnimationDescription fallback();
  // Parses a description; false with a reason when it is not valid (then `out` is left alone).
  static bool parse(const std::string& json, AnimationDescription* out, std::string* error);
};

}  // namespace engine
