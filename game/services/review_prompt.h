#pragma once
// ReviewPrompt: the desktop's in-game rating dialog, shown where a phone's store would show its
// review sheet.
#include <functional>

#include "engine/core/component.h"

namespace tempest::game {

/// Lives on a canvas of its own over everything, which survives scene loads: a dimmed screen, a
/// card with five stars and "Not now". A star or "Not now" closes it and answers once with the
/// stars given (0 for "Not now"); a game that closes first hears nothing.
class ReviewPrompt : public engine::ComponentOf<ReviewPrompt> {
 public:
  static constexpr const char* kTypeName = "ReviewPrompt";
  static constexpr int kStars = 5;
  using Closed = std::function<void(int stars)>;

  /// Shows the dialog in the current world; false (and nothing shown) without one.
  static bool Show(Closed closed);

  /// Closes the dialog with `stars` (0: not now).
  void Close(int stars);

 private:
  Closed closed_;
};

}  // namespace tempest::game
