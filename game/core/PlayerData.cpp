#include "game/core/PlayerData.h"

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string_view>

#include <cereal/archives/portable_binary.hpp>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/MapInformationData.h"
#include "game/core/SaveSystem.h"

// The file: a portable-binary cereal stream (little-endian, fixed widths) of
//   magic "FNPR", format version, block counts, times, FNV-1a checksum of
//   every byte before it.
// Anything else (empty, truncated, damaged, foreign, another version, lists
// of different lengths) counts as no records.
namespace {
constexpr uint32_t kMagic = 0x52504E46;  // "FNPR" read as little-endian
constexpr uint32_t kVersion = 1;
constexpr size_t kChecksumSize = sizeof(uint64_t);

uint64_t Checksum(std::string_view bytes) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::string Encode(const MapInformationData& record) {
  std::ostringstream out(std::ios::binary);
  {
    cereal::PortableBinaryOutputArchive ar(out);
    ar(kMagic, kVersion, record);
  }
  std::string bytes = std::move(out).str();
  std::ostringstream tail(std::ios::binary);
  {
    // Written raw (no archive header) so the checksum is the file's last bytes.
    uint64_t sum = Checksum(bytes);
    for (size_t i = 0; i < kChecksumSize; ++i) tail.put(static_cast<char>((sum >> (8 * i)) & 0xff));
  }
  return bytes + std::move(tail).str();
}

// Empty string on success, else why the bytes are not play records.
std::string Decode(const std::string& bytes, MapInformationData& record) {
  if (bytes.size() <= kChecksumSize) return bytes.empty() ? "empty" : "truncated";
  std::string_view body(bytes.data(), bytes.size() - kChecksumSize);
  uint64_t stored = 0;
  for (size_t i = 0; i < kChecksumSize; ++i)
    stored |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[body.size() + i])) << (8 * i);
  if (stored != Checksum(body)) return "checksum mismatch";
  try {
    std::istringstream in(std::string(body), std::ios::binary);
    cereal::PortableBinaryInputArchive ar(in);
    uint32_t magic = 0, version = 0;
    ar(magic, version);
    if (magic != kMagic) return "not a play-records file";
    if (version != kVersion) return "unknown format version " + std::to_string(version);
    ar(record);
    if (in.peek() != std::char_traits<char>::eof()) return "trailing bytes";
  } catch (const std::exception& e) {
    return std::string("unreadable: ") + e.what();
  }
  if (record.brickCount.size() != record.timerCount.size()) return "lists of different lengths";
  return {};
}
}  // namespace

std::string PlayerData::FilePath() { return engine::Files::Join(engine::Application::persistentDataPath(), kFileName); }

std::string PlayerData::DecodeRecords(const std::string& bytes, MapInformationData& record) {
  return Decode(bytes, record);
}

void PlayerData::Awake() {
  if (instance && instance.get() != this) {
    engine::Destroy(this);
    return;
  }
  instance = this;
  Load();
}

void PlayerData::Load() {
  const std::string path = FilePath();
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    engine::Log::Info("Player Save File Not Found: " + path);
    UseDefaultRecords();
    return;
  }
  auto bytes = engine::Files::ReadAll(path);
  MapInformationData record;
  std::string problem = bytes ? Decode(*bytes, record) : "cannot be read";
  if (!problem.empty()) {
    engine::Log::Warning("Play records file " + path + " ignored (" + problem + "); using the default records");
    UseDefaultRecords();
    return;
  }
  brickCount = std::move(record.brickCount);
  timerCount = std::move(record.timerCount);
}

void PlayerData::UseDefaultRecords() {
  // At most SavedRange::kMaxLevel, whatever the store holds.
  int passed = Kvh::Save::SaveSystem::Level();
  brickCount.assign(passed > 0 ? passed : 0, kDefaultBricks);
  timerCount.assign(brickCount.size(), kDefaultTime);
}

void PlayerData::Save() const {
  // A failed write is logged by WriteAtomic and leaves the old file whole;
  // the records stay in memory and go out with the next save.
  engine::Files::WriteAtomic(FilePath(), Encode(MapInformationData(*this)));
}

void PlayerData::AddNewData(int brick, float timer) {
  // One more would make the file unreadable, and every record lost with it.
  if (brickCount.size() >= MapInformationData::kMaxEntries) {
    engine::Log::Warning("PlayerData: the play records are full; level not recorded");
    return;
  }
  brickCount.push_back(brick);
  timerCount.push_back(timer);
  Save();
}

void PlayerData::UpdateData(int index, int brick, float timer) {
  if (index < 0 || index >= static_cast<int>(brickCount.size())) {
    engine::Log::Error("PlayerData: no record for level index " + std::to_string(index));
    return;
  }
  if (brick > brickCount[index]) brickCount[index] = brick;
  if (timer < timerCount[index]) timerCount[index] = timer;
  Save();
}
