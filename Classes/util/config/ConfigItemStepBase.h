#pragma once
// A step list over a number: an ordered list of (value, text) entries, one of them current. The value cell
// shows the current entry's text; a touch steps to the next entry (the first after the last) and stores
// its value. The settings file keeps the number itself, written with the item's printf format.
//
// Reading it back takes the text as a floating-point number ("abc" reads 0) cut towards zero and held
// within the range of T (NaN reads 0). An entry of that value becomes current; otherwise the number
// stored is the first entry's value, and the current entry stays as it was.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "engine/2d/Label.h"
#include "engine/base/RefPtr.h"
#include "util/config/ConfigItemBase.h"

namespace Config {

// The number a settings text reads as, within the range of T.
template <class T>
T readStepNumber(const std::string& text) {
  const double number = std::strtod(text.c_str(), nullptr);
  if (std::isnan(number)) return T(0);
  if (number <= static_cast<double>(std::numeric_limits<T>::lowest())) return std::numeric_limits<T>::lowest();
  if (number >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  return static_cast<T>(number);
}

template <class T>
class ItemStepBase : public ItemBase {
 public:
  struct ValueInfo {
    T value;
    std::string text;
  };

  // The number must outlive the item; `format` is a printf format for one T.
  ItemStepBase(const std::string& title, T* value, const char* format)
      : ItemBase(title, ITEM_STEP), _value(value), _format(format) {}

  // Appends an entry unless one of that value exists; the first entry becomes current.
  ItemStepBase* addValue(T value, const std::string& text) {
    if (find(value) >= 0) return this;
    _values.push_back(ValueInfo{value, text});
    if (_current < 0) _current = 0;
    return this;
  }

  engine::Node* getValueNode() override {
    _label = createValueLabel(getText(), [this] {
      stepNext();
      return getText();
    });
    return _label.get();
  }

  std::string getSaveValue() const override {
    if (!_value) return std::string();
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, _format, *_value);
    return buffer;
  }

  void setSaveValue(const std::string& text) override {
    if (_values.empty() || !_value) return;
    *_value = readStepNumber<T>(text);
    const int found = find(*_value);
    if (found >= 0) {
      _current = found;
    } else {
      setValue(_value, _values.front().value);
    }
  }

  // Makes the next entry current and stores its value, as a touch on the value does.
  void stepNext() {
    if (_values.empty() || !_value) return;
    _current = (_current + 1) % static_cast<int>(_values.size());
    setValue(_value, _values[static_cast<size_t>(_current)].value);
  }

  const std::vector<ValueInfo>& getValueList() const { return _values; }
  // Null until the first entry is added.
  const ValueInfo* getCurrent() const { return _current < 0 ? nullptr : &_values[static_cast<size_t>(_current)]; }
  std::string getText() const { return _current < 0 ? std::string() : _values[static_cast<size_t>(_current)].text; }

 private:
  int find(T value) const {
    for (size_t i = 0; i < _values.size(); ++i) {
      if (_values[i].value == value) return static_cast<int>(i);
    }
    return -1;
  }

  T* _value;
  const char* _format;
  std::vector<ValueInfo> _values;
  int _current = -1;
  engine::RefPtr<engine::Label> _label;  // of the page built last
};

}  // namespace Config
