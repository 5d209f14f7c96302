/*
 * Starts one coroutine when the panel is enabled; it reads the score, the best and the next week's
 * songs up front, then reveals them step by step with waits between. It ends in one of two ways:
 * the next-week block with the strip's unlock, or PlayStrip for a week that opened nothing.
 * PlayStrip is awaited, not started on its own, so hasPlayed turns true only after the strip's
 * part is over. Panel objects are reached through refs that may have gone empty, so each use tests
 * them.
 */
#include "menus/QuavWeekClear.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

#include "core/LevelController.h"
#include "core/PlayerStatsStore.h"
#include "core/Song.h"
#include "core/StringUtils.h"
#include "engine/ui/Text.h"
#include "presentation/audio/AudioManager2.h"
#include "progression/WeekProgressionUI.h"

namespace game {

namespace {

// Works byte by byte on its own copy. The unsigned char parameter matters: toupper on a negative
// char is undefined, and bytes above 127 can be negative as plain char.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->text = text;
}

void AppendText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->text += text;
}

}  // namespace

void QuavWeekClear::OnEnable() {
    if (!hasPlayed) StartCoroutine(UpdateInfo());
}

// The leading newline puts the score under the singer's line when appended to it; with no song,
// the text starts with an empty line instead.
std::string QuavWeekClear::ScoreLine(int score, int best) {
    return "\nScore:" + StringUtils::getNumberDot(score) + " - <color=#FBEF73>High score: " +
           StringUtils::getNumberDot(best) + "</color>";
}

std::string QuavWeekClear::SongNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += name + " - ";
    // Cuts the trailing " - ": "A" and "B" join to "A - B - " (8 characters) and are cut to the 5
    // of "A - B". The size test keeps an empty list from wrapping the unsigned subtraction round
    // to a huge length.
    joined.resize(joined.size() >= 3 ? joined.size() - 3 : 0);
    return joined;
}

void QuavWeekClear::PlayLineSound() {
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(kLineSound, "", -1.0f);
}

engine::Routine QuavWeekClear::UpdateInfo() {
    co_await engine::Wait(kFirstWait);
    LevelController* level = LevelController::ins.get();
    const std::shared_ptr<Song> song = level ? level->GetCurrentSong() : nullptr;
    const int score = level ? level->weekScore : 0;
    // With an empty event id and currentWeek 3 the key is "week-3"; an event id goes in front, so
    // its weeks have keys of their own.
    const std::string weekKey = level ? level->eventId + "week-" + std::to_string(level->currentWeek) : "week-0";
    // The larger of the two, so the line never shows a high score below the score beside it:
    // stored 900 and scored 1200 shows 1200 twice.
    const int best = std::max(PlayerStatsStore::GetHighScore(weekKey), score);
    // Filled only when both level and song exist, so a non-empty list later proves that level is
    // not null.
    const LevelController::SongList nextSongs =
        level && song ? level->GetWeekSong(song->week + 1) : LevelController::SongList{};
    SetText(txtResult, "");
    co_await engine::Wait(kBlankWait);

    if (song) {
        PlayLineSound();
        // A song can only have come from level, so level needs no test of its own here.
        SetText(txtResult, Upper(song->singer) + " - " + Upper(ToString(level->gameDifficultMode)));
        co_await engine::Wait(kLineWait);
    }
    PlayLineSound();
    AppendText(txtResult, ScoreLine(score, best));
    co_await engine::Wait(kLineWait);

    WeekProgressionUI* strip = weekProgressionUI.get();
    if (!nextSongs.empty() && level->CanUnlockNextWeek()) {
        PlayLineSound();
        std::vector<std::string> names;
        // An empty entry still adds a blank name, so it keeps its separator in the joined line.
        for (const auto& next : nextSongs) names.push_back(next ? next->songName : std::string());
        const std::string singer = nextSongs.front() ? nextSongs.front()->singer : std::string();
        SetText(txtResult2, "<color=#FBEF73>" + Upper(singer) + "</color>\n" + SongNames(names));
        if (engine::GameObject* block = gUnlockWeek.get()) block->SetActive(true);
        if (strip) {
            strip->gameObject()->SetActive(true);
            co_await engine::Wait(kStripWait);
            // The strip is looked up again after each wait, because it can be destroyed while the
            // routine is suspended. The scroll lasts as long as the wait after it, so the unlock
            // animation starts when the scroll is done.
            if (WeekProgressionUI* s = weekProgressionUI.get()) s->ScrollToCurrent(kStripWait);
            co_await engine::Wait(kStripWait);
            if (WeekProgressionUI* s = weekProgressionUI.get()) s->PlayAnimUnlockNextWeek();
        }
        co_await engine::Wait(kLineWait);
    } else if (strip) {
        co_await PlayStrip();
    }
    hasPlayed = true;
}

// The strip over a week that opened nothing new: the cleared week (or the player's furthest).
engine::Routine QuavWeekClear::PlayStrip() {
    LevelController* level = LevelController::ins.get();
    if (WeekProgressionUI* strip = weekProgressionUI.get()) strip->gameObject()->SetActive(true);
    // On a try week the strip is shown but neither scrolls nor animates.
    if (!level || level->isTryWeek) co_return;
    co_await engine::Wait(kStripWait);
    WeekProgressionUI* strip = weekProgressionUI.get();
    if (!strip) co_return;
    const int week = level->currentWeek;
    // With the furthest unlocked week at 4, clearing week 4 scrolls to the current week and plays
    // the unlock; replaying week 2 scrolls to week 2 and plays its clear animation.
    if (week == LevelController::GetCurrentWeekUnlock()) {
        strip->ScrollToCurrent(kStripWait);
        co_await engine::Wait(kStripWait);
        if (WeekProgressionUI* s = weekProgressionUI.get()) s->PlayAnimUnlockNextWeek();
    } else {
        strip->ScrollToWeek(week, kStripWait);
        co_await engine::Wait(kStripWait);
        if (WeekProgressionUI* s = weekProgressionUI.get()) s->PlayAnimClearWeek(week);
    }
}

}  // namespace game
