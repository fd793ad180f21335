#pragma once
// Audio's part of content: the AudioSource component templates and scenes may hold, the check
// that clip names in content exist, and the check of every recipe under sounds/.

namespace tempest::engine {

class ContentRegistry;

/// Registers AudioSource, checks audio clip names against the current audio system's clips
/// once there is one, and checks the recipe files of the sounds folder.
void RegisterAudioContent(ContentRegistry& registry);

}  // namespace tempest::engine
