#pragma once

namespace engine {

class RectTransform;

// Runs size fitters (children first) and then layout groups (parents first)
// in a subtree.
class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform* root);
};

}  // namespace engine
