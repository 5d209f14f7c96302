#include "content/prefabs/StagePrefabs.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "chart/Character.h"
#include "chart/MapData.h"
#include "content/prefabs/CharacterPrefabs.h"
#include "content/prefabs/NotePrefabs.h"
#include "content/prefabs/StoryPrefabs.h"
#include "content/prefabs/TutorialPrefabs.h"
#include "core/Song.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/packs/AssetPackDelivery.h"

namespace content {
namespace {

using engine::GameObject;

constexpr int kBackdropOrder = -100, kCompanionOrder = 0, kOpponentOrder = 5, kPlayerOrder = 6,
              kForegroundOrder = 30;

struct StageLook {
    const char* songId;
    const char* folder;  // under Stages/
    const char* opponent;
    // Tuning: opponent hits that hurt (0: none) and the floor they leave.
    float enemyDamage;
    int minHPRemainWhenEnemyDamage;
    game::MapDataConfig config;
};

// Easy forgives more health than the default of 30 (a match starts at half of it), but misses alone
// must still be able to empty it: a player who never touches loses every demo song at every
// difficulty.
constexpr float kEasyMaxHealth = 40;

game::MapDataConfig SunriseTuning() {
    game::MapDataConfig c;  // the default gaps the demo charts were made for
    // The easy chart has 12 player notes; from 20 a player who never touches loses at the tenth miss.
    c.maxHealthEasy = kEasyMaxHealth;
    c.damageReceivedWhenMissNoteEasy = 2;
    c.damageReceivedWhenMissNoteHard = 3;
    return c;
}

// The sunrise stage for a song whose easy chart has fewer than ten player notes: from 20, five
// misses must empty the health.
game::MapDataConfig SparseEasyTuning() {
    game::MapDataConfig c = SunriseTuning();
    c.damageReceivedWhenMissNoteEasy = 4;
    return c;
}

game::MapDataConfig NightDriveTuning() {
    game::MapDataConfig c;
    c.bfDamageReceivedRatioNormal = 0.5f;  // the opponent's hits sting on normal and more on hard
    // Every opponent hit, harmless on easy, still lifts health back to the stage's floor of 10, and
    // the easy chart answers each call with three player notes: three misses in a row must take
    // 10 to 0, so a player who never touches loses at the sixth miss (20, 8, lifted to 10, 2, gone).
    c.maxHealthEasy = kEasyMaxHealth;
    c.damageReceivedWhenMissNoteEasy = 4;
    c.damageReceivedWhenMissNoteHard = 3;
    return c;
}

// A picture at 100 pixels a unit, `pivot` at `at`. It is laid as tiles of at most kTile pixels: the
// software renderer of headless runs smears pictures that cover most of the screen in one piece.
constexpr int kTile = 320;

void AddPicture(GameObject& stage, const char* name, const std::string& path, engine::Vector2 pivot,
                engine::Vector3 at, int order) {
    auto* go = GameObject::Create(name, stage.transform());
    go->transform()->SetLocalPosition(at);
    auto texture = engine::Resources::Load<engine::Texture2D>(path);
    if (!texture) return;
    const int w = texture->width(), h = texture->height();
    const engine::Vector2 origin{pivot.x * static_cast<float>(w), pivot.y * static_cast<float>(h)};
    for (int y = 0; y < h; y += kTile)
        for (int x = 0; x < w; x += kTile) {
            const engine::Rect r(static_cast<float>(x), static_cast<float>(y),
                                 static_cast<float>(std::min(kTile, w - x)),
                                 static_cast<float>(std::min(kTile, h - y)));
            auto* tile = GameObject::Create(
                std::string(name) + "-" + std::to_string(x) + "-" + std::to_string(y), go->transform());
            tile->transform()->SetLocalPosition({(r.x - origin.x) / 100.0f, (r.y - origin.y) / 100.0f, 0});
            auto* renderer = tile->AddComponent<engine::SpriteRenderer>();
            renderer->sortingOrder = order;
            renderer->sprite = engine::Sprite::Create(texture, r, {0, 0});
            renderer->sprite->name = name;
        }
}

game::Character* AddCharacter(GameObject& stage, const char* slot, const std::string& id,
                              engine::Vector3 feet, float scale, int order) {
    auto* go = GameObject::Create(slot, stage.transform());
    go->transform()->SetLocalPosition(feet);
    go->transform()->SetLocalScale({scale, scale, 1});
    if (!BuildCharacter(*go, id)) return nullptr;
    if (auto* r = go->GetComponent<engine::SpriteRenderer>()) r->sortingOrder = order;
    return go->GetComponent<game::Character>();
}

const std::vector<StageLook>& Looks() {
    static const std::vector<StageLook> looks = {
        {"demo-sunrise", "sunrise", "Grelt", 0.0f, 0, SunriseTuning()},
        {"demo-nightdrive", "nightdrive", "Morvask", 0.5f, 10, NightDriveTuning()},
        {"demo-lanterns", "sunrise", "Grelt", 0.0f, 0, SparseEasyTuning()},
        {"demo-tideline", "nightdrive", "Morvask", 0.5f, 10, NightDriveTuning()},
        {"demo-neonrain", "nightdrive", "Morvask", 0.5f, 10, NightDriveTuning()},
        {"demo-copperhill", "sunrise", "Grelt", 0.0f, 0, SunriseTuning()},
        {"demo-skyline", "nightdrive", "Morvask", 0.5f, 10, NightDriveTuning()},
        {"demo-afterglow", "sunrise", "Grelt", 0.0f, 0, SunriseTuning()},
        {"tutorial", "sunrise", "Grelt", 0.0f, 0, SunriseTuning()},
    };
    return looks;
}

// Songs served from an asset pack instead of the build: the pack (named by the song's week id)
// carries the song's charts and tracks, and its stage is "packs/<pack>/<song id>".
struct PackedSong {
    const char* songId;
    const char* pack;
};
constexpr PackedSong kPackedSongs[] = {
    {"demo-afterglow", "week-summit"},
};

const PackedSong* PackOf(const std::string& songId) {
    for (const PackedSong& packed : kPackedSongs)
        if (songId == packed.songId) return &packed;
    return nullptr;
}

const StageLook* LookOf(const std::string& songId) {
    for (const StageLook& look : Looks())
        if (songId == look.songId) return &look;
    return nullptr;
}

void BuildStage(GameObject& root, const StageLook& look) {
    root.name = look.songId;
    auto* stage = root.AddComponent<game::MapData>();
    if (root.name == game::Song::TutorialId) AddTutorial(root);
    const std::string art = std::string("Stages/") + look.folder + "/";
    // The backdrop covers screens up to 9:18 at the match's camera; its floor meets the tap line.
    AddPicture(root, "Background", art + "background", {0.5f, 0.5f}, {0, 0, 0}, kBackdropOrder);
    AddPicture(root, "Foreground", art + "foreground", {0.5f, 0.0f}, {0, kReferenceScreenBottom, 0},
               kForegroundOrder);

    stage->girlFriendPlayer =
        AddCharacter(root, "Girlfriend", "gf", {0, kStageFloorY + 1.0f, 0}, 0.7f, kCompanionOrder);
    stage->opPlayer =
        AddCharacter(root, "Opponent", look.opponent, {-kSingerX, kStageFloorY, 0}, 0.8f, kOpponentOrder);
    stage->myPlayer = AddCharacter(root, "Player", "bf", {kSingerX, kStageFloorY, 0}, 0.8f, kPlayerOrder);

    stage->tapArea = engine::Resources::LoadPrefab(NotePrefabPath("default", "tapArea"));
    stage->shortNote = engine::Resources::LoadPrefab(NotePrefabPath("default", "short"));
    stage->longNote = engine::Resources::LoadPrefab(NotePrefabPath("default", "long"));
    stage->tapEffect = engine::Resources::LoadPrefab(NotePrefabPath("default", "hitEffect"));
    // Swapping sides moves the singers too, so the player's character always stands on the right.
    stage->isAllowSwapPosition = true;
    stage->enemyDamage = look.enemyDamage;
    stage->minHPRemainWhenEnemyDamage = look.minHPRemainWhenEnemyDamage;
    stage->mapDataConfig = look.config;
    StoryPrefabs::AddStoryParts(root, look.songId, look.opponent);
}

// The pack's charts (easy, normal, hard) and tracks onto the stage, from the first folder the pack
// is found in; whatever is missing is logged, and the match falls back as for any song.
void AttachPackContent(game::MapData& stage, const PackedSong& packed) {
    std::optional<std::filesystem::path> folder;
    for (const auto& candidate : platform::AssetPackDelivery::CandidateFolders(packed.pack)) {
        std::error_code ec;
        if (std::filesystem::is_directory(candidate, ec)) {
            folder = candidate;
            break;
        }
    }
    const std::string song = packed.songId;
    if (!folder) {
        engine::Debug::LogError("Stage of " + song + ": asset pack " + packed.pack + " is not on this device");
        return;
    }
    for (const char* suffix : {"-easy", "", "-hard"}) {
        const std::filesystem::path file = *folder / (song + suffix + ".json");
        std::string error;
        auto text = engine::Files::ReadAll(file, &error);
        if (!text) {
            engine::Debug::LogError("Stage of " + song + ": chart " + file.string() + " cannot be read (" + error + ")");
            stage.noteDatas.push_back(nullptr);
            continue;
        }
        auto chart = std::make_shared<engine::TextAsset>();
        chart->name = song + suffix;
        chart->text = std::move(*text);
        stage.noteDatas.push_back(std::move(chart));
    }
    stage.musicInst = engine::AudioClip::LoadFile(*folder / (song + "_Inst.mp3"));
    stage.musicVoice = engine::AudioClip::LoadFile(*folder / (song + "_Voices.mp3"));
    if (!stage.musicInst || !stage.musicVoice)
        engine::Debug::LogError("Stage of " + song + ": the tracks in asset pack " + packed.pack +
                                " cannot be decoded");
}

}  // namespace

std::string StageBackdropArt(const std::string& songId) {
    const StageLook* look = LookOf(songId);
    return look ? std::string("Stages/") + look->folder + "/background" : std::string();
}

std::string StageOpponent(const std::string& songId) {
    const StageLook* look = LookOf(songId);
    return look ? look->opponent : std::string();
}

void RegisterStagePrefabs() {
    RegisterTutorialPrefabs();
    for (const StageLook& look : Looks()) {
        if (const PackedSong* packed = PackOf(look.songId)) {
            engine::Resources::RegisterPrefab(std::string("packs/") + packed->pack + "/" + look.songId,
                                              [&look, packed](GameObject& root) {
                                                  BuildStage(root, look);
                                                  AttachPackContent(*root.GetComponent<game::MapData>(), *packed);
                                              });
            continue;
        }
        engine::Resources::RegisterPrefab(std::string("maps/") + look.songId,
                                          [&look](GameObject& root) { BuildStage(root, look); });
    }
}

}  // namespace content
