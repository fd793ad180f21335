/*
 * Checks the order in which an event calls its listeners and what happens when the list changes
 * during a raise. Enabling a listener adds it at the end of the list, disabling or destroying it
 * takes it out, and Raise goes from the end to the start. The response calls Record on the probe
 * beside the listener, which writes a label to the shared journal, so the journal shows who
 * answered and in what order.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/data/game_event.h"

namespace tempest::game {
namespace {

using engine::ContentCallback;
using engine::GameObject;

// Answers a listener's response: notes its label, and may disable listeners or join late.
class EventProbe : public engine::ComponentOf<EventProbe> {
 public:
  static constexpr const char* kTypeName = "EventProbe";
  std::vector<std::string>* journal = nullptr;
  std::string label;
  std::vector<GameEventListener*> disableOnRaise;
  GameObject* enableOnRaise = nullptr;

  // The label is written before anything is switched off, so a listener that disables itself still
  // shows in the journal.
  void Record() {
    journal->push_back(label);
    for (GameEventListener* l : disableOnRaise) l->SetEnabled(false);
    if (enableOnRaise) enableOnRaise->SetActive(true);
  }
  void VisitFields(engine::FieldVisitor& v) override { v.Operation<&EventProbe::Record>("Record", this); }
};

class GameEventTest : public ::testing::Test {
 protected:
  // A listener object whose response calls its probe's Record.
  GameEventListener* MakeListener(const std::string& label, bool active = true) {
    auto tree = std::make_unique<GameObject>(label);
    auto* probe = tree->AddComponent<EventProbe>();
    probe->journal = &journal;
    probe->label = label;
    auto* listener = tree->AddComponent<GameEventListener>();
    listener->Event = &event;
    listener->Response = {ContentCallback{tree.get(), "Record"}};
    // The event, response and active state are set before the world takes the object, so an
    // inactive listener stays unregistered until something activates it.
    tree->SetActive(active);
    world.Adopt(std::move(tree));
    return listener;
  }
  EventProbe* ProbeOf(GameEventListener* l) { return l->GetComponent<EventProbe>(); }

  GameEvent event;  // outlives the world, as assets outlive scenes
  std::vector<std::string> journal;
  engine::World world;
};

TEST_F(GameEventTest, LastRegisteredAnswersFirstAndOnlyWhileEnabled) {
  event.Raise();  // no listeners: nothing happens
  GameEventListener* a = MakeListener("A");
  MakeListener("B");
  event.Raise();
  EXPECT_EQ(journal, (std::vector<std::string>{"B", "A"}));

  a->SetEnabled(false);
  journal.clear();
  event.Raise();
  EXPECT_EQ(journal, (std::vector<std::string>{"B"}));
  a->SetEnabled(true);  // re-registered, now last
  journal.clear();
  event.Raise();
  EXPECT_EQ(journal, (std::vector<std::string>{"A", "B"}));
}

TEST_F(GameEventTest, ListenerDisablingItselfDoesNotDisturbTheWalk) {
  MakeListener("A");
  MakeListener("B");
  GameEventListener* c = MakeListener("C");
  // C is last in the list, so removing it while it answers moves neither B nor A, and both still
  // get their turn.
  ProbeOf(c)->disableOnRaise = {c};
  event.Raise();
  EXPECT_EQ(journal, (std::vector<std::string>{"C", "B", "A"}));
  EXPECT_EQ(event.listeners.size(), 2u);
}

TEST_F(GameEventTest, ResponseRemovingSeveralListenersIsSafe) {
  GameEventListener* a = MakeListener("A");
  GameEventListener* b = MakeListener("B");
  GameEventListener* c = MakeListener("C");
  // B and A have yet to answer when the list becomes empty, and neither may be called after that.
  ProbeOf(c)->disableOnRaise = {a, b, c};
  event.Raise();
  EXPECT_EQ(journal, (std::vector<std::string>{"C"}));
  EXPECT_TRUE(event.listeners.empty());
}

TEST_F(GameEventTest, ListenerJoiningDuringARaiseWaitsForTheNext) {
  GameEventListener* late = MakeListener("Late", false);
  GameEventListener* a = MakeListener("A");
  // Late is appended while A answers, so the list grows from A to A, Late, and the next raise
  // starts with Late.
  ProbeOf(a)->enableOnRaise = &late->gameObject();
  event.Raise();
  EXPECT_EQ(journal, (std::vector<std::string>{"A"}));
  ProbeOf(a)->enableOnRaise = nullptr;
  journal.clear();
  event.Raise();
  EXPECT_EQ(journal, (std::vector<std::string>{"Late", "A"}));
}

TEST_F(GameEventTest, DoubleRegistrationAnswersTwiceUntilOneUnregistration) {
  GameEventListener* a = MakeListener("A");
  event.RegisterListener(a);
  event.Raise();
  EXPECT_EQ(journal, (std::vector<std::string>{"A", "A"}));
  event.UnregisterListener(a);
  journal.clear();
  event.Raise();
  EXPECT_EQ(journal, (std::vector<std::string>{"A"}));
  event.UnregisterListener(nullptr);  // absent: nothing happens
  EXPECT_EQ(event.listeners.size(), 1u);
}

TEST_F(GameEventTest, DestroyedListenerLeavesItsEvent) {
  GameEventListener* a = MakeListener("A");
  world.Destroy(&a->gameObject());
  // The list is checked after a full step, once the destruction has taken effect; `a` must not be
  // used from here on.
  world.Step(1.0f / 60.0f);
  EXPECT_TRUE(event.listeners.empty());
  event.Raise();
  EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace tempest::game
