/*
 * Logs "id.Hook" entries to one static list shared by all instances, so tests can compare hook
 * order across objects; a subclass overriding a hook must call the base version to keep it logged.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

// A behaviour that appends every hook it gets to a shared log.
struct Recorder : engine::Behaviour {
  static inline std::vector<std::string> log;
  std::string id;
  explicit Recorder(std::string i) : id(std::move(i)) {}
  void Add(const char* hook) { log.push_back(id + "." + hook); }
  void Awake() override { Add("Awake"); }
  void OnEnable() override { Add("OnEnable"); }
  void Start() override { Add("Start"); }
  void Update() override { Add("Update"); }
  void LateUpdate() override { Add("LateUpdate"); }
  void OnDisable() override { Add("OnDisable"); }
  void OnDestroy() override { Add("OnDestroy"); }
};
