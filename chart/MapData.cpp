/*
 * Decides which characters answer a note's tag, and exchanges or replaces characters while a match
 * runs. Every look-up follows one rule: the active characters of a side's list that carry the tag,
 * else that side's single character. The swap code therefore exchanges the single refs and the
 * lists together, while a replacement by game object sets only the single ref. The operation
 * handlers narrow their argument to a game object and pass it through the same public methods that
 * code calls.
 */
#include "chart/MapData.h"

#include <algorithm>

#include "chart/Character.h"
#include "chart/IMatchLink.h"
#include "chart/HealthBar.h"
#include "core/LevelController.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace game {

namespace {

// A character can answer to several tags: its main one or an entry of its extra list, compared as
// exact text.
bool Carries(const Character& c, const std::string& tag) {
    return c.tag == tag || std::find(c.tags.begin(), c.tags.end(), tag) != c.tags.end();
}

// The null test comes first, so an empty ref in a stage's list is skipped. A character under an
// inactive parent does not sing either.
bool Sings(const Character* c, const std::string& tag) {
    return c && c->gameObject()->activeInHierarchy() && Carries(*c, tag);
}

// An empty tag skips the list altogether, even for list characters whose own tag is empty. The
// result has at least one entry, but the fallback goes in unchecked, so a lone entry may be null
// and callers must test it.
void LookUp(const std::vector<engine::Ref<Character>>& list, const engine::Ref<Character>& fallback,
            const std::string& tag, std::vector<Character*>& found) {
    found.clear();
    if (!tag.empty()) {
        for (const engine::Ref<Character>& ref : list)
            if (Sings(ref.get(), tag)) found.push_back(ref.get());
        if (!found.empty()) return;
    }
    found.push_back(fallback.get());
}

std::vector<Character*> LookUp(const std::vector<engine::Ref<Character>>& list,
                               const engine::Ref<Character>& fallback, const std::string& tag) {
    std::vector<Character*> found;
    LookUp(list, fallback, tag, found);
    return found;
}

// The first of what LookUp answers, without building the list.
Character* FirstLookUp(const std::vector<engine::Ref<Character>>& list, const engine::Ref<Character>& fallback,
                       const std::string& tag) {
    // Walks the list in the same order and with the same test as LookUp; the two must change
    // together, or the first singer here would differ from the first entry there.
    if (!tag.empty())
        for (const engine::Ref<Character>& ref : list)
            if (Sings(ref.get(), tag)) return ref.get();
    return fallback.get();
}

bool SwapSides() {
    LevelController* level = LevelController::ins.get();
    return level && level->isSwapCharacter;
}

}  // namespace

const engine::OperationTable* MapData::Operations() const {
    // Built on the first call and kept for the whole run; it extends the base class's table.
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("ChangeMyPlayerInMap", &MapData::ChangeMyPlayerOperation),
                              engine::Op("ChangeOpPlayerInMap", &MapData::ChangeOpPlayerOperation),
                              engine::Op("ChangeGirlfriendInMap", &MapData::ChangeGirlfriendOperation)});
    return &table;
}

std::vector<Character*> MapData::GetMyPlayer(const std::string& tag) const {
    return LookUp(myPlayers, myPlayer, tag);
}

std::vector<Character*> MapData::GetOpPlayer(const std::string& tag) const {
    return LookUp(opPlayers, opPlayer, tag);
}

void MapData::GetMyPlayer(const std::string& tag, std::vector<Character*>& out) const {
    LookUp(myPlayers, myPlayer, tag, out);
}

void MapData::GetOpPlayer(const std::string& tag, std::vector<Character*>& out) const {
    LookUp(opPlayers, opPlayer, tag, out);
}

Character* MapData::FirstMyPlayer(const std::string& tag) const { return FirstLookUp(myPlayers, myPlayer, tag); }

Character* MapData::FirstOpPlayer(const std::string& tag) const { return FirstLookUp(opPlayers, opPlayer, tag); }

std::vector<Character*> MapData::GetGirlFriendPlayer(const std::string& tag) const {
    return LookUp(girlFriendPlayers, girlFriendPlayer, tag);
}

// Joins the three sides in the order player, opponent, girlfriend. Each look-up adds at least one
// entry, so nulls can sit in the middle: with an empty tag and no girlfriend the list is player,
// opponent, null.
std::vector<Character*> MapData::GetPlayer(const std::string& tag) const {
    std::vector<Character*> all = GetMyPlayer(tag);
    for (const std::vector<Character*>& more : {GetOpPlayer(tag), GetGirlFriendPlayer(tag)})
        all.insert(all.end(), more.begin(), more.end());
    if (all.empty()) all.push_back(myPlayer.get());
    return all;
}

