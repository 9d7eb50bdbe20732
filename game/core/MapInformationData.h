#pragma once
#include <cstdint>
#include <vector>

#include <cereal/cereal.hpp>

class PlayerData;

// The record kept in the play-records file: one block count and one time per
// recorded level, in level order.
struct MapInformationData {
  std::vector<int> brickCount;
  std::vector<float> timerCount;

  MapInformationData() = default;
  // Both lists copied entry by entry, up to the length of brickCount.
  explicit MapInformationData(const PlayerData& data);

  // More entries than any player can have; a bigger count marks a forged or
  // damaged file before anything is allocated for it.
  static constexpr uint32_t kMaxEntries = 1u << 20;

  template <class Archive>
  void save(Archive& ar) const {
    SaveList(ar, brickCount);
    SaveList(ar, timerCount);
  }
  template <class Archive>
  void load(Archive& ar) {
    LoadList(ar, brickCount);
    LoadList(ar, timerCount);
  }

 private:
  // Fixed-width counts and values, so the layout is the same on every build.
  template <class Archive, class T>
  static void SaveList(Archive& ar, const std::vector<T>& list) {
    ar(static_cast<uint32_t>(list.size()));
    for (const T& v : list) ar(Fixed(v));
  }
  template <class Archive, class T>
  static void LoadList(Archive& ar, std::vector<T>& list) {
    uint32_t n = 0;
    ar(n);
    if (n > kMaxEntries) throw cereal::Exception("play records: list too long");
    list.clear();
    list.reserve(n);
    for (uint32_t i = 0; i < n; ++i) {
      decltype(Fixed(T{})) v{};
      ar(v);
      list.push_back(static_cast<T>(v));
    }
  }
  static int32_t Fixed(int v) { return static_cast<int32_t>(v); }
  static float Fixed(float v) { return v; }
};
