/*
 * Runs CheckContent over a folder of deliberately broken samples and compares what it reports with
 * a table of expected errors, in both directions. Each expected row has to match a reported error,
 * and each reported error has to be claimed by a row, so a new false alarm fails the test as
 * surely as a lost message. Problems that are only noted travel in a separate list, pending.
 * Adding a broken sample means adding its rows here.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/content_check.h"
#include "engine/core/log.h"
#include "tests/engine/content/sample_types.h"

namespace tempest::engine {
namespace {

// Every broken sample file, and what the check must say about it.
struct Expected {
  // Compared whole, as is the pointer.
  const char* file;
  const char* pointer;
  // Only a part of the message, so the rest of the wording can change without touching the table.
  const char* says;
};
// Several rows may name one file: the check has to carry on after the first error in it. An empty
// pointer means the file as a whole, as when its text does not parse.
const Expected kExpected[] = {
    {"project.json", "/ignoredCollisions/0/1", "no layer is named \"Ghost\""},
    {"data/malformed.json", "", "malformed JSON"},
    {"data/no_type.json", "/type", "\"type\" member"},
    {"data/unknown_type.json", "/type", "unknown content type \"NoSuchAsset\""},
    {"data/unknown_field.json", "/sped", "unknown field \"sped\" (fields: speed, mode, next, waypoints)"},
    {"data/wrong_kind.json", "/speed", "expected a number"},
    {"data/bad_enum.json", "/mode", "one of Walk, Run, Fly"},
    {"data/missing_ref.json", "/next", "no SampleAsset file at data/nowhere.json"},
    {"data/escaping_ref.json", "/next", "under the content root"},
    {"data/wrong_type_ref.json", "/next", "expected a SampleAsset, but templates/good.json holds a Template"},
    {"data/nested_wrong_kind.json", "/waypoints/1", "[x, y]"},
    {"data/too_deep.json", "", "nested deeper than 256 levels"},
    {"data/huge_number.json", "/speed", "expected a number within a float's range, found the number 1e+300"},
    {"templates/unknown_component.json", "/root/components/1/type", "unknown component type \"Nope\""},
    {"templates/component_field.json", "/root/components/0/enabled", "true or false"},
    {"templates/component_field.json", "/root/components/0/speed", "expected a number"},
    {"templates/unresolved_ref.json", "/root/components/0/target", "no object named \"Nope\""},
    {"templates/duplicate_name.json", "/root/components/0/target", "2 objects named \"Hand\""},
    {"templates/missing_component_ref.json", "/root/children/0/components/0/mover", "has no SampleMover"},
    {"templates/bad_layer_tag.json", "/root/layer", "expected a layer name"},
    {"templates/bad_layer_tag.json", "/root/children/0/tag", "unknown tag \"Boss\""},
    {"templates/self.json", "/root/children/0/template", "contains itself"},
    {"scenes/broken.json", "/objects/0/overrides/0/path", "no object named \"Elbow\""},
    {"scenes/broken.json", "/objects/0/components/0/sped", "unknown field"},
    {"templates/short_list.json", "/root/children/0/components/0/damages", "each of the 3 steps"},
    {"scenes/broken.json", "/objects/2/components/0/damages", "each of the 4 steps"},
    {"scenes/broken.json", "/objects/3/components/0/mover", "no object named \"Nobody\""},
    {"scenes/not_a_scene.json", "/objects", "array of the scene's root objects"},
};

TEST(ContentCheck, ReportsEveryBrokenSampleWithFileAndPointer) {
  LogRing::SetEcho(false);
  ContentRegistry registry;
  content_test::RegisterSampleTypes(registry);
  std::vector<ContentError> pending;
  // Errors are the return value; pending receives the notes that do not count as failures.
  const std::vector<ContentError> errors = CheckContent(content_test::SamplesDir(), &pending, registry);
  LogRing::SetEcho(true);

  // The pointer is built up because it is too long to write out. The root is level 1, so 64 steps
  // into children end at level 65, the first past the limit of 64.
  std::string deep = "/root";
  for (int i = 0; i < 64; ++i) deep += "/children/0";
  std::vector<Expected> expected(std::begin(kExpected), std::end(kExpected));
  // The row keeps a bare pointer into deep, so deep must stay alive and unchanged until the
  // comparison is done.
  expected.push_back({"templates/too_deep.json", deep.c_str(), "nested more than 64 deep"});

  std::vector<bool> used(errors.size(), false);
  for (const Expected& e : expected) {
    // Finds the first match only. If the same error were reported twice, the second would stay
    // unclaimed and fail below.
    auto it = std::find_if(errors.begin(), errors.end(), [&](const ContentError& got) {
      return got.file == e.file && got.pointer == e.pointer && got.message.find(e.says) != std::string::npos;
    });
    EXPECT_NE(it, errors.end()) << "missing: " << e.file << " " << e.pointer << ": " << e.says;
    // The place in errors is the iterator's distance from the start; with no match there is no
    // such element to mark.
    if (it != errors.end()) used[static_cast<std::size_t>(it - errors.begin())] = true;
  }
  // Whatever no row has claimed is an error the table does not know about.
  for (std::size_t i = 0; i < errors.size(); ++i)
    EXPECT_TRUE(used[i]) << "unexpected: " << errors[i].ToString();

  // A template other modules will ship later is noted, not failed; so is a build-list scene.
  auto notes = [&](const char* file, const char* text) {
    // The pointer is left out of the comparison: a note counts by its file and a part of its text.
    return std::any_of(pending.begin(), pending.end(), [&](const ContentError& p) {
      return p.file == file && p.message.find(text) != std::string::npos;
    });
  };
  EXPECT_TRUE(notes("templates/not_shipped.json", "templates/later.json"));
}

TEST(ContentCheck, MissingFolderIsOneError) {
  ContentRegistry registry;
  // A null list for the notes is allowed, and the registry can stay empty because no file is ever
  // reached.
  const auto errors = CheckContent(content_test::SamplesDir() + "/no_such_folder", nullptr, registry);
  // ASSERT stops the test here, since the next line reads errors[0].
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].message.find("no content folder"), std::string::npos);
}

}  // namespace
}  // namespace tempest::engine
