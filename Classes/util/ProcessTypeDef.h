#pragma once
// Gives a process class its number:
//
//   class PReady : public MGProcessBase, public ProcessTypeDef<1> { ... };
//   manager->add<PReady>();  manager->next<PReady>();
template <int N>
class ProcessTypeDef {
 public:
  enum { TYPE = N };
};
