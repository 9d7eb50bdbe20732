#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

struct MapInformationData;

// The per-level play records (best block count and best time), on the game
// manager's object. Loaded from "player2.data" in the persistent data folder
// when created; the whole file is rewritten, atomically, after every change.
class PlayerData : public engine::Behaviour {
 public:
  static inline engine::Ref<PlayerData> instance;

  static constexpr const char* kFileName = "player2.data";
  // Written for every level already passed when there are no records.
  static constexpr int kDefaultBricks = 1;
  static constexpr float kDefaultTime = 120.f;

  // One entry per recorded level, in level order; always the same length.
  std::vector<int> brickCount;
  std::vector<float> timerCount;

  // Appends a record and saves the file. Full records (as many as the file
  // can hold) are logged and left as they are.
  void AddNewData(int brick, float timer);
  // Keeps the better values of record `index` (more blocks, less time) and
  // saves the file. An index outside the records is logged and changes
  // nothing.
  void UpdateData(int index, int brick, float timer);

  static std::string FilePath();
  // Reads the bytes of a records file into `record`: empty on success, else
  // why they are not play records (the file is then ignored).
  static std::string DecodeRecords(const std::string& bytes, MapInformationData& record);

 protected:
  // A second copy destroys itself (the component, not its object).
  void Awake() override;

 private:
  void Load();
  void Save() const;
  void UseDefaultRecords();
};
