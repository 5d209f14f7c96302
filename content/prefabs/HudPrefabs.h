#pragma once
// The in-song HUD and the panels of a song's end.
//
// "Hud/GameHud": the HUD layer of the game scene, to be placed on its overlay canvas. Its root
// carries the GameUI; below it the health bar and the song-time bar (its play parts), the score
// line, the start countdown (3, 2, 1, GO), the pause button and panel, the two revive panels, the
// game-over panel, the week-clear panel and a small song-clear panel. The scene binds the parts
// that call the match (the intro skip, the game-over badges, the week-clear button).
//
// "Panels/SongResult", "Panels/GameOver", "Panels/WeekClear": the panels of the result scene; the
// scene binds the buttons that call its controller.

#include <string>

namespace engine {
class Button;
class Component;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace content {

void RegisterHudPrefabs();

class HudPrefabs {
public:
    static constexpr const char* kGameHud = "Hud/GameHud";
    // The same HUD with the two-player match's split health bar across the middle.
    static constexpr const char* kGameHudTwoJondal = "Hud/GameHudTwoJondal";
    // The same HUD with the character test's score line and a bar that never changes.
    static constexpr const char* kGameHudCharacterTest = "Hud/GameHudCharacterTest";
    static constexpr const char* kSongResult = "Panels/SongResult";
    static constexpr const char* kGameOver = "Panels/GameOver";
    static constexpr const char* kWeekClear = "Panels/WeekClear";
    // Names of the buttons a scene binds after placing a panel.
    static constexpr const char* kHomeButton = "Home";
    static constexpr const char* kReplayButton = "Replay";
    static constexpr const char* kBadgeButton = "Go";
    static constexpr const char* kWeekClearButton = "NextWeek";
    static constexpr const char* kSkipButton = "SkipIntro";
};

// A copy of one of these prefabs stretched over the canvas it is placed on, or none.
engine::GameObject* PlaceLayer(const std::string& prefab, engine::Transform* canvas);
// The first button of that name below the object (inactive ones included), or none.
engine::Button* FindButton(engine::GameObject* root, const std::string& name);
// Binds every button of that name below the object to the operation.
void BindButtons(engine::GameObject* root, const std::string& name, engine::Component* target,
                 const std::string& operation);

}  // namespace content
