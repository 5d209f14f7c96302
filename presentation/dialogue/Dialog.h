#pragma once
// The dialogue box of story songs: it loads a dialogue text, types one line at a time into its
// label with a repeating voice blip, shows the speaker's portrait with the line's expression, and
// goes on at a tap (or by itself a second after a line is typed). After the last line it hides
// itself and runs the action it was given, once.
//
// The text is the resource "maps/" + `dialogTextId` when that is set, else the path the caller
// gives. A missing text without a fallback logs one error, hides the box and runs the action at
// once, so nothing waits on it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class AudioClip;
class Text;
}  // namespace engine

namespace game {

class Dialog : public engine::ComponentOf<Dialog>, public engine::IPointerClickHandler {
public:
    ENGINE_OPERATIONS;

    static constexpr const char* kMissingText = "Error load text assets ";
    static constexpr const char* kDefaultVoice = "Audio/pixelText";
    static constexpr const char* kTapSound = "clickText";
    static constexpr float kSecondsPerCharacter = 0.05f;
    static constexpr float kAutoRunDelay = 1.0f;

    engine::Ref<engine::GameObject> opPlayer;  // the other speaker's portrait
    engine::Ref<engine::GameObject> myPlayer;  // the player's portrait (with custom portraits, the last shown)
    bool isUseCustomCharacter = false;  // portraits by speaker name from listCustomPlayer
    std::vector<engine::Ref<engine::GameObject>> listCustomPlayer;
    engine::Ref<engine::Text> dialogText;  // the line being typed (rich text)
    std::string dialogTextId;  // when set, the text is "maps/" + this id
    std::shared_ptr<engine::TextAsset> dialogTextAsset;  // used when the resource is missing
    bool isRandomText = false;  // one line drawn at random
    std::shared_ptr<engine::AudioClip> opPlayerSound;
    std::shared_ptr<engine::AudioClip> myPlayerSound;
    bool autoRun = false;  // goes on by itself a second after a line is typed
    std::vector<std::string> lines;
    int lineIndex = -1;  // the line shown last
    std::function<void()> onFinish;  // runs once when the box hides

    // Loads, reads and shows the first line; `finish` replaces any earlier action.
    void Load(const std::string& path, std::function<void()> finish);
    // `dialogTextId` as the path, without an action (for scene bindings).
    void LoadBound();
    // Completes the line being typed, or shows the next one, or hides the box after the last.
    void Skip();
    // The skip button: the same as a tap.
    void OnSkip();
    // Hides the box, stops typing and the voice, then runs and clears the action.
    void Hide();
    // Plays the portrait's animation clip named after the expression, when it has one.
    static void PlayExpression(engine::GameObject* portrait, const std::string& expression);

    void OnPointerClick(engine::PointerEventData& e) override;
    void OnDisable() override;
    void OnDestroy() override;

    bool isTyping() const { return typing_.IsPlaying(); }
    bool isVoicePlaying() const { return voice_.IsPlaying(); }

private:
    void ShowLine(const std::string& raw);
    void ShowPortraits(const std::string& speaker, bool player);
    void StartVoice(bool player);
    void EndOfLine();
    void StopVoiceAndFrames();
    // Stops typing, the voice and the portraits' frames, then runs and clears the action.
    void Finish();
    void WarnUnreadable(const std::string& path, int problems) const;

    engine::Tween typing_;
    engine::Tween voice_;
    // Each automatic advance carries the number it was scheduled under; a tap in its second moves
    // the number on, so the late advance does not skip the line the tap brought.
    int advanceSerial_ = 0;
    bool inHide_ = false;
    std::string path_;  // the text being shown, for warnings
};

}  // namespace game
