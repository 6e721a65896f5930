#pragma once
// A bank of sounds in one file, from which bank sounds are made by name.
#include <memory>
#include <string>

namespace engine {

class SoundBank {
 public:
  // Null while the kit is not started.
  static std::shared_ptr<SoundBank> load(const std::string& path);

  explicit SoundBank(std::string path) : path_(std::move(path)) {}
  const std::string& getPath() const { return path_; }

 private:
  std::string path_;
};

}  // namespace engine
