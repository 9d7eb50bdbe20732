#pragma once

namespace Kvh::Core {

// An object handed out by the pool resets itself here.
class IReusable {
 public:
  virtual ~IReusable() = default;
  virtual void Reuse() = 0;
};

}  // namespace Kvh::Core
