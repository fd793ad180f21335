#pragma once
// Sound synthesiser: turns a recipe (oscillators, sweeps, envelopes, filters, drive, layered
// voices, echo, sequenced tracks) into a finished clip. Pure and deterministic: the same recipe
// gives the same samples on every run, noise included.
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_params.h"

namespace tempest::engine {

/// Renders `params` into a clip called `name`, peak-normalised, DC-free, as 16-bit samples.
AudioClip Synthesize(const SoundParams& params, std::string name);

/// Seconds the clip of `params` will last.
float SoundLength(const SoundParams& params);

/// Envelope level (0..1) `t` seconds into a voice whose gate stays open for `gate` seconds.
float EnvelopeLevel(const EnvelopeParams& envelope, float t, float gate);

}  // namespace tempest::engine
