/*
 * Defines the virtual destructor out of line, separately from the class.
 */
#include "engine/core/DataAsset.h"

namespace engine {

DataAsset::~DataAsset() = default;

}  // namespace engine
