// Fuzzes content JSON the way the game reads it: the input is one content file, checked as a
// data asset, a template and a scene of a small content root (tempest --check-content's path).
// The types it may name cover every kind of field, so every reader path is reachable.
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/content/content_check.h"
#include "engine/content/content_registry.h"
#include "engine/content/field_visitor.h"
#include "engine/content/template.h"
#include "engine/core/log.h"

namespace {

using namespace tempest::engine;

enum class Shade : std::int32_t { Dark, Light };
EnumNameTable EnumNames(Shade) {
  static constexpr EnumName k[] = {{"Dark", 0}, {"Light", 1}};
  return k;
}

// A record nested in others, in lists and arrays.
struct Step {
  float at = 0.0f;
  std::int32_t count = 0;
  std::string label;
  void VisitFields(FieldVisitor& v) {
    v.Field("at", at);
    v.Field("count", count);
    v.Field("label", label);
  }
};

class FuzzAsset : public DataAssetOf<FuzzAsset> {
 public:
  static constexpr const char* kTypeName = "FuzzAsset";
  bool flag = false;
  std::int32_t count = 0;
  float speed = 0.0f;
  double weight = 0.0;
  std::string label;
  glm::vec2 at{0.0f};
  glm::vec3 place{0.0f};
  Shade shade = Shade::Dark;
  SpriteRef icon;
  AssetRef<FuzzAsset> next;
  Step step;
  std::vector<Step> steps;
  std::array<glm::vec2, 2> corners{};
  std::vector<std::vector<float>> grid;
  void VisitFields(FieldVisitor& v) override {
    v.Field("flag", flag);
    v.Field("count", count);
    v.Field("speed", speed);
    v.Field("weight", weight);
    v.Field("label", label);
    v.Field("at", at);
    v.Field("place", place);
    v.Field("shade", shade);
    v.Field("icon", icon);
    v.Field("next", next);
    v.Field("step", step);
    v.Field("steps", steps);
    v.Field("corners", corners);
    v.Field("grid", grid);
  }
};

class FuzzPart : public ComponentOf<FuzzPart> {
 public:
  static constexpr const char* kTypeName = "FuzzPart";
  float speed = 1.0f;
  Shade shade = Shade::Dark;
  Ref<GameObject> target;
  Ref<FuzzPart> buddy;
  AssetRef<FuzzAsset> config;
  TemplateRef spawn;
  std::vector<Step> steps;
  void Hit() {}
  void VisitFields(FieldVisitor& v) override {
    v.Field("speed", speed);
    v.Field("shade", shade);
    v.Field("target", target);
    v.Field("buddy", buddy);
    v.Field("config", config);
    v.Field("spawn", spawn);
    v.Field("steps", steps);
    v.Operation<&FuzzPart::Hit>("Hit", this);
  }
};

constexpr const char* kProject = R"({"type": "ProjectSettings", "buildScenes": ["input"],
  "layers": ["Default", "UI", "Player", "Enemy"], "ignoredCollisions": [["Player", "Player"]],
  "tags": ["Untagged", "Player"], "sortingLayers": ["Background", "Default"]})";
// Files the input may point at, so references resolve to something.
constexpr const char* kBaseAsset = R"({"type": "FuzzAsset", "speed": 2, "next": "data/input.json"})";
constexpr const char* kBaseTemplate = R"({"type": "Template", "root": {"name": "Base", "children": [
  {"name": "Hand", "components": [{"type": "FuzzPart", "target": "Base"}]}]}})";

// The content root, one per process, removed at exit.
struct Root {
  std::filesystem::path dir;
  ContentRegistry registry;

  Root() {
    // In memory where there is such a folder: the files are written for every input.
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    dir = (std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path()) /
          ("tempest-fuzz-content-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    for (const char* sub : {"data", "templates", "scenes"}) std::filesystem::create_directories(dir / sub);
    Write("project.json", kProject);
    Write("data/base.json", kBaseAsset);
    Write("templates/base.json", kBaseTemplate);
    registry.RegisterAsset<FuzzAsset>();
    registry.RegisterComponent<FuzzPart>();
  }
  ~Root() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  void Write(const char* path, std::string_view text) const {
    std::ofstream(dir / path, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
  }
};

Root& TheRoot() {
  static Root root;
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  LogRing::SetEcho(false);
  TheRoot();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Root& root = TheRoot();
  // The same text as an asset, a template and a scene; each file may reference the others.
  for (const char* path : {"data/input.json", "templates/input.json", "scenes/input.json"}) root.Write(path, text);
  std::vector<ContentError> pending;
  CheckContent(root.dir.string(), &pending, root.registry);
  return 0;
}
