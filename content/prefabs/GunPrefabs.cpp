/*
 * Registers a builder for each gun and one for the list of guns, under the resource paths that the
 * rest of the game loads them by. A gun is put together from pictures, a muzzle flash and a sound,
 * each handed to its GunController. The list is filled by loading the guns through the same paths,
 * so both sides take their ids and folder from GunPrefabs.
 */
#include "content/prefabs/GunPrefabs.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "modes/shooting/GunController.h"
#include "modes/shooting/GunsConfig.h"

namespace content {
namespace {

using engine::GameObject;

// The guns are drawn at 100 px per unit: a gun is 1.8 by 2.6 units, the sight 1.2.
constexpr float kPixelsPerUnit = 100.0f;
constexpr int kGunOrder = 60;
// One above the gun, so the sight is drawn over it where they cross.
constexpr int kSightOrder = 61;
constexpr float kMuzzleY = 1.2f;  // the barrel's end above the model's centre
constexpr float kModelY = -4.5f;

// A missing picture leaves the renderer without a sprite but still answers the renderer, so the
// callers can take its transform without a check.
engine::SpriteRenderer* Picture(const char* name, const std::string& path, engine::Transform* parent, int order) {
    auto* renderer = GameObject::Create(name, parent)->AddComponent<engine::SpriteRenderer>();
    if (auto texture = engine::Resources::Load<engine::Texture2D>(path))
        renderer->sprite = engine::Sprite::FromTexture(texture, kPixelsPerUnit);
    renderer->sortingOrder = order;
    return renderer;
}

void BuildGun(GameObject& root, const std::string& id) {
    root.name = id;
    auto* gun = root.AddComponent<game::GunController>();
    gun->gunID = id;
    // Seen from behind at the bottom of the screen, below the tap line.
    gun->restPosition = {0.0f, kModelY, 0.0f};
    // Model and sight are siblings under the root, so either can move without dragging the other
    // along.
    engine::SpriteRenderer* model = Picture("Model", "UI/guns/" + id, root.transform(), kGunOrder);
    gun->gunTrans = model->transform();
    gun->gunSightTrans = Picture("Sight", "UI/guns/sight", root.transform(), kSightOrder)->transform();

    // A child of the model, so the flash follows the barrel as the gun moves. The model is 2.6
    // units high, so its upper edge is 1.3 above the centre and the flash starts 0.1 below that.
    GameObject* muzzle = GameObject::Create("Muzzle", model->transform());
    muzzle->transform()->SetLocalPosition({0.0f, kMuzzleY, 0.0f});
    auto* flash = muzzle->AddComponent<engine::ParticleSystem>();
    flash->playOnAwake = false;
    flash->duration = 0.1f;
    flash->burstCount = 10;
    flash->startLifetime = 0.18f;
    // At this speed a particle covers about 0.72 units in its 0.18 seconds of life, which keeps
    // the flash close to the barrel.
    flash->startSpeed = 4.0f;
    flash->startSize = 0.12f;
    flash->startColor = engine::MinMaxColor(engine::Color(1.0f, 0.95f, 0.5f), engine::Color(1.0f, 0.55f, 0.2f));
    gun->gunShotEff = flash;

    auto* sound = root.AddComponent<engine::AudioSource>();
    sound->playOnAwake = false;
    sound->SetClip(engine::Resources::Load<engine::AudioClip>("Audio/gunShot"));
    gun->audioSource = sound;
}

// The entries point at the guns of the loaded prefabs; no copy is placed in a scene here. An id
// whose prefab does not load is skipped, so a place in this list matches the place in `kGunIds`
// only while all of them load.
void BuildGunsConfig(GameObject& root) {
    auto* config = root.AddComponent<game::GunsConfig>();
    for (const char* id : GunPrefabs::kGunIds)
        if (GameObject* gun = engine::Resources::LoadPrefab(std::string(GunPrefabs::kFolder) + id))
            config->listGuns.emplace_back(gun->GetComponent<game::GunController>());
}

}  // namespace

// The lambda keeps `id` by value: it is a pointer to a string literal, which outlives the loop, so
// the builder may run at any later time.
void RegisterGunPrefabs() {
    for (const char* id : GunPrefabs::kGunIds)
        engine::Resources::RegisterPrefab(std::string(GunPrefabs::kFolder) + id, [id](GameObject& root) { BuildGun(root, id); });
    engine::Resources::RegisterPrefab(game::GunsConfig::kResource, BuildGunsConfig);
}

}  // namespace content
