/*
 * Drives the in-match interface: HUD visibility, the score line, the start countdown, the lead-in,
 * the pause panel and the end screens. Most handlers look up the current match, level, audio and
 * advert managers when they run and skip what is absent. StartAnimation clears the stage for a
 * lead-in and EndAnimation brings it back according to the player's settings. Leaving or replaying
 * after a loss goes through a coroutine that plays the confirm effect, waits, and then calls the
 * match.
 */
#include "presentation/GameUI.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "chart/MapData.h"
#include "chart/HealthBar.h"
#include "core/GameModifiers.h"
#include "core/LevelController.h"
#include "core/NumberText.h"
#include "core/StringUtils.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"
#include "match/GameController.h"
#include "modes/shooting/GunController.h"
#include "menus/SettingController.h"
#include "platform/VideoPlayer.h"
#include "presentation/AdvertGate.h"
#include "presentation/GameOverController.h"
#include "presentation/MusicTimeBar.h"
#include "presentation/audio/AudioManager2.h"
#include "services/AdsManager.h"

namespace game {

namespace {

constexpr float kTapLineDrop = 10.0f;
constexpr float kTapLineBounceSeconds = 0.5f;
constexpr float kHomeDelay = 1.0f;

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

// Accepts null and passes it on, so callers can chain it into SetActive without testing each
// reference.
engine::GameObject* ObjectOf(const engine::Component* c) { return c ? c->gameObject() : nullptr; }

GameController* Match() { return GameController::THIS.get(); }

void PlayEffect(const std::string& name) {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(name, "", -1.0f);
}

void StopMusic() {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->StopBGM();
}

// A hidden tap line drops out of sight at once, shows, and bounces back to where it was.
void BounceTapLineIn(engine::Transform* line, float from) {
    // A line already showing is left alone, so a bounce is not started on one that is in view.
    if (!line || line->gameObject()->activeSelf()) return;
    // The rest height must be read before the sequence moves the line. With rest 3 and from -10,
    // the line jumps to -10, is shown there and bounces back up to 3.
    const float restY = line->localPosition().y;
    engine::Ref<engine::GameObject> go(line->gameObject());
    engine::tween::NewSequence()
        .Append(engine::tween::LocalMoveY(line, from, 0.0f))
        .AppendCallback([go] {
            if (go) go->SetActive(true);
        })
        .Append(engine::tween::LocalMoveY(line, restY, kTapLineBounceSeconds).SetEase(engine::Ease::InOutBounce))
        .SetTarget(line);
}

}  // namespace

const engine::OperationTable* GameUI::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(),
        {engine::Op("ApplySetting", &GameUI::ApplySetting), engine::Op("UpdateScoreInfo", &GameUI::UpdateScoreInfo),
         engine::Op("OnPauseButtonClick", &GameUI::OnPauseButtonClick),
         engine::Op("OnPauseScreenPlayButtonClick", &GameUI::OnPauseScreenPlayButtonClick),
         engine::Op("OnPauseScreenExitButtonClick", &GameUI::OnPauseScreenExitButtonClick),
         engine::Op("OnBtnHomeClick", &GameUI::OnBtnHomeClick), engine::Op("OnBtnReplayClick", &GameUI::OnBtnReplayClick),
         engine::Op("ShowWeekClearScreen", &GameUI::ShowWeekClearScreen),
         engine::Op("ShowGameOverScreen", &GameUI::ShowGameOverScreen),
         engine::Op("ShowResultScreen", &GameUI::ShowResultScreen),
         engine::Op("ShowAdsRewardToRevival", &GameUI::ShowAdsRewardToRevival),
         engine::Op("OnRevivalAdRewarded", &GameUI::OnRevivalAdRewarded)});
    return &table;
}

void GameUI::Awake() { ApplyHudSettings(); }

void GameUI::Start() {
    if (engine::GameObject* skip = gButtonSkipTutorial.get()) {
        // Without a level the skip button is hidden.
        LevelController* level = LevelController::ins.get();
        // The first story song is the tutorial.
        skip->SetActive(level && level->currentSongId == 0 && level->gameMode == GameMode::StoryMode);
    }
}

