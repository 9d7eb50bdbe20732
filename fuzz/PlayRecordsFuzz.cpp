// The play-records file ("player2.data"): the input is the file's bytes,
// decoded as the game does when its play records are created. Bytes that are
// not play records are reported and ignored; ones that decode give two lists
// of one length.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/FuzzEngine.h"
#include "game/core/MapInformationData.h"
#include "game/core/PlayerData.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {
constexpr size_t kChecksumSize = 8;

// The file ends in the FNV-1a sum of the bytes before it. Random changes
// almost never keep it right, so most mutants get it mended; the rest test the
// check itself.
void MendChecksum(uint8_t* data, size_t size) {
  if (size <= kChecksumSize) return;
  uint64_t h = 14695981039346656037ull;
  for (size_t i = 0; i < size - kChecksumSize; ++i) h = (h ^ data[i]) * 1099511628211ull;
  for (size_t i = 0; i < kChecksumSize; ++i) data[size - kChecksumSize + i] = static_cast<uint8_t>(h >> (8 * i));
}
}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
  size = LLVMFuzzerMutate(data, size, maxSize);
  if (seed % 8 != 0) MendChecksum(data, size);
  return size;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(fuzz::FuzzEngine::Bytes(data, size));
  MapInformationData record;
  const std::string problem = PlayerData::DecodeRecords(bytes, record);
  if (!problem.empty()) return 0;
  if (record.brickCount.size() != record.timerCount.size()) {
    std::fprintf(stderr, "play_records: accepted lists of %zu and %zu entries\n", record.brickCount.size(),
                 record.timerCount.size());
    std::abort();
  }
  return 0;
}
