#pragma once
// The window's sound: plays the clips whose files exist under resources/Audio (WAV or Ogg
// Vorbis), or else synthesises their recipes (SoundRecipe.h) when first played, mixed on the SDL
// audio device. A clip with neither, or whose file or recipe is unreadable, stays silent (reported
// once).
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace eng {

class Engine;

// Installs the SDL backend into the engine's audio service and hands it the sources already
// playing. False (with the reason in `error`) when no audio device opens; the game then stays
// silent.
bool InstallSdlAudio(Engine& engine, std::string& error);
// Puts the silent backend back; call before SDL shuts down.
void RemoveSdlAudio(Engine& engine);

}  // namespace eng
