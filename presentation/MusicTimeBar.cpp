#include "presentation/MusicTimeBar.h"

#include <cmath>

#include "chart/MusicController.h"
#include "chart/MusicPlayer.h"
#include "core/NumberText.h"
#include "core/Utils.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/GameController.h"

namespace game {

namespace {

// A length or time that is not a number, or a song with no length left, shows as 0 instead of
// NaN or infinity.
float Finite(float value) { return std::isfinite(value) ? value : 0.0f; }

// Whole seconds left, never below 0 (the clock may run a moment past the song's end).
int WholeSecondsLeft(float seconds) {
    const float up = std::ceil(Finite(seconds));
    // Far more than any song; keeps the conversion to int defined.
    constexpr float kMax = 1.0e7f;
    return static_cast<int>(std::fmin(std::fmax(up, 0.0f), kMax));
}

}  // namespace

const engine::OperationTable* MusicTimeBar::Operations() const {
    static const engine::OperationTable table(Super::Operations(),
                                              {engine::Op("OnBtnSkipTimeClick", &MusicTimeBar::OnBtnSkipTimeClick)});
    return &table;
}

void MusicTimeBar::Start() {
    if (engine::Slider* slider = sliderTime.get()) slider->SetValue(0.0f);
    if (engine::Text* left = txtTimeLeft.get()) left->text = "00:00";
    // The elapsed-time label is for the editor only, and this game has none.
    if (engine::Text* elapsed = txtTime.get()) elapsed->gameObject()->SetActive(false);
    if (engine::Button* skip = buttonSkipTime.get()) skip->gameObject()->SetActive(false);
}

bool MusicTimeBar::Measure(const MusicController& clock, float& elapsed, float& length) {
    const MusicPlayer* player = clock.musicPlayer.get();
    const engine::AudioSource* source = player ? player->GetAudioSource() : nullptr;
    if (!source || !source->clip()) return false;
    const float start = clock.currentSong ? clock.currentSong->startTime : 0.0f;
    const float end = clock.currentSong ? clock.currentSong->endTime : 0.0f;
    elapsed = Finite(clock.GetCurrentTimePlay() - start);
    length = Finite((end > 0.0f ? end : player->GetLength()) - start);
    return true;
}

void MusicTimeBar::Update() {
    GameController* match = GameController::THIS.get();
    if (!match || !match->isPlaying()) return;
    const MusicController* clock = match->musicController.get();
    float t = 0.0f;
    float length = 0.0f;
    if (!clock || !Measure(*clock, t, length)) return;
    if (engine::Text* left = txtTimeLeft.get()) left->text = Utils::FormatClock(WholeSecondsLeft(length - t));
    if (engine::Text* elapsed = txtTime.get())
        elapsed->text = NumberText::Float(std::trunc(t * 10.0f) / 10.0f);
    // A song with no length left is shown as done.
    if (engine::Slider* slider = sliderTime.get()) slider->SetValue(length > 0.0f ? t / length : 1.0f);
}

void MusicTimeBar::OnBtnSkipTimeClick() {
    GameController* match = GameController::THIS.get();
    MusicController* clock = match ? match->musicController.get() : nullptr;
    if (clock) clock->SetTimePlayMusic(clock->GetCurrentTimePlay() + timeSkip);
}

}  // namespace game
