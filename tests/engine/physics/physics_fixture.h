/*
 * Runs a physics world without a window and keeps a written record of its contacts. A test places
 * objects with Box, advances time with Frames and then compares the journal, where the recorder on
 * each box adds one line per callback in the order they arrive. The recorders only point at the
 * journal, which the fixture owns, so a test can clear it to drop the contacts of a settling
 * phase.
 */
#pragma once
// A headless world with physics, and helpers to place boxes and record contact callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace tempest::engine::testing {

/// Writes every contact callback it gets as "<object> <Hook> <other object>".
class ContactRecorder : public ComponentOf<ContactRecorder> {
 public:
  static constexpr const char* kTypeName = "ContactRecorder";
  // Without a journal the hooks write no lines, but lastCollision is still kept.
  explicit ContactRecorder(std::vector<std::string>* journal = nullptr) : journal(journal) {}
  std::vector<std::string>* journal;
  Collision2D lastCollision;
  void OnTriggerEnter2D(Collider2D& other) override { Add("TriggerEnter", other.gameObject().name()); }
  void OnTriggerExit2D(Collider2D& other) override { Add("TriggerExit", other.gameObject().name()); }
  void OnCollisionEnter2D(const Collision2D& c) override {
    // Each enter overwrites this and an exit leaves it alone, so after a landing it still
    // describes that landing.
    lastCollision = c;
    Add("CollisionEnter", c.gameObject->name());
  }
  void OnCollisionExit2D(const Collision2D& c) override { Add("CollisionExit", c.gameObject->name()); }

 private:
  void Add(const char* hook, const std::string& other) {
    if (journal) journal->push_back(gameObject().name() + " " + hook + " " + other);
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  static constexpr float kStep = 1.0f / 60.0f;

  // Echo is a static switch that outlives the fixture, so the destructor turns it back on.
  PhysicsTest() { LogRing::SetEcho(false); }
  ~PhysicsTest() override { LogRing::SetEcho(true); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kStep);
  }

  /// A box object on a named layer, with a recorder; a body of `type` unless `body` is false.
  GameObject* Box(const std::string& name, glm::vec2 pos, glm::vec2 size, const char* layer = "Default",
                  bool trigger = false, bool body = false,
                  RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    GameObject* o = world.CreateObject(name);
    o->transform().SetPosition(glm::vec3(pos, 0.0f));
    o->SetLayer(LayerMask::NameToLayer(layer));
    if (body) o->AddComponent<Rigidbody2D>(type);
    o->AddComponent<BoxCollider2D>(size, glm::vec2(0.0f), trigger);
    o->AddComponent<ContactRecorder>(&journal);
    return o;
  }

  World world;
  // Members are initialised in declaration order, so world has to stay above this reference into
  // it.
  PhysicsWorld& physics = world.AddSystem<PhysicsWorld>(PhysicsSettings::Defaults());
  std::vector<std::string> journal;
};

}  // namespace tempest::engine::testing
