/*
 * Opens files for writing under the engine's writable path; Impl opens the C stream and wraps it
 * in a File_Permanent. init and shutdown do nothing, so files can be opened right after
 * construction.
 */
#include "util/FileSystem.h"

#include <cstdio>

#include "engine/files/FileUtils.h"
#include "util/File_Permanent.h"

struct FileSystem::Impl {
  std::shared_ptr<File_Permanent> openWrite(const std::string& name) const {
    const std::string path = engine::FileUtils::getInstance().getWritablePath() + name;
    // Mode wb empties an existing file, which matches the size of 0 set below.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return nullptr;
    auto opened = std::make_shared<File_Permanent>(path);
    opened->setFile(file);
    opened->setMode(File_Permanent::MODE_WRITE);
    opened->setFileSize(0);
    opened->setFileSync(false);
    return opened;
  }
};

FileSystem::FileSystem() : _impl(std::make_shared<Impl>()) {}

FileSystem::~FileSystem() = default;

bool FileSystem::init() { return true; }

void FileSystem::shutdown() {}

bool FileSystem::isInit() const { return true; }

std::shared_ptr<File_Permanent> FileSystem::openFileWrite(const std::string& name) {
  return _impl->openWrite(name);
}
