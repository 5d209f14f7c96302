/*
 * Builds trees of volume groups and turns their decibel settings into a linear gain. A mixer owns
 * its groups, the first of which is the root; the others point at a parent that was added before
 * them. Group pointers given out share ownership with the mixer, so holding one keeps the whole
 * tree alive. SetFloat changes a group's volume through an exposed name, and Gain reads the
 * current values on each call.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

// At or below kMinDb the result is exact silence, not a very small gain. Otherwise -20 dB gives
// 0.1, and values above kMaxDb count as kMaxDb.
float AudioMixer::DbToGain(float db) {
    if (db <= kMinDb) return 0.0f;
    return std::pow(10.0f, std::min(db, kMaxDb) / 20.0f);
}

float AudioMixerGroup::Gain() const {
    float gain = 1.0f;
    int guard = 0;
    // Multiplying gains adds decibels: a group at -20 dB under a master at -20 dB yields 0.1 * 0.1
    // = 0.01. One silent ancestor silences the group. The walk stops after 64 levels, so it ends
    // whatever the parent links hold.
    for (const AudioMixerGroup* g = this; g && guard < 64; g = g->parent_, ++guard) gain *= AudioMixer::DbToGain(g->volumeDb_);
    return gain;
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    std::shared_ptr<AudioMixer> mixer(new AudioMixer());
    mixer->name = std::move(name);
    auto master = std::make_unique<AudioMixerGroup>();
    master->name = "Master";
    master->mixer_ = mixer.get();
    // master() takes groups_.front(), so the root must be added first.
    mixer->groups_.push_back(std::move(master));
    return mixer;
}

AudioMixerGroup* AudioMixer::Find(const std::string& groupName) const {
    for (const auto& g : groups_)
        if (g->name == groupName) return g.get();
    return nullptr;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& groupName) {
    AudioMixerGroup* g = Find(groupName);
    // The aliasing constructor points at the group but counts references on the mixer, which must
    // itself be held by a shared_ptr, as Create and FromJson arrange.
    return g ? std::shared_ptr<AudioMixerGroup>(shared_from_this(), g) : nullptr;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::master() {
    return std::shared_ptr<AudioMixerGroup>(shared_from_this(), groups_.front().get());
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(const std::string& groupName, const std::string& parent,
                                                      float volumeDb) {
    AudioMixerGroup* p = Find(parent);
    // Names are the lookup key, so a duplicate is refused. Asking for an existing parent also
    // keeps the tree free of cycles.
    if (!p || groupName.empty() || Find(groupName)) return nullptr;
    auto g = std::make_unique<AudioMixerGroup>();
    g->name = groupName;
    g->mixer_ = this;
    g->parent_ = p;
    g->authoredDb_ = g->volumeDb_ = std::clamp(volumeDb, kMinDb, kMaxDb);
    groups_.push_back(std::move(g));
    return std::shared_ptr<AudioMixerGroup>(shared_from_this(), groups_.back().get());
}

bool AudioMixer::ExposeParameter(const std::string& parameter, const std::string& groupName) {
    AudioMixerGroup* g = Find(groupName);
    if (!g || parameter.empty()) return false;
    // Exposing a parameter again moves it to the new group.
    exposed_[parameter] = g;
    return true;
}

bool AudioMixer::SetFloat(const std::string& parameter, float value) {
    auto it = exposed_.find(parameter);
    // std::clamp would let NaN through to Gain, so non-finite values are refused and the old
    // volume stays.
    if (it == exposed_.end() || !std::isfinite(value)) return false;
    it->second->volumeDb_ = std::clamp(value, kMinDb, kMaxDb);
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& value) const {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    value = it->second->volumeDb_;
    return true;
}

bool AudioMixer::ClearFloat(const std::string& parameter) {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    // authoredDb_ is set when a group is made and left alone by SetFloat, so the starting volume
    // can be restored.
    it->second->volumeDb_ = it->second->authoredDb_;
    return true;
}

std::shared_ptr<AudioMixer> AudioMixer::FromJson(const JsonNode& json, std::string name, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<AudioMixer> {
        if (error) *error = why;
        return nullptr;
    };
    const JsonNode& groups = json["groups"];
    if (!groups.IsArray() || groups.Count() == 0) return fail("a mixer needs a list of groups");
    std::shared_ptr<AudioMixer> mixer(new AudioMixer());
    mixer->name = std::move(name);
    for (const JsonNode& g : groups.Elements()) {
        std::string groupName = g["name"].AsString();
        if (groupName.empty() || mixer->Find(groupName)) return fail("group names must be present and unique");
        auto group = std::make_unique<AudioMixerGroup>();
        group->name = groupName;
        group->mixer_ = mixer.get();
        group->authoredDb_ = group->volumeDb_ = std::clamp(g["volume"].AsFloat(), kMinDb, kMaxDb);
        // The first group is the root, and its "parent" entry is not read. A later group without
        // one hangs below the root.
        if (!mixer->groups_.empty()) {
            // Parents come before their children, so the tree can have no cycle.
            std::string parent = g["parent"].IsNull() ? mixer->groups_.front()->name : g["parent"].AsString();
            group->parent_ = mixer->Find(parent);
            if (!group->parent_) return fail("group '" + groupName + "' names an unknown parent '" + parent + "'");
        }
        mixer->groups_.push_back(std::move(group));
    }
    const JsonNode& exposed = json["exposed"];
    if (!exposed.IsNull() && !exposed.IsObject()) return fail("\"exposed\" must map parameter names to groups");
    // Has to follow the group loop, because ExposeParameter looks groups up by name.
    if (exposed.IsObject())
        for (const auto& [parameter, group] : exposed.MembersList())
            if (!mixer->ExposeParameter(parameter, group.AsString()))
                return fail("parameter '" + parameter + "' names an unknown group");
    return mixer;
}

void AudioMixer::RegisterResourceLoader() {
    auto failed = std::make_shared<std::set<std::string>>();
    Resources::RegisterLoader<AudioMixer>([failed](const std::string& path) -> std::shared_ptr<AudioMixer> {
        auto file = Resources::FindFile(path, {".mixer.json"});
        if (!file) return nullptr;
        std::string error;
        auto text = Files::ReadAll(*file, &error);
        std::shared_ptr<AudioMixer> mixer;
        if (!text) {
            error = "cannot be read: " + error;
        } else if (auto json = JsonNode::Parse(*text, &error)) {
            size_t slash = path.rfind('/');
            mixer = FromJson(*json, slash == std::string::npos ? path : path.substr(slash + 1), &error);
        }
        if (!mixer && failed->insert(path).second) Debug::LogError("Audio mixer " + path + " is not usable: " + error);
        return mixer;
    });
    // A mixer path loaded as a group answers the mixer's root group.
    Resources::RegisterLoader<AudioMixerGroup>([](const std::string& path) -> std::shared_ptr<AudioMixerGroup> {
        auto mixer = Resources::Load<AudioMixer>(path);
        return mixer ? mixer->master() : nullptr;
    });
}

}  // namespace engine
