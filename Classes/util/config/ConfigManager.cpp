/*
 * Keeps the menu tree and the settings file in step. Loading walks the tree and looks up each item
 * by title, while saving walks it in order and builds a nested map before writing. Sub-menus are
 * handled by recursion, so the file has the same nesting as the menus. Setting the root menu
 * triggers the load; saving happens only on request.
 */
#include "util/config/ConfigManager.h"

#include "engine/files/FileUtils.h"
#include "engine/files/OrderedValueMap.h"
#include "util/Log.h"
#include "util/config/ConfigItemBase.h"
#include "util/config/ConfigItemSubMenu.h"
#include "util/config/ConfigLogMenu.h"
#include "util/config/ConfigMenu.h"

namespace Config {
namespace {

constexpr const char* kSource = "Classes/util/config/ConfigManager";

Log* logger() { return Singleton<Log>::getInstance(); }

void applyTo(Menu* menu, const engine::ValueMap& values) {
  for (ItemBase* item : menu->getChildren()) {
    auto found = values.find(item->getTitle());
    // An item missing from the file keeps its value, so new items can be added without discarding
    // old files.
    if (found == values.end()) continue;
    if (auto* sub = dynamic_cast<ItemSubMenu*>(item)) {
      // A sub-menu's entry must be a map; a plain value under its title is ignored.
      if (found->second.getType() == engine::Value::Type::MAP) applyTo(sub->getMenu(), found->second.asValueMap());
      continue;
    }
    item->setSaveValue(found->second.asString());
  }
}

void collect(const Menu* menu, engine::OrderedValueMap& out) {
  for (const ItemBase* item : menu->getChildren()) {
    // Tested before the recursion, so clearing the flag on a sub-menu leaves out everything below
    // it.
    if (!item->getIsSave()) continue;
    if (auto* sub = dynamic_cast<const ItemSubMenu*>(item)) {
      collect(sub->getMenu(), out.setMap(item->getTitle()));
    } else {
      out.set(item->getTitle(), engine::Value(item->getSaveValue()));
    }
  }
}

}  // namespace

// Defined here because deleting the root needs the full Menu type, which the header only declares.
Manager::Impl::~Impl() = default;

void Manager::Impl::setRootMenu(Menu* menu) {
  // Resetting to the pointer already held would delete the menu and keep a dangling pointer to it.
  if (menu != _root.get()) _root.reset(menu);
}

Manager::Manager() : _impl(std::make_unique<Impl>()) {}

Manager::~Manager() = default;

std::string Manager::getFilePath() { return engine::FileUtils::getInstance().getWritablePath() + FILE_NAME; }

Menu* Manager::getRootMenu() const { return _impl->getRootMenu(); }

void Manager::setRootMenu(Menu* menu) {
  if (!menu) return;
  _impl->setRootMenu(menu);
  // Added before loading, so the saved log switches are applied along with the other items.
  menu->addItem(createConfigMenu());
  openConfig();
}

void Manager::openConfig() {
  Menu* root = getRootMenu();
  if (!root) return;
  auto& files = engine::FileUtils::getInstance();
  const std::string path = getFilePath();
  if (!files.isFileExist(path)) {
    logger()->print(kSource, 82, "%s", "");
    return;
  }
  logger()->print(kSource, 86, "Config File Path... %s", path.c_str());
  const engine::ValueMap file = files.getValueMapFromFile(path);
  if (file.empty()) {
    logger()->warning(kSource, 92, "コンフィグファイルの中身が取得できませんでした。全てデフォルト値を使用する");
    return;
  }
  // The root title is the top-level key, so a file saved under another root title is not applied.
  auto found = file.find(root->getTitle());
  if (found == file.end() || found->second.getType() != engine::Value::Type::MAP) {
    logger()->warning(kSource, 99, "コンフィグファイルのルート情報が間違っている。全てデフォルト値を使用する");
    return;
  }
  applyTo(root, found->second.asValueMap());
  logger()->print(kSource, 139, "コンフィグファイルのロードに成功 ");
}

bool Manager::save() {
  Menu* root = getRootMenu();
  if (!root) return false;
  engine::OrderedValueMap file;
  collect(root, file.setMap(root->getTitle()));
  if (!engine::FileUtils::getInstance().writeValueMapToFile(file, getFilePath())) {
    logger()->error(kSource, 189, "コンフィグファイルの書き込みに失敗しました");
    return false;
  }
  logger()->print(kSource, 185, "コンフィグファイルの書き込みに成功しました");
  return true;
}

// Removes only the file. The values in memory stay, and a later save writes them out again.
void Manager::fileDelete() {
  auto& files = engine::FileUtils::getInstance();
  const std::string path = getFilePath();
  if (!files.isFileExist(path)) {
    logger()->print(kSource, 200, "コンフィグファイルが存在しませんでした");
    return;
  }
  if (files.removeFile(path)) {
    logger()->print(kSource, 206, "コンフィグファイルを削除しました");
  } else {
    logger()->warning(kSource, 210, "a");
  }
}

}  // namespace Config
