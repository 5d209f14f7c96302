#pragma once
// The tutorial song's teaching parts.
//
// "tutorial-hand" and "tutorial-warning": world-space markers the tutorial places at a note's lane
// on the tap line (the hand's fingertip stops under the note; the warning rings it).
// "tutorial-opponent-note": the story dialogue box (a Dialog whose own text is
// "maps/tutorial-opponent-note"), hidden until a lesson loads it; a tap anywhere goes on.
//
// AddTutorial puts the TutorialController on the tutorial song's stage.

namespace engine {
class GameObject;
}

namespace content {

void RegisterTutorialPrefabs();
void AddTutorial(engine::GameObject& stage);

}  // namespace content
