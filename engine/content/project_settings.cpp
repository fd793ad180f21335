/*
 * Checks the loaded name lists and turns the layer pairs that do not collide into one 32-bit mask
 * per layer. AfterLoad does both once the fields are filled; until it runs, the masks let every
 * layer meet every other. Collision queries read only those masks, while name queries search the
 * lists, where an entry's position is its index.
 */
#include "engine/content/project_settings.h"

#include <algorithm>

namespace tempest::engine {
namespace {

template <class List>
void ReportDuplicates(const List& names, const char* field, ContentIssues& issues) {
  // Each name is compared with the earlier ones only, so the later entry gets the report: {"A",
  // "B", "A"} reports index 2 as already listed at 0. Empty names are skipped because several
  // unused layer indices may stand side by side.
  for (std::size_t i = 0; i < names.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (!names[i].empty() && names[i] == names[j])
        issues.Add(std::string("/") + field + "/" + std::to_string(i),
                   "\"" + names[i] + "\" is already listed at " + std::to_string(j));
}

}  // namespace

std::array<std::uint32_t, ProjectSettings::kMaxLayers> ProjectSettings::DefaultMasks() {
  std::array<std::uint32_t, kMaxLayers> m{};
  m.fill(0xFFFFFFFFu);
  return m;
}

void ProjectSettings::AfterLoad(ContentIssues& issues) {
  // Trimming comes before the masks are built: it keeps every LayerIndex result below 32, in range
  // both for masks_ and for the shifts below.
  if (layers.size() > static_cast<std::size_t>(kMaxLayers)) {
    issues.Add("/layers", "expected at most 32 layers, found " + std::to_string(layers.size()));
    layers.resize(kMaxLayers);
  }
  ReportDuplicates(layers, "layers", issues);
  ReportDuplicates(tags, "tags", issues);
  ReportDuplicates(sortingLayers, "sortingLayers", issues);
  ReportDuplicates(buildScenes, "buildScenes", issues);
  if (!HasTag("Untagged")) issues.Add("/tags", "expected the tag \"Untagged\" (every object starts with it)");
  // Starting from full masks drops the bits cleared by an earlier run.
  masks_ = DefaultMasks();
  for (std::size_t i = 0; i < ignoredCollisions.size(); ++i) {
    const int a = LayerIndex(ignoredCollisions[i][0]);
    const int b = LayerIndex(ignoredCollisions[i][1]);
    for (int k = 0; k < 2; ++k)
      if ((k == 0 ? a : b) < 0)
        issues.Add("/ignoredCollisions/" + std::to_string(i) + "/" + std::to_string(k),
                   "no layer is named \"" + ignoredCollisions[i][static_cast<std::size_t>(k)] + "\"");
    if (a < 0 || b < 0) continue;
    // Both sides are cleared so that the order of a pair or of a query does not matter. With the
    // default layers, the pair Water (3) and UI (4) takes bit 4 from masks_[3] and bit 3 from
    // masks_[4].
    masks_[static_cast<std::size_t>(a)] &= ~(1u << b);
    masks_[static_cast<std::size_t>(b)] &= ~(1u << a);
  }
}

int ProjectSettings::LayerIndex(std::string_view name) const {
  if (name.empty()) return -1;  // an empty entry is an unused index
  auto it = std::find(layers.begin(), layers.end(), name);
  return it == layers.end() ? -1 : static_cast<int>(it - layers.begin());
}

std::string_view ProjectSettings::LayerName(int index) const {
  if (index < 0 || index >= static_cast<int>(layers.size())) return {};
  return layers[static_cast<std::size_t>(index)];
}

bool ProjectSettings::LayersCollide(int a, int b) const {
  if (a < 0 || b < 0 || a >= kMaxLayers || b >= kMaxLayers) return false;
  return (masks_[static_cast<std::size_t>(a)] >> b) & 1u;
}

std::uint32_t ProjectSettings::CollisionMask(int layer) const {
  if (layer < 0 || layer >= kMaxLayers) return 0;
  return masks_[static_cast<std::size_t>(layer)];
}

std::uint32_t ProjectSettings::LayerMask(std::initializer_list<std::string_view> names) const {
  std::uint32_t mask = 0;
  // {"Default", "Water"} gives bits 0 and 3 with the default layers, a mask of 9.
  for (std::string_view n : names)
    if (int i = LayerIndex(n); i >= 0) mask |= 1u << i;
  return mask;
}

bool ProjectSettings::HasTag(std::string_view tag) const {
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

int ProjectSettings::SortingLayerOrder(std::string_view name) const {
  auto it = std::find(sortingLayers.begin(), sortingLayers.end(), name);
  return it == sortingLayers.end() ? -1 : static_cast<int>(it - sortingLayers.begin());
}

}  // namespace tempest::engine
