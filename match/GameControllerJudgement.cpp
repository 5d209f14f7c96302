// Judgement and scoring: a press is rated by how far its note is from the tap line, counted, added
// to the combo and shown as a pop-up with the combo and the press's timing; a note's points arrive
// when its touch ends. The windows are multiples of the judge scale, so at every note speed up to
// the scale's cap they last the same time.

#include <algorithm>
#include <charconv>
#include <cmath>

#include "chart/HealthBar.h"
#include "chart/MapData.h"
#include "chart/MusicController.h"
#include "chart/MusicPlayer.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/World.h"
#include "engine/Transform.h"
#include "match/GameController.h"
#include "progression/lucky/LuckyItemManager.h"
#include "platform/Haptics.h"
#include "presentation/GameUI.h"
#include "presentation/ratings/TextScoreBonusEffect.h"

namespace game {

namespace {

constexpr engine::Vector3 kRatingTextPosition{0.0f, -2.0f, 0.0f};
constexpr float kRatingTextScale = 1.3f;

// Both ends count as inside. A NaN position fails both comparisons, so such a press falls through
// every window to BAD.
bool Within(float a, float b, float range) { return b - range <= a && a <= b + range; }

}  // namespace

// --- Rating a press -----------------------------------------------------------------------------

RatingKind GameController::JudgeBox(BoxBase* box) {
    if (!box) return RatingKind::BAD;
    // The line is chosen by the note's own direction, because notes of one match can run both
    // ways.
    engine::Transform* line = GetPerfectArea(box->isNoteDownToUp);
    const float a = box->transform()->position().y;
    const float b = line ? line->position().y : 0.0f;
    const float s = GetJudgeScale();
    // The tests run from PERFECT outward and the first match wins, so a press exactly on a shared
    // edge gets the better rating. Moving a wider window up would hide the narrower ones behind
    // it.
    if (Within(a, b, JUDGE_RANGE_PERFECT * s)) return RatingKind::PERFECT;
    if (Within(a, b, JUDGE_RANGE_GOOD * s)) return RatingKind::GOOD;
    if (Within(a, b, JUDGE_RANGE_COOL * s)) return RatingKind::COOL;
    return RatingKind::BAD;
}

RatingKind GameController::PlayBoxTouchedEffectText(BoxBase* box) {
    const RatingKind rating = JudgeBox(box);
    PlayRating(rating, box ? OffsetOf(*box) : std::string());
    MatchRecorder& record = matchRecorder();
    // The recorder gets the running totals, not increments, so writing them again after every
    // press does no harm. PlayRating must run first or they would lag by one press.
    record.CoolCount = coolCount;
    record.GoodCount = goodCount;
    record.PerfectCount = perfectCount;
    return rating;
}

// With no note at hand there is no timing to measure, so the pop-up gets an empty offset.
void GameController::PlayBoxTouchedEffectTextByState(RatingKind rating) { PlayRating(rating, std::string()); }

void GameController::PlayRating(RatingKind rating, const std::string& offsetText) {
    switch (rating) {
        case RatingKind::PERFECT: ++perfectCount; break;
        case RatingKind::GOOD: ++goodCount; break;
        case RatingKind::COOL: ++coolCount; break;
        case RatingKind::BAD: ++badCount; break;
    }
    // Every rating extends the combo, BAD included, and this runs before the pop-up so that the
    // text shows the number this press reached.
    ++combo;
    TextScoreBonusEffect* text = TakeRatingText();
    // The order rises even when no text can be taken, so each pop-up gets a higher number than the
    // ones before it.
    ++ratingTextOrder;
    if (text) text->PlayEffectByState(rating, std::to_string(combo), offsetText, ratingTextOrder);
}

std::string GameController::OffsetOf(const BoxBase& box) const {
    MusicController* clock = musicController.get();
    const float now = clock ? clock->GetCurrentTimePlay() : 0.0f;
    // Negative means early. A note at 10 s with an arrival offset of 0.25 s is due at 10.25 s; a
    // press at 10 s gives -0.25 s and reads "-250ms". The offset must be the one used to place the
    // notes, or a press on the line would show an error.
    return OffsetText(now - (box.noteStartTime + NoteArrivalOffset()));
}

std::string GameController::OffsetText(float seconds) {
    // Milliseconds cut, not rounded, to two decimals: 0.0123456 s becomes 1234.56, then 1234, then
    // 12.34.
    float ms = std::trunc(seconds * 100000.0f) / 100.0f;
    // A press a hair early truncates to a negative zero, which would read "-0ms".
    if (ms == 0.0f || !std::isfinite(ms)) ms = 0.0f;
    // The longest finite float in fixed notation has 39 digits before the point, so the buffer has
    // room. to_chars writes no terminator, which is why the string is built from the end pointer.
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, ms, std::chars_format::fixed).ptr;
    return std::string(buffer, end) + "ms";
}

TextScoreBonusEffect* GameController::TakeRatingText() {
    // A pooled text goes back as it is; only a newly made one is placed and scaled below.
    if (engine::GameObject* free = textTouchEffPool.Get()) return free->GetComponent<TextScoreBonusEffect>();
    engine::GameObject* parent = worldGame.get();
    TextScoreBonusEffect* effect = NewRatingText(parent ? parent->transform() : nullptr);
    if (!effect) return nullptr;
    engine::Transform* t = effect->transform();
    t->SetPosition(kRatingTextPosition);
    t->SetLocalScale({kRatingTextScale, kRatingTextScale, kRatingTextScale});
    return effect;
}

