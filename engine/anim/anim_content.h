#pragma once
// Animation's part of content: the Animator component templates and scenes may hold, and the
// check of every clip and controller file under clips/.

namespace tempest::engine {

class ContentRegistry;

/// Registers Animator and the checker of the clips/ folder (clip references resolve under the
/// shipped content's clips/ folder).
void RegisterAnimContent(ContentRegistry& registry);

}  // namespace tempest::engine
