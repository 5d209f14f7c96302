/*
 * Lets a menu button trade a rewarded advert for a boost flag in GameModifiers. Start decides
 * whether the button stays visible, fills its label and binds the click; a click asks AdsManager
 * for an advert, whose callbacks end in OnActive or OnAdFailed. The static Flag function links the
 * button to the global state: the mark is drawn from it and OnActive writes it. Since the flags
 * are global, two buttons of the same kind share one state.
 */
#include "progression/BoostItem.h"

#include "core/GameConfig.h"
#include "core/GameModifiers.h"
#include "core/LevelController.h"
#include "core/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/Analytics.h"
#include "services/AdsManager.h"

namespace game {

const engine::OperationTable* BoostItem::Operations() const {
    // Built on the first call and shared by all instances; it extends the parent class's table, so
    // inherited operations stay reachable.
    static const engine::OperationTable table(Super::Operations(),
                                              {engine::Op("OnBtnClick", &BoostItem::OnBtnClick),
                                               engine::Op("OnActive", &BoostItem::OnActive),
                                               engine::Op("OnAdFailed", &BoostItem::OnAdFailed)});
    return &table;
}

const char* BoostItem::Name(BoostType type) {
    switch (type) {
        case BoostType::Health: return "Health";
        case BoostType::SpeedDown: return "SpeedDown";
        case BoostType::SpeedUp: return "SpeedUp";
        case BoostType::GhostTap: return "GhostTap";
        case BoostType::LuckyStar: return "LuckyStar";
    }
    return "";
}

// Returns a reference so the same switch serves reading and writing. LuckyStar leaves the switch
// and takes the final return, which also gives any value outside the enum a valid reference.
bool& BoostItem::Flag(BoostType type) {
    switch (type) {
        case BoostType::Health: return GameModifiers::healthBoost;
        case BoostType::SpeedDown: return GameModifiers::speedDown;
        case BoostType::SpeedUp: return GameModifiers::speedUp;
        case BoostType::GhostTap: return GameModifiers::ghostTap;
        case BoostType::LuckyStar: break;
    }
    return GameModifiers::luckyStar;
}

std::string BoostItem::Label(BoostType type) {
    switch (type) {
        case BoostType::Health: return "x" + NumberText::Float(GameConfig::healthBoostFactor);
        case BoostType::SpeedDown: return "x" + NumberText::Float(GameConfig::speedDownFactor);
        case BoostType::SpeedUp: return "x" + NumberText::Float(GameConfig::speedUpFactor);
        case BoostType::GhostTap:
        case BoostType::LuckyStar: break;
    }
    return "";
}

std::string BoostItem::EventName(BoostType type) {
    std::string songId;
    // Without a level or a current song the id stays empty and the name ends in a colon, as in
    // "BoostItem:Health:".
    if (LevelController* level = LevelController::ins.get())
        if (std::shared_ptr<Song> song = level->GetCurrentSong()) songId = song->id;
    return std::string("BoostItem:") + Name(type) + ":" + songId;
}

// Only these two kinds depend on the level; with no level controller they count as unavailable,
// while the other kinds are still offered.
bool BoostItem::IsAvailable() const {
    LevelController* level = LevelController::ins.get();
    switch (boostType) {
        case BoostType::LuckyStar: return level && level->HasLuckyStarBoostItem();
        case BoostType::GhostTap: return level && level->HasGhostTappingItem();
        default: return true;
    }
}

void BoostItem::Start() {
    // Returning here also skips the click binding, so a hidden button is never wired by this call.
    if (!IsAvailable()) {
        gameObject()->SetActive(false);
        return;
    }
    const std::string label = Label(boostType);
    // Kinds without a factor have an empty label and keep the text set in the scene.
    if (engine::Text* text = txtInfo.get(); text && !label.empty()) text->text = label;
    ShowInUse(Flag(boostType));
    // Keeps a repeated Start from adding a second listener, which would request two adverts for
    // one click.
    if (bound_) return;
    if (auto* button = GetComponent<engine::Button>()) {
        // The callback holds a Ref and tests it, so a click that arrives after the component is
        // gone does nothing.
        engine::Ref<BoostItem> self(this);
        button->onClick.AddListener([self] {
            if (self) self->OnBtnClick();
        });
        bound_ = true;
    }
}

void BoostItem::OnEnable() { ShowInUse(Flag(boostType)); }

void BoostItem::ShowInUse(bool on) {
    if (engine::GameObject* mark = gInUse.get()) mark->SetActive(on);
}

void BoostItem::OnBtnClick() {
    AdsManager* ads = AdsManager::ins.get();
    // No adverts at all is treated like a failed advert: the mark is cleared and no boost is
    // given.
    if (!ads) {
        OnAdFailed();
        return;
    }
    // The advert can outlast the panel, so its callbacks test the Ref before touching the button.
    // If the button is gone by then, no flag is set either.
    engine::Ref<BoostItem> self(this);
    auto failed = [self] {
        if (self) self->OnAdFailed();
    };
    ads->ShowRewardedAd(
        [self] {
            if (self) self->OnActive();
        },
        failed, failed, true);
}

void BoostItem::OnActive() {
    ShowInUse(true);
    Flag(boostType) = true;
    platform::Analytics::NewDesignEvent(EventName(boostType));
}

// Only the mark changes here. The flag keeps its value, and the next OnEnable draws the mark from
// it again.
void BoostItem::OnAdFailed() { ShowInUse(false); }

// A missing level controller counts as available; only a level in the character test hides the
// row.
bool BoostItemUI::IsAvailable() {
    LevelController* level = LevelController::ins.get();
    return !level || level->gameMode != GameMode::CharacterTest;
}

void BoostItemUI::Start() {
    if (!IsAvailable()) gameObject()->SetActive(false);
}

}  // namespace game
