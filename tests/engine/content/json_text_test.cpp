// Outside JSON text: files read up to their bound, nesting bounded before the parse, every
// library exception turned into a message.
#include "engine/content/json_text.h"

#include <gtest/gtest.h>

#include "tests/engine/content/temp_content.h"

namespace tempest::engine {
namespace {

TEST(JsonText, NestingIsBoundedButBracketsInTextDoNotCount) {
  struct Case {
    std::string text;
    const char* error;  // "" when it parses
  };
  // Exactly 256 levels, the deepest nesting that is still accepted.
  const std::string deepest = std::string(256, '[') + std::string(256, ']');
  // One more bracket around the deepest text puts the 257th opening one at byte 256, counted from
  // 0. Brackets inside a quoted text are not nesting, so 1000 of them pass.
  const Case cases[] = {
      {deepest, ""},
      {"[" + deepest + "]", "nested deeper than 256 levels at byte 256"},
      {"{\"a\": \"" + std::string(1000, '[') + "\"}", ""},
      {"[\"\\\"" + std::string(300, '{') + "\"]", ""},  // an escaped quote does not end the text
      {"[1e400]", "malformed JSON: number overflow parsing '1e400'"},
      {"{\"a\": \"\xff\"}", "ill-formed UTF-8 byte"},
      {"", "malformed JSON: parse error at line 1, column 1: syntax error while parsing value - unexpected end"},
  };
  for (const Case& c : cases) {
    // A marker value, so that a failed parse can be shown to leave out alone.
    nlohmann::json out = "untouched";
    std::string error;
    // The call must succeed exactly for the rows that expect no error. Only the first 40
    // characters are printed, as some texts are very long.
    EXPECT_EQ(ParseJsonText(c.text, out, error), *c.error == '\0') << c.text.substr(0, 40);
    // The expected text may stand anywhere in the message, which leaves the library room for its
    // own details.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text.substr(0, 40) << "\n  gave: " << error;
    if (*c.error != '\0') {
      EXPECT_EQ(out, "untouched");
    }
  }
}

TEST(JsonText, FilesAreReadUpToTheirBoundOnlyWhenRegular) {
  content_test::TempContent files;
  files.Write("small.json", "[1]");
  // One byte over the 4096 that the reads below allow.
  files.Write("large.json", std::string(4097, ' '));
  std::string text;
  std::string error;
  EXPECT_TRUE(ReadTextFile(files.root() + "/small.json", 4096, text, error)) << error;
  EXPECT_EQ(text, "[1]");
  EXPECT_FALSE(ReadTextFile(files.root() + "/large.json", 4096, text, error));
  EXPECT_EQ(error, "larger than 4096 bytes");
  // The folder itself is given as the path: it exists but is not a regular file, which gets a
  // different message from a path that does not exist.
  EXPECT_FALSE(ReadTextFile(files.root(), 4096, text, error));
  EXPECT_EQ(error, "not a regular file");
  EXPECT_FALSE(ReadTextFile(files.root() + "/none.json", 4096, text, error));
  EXPECT_EQ(error, "cannot be read");
  EXPECT_EQ(text, "[1]") << "a refused file leaves the text as it was";
}

TEST(JsonText, FloatsPastAFloatsRangeAreNone) {
  // A float reaches to about 3.4028e38, so -3.4e38 still fits and 3.5e38 does not, though a double
  // holds them all and the parse succeeds. The last entry is text and is not turned into a number.
  const nlohmann::json j = nlohmann::json::parse(R"([1.5, -3.4e38, 3.5e38, -1e300, "7"])");
  EXPECT_EQ(JsonFloat(j[0]), 1.5f);
  EXPECT_EQ(JsonFloat(j[1]), -3.4e38f);
  // An empty result, not infinity or the nearest float, tells the caller that the number does not
  // fit.
  EXPECT_FALSE(JsonFloat(j[2]));
  EXPECT_FALSE(JsonFloat(j[3]));
  EXPECT_FALSE(JsonFloat(j[4]));
}

}  // namespace
}  // namespace tempest::engine
