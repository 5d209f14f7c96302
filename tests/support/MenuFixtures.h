#pragma once
// What the menu tests share: advert stand-ins that answer quickly (with a scripted outcome for the
// rewarded adverts), a canvas with a toast holder and the text of the newest toast, and the
// analytics design events sent.

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/SelectMode.h"
#include "menus/SongUI.h"
#include "menus/SwapCharacterSelect.h"
#include "menus/TabHeader.h"
#include "menus/Toast.h"
#include "menus/ToastHolder.h"
#include "menus/ToastManager.h"
#include "platform/Analytics.h"
#include "platform/ads/AdSimulation.h"

namespace testing_support {

// Both networks fill at once and their adverts last 0.3 s; the next rewarded show of each network
// ends as `rewarded`. With NoFill nothing at all can be shown, not even an interstitial in place
// of a reward.
inline void UseQuickAdverts(platform::AdOutcome rewarded) {
    using platform::AdFormat;
    using platform::AdNetwork;
    using platform::AdSimulation;
    platform::AdSettings s;
    s.primary = {true, 0.05, 0.1, 1.0};
    s.fallback = {true, 0.05, 0.1, 1.0};
    s.rewardedSeconds = 0.3;
    s.interstitialSeconds = 0.3;
    AdSimulation::UseSettings(s);
    AdSimulation::Script(AdNetwork::Primary, AdFormat::Rewarded, rewarded);
    AdSimulation::Script(AdNetwork::Fallback, AdFormat::Rewarded, rewarded);
    if (rewarded == platform::AdOutcome::NoFill)
        for (AdNetwork n : {AdNetwork::Primary, AdNetwork::Fallback}) AdSimulation::Script(n, AdFormat::Interstitial, rewarded);
}

// An overlay canvas with a toast holder stretched over it.
// The parts of a song row the tests look at, made under the row's object `go`: the text of the
// adverts still needed, the lock, the favourite star, a difficulty picker (easy, normal, hard and
// the HARD lock) and a character picker.
inline void AddSongRowParts(game::SongUI& row, engine::GameObject* go) {
    using engine::GameObject;
    row.numAdsRemainText = GameObject::Create("Ads", go->transform())->AddComponent<engine::Text>();
    row.iconLock = GameObject::Create("Lock", go->transform());
    row.favoriteStar = GameObject::Create("Favourite", go->transform())->AddComponent<game::TabHeader>();
    auto* pickerGo = GameObject::Create("SelectMode", go->transform());
    row.selectMode = pickerGo->AddComponent<game::SelectMode>();
    for (const char* name : {"E", "N", "H"})
        row.selectMode->listDifficultMode.emplace_back(GameObject::Create(name, pickerGo->transform()));
    row.selectMode->iconLock = GameObject::Create("HardLock", pickerGo->transform());
    row.swapCharacterSelect = GameObject::Create("Swap", go->transform())->AddComponent<game::SwapCharacterSelect>();
}

inline engine::GameObject* PlaceToastCanvas() {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* holder = engine::GameObject::Create("Toasts", canvas->transform());
    holder->AddComponent<engine::RectTransform>()->Stretch();
    holder->AddComponent<game::ToastHolder>();
    return canvas;
}

inline std::string LastToast() {
    game::ToastManager* toasts = game::ToastManager::instance.get();
    if (!toasts || toasts->pool.usedObjects.empty()) return "";
    engine::GameObject* go = toasts->pool.usedObjects.back().get();
    return go ? go->GetComponent<game::Toast>()->text->text : "";
}

inline int DesignEvents(const std::string& name) {
    int n = 0;
    for (const auto& e : platform::Analytics::RecordedEvents())
        if (e.kind == platform::AnalyticsEvent::Kind::Design && e.name == name) ++n;
    return n;
}

}  // namespace testing_support
