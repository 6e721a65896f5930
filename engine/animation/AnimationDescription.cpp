/*
 * Turns the JSON text of an animation description into a checked struct. Values are read into a
 * local copy that starts with the defaults, so a key that is left out keeps its default, and the
 * caller's struct is written only after every check has passed. The order of reading matters: the
 * frame count and the movie names come before the events, which are checked against both. The
 * first problem found ends the parse with a reason.
 */
#include "engine/animation/AnimationDescription.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Returns false in every case, so a check can report and leave in one statement. A null `error`
// just drops the reason.
bool fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// Accepts a JSON number without a fraction, so 30 and 30.0 both give 30 while 1.5 fails (its floor
// is 1). The range check comes before the cast because converting a double that does not fit an
// int is undefined. `out` is untouched on failure.
bool wholeNumber(const rapidjson::Value& v, int* out) {
  if (!v.IsNumber()) return false;
  const double d = v.GetDouble();
  if (std::floor(d) != d || d < -1e9 || d > 1e9) return false;
  *out = static_cast<int>(d);
  return true;
}

}  // namespace

AnimationDescription AnimationDescription::fallback() { return AnimationDescription(); }

bool AnimationDescription::parse(const std::string& json, AnimationDescription* out, std::string* error) {
  rapidjson::Document doc;
  doc.Parse(json.c_str(), json.size());
  if (doc.HasParseError() || !doc.IsObject()) return fail(error, "not a JSON object");
  AnimationDescription d;
  // Presence and type are tested first in each check, as rapidjson's operator[] and GetDouble
  // assert on a missing key or a wrong type.
  if (!doc.HasMember("width") || !doc["width"].IsNumber() || doc["width"].GetDouble() <= 0) {
    return fail(error, "\"width\" must be a number above 0");
  }
  if (!doc.HasMember("height") || !doc["height"].IsNumber() || doc["height"].GetDouble() <= 0) {
    return fail(error, "\"height\" must be a number above 0");
  }
  d.width = static_cast<float>(doc["width"].GetDouble());
  d.height = static_cast<float>(doc["height"].GetDouble());
  if (doc.HasMember("frameRate")) {
    // Frames are stepped one by one: an absurd rate would keep the frame loop busy for ever.
    if (!doc["frameRate"].IsNumber() || !(doc["frameRate"].GetDouble() > 0) ||
        !(doc["frameRate"].GetDouble() <= kMaxFrameRate)) {
      return fail(error, "\"frameRate\" must be a number above 0 and at most 1000");
    }
    d.frameRate = static_cast<float>(doc["frameRate"].GetDouble());
  }
  if (doc.HasMember("frames") && (!wholeNumber(doc["frames"], &d.frames) || d.frames < 1)) {
    return fail(error, "\"frames\" must be a whole number of at least 1");
  }
  if (doc.HasMember("loop")) {
    if (!doc["loop"].IsBool()) return fail(error, "\"loop\" must be true or false");
    d.loop = doc["loop"].GetBool();
  }
  if (doc.HasMember("movies")) {
    const auto& movies = doc["movies"];
    if (!movies.IsArray() || movies.Empty()) return fail(error, "\"movies\" must be a list of at least one name");
    // A given list replaces the default "main" instead of adding to it.
    d.movies.clear();
    for (const auto& m : movies.GetArray()) {
      if (!m.IsString() || m.GetStringLength() == 0) return fail(error, "movie names must be non-empty texts");
      if (std::find(d.movies.begin(), d.movies.end(), m.GetString()) != d.movies.end()) {
        return fail(error, std::string("movie \"") + m.GetString() + "\" is named twice");
      }
      d.movies.emplace_back(m.GetString());
    }
  }
  if (doc.HasMember("textures")) {
    const auto& textures = doc["textures"];
    if (!textures.IsArray()) return fail(error, "\"textures\" must be a list of names");
    for (const auto& t : textures.GetArray()) {
      if (!t.IsString() || t.GetStringLength() == 0) return fail(error, "texture names must be non-empty texts");
      d.textures.emplace_back(t.GetString());
    }
  }
  // Drops the default event at frame 60. An empty "events" list therefore means no events at all,
  // while a missing key gets "FINISH" at the real last frame in the else branch: frame 30 for a
  // 30-frame file.
  d.events.clear();
  if (doc.HasMember("events")) {
    const auto& events = doc["events"];
    if (!events.IsArray()) return fail(error, "\"events\" must be a list");
    for (const auto& e : events.GetArray()) {
      if (!e.IsObject() || !e.HasMember("name") || !e["name"].IsString() || e["name"].GetStringLength() == 0) {
        return fail(error, "every event needs a \"name\"");
      }
      Event event;
      event.name = e["name"].GetString();
      if (!e.HasMember("frame") || !wholeNumber(e["frame"], &event.frame) || event.frame < 1 ||
          event.frame > d.frames) {
        return fail(error, "event \"" + event.name + "\" needs a \"frame\" from 1 to " + std::to_string(d.frames));
      }
      // front() is valid here: the list holds either the default "main" or at least one parsed
      // name.
      event.movie = d.movies.front();
      if (e.HasMember("movie")) {
        if (!e["movie"].IsString() ||
            std::find(d.movies.begin(), d.movies.end(), e["movie"].GetString()) == d.movies.end()) {
          return fail(error, "event \"" + event.name + "\" names a movie the file does not declare");
        }
        event.movie = e["movie"].GetString();
      }
      d.events.push_back(event);
    }
  } else {
    d.events.push_back(Event{kFinish, d.frames, d.movies.front()});
  }
  *out = d;
  return true;
}

}  // namespace engine