TextScoreBonusEffect* GameController::NewRatingText(engine::Transform* parent) {
    MapData* stage = mapData.get();
    // The stage's own template wins over the default one.
    engine::Component* source = stage && stage->textScoreBonusEffect ? stage->textScoreBonusEffect.get()
                                                                     : defaultTextScoreBonusEffect.get();
    if (!source) {
        if (!ratingTemplateWarned_)
            engine::Debug::LogWarning("The stage has no rating-text template; hits show no rating");
        ratingTemplateWarned_ = true;
        return nullptr;
    }
    engine::GameObject* made = engine::Instantiate(source->gameObject(), parent, false);
    auto* effect = made->GetComponent<TextScoreBonusEffect>();
    // Checked before the object is tracked, so the pool never receives a text without its effect
    // through this path.
    if (!effect) {
        engine::Debug::LogError("The rating-text template " + source->gameObject()->name +
                                " carries no TextScoreBonusEffect");
        engine::Destroy(made);
        return nullptr;
    }
    effect->SetPoolGameObject(&textTouchEffPool);
    textTouchEffPool.Track(made);
    return effect;
}

// --- Score ----------------------------------------------------------------------------------------

int GameController::GetScoreTouchedBonus(RatingKind rating) const {
    switch (rating) {
        // The combo is read at the call, not at the press: a combo of 1 gives
        // SCORE_TOUCHED_PERFECT itself, a combo of 10 gives nine more.
        case RatingKind::PERFECT: return combo + SCORE_TOUCHED_PERFECT - 1;
        case RatingKind::GOOD: return SCORE_TOUCHED_GOOD;
        case RatingKind::COOL: return SCORE_TOUCHED_COOL;
        default: return 0;
    }
}

// Active lucky items raise the points by their factor, truncated.
void GameController::AddScore(int points) {
    // The cast drops the fraction: 7 points with a boost of 1.5 make 10.5 and count as 10. Without
    // a manager the points stay as they are.
    if (LuckyItemManager* lucky = LuckyItemManager::ins.get())
        points = static_cast<int>(static_cast<float>(points) * lucky->GetScoreBoost());
    updateScore(score + points);
}

// Takes the new total, not a difference. The score and the recorder are set before the UI is told
// to refresh.
void GameController::updateScore(int value) {
    score = value;
    matchRecorder().Score = score;
    if (GameUI* ui = gameUI.get()) ui->UpdateScoreInfo();
}

float GameController::GetAccuracy() const {
    // Misses have no weight and only enlarge the divisor. Eight PERFECT, one GOOD and one miss
    // give 8.75 / 10, so 87.5. Before the first rating or miss the answer is 100.
    const int n = perfectCount + goodCount + coolCount + badCount + missCount;
    if (n == 0) return 100.0f;
    float w = static_cast<float>(perfectCount);
    w += 0.75f * static_cast<float>(goodCount);
    w += 0.5f * static_cast<float>(coolCount);
    w += 0.25f * static_cast<float>(badCount);
    // Cutting to two decimals keeps a result just under 100 from being shown as 100.
    return std::trunc(w / static_cast<float>(n) * 10000.0f) / 100.0f;
}

float GameController::GetPerfectPercent() const {
    // The divisor is the number of player notes passed, as kept by countBoxPass, not the number of
    // ratings.
    if (passedPlayerNoteCount == 0) return 0.0f;
    return std::trunc(static_cast<float>(perfectCount) / static_cast<float>(passedPlayerNoteCount) * 10000.0f) /
           100.0f;
}

int GameController::GetTopPercent() const {
    // An accuracy of 70 with 40 percent PERFECT gives 200 - 140 - 20 = 40. A flawless run gives
    // -50, which the clamp lifts to 1.
    const float top = 200.0f - 2.0f * GetAccuracy() - 0.5f * GetPerfectPercent();
    return std::clamp(engine::Mathf::TruncToInt(top), 1, 99);
}

void GameController::countBoxPass(bool isPlayer) {
    ++passedBoxCount;
    if (isPlayer) ++passedPlayerNoteCount;
}

int GameController::GetScoreBonusBySpeed() const {
    // Whole units above the base speed: 8.7 over a base of 6 gives 2, and a slower note speed
    // gives 0.
    return engine::Mathf::FloorToInt(std::max(0.0f, boxSpeed - baseSpeed));
}

// One point per tenth of speed above normal: 1.5 gives 5, while a factor below 1 gives a negative
// number.
int GameController::GetScoreBonusByGameSpeed() const { return engine::Mathf::TruncToInt((gameSpeed - 1.0f) * 10.0f); }

// --- The other hooks of a press -----------------------------------------------------------------

void GameController::TruePressButton(bool isOpponent) {
    // A miss muted the vocals; a good press brings them back.
    if (MusicController* clock = musicController.get())
        if (MusicPlayer* player = clock->musicPlayer.get()) player->SetVolume(true, 1.0f);
    if (!isOpponent) platform::Haptics::MediumImpact();
    timeSinceFocus = 0.0f;
}

void GameController::HandleTouchSuccessNote(BoxBase* box) {
    if (!box) return;
    HealthBar* bar = healthBar.get();
    if (!bar) return;
    if (!box->isOpponent) {
        bar->Increase(1);
        return;
    }
    // The opponent's hits hurt on some stages; they never take the player below the stage's floor,
    // and no protection against losses applies to them.
    MapData* stage = mapData.get();
    if (stage && stage->enemyDamage > 0.0f)
        bar->Decrease(stage->enemyDamage * bfDamageReceivedRatio, stage->minHPRemainWhenEnemyDamage);
}

void GameController::OnTouchedBox(BoxBase* box) {
    if (box && !onTouchBox.empty()) onTouchBox.Invoke(box);
}

}  // namespace game
