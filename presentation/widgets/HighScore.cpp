#include "presentation/widgets/HighScore.h"

#include "core/PlayerStatsStore.h"
#include "core/StringUtils.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void HighScore::Start() { RefreshInfo(id); }

void HighScore::RefreshInfo(const std::string& newId) {
    id = newId;
    // The label may sit on this object or on a child (the usual layout), shown or not.
    engine::Text* label = gameObject()->GetComponentInChildren<engine::Text>(true);
    const int score = PlayerStatsStore::GetHighScore(id);
    if (label) label->text = kPrefix + StringUtils::getNumberDot(score);
    gameObject()->SetActive(score > 0);
}

}  // namespace game
