#pragma once
#include <memory>

namespace engine {

class Path;

// Reusable path objects. Seekers draw their paths from here; a caller done
// with a path may hand it back with Pool. Emptied at engine shutdown.
class PathPool {
 public:
  // A reset path: a pooled one if any, else a new one.
  static std::shared_ptr<Path> GetPath();
  // Resets the path and keeps it for reuse; a path already pooled is ignored.
  static void Pool(const std::shared_ptr<Path>& path);
  // Drops every pooled path and the creation count.
  static void Clear();
  static int GetTotalCreated();
  static int GetSize();
};

}  // namespace engine
