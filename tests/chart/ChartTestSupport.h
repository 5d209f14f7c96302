/*
 * Lets chart code run without a real match: `MakeMatch` puts a `FakeMatch` on a new object, and
 * its `Awake` makes it the current match link. Some getters return fields a test fills in
 * beforehand, while skips, starts and events are appended to vectors it reads afterwards.
 * `TextAssetOf` builds chart texts in memory for a stage's list.
 */
#pragma once
// A stand-in match for tests of the chart layer: it registers itself as the live match and
// records what the song clock and the chart events ask of it.

#include <string>
#include <vector>

#include "chart/IMatchLink.h"
#include "chart/MapData.h"
#include "chart/MusicController.h"
#include "chart/NoteEventItem.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/World.h"

namespace testing_support {

class FakeMatch : public engine::ComponentOf<FakeMatch>, public game::IMatchLink {
public:
    engine::Ref<game::MapData> mapData;
    engine::Ref<game::MusicController> clock;
    float boxSpeed = 6.25f;
    std::vector<float> skips;
    std::vector<int> starts;
    std::vector<std::string> handledEvents;  // the rules' event names

    // Code under test looks the match up through this link, so a test needs no further wiring.
    void Awake() override { game::IMatchLink::SetCurrent(this); }

    game::MapData* GetMapData() const override { return mapData.get(); }
    game::MusicController* GetMusicController() const override { return clock.get(); }
    float GetBoxSpeed() const override { return boxSpeed; }
    void SkipTime(float seconds) override { skips.push_back(seconds); }
    void startGame(int mode) override { starts.push_back(mode); }
    void HandleEvent(const game::NoteEventItem& rule) override { handledEvents.push_back(rule.eventName); }
    // From here on the answers are fixed: null, zero or no effect. A test that depends on one of
    // them has to extend the fake.
    engine::GameObject* GetStageRoot() const override { return nullptr; }
    game::HealthBar* GetHealthBar() const override { return nullptr; }
    float GetMaxHealth() const override { return 0.0f; }
    void LoadCustomCharacterHealthBar(game::Character*, game::Character*) override {}
    void AddTick(game::MapData*) override {}
    void RemoveTick(game::MapData*) override {}
    void SubscribeBeat(game::Character*) override {}
};

inline FakeMatch* MakeMatch() { return engine::GameObject::Create("GameController")->AddComponent<FakeMatch>(); }

// The name matters as well as the text, since the loader quotes it when a stage chart cannot be
// read.
inline std::shared_ptr<engine::TextAsset> TextAssetOf(std::string name, std::string text) {
    auto asset = std::make_shared<engine::TextAsset>();
    asset->name = std::move(name);
    asset->text = std::move(text);
    return asset;
}

}  // namespace testing_support
