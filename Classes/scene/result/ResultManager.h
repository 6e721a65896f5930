#pragma once
// The result screen's manager, reached through Singleton<ResultManager> and never destroyed. Its model
// stays empty: nothing calls init.
#include <memory>

#include "util/Singleton.h"

namespace Result {

class ResultModel;

class ResultManager {
 public:
  class Impl;

  // The one instance, made on first use.
  static ResultManager* create() { return Singleton<ResultManager>::create(); }
  static ResultManager* getInstance() { return Singleton<ResultManager>::getInstance(); }

  ~ResultManager();

  void init(const std::shared_ptr<ResultModel>& model);
  void setup() {}
  std::shared_ptr<ResultModel> getModel() const;

 private:
  friend class Singleton<ResultManager>;
  ResultManager();

  std::unique_ptr<Impl> _impl;
};

}  // namespace Result
