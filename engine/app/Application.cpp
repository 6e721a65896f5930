/*
 * Tracks the application constructed last in one file-wide pointer and turns the result of its
 * launch hook into an exit code.
 */
#include "engine/app/Application.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

Application* current = nullptr;

}  // namespace

Application::Application() {
  if (current) log("Application: a second application replaces the first");
  current = this;
}

Application::~Application() {
  // An application that was replaced must not clear the pointer to its successor.
  if (current == this) current = nullptr;
}

Application* Application::getInstance() { return current; }

int Application::run() {
  initGLContextAttrs();
  return applicationDidFinishLaunching() ? 0 : 1;
}

}  // namespace engine
