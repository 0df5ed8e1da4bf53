/*
 * Builds the clip table from the JSON manifest and hands out pointers into it. The first Load
 * reads the manifest, and later calls only look names up. A manifest that cannot be used leaves
 * its reason in manifestError_, which each later lookup of a well-formed path reports, while a bad
 * entry costs only that entry. The service also owns the sound backend, which is never null.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/audio/AudioBackend.h"
#include "engine/codec/Json.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Resources.h"

namespace eng {
namespace {
constexpr std::string_view kPrefix = "Audio/";
constexpr std::string_view kManifest = "Audio/clips";
}  // namespace

Result<const AudioClip*> AudioClip::Load(std::string_view path) { return Engine::Current().Service<AudioService>().Load(path); }

AudioService::AudioService() : backend_(std::make_unique<SilentAudioBackend>()) {}
// Defined here because destroying backend_ needs the complete AudioBackend type, which the header
// only declares.
AudioService::~AudioService() = default;

void AudioService::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // The old backend is destroyed here, so a reference taken earlier from backend() must not be
    // kept across this call.
    backend_ = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
}

void AudioService::ReadManifest() {
    // Set before anything can fail, so a missing or broken manifest is read and logged once, not
    // on every Load.
    read_ = true;
    const std::optional<std::string> text = Resources::LoadText(kManifest);
    if (!text) {
        manifestError_ = "the clip list resources/Audio/clips.json is missing";
        Log::Error("Audio: ", manifestError_);
        return;
    }
    Result<nlohmann::json> doc = ParseJson(*text);
    if (!doc) {
        manifestError_ = "the clip list resources/Audio/clips.json is not valid JSON: " + doc.error();
        Log::Error("Audio: ", manifestError_);
        return;
    }
    const nlohmann::json& root = *doc;
    if (!root.is_object() || !root.contains("clips") || !root["clips"].is_array()) {
        manifestError_ = "the clip list resources/Audio/clips.json has no \"clips\" array";
        Log::Error("Audio: ", manifestError_);
        return;
    }
    const nlohmann::json& list = root["clips"];
    for (size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& e = list[i];
        // The order matters: each type test comes before the get that relies on it, because get
        // throws on a value of another type. A length of 0 is accepted.
        const bool ok = e.is_object() && e.contains("name") && e["name"].is_string() &&
                        !e["name"].get<std::string>().empty() && e.contains("length") && e["length"].is_number() &&
                        std::isfinite(e["length"].get<double>()) && e["length"].get<double>() >= 0.0 &&
                        (!e.contains("file") || e["file"].is_string());
        if (!ok) {
            Log::Error("Audio: entry ", i, " of resources/Audio/clips.json is left out: it needs a \"name\" and a "
                       "\"length\" of 0 or more seconds (and \"file\", if given, is a text)");
            continue;
        }
        AudioClip clip{e["name"].get<std::string>(), e["length"].get<float>(),
                       e.contains("file") ? e["file"].get<std::string>() : std::string(), std::string()};
        if (clips_.count(clip.name)) {
            Log::Error("Audio: clip '", clip.name, "' is listed twice in resources/Audio/clips.json; the first is kept");
            continue;
        }
        // An empty "file" counts as none given. The search prefers .wav, then .ogg, and sets a
        // recipe only when neither exists, so file and recipe are never both filled.
        if (clip.file.empty()) {
            const std::filesystem::path dir = Paths::ResourcesDir() / "Audio";
            for (const char* ext : {".wav", ".ogg"})
                if (clip.file.empty() && Paths::Exists(dir / (clip.name + ext))) clip.file = clip.name + ext;
            if (clip.file.empty() && Paths::Exists(dir / (clip.name + ".sfx"))) clip.recipe = clip.name + ".sfx";
        }
        // The name is copied out first, because the clip is moved in the same call and must keep
        // its own name.
        std::string key = clip.name;
        clips_.emplace(std::move(key), std::move(clip));
    }
}

Result<const AudioClip*> AudioService::Load(std::string_view path) {
    if (!read_) ReadManifest();
    std::string error;
    // The bare prefix is refused as well, and a malformed path gets this message even when the
    // manifest is broken.
    if (!path.starts_with(kPrefix) || path.size() == kPrefix.size()) {
        // Appended piece by piece: GCC 12 at -O3 reports a false -Wrestrict on "..." + std::string.
        error.append("'").append(path).append("' is not an audio clip path (\"Audio/\" and a clip name)");
    } else if (!manifestError_.empty()) {
        error.append("audio clip '").append(path).append("' cannot be loaded: ").append(manifestError_);
    } else {
        auto it = clips_.find(path.substr(kPrefix.size()));
        // "Audio/Button_Click_Small" is looked up as "Button_Click_Small". The pointer stays good
        // because map entries do not move when others are added.
        if (it != clips_.end()) return &it->second;
        error.append("no audio clip at '").append(path).append("'");
    }
    Log::Error("Audio: ", error);
    return Result<const AudioClip*>::Fail(std::move(error));
}

}  // namespace eng
