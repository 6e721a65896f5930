#pragma once
// The developer menu's manager (through Singleton<Config::Manager>): owns the root menu and keeps the
// values of its items in "Config.txt" in the writable folder, an XML property list:
//
//   { <root title>: { <item title>: "TRUE" | "FALSE" | "<number>", <sub-menu title>: { ... }, ... } }
//
// with the items in menu order. Only items whose save flag is set are written; every item found is read
// back. A missing, empty or malformed file leaves every value as it is; failures are only logged. Main
// thread only.
#include <memory>
#include <string>

#include "util/Singleton.h"

namespace Config {

class Menu;

class Manager {
 public:
  class Impl;

  static constexpr const char* FILE_NAME = "Config.txt";

  ~Manager();
  Manager(const Manager&) = delete;
  Manager& operator=(const Manager&) = delete;

  // Takes the menu over (a previous root is deleted), appends the "Log" sub-menu to it and loads the file.
  void setRootMenu(Menu* menu);
  Menu* getRootMenu() const;

  // Writes the file; false when it could not be written.
  bool save();
  void fileDelete();

  // The writable folder followed by "Config.txt".
  static std::string getFilePath();

 private:
  friend class Singleton<Manager>;
  Manager();

  void openConfig();

  std::unique_ptr<Impl> _impl;
};

class Manager::Impl {
 public:
  virtual ~Impl();
  virtual Menu* getRootMenu() const { return _root.get(); }
  virtual void setRootMenu(Menu* menu);

 private:
  std::unique_ptr<Menu> _root;
};

}  // namespace Config
