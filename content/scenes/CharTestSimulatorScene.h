#pragma once

namespace content {
// "GameCharTestSimulator": the game scene with the character test's match, its silent song clock,
// its HUD and the sunrise stage standing in the scene (the test loads no stage of its own). The
// character picker opens it with a character and a song; opened on its own (--scene) it plays the
// demo song with character 0.
//
// Also the character test's templates "chars_test_sim/<id>" of the demo singers, which take the
// player's place on that stage.
void RegisterCharTestSimulatorScene();
}  // namespace content
