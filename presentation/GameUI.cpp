#include "presentation/GameUI.h"

#include "match/GameController.h"

namespace game {

namespace {

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

engine::GameObject* ObjectOf(engine::Transform* t) { return t ? t->gameObject() : nullptr; }

}  // namespace

void GameUI::StartAnimation() {
    for (const auto& part : listStartGame) SetActive(part.get(), false);
    if (GameController* match = GameController::THIS.get()) {
        SetActive(ObjectOf(match->tTapArea.get()), false);
        SetActive(ObjectOf(match->tTapArea2.get()), false);
    }
}

void GameUI::EndAnimation() {
    for (const auto& part : listStartGame) SetActive(part.get(), true);
    GameController* match = GameController::THIS.get();
    if (!match) return;
    // A line that is already shown stays where it is.
    for (engine::Transform* line : {match->tTapArea.get(), match->tTapArea2.get()})
        if (line && !line->gameObject()->activeSelf()) line->gameObject()->SetActive(true);
}

}  // namespace game
