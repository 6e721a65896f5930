/*
 * Keeps the model behind a private Impl; getModel shares ownership with the caller and gives an
 * empty pointer until init stores a model.
 */
#include "scene/result/ResultManager.h"

#include "scene/result/ResultModel.h"

namespace Result {

class ResultManager::Impl {
 public:
  virtual ~Impl() = default;
  virtual std::shared_ptr<ResultModel> getModel() const { return model; }

  std::shared_ptr<ResultModel> model;
};

ResultManager::ResultManager() : _impl(std::make_unique<Impl>()) {}

// Defaulted here because unique_ptr needs the complete Impl to delete it.
ResultManager::~ResultManager() = default;

void ResultManager::init(const std::shared_ptr<ResultModel>& model) { _impl->model = model; }

std::shared_ptr<ResultModel> ResultManager::getModel() const { return _impl->getModel(); }

}  // namespace Result
