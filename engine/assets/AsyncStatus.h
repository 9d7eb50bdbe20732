#pragma once

namespace engine {

// Outcome of an addressable load: not finished yet, or finished either way.
enum class AsyncStatus { None, Succeeded, Failed };

}  // namespace engine
