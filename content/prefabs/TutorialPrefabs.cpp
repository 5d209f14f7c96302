#include "content/prefabs/TutorialPrefabs.h"

#include <string>

#include "content/prefabs/StoryPrefabs.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "presentation/dialogue/Dialog.h"
#include "presentation/tutorial/TutorialController.h"

namespace content {

namespace {

using engine::GameObject;
using game::TutorialController;

// Above the note heads (21) and their splashes (25), below the lesson's raised note.
constexpr int kMarkerOrder = 40;
// Above the HUD's canvas.
constexpr int kLessonCanvasOrder = 60;
// The other side of the lessons, whose portrait the box shows.
constexpr const char* kLessonSpeaker = "Grelt";

// The picture "UI/<art>" at 100 pixels a unit, pivoted at `pivot`.
void BuildMarker(GameObject& root, const std::string& art, engine::Vector2 pivot) {
    auto texture = engine::Resources::Load<engine::Texture2D>("UI/" + art);
    auto* renderer = root.AddComponent<engine::SpriteRenderer>();
    renderer->sortingOrder = kMarkerOrder;
    if (!texture) return;
    const engine::Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    renderer->sprite = engine::Sprite::Create(texture, whole, pivot);
    renderer->sprite->name = art;
}

// The story's dialogue box, whose own text is the opponent-note lesson, drawn above the HUD.
void BuildLessonBox(GameObject& root) {
    GameObject* box = StoryPrefabs::BuildDialogueBox(root.transform(), kLessonSpeaker, false);
    box->GetComponent<game::Dialog>()->dialogTextId = TutorialController::kLessonPrefab;
    box->GetComponent<engine::Canvas>()->sortingOrder = kLessonCanvasOrder;
}

}  // namespace

void RegisterTutorialPrefabs() {
    engine::Resources::RegisterPrefab(TutorialController::kHandPrefab, [](GameObject& root) {
        BuildMarker(root, TutorialController::kHandPrefab, {0.5f, 1.0f});
    });
    engine::Resources::RegisterPrefab(TutorialController::kWarningPrefab, [](GameObject& root) {
        BuildMarker(root, TutorialController::kWarningPrefab, {0.5f, 0.5f});
    });
    engine::Resources::RegisterPrefab(TutorialController::kLessonPrefab, BuildLessonBox);
}

void AddTutorial(GameObject& stage) {
    GameObject::Create("Tutorial", stage.transform())->AddComponent<TutorialController>();
}

}  // namespace content
