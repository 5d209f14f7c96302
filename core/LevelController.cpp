/*
 * Builds the song list each game mode plays and answers questions about it. PrepareListSong orders
 * the catalogue into orderedSongs and renumbers its weeks, then UpdateListSong cuts listSong for
 * the current gameMode; the lookups and week queries read listSong. Any change of gameMode
 * therefore has to be followed by UpdateListSong, as SetGameMode and the event switches do. The
 * static methods reach the state through ins, which Awake sets, and have a fallback for when it is
 * empty.
 */
#include "core/LevelController.h"

#include <algorithm>

#include "core/GameConfig.h"
#include "core/GameStatics.h"
#include "core/SceneNames.h"
#include "core/StoreProvider.h"
#include "core/StringUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "platform/Analytics.h"
#include "services/BannerAds.h"
#include "services/ObjectEnableKey.h"
#include "services/RemoteConfig.h"

namespace game {
namespace {

// The comma expression makes the registration run during static initialization; the constant
// exists only to trigger that call.
const bool kResetRegistered = (RegisterStaticReset([] { LevelController::ins = nullptr; }), true);

// A missing catalogue reads as an empty list. The vector is copied but the songs stay shared with
// the catalogue.
LevelController::SongList SongsOf(const std::shared_ptr<SongData>& data) {
    return data ? data->listSong : LevelController::SongList{};
}

// Keeps the order of the input and shares its songs. Each entry is dereferenced, so the list must
// hold no null song.
template <class Keep>
LevelController::SongList Filter(const LevelController::SongList& songs, Keep keep) {
    LevelController::SongList out;
    for (const auto& s : songs)
        if (keep(*s)) out.push_back(s);
    return out;
}

}  // namespace

void LevelController::Awake() {
    if (ins && ins.get() != this) {
        // A copy without an event catalogue must not wipe the one the surviving instance holds.
        // The survivor's listSong is not rebuilt here; it takes the new songs when UpdateListSong
        // next runs in event mode.
        if (eventSongData) ins->eventSongData = eventSongData;
        engine::Destroy(gameObject());
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    ins = this;
    // Loaded before PrepareListSong, because UpdateListSong reads it when the mode is
    // CharacterTest.
    songDataCharacterTest = engine::Resources::Load<SongData>("SongDataCharacterTest");
    platform::Analytics::Initialize();
    PrepareListSong();
    ApplyDefaultDifficulty();
    if (RemoteConfig* remote = RemoteConfig::ins.get()) {
        // The listener keeps a Ref instead of the bare this and tests it on each call, so it does
        // nothing once the Ref no longer yields a component.
        engine::Ref<LevelController> self(this);
        remoteConfigListener_ = remote->onRemoteConfigLoad.AddListener([self] {
            if (LevelController* level = self.get()) {
                level->PrepareListSong();
                if (!level->songStarted_) level->ApplyDefaultDifficulty();
            }
        });
    }
}

void LevelController::OnDestroy() {
    // An id of 0 means no listener was added, which is the case for a duplicate that left Awake
    // early. RemoteConfig may also be gone before this component.
    if (remoteConfigListener_ != 0 && RemoteConfig::ins) RemoteConfig::ins->onRemoteConfigLoad.RemoveListener(remoteConfigListener_);
    remoteConfigListener_ = 0;
}

// Each digit of weekOrder names a week counted from 1. With 213 and authored weeks 0 to 3, the
// songs come out as weeks 1, 0, 2 and then the unlisted 3, and are renumbered 0, 1, 2, 3.
void LevelController::PrepareListSong() {
    orderedSongs.clear();
    const SongList catalogue = SongsOf(songData);
    // Order from the weeks the catalogue gave, never from an earlier renumbering, so ordering again
    // when fresh remote values arrive gives the same list.
    std::vector<int> listedWeeks;
    for (char c : std::to_string(GameConfig::weekOrder)) {
        if (c < '0' || c > '9') continue;
        int week = c - '0' - 1;
        // Without this check a repeated digit, as in 122, would add the songs of that week twice.
        if (std::find(listedWeeks.begin(), listedWeeks.end(), week) != listedWeeks.end()) continue;  // used once
        listedWeeks.push_back(week);
        for (const auto& s : catalogue)
            if (s->AuthoredWeek() == week) orderedSongs.push_back(s);
    }
    // Weeks that weekOrder does not mention follow in catalogue order, so no song is dropped.
    for (const auto& s : catalogue)
        if (std::find(listedWeeks.begin(), listedWeeks.end(), s->AuthoredWeek()) == listedWeeks.end())
            orderedSongs.push_back(s);
    if (!orderedSongs.empty()) {
        // The number rises whenever the authored week differs from that of the song before, so it
        // starts at 0 and has no gaps: authored weeks 4, 4, 2 become 0, 0, 1. Songs of one week
        // must be adjacent to share a number.
        int previous = orderedSongs.front()->AuthoredWeek();
        int number = 0;
        for (const auto& s : orderedSongs) {
            int authored = s->AuthoredWeek();
            if (authored != previous) ++number;
            s->week = number;
            previous = authored;
        }
    }
    UpdateListSong();
}

// Refills listSong from its source, which discards an edit made by ChangeListSongWeek.
// currentSongId is not adjusted, so it may now point at another song or past the end.
void LevelController::UpdateListSong() {
    switch (gameMode) {
        case GameMode::StoryMode:
            listSong = Filter(orderedSongs, [](const Song& s) { return !s.isFreePlayOnly; });
            break;
        case GameMode::StoryModeNoteUp:
            listSong = Filter(orderedSongs, [](const Song& s) { return s.hasNoteUpMode && !s.isFreePlayOnly; });
            break;
        case GameMode::FreePlayNoteUp:
            listSong = Filter(orderedSongs, [](const Song& s) { return s.hasNoteUpMode; });
            break;
        // Event and character test songs come straight from their own catalogues; PrepareListSong
        // orders and renumbers only those of songData.
        case GameMode::EventMode: listSong = SongsOf(eventSongData); break;
        case GameMode::CharacterTest: listSong = SongsOf(songDataCharacterTest); break;
        default: listSong = orderedSongs; break;
    }
}

// Stage content asks for this; a text it cannot use leaves the list as it is, so the current song
// stays readable.
void LevelController::ChangeListSongWeek(const std::string& spec) {
    size_t colon = spec.find(':');
    if (colon == std::string::npos) {
        engine::Debug::LogWarning("ChangeListSongWeek: \"" + spec +
                                  "\" is not \"<week id>:<song id>,<song id>...\"; the song list is kept");
        return;
    }
    const std::string weekId = spec.substr(0, colon);
    SongList replacement;
    // Ids are looked up in the whole catalogue, so a song the current mode filtered out can be
    // brought in. Unknown ids are skipped.
    for (const std::string& id : StringUtils::Split(spec.substr(colon + 1), ','))
        if (auto song = songData ? songData->FindSong(id) : nullptr) replacement.push_back(song);

    SongList result;
    if (weekId == "all") {
        result = replacement;
    } else {
        auto first = std::find_if(listSong.begin(), listSong.end(), [&](const auto& s) { return s->weekId == weekId; });
        if (first == listSong.end()) {
            engine::Debug::LogWarning("ChangeListSongWeek: no song of the list belongs to week \"" + weekId +
                                      "\"; the song list is kept");
            return;
        }
        // The position is kept as an index because first points into listSong, not into the copy.
        // No song of the week stands before it, so erasing leaves it valid: for x, p, q, y with p
        // and q in the week, at is 1, and replacements a, b give x, a, b, y.
        const auto at = first - listSong.begin();
        result = listSong;
        std::erase_if(result, [&](const auto& s) { return s->weekId == weekId; });
        result.insert(result.begin() + at, replacement.begin(), replacement.end());
    }
    // Reached when "all" comes with no known id, or when the replaced week was the whole list. If
    // other songs remain, an empty replacement is accepted and simply removes the week.
    if (result.empty()) {
        engine::Debug::LogWarning("ChangeListSongWeek: \"" + spec +
                                  "\" names no song of the catalogue and would empty the list; the song list is kept");
        return;
    }
    listSong = std::move(result);
}

void LevelController::SetGameMode(GameMode mode) {
    // Setting the same mode again keeps listSong as it is, including an edit by
    // ChangeListSongWeek.
    if (mode == gameMode) return;
    gameMode = mode;
    UpdateListSong();
}

std::shared_ptr<Song> LevelController::GetCurrentSong() const {
    if (currentSongId < 0 || currentSongId >= static_cast<int>(listSong.size())) return nullptr;
    return listSong[currentSongId];
}

std::shared_ptr<Song> LevelController::GetNextSong() const {
    int next = currentSongId + 1;
    if (next < 0 || next >= static_cast<int>(listSong.size())) return nullptr;
    return listSong[next];
}

std::shared_ptr<Song> LevelController::GetSong(const std::string& id) const {
    for (const auto& s : listSong)
        if (s->id == id) return s;
    return nullptr;
}

// The number is the renumbered week, not the authored one, and only songs of the current mode's
// list are found.
LevelController::SongList LevelController::GetWeekSong(int week) const {
    return Filter(listSong, [week](const Song& s) { return s.week == week; });
}

LevelController::SongList LevelController::GetWeekSong(const std::string& weekId) const {
    return Filter(listSong, [&](const Song& s) { return s.weekId == weekId; });
}

std::shared_ptr<Song> LevelController::SetRandomSong() const {
    if (listSong.empty()) return nullptr;
    // Only picks a song; currentSongId does not move. The size is passed as the upper bound, so
    // Range has to exclude it for the index to be valid.
    return listSong[engine::Random::Range(0, static_cast<int>(listSong.size()))];
}

int LevelController::GetMaxWeekLocal() const {
    // Taking the last song's week relies on the rising numbers PrepareListSong gives.
    int last = listSong.empty() ? 0 : listSong.back()->week;
    return std::min(last, GameConfig::maxWeek);
}

int LevelController::WeekBannerCount() { return static_cast<int>(BannerAds::listWeekBanner.size()); }

int LevelController::GetMaxWeek() const { return GetMaxWeekLocal() + WeekBannerCount(); }

int LevelController::GetWeekBannerIndex() const { return currentWeek - GetMaxWeekLocal(); }

std::vector<std::string> LevelController::GetListWeekName() const {
    std::vector<std::string> names;
    for (int w = 0; w < GetMaxWeekLocal(); ++w) {
        SongList week = GetWeekSong(w);
        // A week is named by the singer of its first song. Weeks the mode's filter emptied add
        // nothing, so a position in the result equals the week number only if no earlier week is
        // empty.
        if (!week.empty()) names.push_back(week.front()->singer);
    }
    return names;
}

void LevelController::EnterEventMode() {
    if (!eventSongData) {
        engine::Debug::LogError("EnterEventMode: there is no event catalogue; the mode is not changed");
        return;
    }
    // Set directly instead of through SetGameMode, which would return early if the mode were
    // already EventMode and leave the songs of a previous event catalogue in the list.
    gameMode = GameMode::EventMode;
    UpdateListSong();
    eventId = eventSongData->eventData.eventId;
    currentWeek = GetCurrentWeekUnlock();
}

void LevelController::QuitEventMode() {
    gameMode = GameMode::StoryMode;
    // Clearing the prefix sends later scores to the base game's keys again. The event catalogue is
    // kept, so the event can be entered again.
    eventId.clear();
    UpdateListSong();
    currentWeek = 0;
}

// Note-up story keeps its own progress; the other modes, and a missing instance, share the normal
// one. SetCurrentWeekUnlock must branch on the same condition, or a value would be written to one
// and read from the other.
int LevelController::GetCurrentWeekUnlock() {
    IPlayerProfileStore& profile = StoreProvider::instance.PlayerProfileStore();
    bool noteUp = ins && ins->gameMode == GameMode::StoryModeNoteUp;
    return noteUp ? profile.NoteUpWeekUnlock() : profile.CurrentWeekUnlock();
}

void LevelController::SetCurrentWeekUnlock(int week) {
    IPlayerProfileStore& profile = StoreProvider::instance.PlayerProfileStore();
    if (ins && ins->gameMode == GameMode::StoryModeNoteUp) profile.SetNoteUpWeekUnlock(week);
    else profile.SetCurrentWeekUnlock(week);
}

// The number is cast unchecked, so defaultDifficulty has to be a value of Difficulty.
void LevelController::ApplyDefaultDifficulty() { gameDifficultMode = static_cast<Difficulty>(GameConfig::defaultDifficulty); }

std::string LevelController::GetSceneGameName() {
    // Without an instance the mode counts as FreePlay and gives the standard scene. Challenge is
    // resolved by a second switch on the inner mode.
    switch (ins ? ins->gameMode : GameMode::FreePlay) {
        case GameMode::Challenge: return GetSceneGameChallengeName();
        case GameMode::PebblonFreePlay: return SceneNames::SCENE_GAME_PEBBLON;
        case GameMode::FreePlayShottingGame: return SceneNames::SCENE_GAME_SHOTTING_GAME;
        case GameMode::CharacterTest: return SceneNames::SCENE_GAME_CHARACTER_TEST;
        case GameMode::FreePlayNoteUp:
        case GameMode::StoryModeNoteUp: return SceneNames::SCENE_GAME_NOTE_UP;
        case GameMode::TwoJondal: return SceneNames::SCENE_GAME_TWO_JONDAL;
        default: return SceneNames::SCENE_GAME;
    }
}

std::string LevelController::GetSceneGameChallengeName() {
    switch (ins ? ins->gameModeChallenge : GameMode::FreePlay) {
        case GameMode::PebblonFreePlay: return SceneNames::SCENE_GAME_CHALLENGE_PEBBLON;
        case GameMode::FreePlayShottingGame: return SceneNames::SCENE_GAME_CHALLENGE_SHOOTING;
        case GameMode::FreePlayNoteUp: return SceneNames::SCENE_GAME_CHALLENGE_NOTE_UP;
        default: return SceneNames::SCENE_GAME_CHALLENGE;
    }
}

bool LevelController::HasGhostTappingItem() const {
    auto noGhost = [](GameMode m) { return m == GameMode::PebblonFreePlay || m == GameMode::FreePlayShottingGame; };
    if (noGhost(gameMode)) return false;
    // gameModeChallenge counts only while the mode is Challenge; at other times its value is
    // ignored.
    return !(gameMode == GameMode::Challenge && noGhost(gameModeChallenge));
}

bool LevelController::HasLuckyStarBoostItem() const {
    return RemoteConfig::GetRemoteInt(GetDescription(ObjectEnableKey::LuckyStarBoost), 1) >= 1 &&
           gameMode != GameMode::PebblonFreePlay;
}

void LevelController::ResetCustomSong() {
    // customSongData is the marker for a custom song, also tested by NextSong; while it is null
    // the clip is left alone too.
    if (!customSongData) return;
    customSongData.reset();
    customAudioClip.reset();
}

}  // namespace game
