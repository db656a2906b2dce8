#pragma once
// The sound device, through OpenAL Soft. One device source per playing voice, drawn from a
// pool; one device buffer per clip, uploaded the first time the clip plays.

#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"
#include "engine/core/log.h"

namespace morva {

// The default device, or null with the reason in `whyNot` when none can be opened.
std::unique_ptr<AudioBackend> openOpenAlBackend(std::string* whyNot = nullptr);

// The device when there is one; otherwise the silent backend, after one warning in `log`, so
// a machine without sound still runs the game.
std::unique_ptr<AudioBackend> openAudioBackend(Log& log);

}  // namespace morva