void GameUI::ApplySetting() {
    ApplyHudSettings();
    // The FPS counter joins here once the game has one.
}

void GameUI::ApplyHudSettings() {
    const bool hud = SettingController::IsShowHUD();
    // Parts with neither a time bar nor a health bar are shown whatever the settings say. A part
    // holding both needs both settings on.
    for (const auto& part : listStartGame) {
        engine::GameObject* go = part.get();
        if (!go) continue;
        bool visible = true;
        if (go->GetComponent<MusicTimeBar>()) visible = SettingController::IsShowSongLengthStatus();
        if (go->GetComponent<HealthBar>()) visible = visible && hud;
        go->SetActive(visible);
    }
    // Runs after the loop, so this rule decides for the score line even if the line is also in
    // listStartGame.
    if (engine::GameObject* line = ObjectOf(textInfo.get())) {
        const GameController* match = Match();
        line->SetActive(hud && !(match && match->isTwoJondalMode));
    }
}

// Writes at most one decimal and drops a zero one: 2.0 gives "2". For 1.25 the digits are 1250000
// with exponent 0, so shift is -5, the divisor 100000, and (1250000 + 50000) / 100000 gives 13
// tenths, "1.3". Infinity and NaN give "0".
std::string GameUI::FormatOneDecimal(float value) {
    if (!std::isfinite(value)) return "0";
    // Seven significant digits first, as the game's number formats see a float.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 6);
    if (ec != std::errc()) return "0";
    std::string_view text(buf, static_cast<size_t>(end - buf));
    const size_t e = text.find('e');
    uint64_t mantissa = 0;
    for (char c : text.substr(0, e))
        if (c >= '0' && c <= '9') mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
    int exponent = 0;
    // from_chars accepts a minus sign but not a plus, so the plus that to_chars writes has to be
    // stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    // Tenths = mantissa x 10^(exponent - 5), rounded half away from zero.
    const int shift = exponent - 5;
    uint64_t tenths = 0;
    if (shift >= 0) {
        // Up to 12 extra zeros keep a seven-digit mantissa below 10^19, which fits in 64 bits; a
        // 13th could overflow.
        if (shift > 12) {  // beyond any speed or score: the whole number as it stands
            char whole[64];
            auto r = std::to_chars(whole, whole + sizeof whole, value, std::chars_format::fixed, 0);
            return std::string(whole, r.ptr);
        }
        tenths = mantissa;
        for (int i = 0; i < shift; ++i) tenths *= 10;
    } else if (shift > -8) {
        // The smallest shift here, -7, still matters: 0.05 has mantissa 5000000 and rounds up to
        // one tenth. Values under 0.01 have a shift of -8 or less, always round to nothing and
        // leave tenths at 0.
        uint64_t divisor = 1;
        for (int i = 0; i < -shift; ++i) divisor *= 10;
        tenths = (mantissa + divisor / 2) / divisor;
    }
    // The sign depends on the rounded result, so -0.04 prints "0" and not "-0".
    std::string out = (value < 0 && tenths != 0) ? "-" : "";
    out += std::to_string(tenths / 10);
    if (tenths % 10 != 0) out += "." + std::to_string(tenths % 10);
    return out;
}

std::string GameUI::FormatScoreLine(int score, int misses, float accuracy, std::string_view singer,
                                    std::string_view songName, float speedRate) {
    std::string line;
    FormatScoreLine(line, score, misses, accuracy, singer, songName, speedRate);
    return line;
}

// Rewrites the caller's string in place. singer and songName must not point into out, since it is
// cleared before they are read.
void GameUI::FormatScoreLine(std::string& out, int score, int misses, float accuracy, std::string_view singer,
                             std::string_view songName, float speedRate) {
    // The number parts are short enough to stay in their strings' own room.
    out.clear();
    out.append(singer).append(" | ").append(songName).append(" | Speed:x").append(FormatOneDecimal(speedRate));
    out.append("\n Score:").append(StringUtils::getNumberDot(score)).append(" | Misses:").append(std::to_string(misses));
    out.append(" | Accuracy:").append(NumberText::Float(std::isfinite(accuracy) ? accuracy : 0.0f)).append("%");
}

