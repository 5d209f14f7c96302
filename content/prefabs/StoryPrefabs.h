#pragma once
// The story parts of a stage: the dialogue box of the intro, the stage script that drives the
// match by animation events, the word puzzle panel the script opens and the hull it damages. Story stages carry them
// in story mode only (content::StoryOnlyContent), so free play and the launcher play the song
// straight away.

#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

struct StoryPrefabs {
    // The dialogue box as a prefab of its own, with the other speaker's portrait of `opponent`.
    static constexpr const char* kDialogueBox = "Prefabs/DialogueBox";
    static constexpr const char* kPuzzlePanel = "WordPuzzle";
    static constexpr const char* kStageScript = "StageScript";
    // The story stage's hull: a second health (PlayerHealth2) the script's wave damages and then
    // repairs, one line per damage state and the count under it.
    static constexpr const char* kHull = "Hull";
    static constexpr int kHullFull = 20;
    static constexpr int kHullHits[] = {-8, -7};
    // Script time of the repair back to full.
    static constexpr float kHullRepairAt = 14.5f;
    // The script's action, for listeners on the activity bus.
    static constexpr const char* kWaveAction = "tideline-wave";
    // Music time the story stage's script starts at.
    static constexpr float kScriptStart = 6.0f;

    // The box: an overlay canvas (hidden until loaded) with the portraits, the typed line, the
    // skip button and a full-screen tap area. `autoRun` boxes go on by themselves.
    static engine::GameObject* BuildDialogueBox(engine::Transform* parent, const std::string& opponent, bool autoRun);
    // The word puzzle panel under `parent`; its events call the tool of `scriptObject`.
    static engine::GameObject* BuildWordPuzzle(engine::Transform* parent, engine::GameObject* scriptObject);
    // Adds the story parts a song's stage has (none for most songs).
    static void AddStoryParts(engine::GameObject& stage, const std::string& songId, const std::string& opponent);
    static void Register();
};

}  // namespace content
