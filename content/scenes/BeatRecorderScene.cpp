/*
 * Sets up a small recording bench in code: a camera, one object that holds the audio source, the
 * analyzer and the controller, and a canvas with two labels and two buttons. The analyzer and the
 * controller are given the same source, so the song being played is also the one being analysed.
 * The buttons drive the controller.
 */
#include "content/scenes/BeatRecorderScene.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "modes/utility/DNBGenerateDataController.h"
#include "platform/AudioAnalyzer.h"
#include "platform/OverlayUi.h"

namespace content {
namespace {

namespace ui = platform::ui;
using engine::Color;

void BuildBeatRecorder() {
    auto* cameraGo = engine::GameObject::Create("Main Camera");
    cameraGo->tag = "MainCamera";
    cameraGo->transform()->SetPosition({0, 0, -10});
    cameraGo->AddComponent<engine::Camera>()->backgroundColor = Color(0.08f, 0.08f, 0.12f, 1);

    engine::GameObject* recorder = engine::GameObject::Create("BeatRecorder");
    auto* source = recorder->AddComponent<engine::AudioSource>();
    // The clip path joins folder, song id and suffix: "MusicData/demo-sunrise_Inst". The
    // std::string in front is needed, since two C strings cannot be added.
    source->SetClip(
        engine::Resources::Load<engine::AudioClip>(std::string("MusicData/") + kBeatRecorderSong + "_Inst"));
    auto* analyzer = recorder->AddComponent<platform::AudioAnalyzer>();
    analyzer->source = source;
    auto* controller = recorder->AddComponent<game::DNBGenerateDataController>();
    controller->songID = kBeatRecorderSong;
    controller->songName = "Sunrise Run";
    controller->singer = "Demo";
    controller->audioSource = source;
    controller->audioProcessor = analyzer;

    engine::Transform* root = ui::OverlayCanvas("Canvas", 0)->transform();
    ui::Text(ui::Rect("Title", root, {0.5f, 1}, {0, -160}, {660, 100}), "Beat recorder", 60);
    ui::Text(ui::Rect("Song", root, {0.5f, 1}, {0, -260}, {660, 60}), controller->songName, 36);
    // Handlers are bound by method name as text, so renaming StartGenerateData or
    // FinishGenerateData on the controller means changing these strings too; the compiler will not
    // notice.
    ui::Button("Start", root, {0.5f, 0.5f}, {0, 80}, {440, 100}, Color(0.2f, 0.6f, 0.3f, 1), "Start", 36)
        ->onClick.AddPersistent(controller, "StartGenerateData");
    ui::Button("Finish", root, {0.5f, 0.5f}, {0, -80}, {440, 100}, Color(0.7f, 0.3f, 0.2f, 1), "Finish", 36)
        ->onClick.AddPersistent(controller, "FinishGenerateData");
}

}  // namespace

void RegisterBeatRecorderScene() {
    engine::SceneManager::RegisterScene(kBeatRecorderScene, BuildBeatRecorder);
}

}  // namespace content