void GameUI::UpdateScoreInfo() {
    engine::Text* line = textInfo.get();
    if (!line) return;
    const GameController* match = Match();
    const LevelController* level = LevelController::ins.get();
    const auto song = level ? level->GetCurrentSong() : nullptr;
    // Points carried by the level are added to the running match: 1200 carried and 300 scored show
    // as 1500. Without a match the line shows no misses, 100 percent and speed 1.
    const int carried = level ? level->currentScore : 0;
    FormatScoreLine(line->text, carried + (match ? match->score : 0), match ? match->missCount : 0,
                    match ? match->GetAccuracy() : 100.0f, song ? std::string_view(song->singer) : std::string_view(),
                    song ? std::string_view(song->songName) : std::string_view(), match ? match->GetSpeedRate() : 1.0f);
}

void GameUI::StartGameCount() { StartCoroutine(RunStartCountdown()); }

engine::Routine GameUI::RunStartCountdown() {
    SetActive(gStartGameCountDown.get(), true);
    int step = kCountdownFirstStep;
    while (true) {
        // The wait comes before each step, so the container is visible for one interval before the
        // first picture. Step 0 is still played, and the container is hidden right after it.
        co_await engine::Wait(kCountdownStepSeconds);
        ShowCountdownStep(step);
        --step;
        if (step < 0) {
            SetActive(gStartGameCountDown.get(), false);
            co_return;
        }
    }
}

void GameUI::ShowCountdownStep(int step) {
    // Pictures are numbered from 1: step 3 shows index 2, and step 0 matches none and hides them
    // all. The sound number runs the other way, so step 3 plays number 2 and step 0 plays number
    // 5.
    for (size_t i = 0; i < listCountDown.size(); ++i) SetActive(listCountDown[i].get(), static_cast<int>(i) + 1 == step);
    PlayEffect(kCountdownSoundPrefix + std::to_string(5 - step));
}

void GameUI::StartAnimation() {
    SetActive(gButtonSkip.get(), true);
    for (const auto& part : listStartGame) SetActive(part.get(), false);
    GameController* match = Match();
    // The interface parts are hidden even without a match; the stage objects below are reached
    // after this test.
    if (!match) return;
    SetActive(ObjectOf(match->tTapArea.get()), false);
    SetActive(ObjectOf(match->tTapArea2.get()), false);
    if (MapData* stage = match->mapData.get()) SetActive(ObjectOf(stage->videoPlayer.get()), false);
    SetActive(ObjectOf(GunController::ins.get()), false);
}

void GameUI::EndAnimation() {
    SetActive(gButtonSkip.get(), false);
    // Goes through the settings instead of showing the whole list, so parts the player switched
    // off stay hidden after the lead-in.
    ApplyHudSettings();
    if (GameController* match = Match()) {
        // The two tap lines come in from opposite sides, the first from -10 and the second from
        // +10.
        BounceTapLineIn(match->tTapArea.get(), -kTapLineDrop);
        BounceTapLineIn(match->tTapArea2.get(), kTapLineDrop);
        if (MapData* stage = match->mapData.get()) SetActive(ObjectOf(stage->videoPlayer.get()), true);
    }
    SetActive(ObjectOf(GunController::ins.get()), true);
    if (AdsManager* ads = AdsManager::ins.get()) ads->hideBannerView(false);
}

void GameUI::ShowPanel(engine::GameObject* panel, bool shown) { SetActive(panel, shown); }

void GameUI::OnPauseButtonClick(engine::Ref<engine::Object> panel) {
    // The match pauses only while it counts down or plays; a panel over a lead-in, a revive's
    // countdown or a finished song would stay open while the song went on beneath it.
    if (GameController* match = Match()) {
        match->PauseGame();
        // PauseGame may leave the state unchanged, so the result is checked before the panel
        // opens. With no match at all the panel opens directly.
        if (match->gameState != GameState::PAUSE) return;
    }
    // The argument arrives as a general object; if it is empty or not a GameObject, the cast gives
    // null and nothing is shown.
    ShowPanel(dynamic_cast<engine::GameObject*>(panel.get()), true);
    if (AdsManager* ads = AdsManager::ins.get()) ads->showBannerView(false);
}

