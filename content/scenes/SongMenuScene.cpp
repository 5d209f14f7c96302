/*
 * Builds a song list from two parts: a row prefab with a name and stars, and a scene whose
 * SongManager is given that prefab and a column to put rows in. The row sets only layout and
 * colours; its name starts empty and its stars white. The scene loads the row by name while it is
 * being built, so both must be registered before it opens.
 */
#include "content/scenes/SongMenuScene.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "modes/hop/SongHolder.h"
#include "modes/hop/SongManager.h"
#include "platform/OverlayUi.h"

namespace content {
namespace {

namespace ui = platform::ui;
using engine::Color;

void BuildSongRow(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({640, 100});
    ui::Image(rect, Color(0.12f, 0.14f, 0.22f, 0.9f), false);
    auto* holder = root.AddComponent<game::SongHolder>();
    holder->songName = ui::Text(ui::Rect("Name", rect, {0, 0.5f}, {200, 0}, {360, 80}), "", 36,
                                Color::white(), engine::TextAnchor::MiddleLeft);
    // The count comes from the holder's own array, so every star slot gets an image. Offsets run
    // from the right edge in steps of 60: -190, -130, -70, which leaves 12 between stars 48 wide.
    for (size_t i = 0; i < holder->stars.size(); ++i)
        holder->stars[i] = ui::Image(ui::Rect("Star" + std::to_string(i + 1), rect, {1, 0.5f},
                                              {-190.0f + 60.0f * static_cast<float>(i), 0}, {48, 48}),
                                     Color::white(), false);
    holder->activeStars = Color(1.0f, 0.85f, 0.2f, 1);
    holder->inactiveStars = Color(1, 1, 1, 0.25f);
}

void BuildSongMenu() {
    auto* cameraGo = engine::GameObject::Create("Main Camera");
    cameraGo->tag = "MainCamera";
    cameraGo->transform()->SetPosition({0, 0, -10});
    cameraGo->AddComponent<engine::Camera>()->backgroundColor = Color(0.06f, 0.07f, 0.12f, 1);

    engine::Transform* root = ui::OverlayCanvas("Canvas", 0)->transform();
    ui::Text(ui::Rect("Title", root, {0.5f, 1}, {0, -120}, {660, 100}), "Songs", 60);
    engine::RectTransform* list = ui::Rect("Content", root, {0.5f, 1}, {0, -620}, {640, 800});
    auto* column = list->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    // At their own height of 100, seven rows with six gaps take 700 + 96 = 796 of the column's
    // 800.
    column->spacing = 16;

    auto* manager = engine::GameObject::Create("SongManager")->AddComponent<game::SongManager>();
    manager->songHolderTemplate = engine::Resources::LoadPrefab(kSongRowPrefab);
    manager->contentHolder = list;
}

}  // namespace

void RegisterSongMenuScene() {
    engine::Resources::RegisterPrefab(kSongRowPrefab, BuildSongRow);
    engine::SceneManager::RegisterScene(kSongMenuScene, BuildSongMenu);
}

}  // namespace content
