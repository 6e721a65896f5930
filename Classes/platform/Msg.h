#pragma once
// One message text: its id and its text (which may hold printf conversions and escaped line breaks).
#include <string>

struct Msg {
  std::string id;
  std::string text;
};