void GameUI::OnPauseScreenPlayButtonClick(engine::Ref<engine::Object> panel) {
    ShowPanel(dynamic_cast<engine::GameObject*>(panel.get()), false);
    // The panel closes at once, but the match resumes when the advert gate lets it go on. The
    // match is looked up again inside the callback because it may have ended by then.
    AdvertGate::Then(true, [] {
        if (GameController* match = Match()) match->ResumeGame();
    });
    if (AdsManager* ads = AdsManager::ins.get()) ads->hideBannerView(false);
}

void GameUI::OnPauseScreenExitButtonClick() {
    if (GameController* match = Match()) match->GoToHome();
    // The modifiers are reset even when there is no match to leave.
    GameModifiers::Reset();
}

void GameUI::ConfirmGameOver() {
    StopMusic();
    PlayEffect(kGameOverEndSound);
    engine::GameObject* panel = gGameOver.get();
    GameOverController* over = panel ? panel->GetComponent<GameOverController>() : nullptr;
    // Triggers the animator held by the panel's controller, which ShowGameOverScreen may have
    // replaced with the stage's own.
    if (engine::Animator* animator = over ? over->animator.get() : nullptr) animator->SetTrigger(kConfirmTrigger);
}

void GameUI::OnBtnHomeClick() { StartCoroutine(GoHomeRoutine()); }

void GameUI::OnBtnReplayClick() { StartCoroutine(ReplayRoutine()); }

engine::Routine GameUI::GoHomeRoutine() {
    ConfirmGameOver();
    co_await engine::Wait(kHomeDelay);
    // The match is fetched after the wait, not before it, as it may have gone in the meantime.
    if (GameController* match = Match()) match->GoToHome();
}

engine::Routine GameUI::ReplayRoutine() {
    ConfirmGameOver();
    // Loading is asked for before the wait and the replay after it, the same order as in the
    // game-over panel's own replay.
    if (GameController* match = Match()) match->StartLoadNextLevel();
    co_await engine::Wait(kHomeDelay);
    if (GameController* match = Match()) match->ReplayLevel();
}

void GameUI::ShowWeekClearScreen() {
    SetActive(gWeekClear.get(), true);
    SetActive(gGameResult.get(), false);
    // No callbacks are passed, so the week-clear screen does not wait for the advert.
    if (AdsManager* ads = AdsManager::ins.get()) ads->ShowAdsAndLoading(false, nullptr, nullptr);
}

// Opens the game-over panel, optionally with an animator of the stage. That animator is stored in
// the panel's controller so that ConfirmGameOver later triggers it. With an empty or unsuitable
// reference the panel keeps the animator it has.
void GameUI::ShowGameOverScreen(engine::Ref<engine::Object> animatorRef) {
    auto* animator = dynamic_cast<engine::Animator*>(animatorRef.get());
    engine::GameObject* panel = gGameOver.get();
    if (animator) {
        if (GameOverController* over = panel ? panel->GetComponent<GameOverController>() : nullptr)
            over->animator = animator;
        animator->gameObject()->SetActive(true);
    }
    SetActive(gReplayScreen.get(), false);
    SetActive(gReplayAutoScreen.get(), false);
    SetActive(panel, true);
    engine::GameObject* line = ObjectOf(textInfo.get());
    // The score line is skipped and keeps its current visibility, so the final score can stay
    // readable beside the panel.
    for (const auto& part : listStartGame)
        if (part.get() != line) SetActive(part.get(), false);
}

// Unlike the game-over screen, this hides the listed parts with no exception for the score line,
// and also takes away the tap lines and the gun.
void GameUI::ShowResultScreen() {
    SetActive(gGameResult.get(), true);
    SetActive(gButtonSkip.get(), false);
    for (const auto& part : listStartGame) SetActive(part.get(), false);
    if (GameController* match = Match()) {
        SetActive(ObjectOf(match->tTapArea.get()), false);
        SetActive(ObjectOf(match->tTapArea2.get()), false);
    }
    SetActive(ObjectOf(GunController::ins.get()), false);
}

}  // namespace game
