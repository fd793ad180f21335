#pragma once
// SdlInputPump: drains SDL's event queue once per frame and hands every event to its listeners
// in order (the developer overlay first, then game input); notes when the app is asked to quit.
#include <vector>

union SDL_Event;

namespace tempest::engine {

/// Someone who reads raw SDL events. Returning true swallows the event for later listeners
/// (the overlay keeps the mouse while it is over one of its windows).
class SdlEventListener {
 public:
  virtual ~SdlEventListener() = default;
  virtual bool OnSdlEvent(const SDL_Event& event) = 0;
};

class SdlInputPump {
 public:
  /// The pump of the run (SDL has one event queue).
  static SdlInputPump& Get();

  /// Adds a listener; a lower `order` hears events first.
  void AddListener(SdlEventListener* listener, int order = 0);
  void RemoveListener(SdlEventListener* listener);
  /// Polls every waiting event and dispatches it. The SDL input backend calls it once per
  /// frame; other readers listen instead of polling, so nobody steals another's events.
  void Pump();

  /// True once SDL_QUIT (window closed, Ctrl+C, Android finish) was seen.
  bool quitRequested() const { return quit_; }
  void ClearQuit() { quit_ = false; }

 private:
  struct Entry {
    SdlEventListener* listener;
    int order;
  };
  std::vector<Entry> listeners_;
  bool quit_ = false;
};

}  // namespace tempest::engine
