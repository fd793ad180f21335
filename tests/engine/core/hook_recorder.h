/*
 * Appends a line such as "root.Awake" to a journal each time the engine calls a hook on the
 * component. Recorders on different objects can share one journal, which then shows the order of
 * hooks across all of them.
 */
#pragma once
// A component that writes each hook it gets into a shared journal, for order tests.
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace tempest::engine::testing {

struct Journal {
  std::vector<std::string> lines;
  void Add(const std::string& who, const char* hook) { lines.push_back(who + "." + hook); }
};

class HookRecorder : public ComponentOf<HookRecorder> {
 public:
  static constexpr const char* kTypeName = "HookRecorder";
  HookRecorder(Journal* journal, std::string who) : journal(journal), who(std::move(who)) {}
  // Borrowed, not owned: it must outlive the component, whose OnDisable and OnDestroy still write
  // through it.
  Journal* journal;
  std::string who;
  void Awake() override { journal->Add(who, "Awake"); }
  void OnEnable() override { journal->Add(who, "OnEnable"); }
  void Start() override { journal->Add(who, "Start"); }
  void FixedUpdate() override { journal->Add(who, "FixedUpdate"); }
  void Update() override { journal->Add(who, "Update"); }
  void LateUpdate() override { journal->Add(who, "LateUpdate"); }
  void OnDisable() override { journal->Add(who, "OnDisable"); }
  void OnDestroy() override { journal->Add(who, "OnDestroy"); }
};

}  // namespace tempest::engine::testing
