#pragma once
// Base of the app object: the platform creates one and calls its four hooks.
#include <string>

#include "engine/app/GLView.h"

namespace engine {

class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The one live application, or null.
  static Application* getInstance();

  // Called once the platform is up; returns whether the launch succeeded.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
  // Sets the GL context attributes (GLView::setGLContextAttrs) before the view exists.
  virtual void initGLContextAttrs() {}

  // Launches: the context attributes hook, then the launch hook. Frames are driven by the caller
  // (Director::step). Returns 0 on success, 1 when the launch hook fails.
  int run();

  // The app's version text as the store knows it ("1.0.0" unless the platform sets another).
  const std::string& getVersion() const { return version_; }
  void setVersion(const std::string& version) { version_ = version; }

 private:
  std::string version_ = "1.0.0";
};

}  // namespace engine
