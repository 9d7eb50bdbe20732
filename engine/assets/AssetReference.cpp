/*
 * Releases the kept load once and empties op_, so the reference can load again.
 */
#include "engine/assets/AssetReference.h"

namespace engine {

void AssetReference::ReleaseAsset() {
  if (!IsValid()) return;
  Addressables::Release(AddressableHandle(op_));
  op_.reset();
}

}  // namespace engine
