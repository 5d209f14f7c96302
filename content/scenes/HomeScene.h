#pragma once

namespace content {
// "Home": the first scene, the title screen. It places the game-wide objects, shows the title
// over the falling lanes with a tap area over the whole screen (`game::HomeController`), and
// carries the home intro: a panel with the streamed-video player and a skip control
// (`game::GameIntroController`, clips from the resource "GameIntroDataConfig"), hidden until a
// clip is prepared.
void RegisterHomeScene();
}  // namespace content
