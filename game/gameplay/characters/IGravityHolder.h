#pragma once

// Something with a fall speed that others may cancel (paths, revives, teleports).
class IGravityHolder {
 public:
  virtual ~IGravityHolder() = default;
  virtual void SetGravityToZero() = 0;
};
