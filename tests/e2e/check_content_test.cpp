// The program's own content check passes on everything the game ships.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/e2e/run_program.h"

namespace tempest {
namespace {

TEST(CheckContent, ShippedContentHasNoErrors) {
  const e2e::ProgramResult r = e2e::RunProgram({"--check-content"});
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

TEST(CheckContent, BrokenSamplesAreReportedAndFail) {
  const e2e::ProgramResult r =
      e2e::RunProgram({"--check-content", std::string(TEMPEST_SOURCE_DIR) + "/tests/content_samples"});
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.output.find("error"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace tempest
