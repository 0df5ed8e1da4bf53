#pragma once
// Audio clips by resource path ("Audio/" + name). The clips and their lengths are listed in the
// manifest resources/Audio/clips.json:
//
//   { "clips": [ { "name": "Button_Click_Small", "length": 0.21, "file": "Button_Click_Small.wav" } ] }
//
// "file" is optional: the sound file under resources/Audio/ that a window backend plays. Without
// it, a file named after the clip (<name>.wav or <name>.ogg) is taken when there is one, else its
// recipe <name>.sfx (see SoundRecipe.h), which the backend synthesises. The headless build needs
// only the name and the length.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/codec/Result.h"
#include "engine/time/Engine.h"

namespace eng {

class AudioBackend;

struct AudioClip {
    std::string name;
    float length = 0.f;  // seconds
    std::string file;    // may be empty
    std::string recipe;  // the recipe file under resources/Audio/, used when there is no file

    // The clip at "Audio/<name>". A path outside "Audio/", a name the manifest does not list or
    // a missing or broken manifest is an error (logged and returned). The clip lives as long as
    // the engine.
    static Result<const AudioClip*> Load(std::string_view path);
};

// Engine service: the clip table (read from the manifest on first use) and the sound backend.
class AudioService : public EngineService {
public:
    AudioService();
    ~AudioService() override;

    Result<const AudioClip*> Load(std::string_view path);

    AudioBackend& backend() { return *backend_; }
    // Null puts back the silent backend.
    void SetBackend(std::unique_ptr<AudioBackend> backend);

private:
    void ReadManifest();

    bool read_ = false;
    std::string manifestError_;  // set when the manifest could not be used at all
    std::map<std::string, AudioClip, std::less<>> clips_;
    std::unique_ptr<AudioBackend> backend_;
};

}  // namespace eng
