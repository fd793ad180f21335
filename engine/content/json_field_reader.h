#pragma once
// JsonFieldReader: fills declared fields from one JSON object. Present members overwrite,
// absent ones keep the field's value; a member of the wrong kind is reported with its JSON
// pointer and the field keeps its value. In strict mode (content files) members nobody
// declared are errors too; records read back from storage ignore them.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/content_error.h"
#include "engine/content/field_visitor.h"

namespace tempest::engine {

class AssetCache;
class ContentRegistry;

/// A Ref field read from content; it is pointed at its target once the whole tree exists.
struct PendingObjectRef {
  void* ref;
  const ObjectRefOps* ops;
  std::string path;     // "Fighter/Body/Hand": names from a root of the file
  std::string pointer;  // where the path was written
};

/// What a reader needs besides the JSON: where errors go and how references resolve.
struct ReadContext {
  ContentIssues* issues = nullptr;
  AssetCache* cache = nullptr;                // resolves AssetRefs; null keeps only their paths
  const ContentRegistry* registry = nullptr;  // name checks of sprites, clips and audio clips
  std::vector<PendingObjectRef>* objectRefs = nullptr;  // null: Ref fields are errors here
  bool strict = true;                         // members nobody declared are errors
};

class JsonFieldReader final : public FieldVisitor {
 public:
  using Json = nlohmann::ordered_json;

  /// Reads from `object`, found at `pointer` of the file; `reserved` members belong to the
  /// caller (a component's "type") and are never reported as unknown.
  JsonFieldReader(const Json& object, std::string pointer, ReadContext& context,
                  std::initializer_list<std::string_view> reserved = {});

  /// Visits the fields `visit` declares, then reports undeclared members.
  template <class F>
  void Read(F&& visit) {
    if (!BeginRoot()) return;
    visit(static_cast<FieldVisitor&>(*this));
    EndRecord();
  }

  bool Reads() const override { return true; }
  void VisitBool(const char* name, bool& v) override;
  void VisitInt(const char* name, std::int32_t& v) override;
  void VisitFloat(const char* name, float& v) override;
  void VisitDouble(const char* name, double& v) override;
  void VisitString(const char* name, std::string& v) override;
  void VisitVec2(const char* name, glm::vec2& v) override;
  void VisitVec3(const char* name, glm::vec3& v) override;
  void VisitColor(const char* name, float& r, float& g, float& b, float& a) override;
  void VisitEnum(const char* name, std::int64_t& v, EnumNameTable names) override;
  void VisitNamedRef(const char* name, std::string& v, NamedRefKind kind) override;
  void VisitAssetRef(const char* name, AssetRefBase& ref) override;
  void VisitObjectRef(const char* name, void* ref, const ObjectRefOps& ops) override;
  bool BeginRecord(const char* name) override;
  void EndRecord() override;
  bool BeginList(const char* name, std::size_t& size, bool fixedSize) override;
  void EndList() override;

  /// "a string (\"fast\")": how an error names what it found.
  static std::string Describe(const Json& value);

 private:
  struct Frame {
    const Json* node;
    std::size_t pointerLength;  // the pointer before this frame's token
    std::size_t nextElement;    // lists: the next element to hand out
    std::size_t visitedStart;   // records: where this frame's declared names start
  };
  // The member (or next element) `name`; its token stays on the pointer until Leave().
  const Json* Enter(const char* name);
  void Leave();
  bool BeginRoot();
  void Expected(std::string_view what, const Json& found);
  bool ReadNumbers(const Json& j, float* out, std::size_t min, std::size_t max);

  const Json& root_;
  ReadContext& ctx_;
  std::string pointer_;
  std::vector<std::size_t> entered_;  // pointer lengths saved by Enter
  std::vector<Frame> frames_;
  std::vector<std::string_view> visited_;  // names declared in the open records
  std::size_t reservedCount_;
};

}  // namespace tempest::engine