void MapData::SwapCharacter(Character* a, Character* b, bool keepScaleRatio) {
    if (!a || !b || a == b) return;
    // Both characters' places are read in full before anything is written, since moving a first
    // would lose the values b needs.
    engine::Transform* ta = a->transform();
    engine::Transform* tb = b->transform();
    // Places are compared by the feet and not by the transform's origin, so characters of
    // different height end up standing on the same spot.
    const engine::Vector3 aFoot = a->GetFootPosition(), bFoot = b->GetFootPosition();
    const int aOrder = a->GetSortingOrder(), bOrder = b->GetSortingOrder();
    engine::Transform* aParent = ta->parent();
    engine::Transform* bParent = tb->parent();
    const engine::Vector3 aScale = ta->localScale(), bScale = tb->localScale();
    const bool mirrored = a->isBoyfriendTemplate != b->isBoyfriendTemplate;

    // `mover` takes the place whose scale is `placeScale`; its own scale was `ownScale`. A flat
    // depth scale would make the transform impossible to invert, so depth stays 1.
    auto scaleFor = [&](Character* mover, Character* other, engine::Vector3 ownScale,
                        engine::Vector3 placeScale) {
        // Each keeps its own size and only turns round: a scale of (0.5, 0.5) becomes (-0.5, 0.5,
        // 1). The scale of the new place is ignored in this mode.
        if (!keepScaleRatio) return engine::Vector3(-ownScale.x, ownScale.y, 1.0f);
        // The mover takes the place's scale, corrected by how large the two are meant to be. With
        // selection scales 1.2 and 0.8 the ratio is 1.5, so a place of (0.5, 0.5) gives (-0.75,
        // 0.75, 1) when mirrored. A zero divisor counts as ratio 1.
        const float ratio = other->characterSelectionScale != 0.0f
                                ? mover->characterSelectionScale / other->characterSelectionScale
                                : 1.0f;
        return engine::Vector3(ratio * placeScale.x * (mirrored ? -1.0f : 1.0f), ratio * placeScale.y, 1.0f);
    };
    // The scale is set before the place, so that the foot lands on the point.
    ta->SetParent(bParent, true);
    // A local scale is relative to the parent, so it is set once the new parent is in place.
    ta->SetLocalScale(scaleFor(a, b, aScale, bScale));
    a->SetPosition(bFoot);
    a->SetSortingOrder(bOrder);
    tb->SetParent(aParent, true);
    tb->SetLocalScale(scaleFor(b, a, bScale, aScale));
    b->SetPosition(aFoot);
    b->SetSortingOrder(aOrder);
}

// The sides change over in any case; the characters move on the stage only where it allows that. A
// second call gives the sides back.
void MapData::SwapCharacter() {
    if (isAllowSwapPosition) SwapCharacter(myPlayer.get(), opPlayer.get(), false);
    std::swap(myPlayer, opPlayer);
    std::swap(myPlayers, opPlayers);
    // The flag is written in both directions, so a swap that does not mirror also clears it on the
    // two main characters.
    const bool mirrored = SwapSides() && isAllowSwapPosition;
    if (Character* c = myPlayer.get()) c->isSwapCharacter = mirrored;
    if (Character* c = opPlayer.get()) c->isSwapCharacter = mirrored;
}

// Without an object or a running match nothing happens, and an object without a Character leaves
// the slot as it was.
void MapData::ChangeInMap(engine::GameObject* obj, Slot slot, const char* logName) {
    IMatchLink* match = IMatchLink::Current();
    if (!obj || !match) return;
    engine::Debug::Log(std::string(logName) + obj->name);
    Character* c = obj->GetComponent<Character>();
    if (!c) {
        engine::Debug::LogWarning("Doi nhan vat khong thanh cong - kiem tra lai - null");
        return;
    }
    // When the level plays with swapped sides, the player slot is opPlayer and the opponent slot
    // is myPlayer. The lists keep their entries, so a tagged note can still go to a list
    // character.
    switch (slot) {
        case Slot::Player:
            (SwapSides() ? opPlayer : myPlayer) = c;
            break;
        case Slot::Opponent:
            (SwapSides() ? myPlayer : opPlayer) = c;
            break;
        case Slot::Girlfriend:
            girlFriendPlayer = c;
            break;
    }
    // The newcomer is subscribed to the beat here. The health bar is refreshed after the slot is
    // set, and only for the two sides.
    match->SubscribeBeat(c);
    if (slot != Slot::Girlfriend)
        if (HealthBar* bar = match->GetHealthBar()) bar->UpdateBar();
}

void MapData::ChangeMyPlayerInMap(engine::GameObject* obj) {
    ChangeInMap(obj, Slot::Player, "ChangeMyPlayerInMap ");
}
void MapData::ChangeOpPlayerInMap(engine::GameObject* obj) {
    ChangeInMap(obj, Slot::Opponent, "ChangeOpPlayerInMap ");
}
void MapData::ChangeGirlfriendInMap(engine::GameObject* obj) {
    ChangeInMap(obj, Slot::Girlfriend, "ChangeGirlfriendInMap ");
}

// An object of another type casts to null, which ChangeInMap ignores; the two handlers below do
// the same.
void MapData::ChangeMyPlayerOperation(engine::Ref<engine::Object> obj) {
    ChangeMyPlayerInMap(dynamic_cast<engine::GameObject*>(obj.get()));
}
void MapData::ChangeOpPlayerOperation(engine::Ref<engine::Object> obj) {
    ChangeOpPlayerInMap(dynamic_cast<engine::GameObject*>(obj.get()));
}
void MapData::ChangeGirlfriendOperation(engine::Ref<engine::Object> obj) {
    ChangeGirlfriendInMap(dynamic_cast<engine::GameObject*>(obj.get()));
}

}  // namespace game
