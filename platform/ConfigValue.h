#pragma once
#include <cstdint>
#include <string>
#include <utility>

namespace platform {

// Where a remote-config value came from.
enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

// One remote-config value, read in the type the caller wants. A text that
// does not read as that type gives false / 0.
class ConfigValue {
 public:
  ConfigValue() = default;
  ConfigValue(std::string text, ValueSource source) : text_(std::move(text)), source_(source) {}

  const std::string& StringValue() const { return text_; }
  bool BooleanValue() const;
  int64_t LongValue() const;
  double DoubleValue() const;
  ValueSource Source() const { return source_; }

 private:
  std::string text_;
  ValueSource source_ = ValueSource::StaticValue;
};

}  // namespace platform
