#pragma once
// The result screen's model; it holds nothing yet (the score is not shown).
namespace Result {

class ResultModel {
 public:
  virtual ~ResultModel() = default;
};

}  // namespace Result
