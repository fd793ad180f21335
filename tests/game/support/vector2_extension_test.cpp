/*
 * Checks vector rotation against a table of cases, and a listener list that changes while it is
 * being raised. Each table row runs as its own test, while the callback test keeps one list
 * through three raises, so its later expectations build on the earlier ones.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/support/callback.h"
#include "game/support/vector2_extension.h"

namespace tempest::game {
namespace {

// With clockWise set, a positive angle turns x towards y, so {1, 0} by 90 gives {0, 1}; cleared,
// it turns the other way, and a negative angle reverses either.
struct RotateCase {
  glm::vec2 v;
  float degrees;
  bool clockWise;
  glm::vec2 expected;
};

class Vector2Rotate : public ::testing::TestWithParam<RotateCase> {};

TEST_P(Vector2Rotate, TurnsBySignedDegrees) {
  const RotateCase c = GetParam();
  const glm::vec2 r = Vector2Extension::Rotate(c.v, c.degrees, c.clockWise);
  EXPECT_NEAR(r.x, c.expected.x, 1e-5f);
  EXPECT_NEAR(r.y, c.expected.y, 1e-5f);
}

const float kC30 = std::cos(glm::radians(30.0f));
INSTANTIATE_TEST_SUITE_P(
    Support, Vector2Rotate,
    ::testing::Values(RotateCase{{1, 0}, 30, false, {kC30, -0.5f}},   // facing right: tilted down
                      RotateCase{{-1, 0}, 30, true, {-kC30, -0.5f}},  // facing left: tilted down
                      RotateCase{{1, 0}, 90, true, {0, 1}},
                      RotateCase{{0, 1}, 90, false, {1, 0}},
                      RotateCase{{2, 3}, 0, true, {2, 3}},
                      RotateCase{{1, 0}, -30, false, {kC30, 0.5f}}));

TEST(Callback, RaisesSubscribersInOrderAndSurvivesSelfRemoval) {
  Callback cb;
  cb.Invoke();  // nobody listens: nothing happens
  std::vector<int> calls;
  // Declared ahead of the listener that captures it by reference, since Add returns the token only
  // after the lambda exists.
  Callback::Token second = 0;
  cb.Add([&] { calls.push_back(1); });
  second = cb.Add([&] {
    calls.push_back(2);
    cb.Remove(second);
    cb.Add([&] { calls.push_back(3); });  // waits for the next raise
  });
  cb.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  cb.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 3}));
  EXPECT_EQ(cb.count(), 2u);
  Callback copy(cb);
  EXPECT_TRUE(copy.empty());  // a copied component starts without listeners
}

}  // namespace
}  // namespace tempest::game
