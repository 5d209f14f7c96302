#pragma once
// Mixer assets: a tree of groups, each with a volume in decibels, and exposed parameters that
// scripts set by name (SoundManager's "Music Volume"). A source sends its sound to one group; its
// loudness is scaled by the volumes of that group and of every group above it.
//
// Assets are JSON files "<path>.mixer.json" under the resources folder:
//   {"groups": [{"name": "Master"}, {"name": "Music", "parent": "Master", "volume": -6}],
//    "exposed": {"Music Volume": "Music"}}
// The first group is the master (no parent); an exposed parameter drives its group's volume.
// Resources::Load<AudioMixerGroup>(path) answers the master group of the mixer at that path.

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioMixer;
class JsonNode;

class AudioMixerGroup {
public:
    std::string name;
    AudioMixer* audioMixer() const { return mixer_; }
    AudioMixerGroup* parent() const { return parent_; }
    float volumeDb() const { return volumeDb_; }
    // Linear gain of this group and its parents together.
    float Gain() const;

private:
    friend class AudioMixer;
    AudioMixer* mixer_ = nullptr;
    AudioMixerGroup* parent_ = nullptr;
    float authoredDb_ = 0.0f;
    float volumeDb_ = 0.0f;
};

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    static constexpr float kMinDb = -80.0f;  // at or below: silent
    static constexpr float kMaxDb = 20.0f;

    std::string name;

    // A mixer with one group, "Master".
    static std::shared_ptr<AudioMixer> Create(std::string name);
    // Null, with `error` set, when the description is malformed.
    static std::shared_ptr<AudioMixer> FromJson(const JsonNode& json, std::string name, std::string* error = nullptr);
    static void RegisterResourceLoader();

    // Adds a group under `parent` (null when the parent is unknown or the name taken).
    std::shared_ptr<AudioMixerGroup> AddGroup(const std::string& groupName, const std::string& parent = "Master",
                                              float volumeDb = 0.0f);
    // The group keeps its life: the mixer lives as long as any group handle does.
    std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& groupName);
    std::shared_ptr<AudioMixerGroup> master();
    bool ExposeParameter(const std::string& parameter, const std::string& groupName);

    // Exposed parameters, in decibels (clamped to [kMinDb, kMaxDb]). False for an unknown name.
    bool SetFloat(const std::string& parameter, float value);
    bool GetFloat(const std::string& parameter, float& value) const;
    // Back to the value the asset was authored with.
    bool ClearFloat(const std::string& parameter);

    static float DbToGain(float db);

private:
    AudioMixer() = default;
    AudioMixerGroup* Find(const std::string& groupName) const;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, AudioMixerGroup*> exposed_;
};

}  // namespace engine
