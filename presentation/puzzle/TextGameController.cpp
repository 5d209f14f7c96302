/*
 * Runs one round of the word puzzle at a time. Play draws a word and its time limit, starts the
 * countdown, resets the slots and deals the shuffled letters; each tap then goes through
 * OnLetterTapped, which compares it with the letter at progress. A wrong letter, the last right
 * letter and the countdown all end in Close. The open_ flag ties these paths together: taps and
 * time-outs that arrive while it is false are dropped.
 */
#include "presentation/puzzle/TextGameController.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Operations.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/GameController.h"
#include "presentation/TimeCountDown.h"
#include "presentation/audio/AudioManager2.h"
#include "presentation/widgets/ImageAnimate.h"
#include "presentation/widgets/OnTapSprite.h"

namespace game {

namespace {

void SetActive(engine::GameObject* go, bool active) {
    if (go && go->activeSelf() != active) go->SetActive(active);
}

// The object a tile's label is tapped through: the tap component on it or above it.
engine::GameObject* TileObject(engine::Text* label) {
    // A label with no tap component above it stands for itself, so it can still be shown and
    // hidden.
    if (!label) return nullptr;
    OnTapSprite* tap = label->gameObject()->GetComponentInParent<OnTapSprite>();
    return tap ? tap->gameObject() : label->gameObject();
}

engine::GameObject* Cover(ImageAnimate* slot) {
    if (!slot || slot->transform()->childCount() == 0) return nullptr;
    return slot->transform()->GetChild(0)->gameObject();
}

}  // namespace

// The table is built on the first call and shared by all instances; it extends the base class's
// table, so inherited operations stay available.
const engine::OperationTable* TextGameController::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("Play", &TextGameController::Play),
                              engine::Op("OnLetterTapped", &TextGameController::OnLetterTapped),
                              engine::Op("Close", &TextGameController::Close)});
    return &table;
}

void TextGameController::Start() {
    ins = this;
    if (engine::Canvas* canvas = GetComponent<engine::Canvas>()) {
        canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = engine::Camera::main();
    }
    // Out of the stage, which the camera moves: beside the match controller's object.
    const GameController* match = SceneMatch();
    engine::Transform* parent = match ? match->transform()->parent() : nullptr;
    // Without a match controller the parent is null and the object moves to the scene root. The
    // local scale is set afterwards, and the canvas root is updated last because the hierarchy has
    // just changed.
    transform()->SetParent(parent, false);
    transform()->SetLocalScale({1, 1, 1});
    if (engine::Canvas* canvas = GetComponent<engine::Canvas>()) canvas->UpdateRoot();
}

// Only the first child is switched on and off, so the controller's own object is not deactivated
// with the panel.
engine::GameObject* TextGameController::Body() const {
    return transform()->childCount() > 0 ? transform()->GetChild(0)->gameObject() : nullptr;
}

// A weighted draw: r falls somewhere in the summed weights, and each entry passed takes its weight
// off. With weights 30 and 70, r = 45 skips the first entry, becomes 15 and picks the second.
std::string TextGameController::RandomText(float maxTime) {
    std::vector<const TextGameTextList*> candidates;
    float total = 0.0f;
    for (const TextGameTextList& entry : dataConfig)
        if (entry.time <= maxTime) {
            candidates.push_back(&entry);
            total += entry.percent;
        }
    float r = engine::Random::Range(0.0f, total);
    for (const TextGameTextList* entry : candidates) {
        // An entry without words cannot be picked. Its weight is still subtracted, which leaves r
        // negative, so the next entry that has words and a weight of zero or more is taken.
        if (r < entry->percent && !entry->listText.empty()) {
            timeLimit = static_cast<int>(entry->time);
            return entry->listText[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(entry->listText.size())))];
        }
        r -= entry->percent;
    }
    // Reached when no entry fits the time or the draw finds no words.
    timeLimit = kFallbackSeconds;
    return kFallbackWord;
}

std::vector<std::shared_ptr<engine::Sprite>> TextGameController::SpritesOf(const std::string& search) const {
    std::vector<std::shared_ptr<engine::Sprite>> found;
    for (const auto& sprite : missingAlphaBet)
        if (sprite && sprite->name.starts_with(search)) found.push_back(sprite);
    return found;
}

void TextGameController::ShowSlot(size_t slot, char letter) {
    ImageAnimate* frames = missingTextList[slot].get();
    if (!frames) return;
    SetActive(frames->gameObject(), true);
    const std::string search = letter == '?' ? std::string(kQuestionSprites) : std::string(1, letter);
    frames->spriteList = SpritesOf(search);
    if (frames->spriteList.empty()) {
        // The slot keeps its size and shows no letter, rather than shrinking to nothing.
        engine::Debug::LogWarning(std::string("Word puzzle: no letter image for '") + letter + "'; its slot stays empty");
        return;
    }
    const engine::Rect& first = frames->spriteList.front()->rect;
    // The slot keeps its height and takes the picture's aspect: a 60 by 120 sprite in a slot 80
    // high gets a width of 40. The height check avoids a division by zero.
    if (auto* rect = frames->gameObject()->transformAs<engine::RectTransform>(); rect && first.height > 0.0f) {
        const engine::Vector2 size = rect->sizeDelta();
        rect->SetSizeDelta({first.width * size.y / first.height, size.y});
    }
    frames->UpdateSprite(0);
    frames->Play();
}

void TextGameController::Play(int maxSeconds) {
    // The draw must come before StartRun, because it also sets the timeLimit passed there.
    word = RandomText(static_cast<float>(maxSeconds));
    SetActive(Body(), true);
    open_ = true;
    progress = 0;
    if (TimeCountDown* countdown = timeCountDown.get())
        countdown->StartRun(timeLimit, [self = engine::Ref<TextGameController>(this)](bool finished) {
            if (TextGameController* puzzle = self.get()) puzzle->OnOutOfTime(finished);
        }, [](int) {});

    std::erase(word, ' ');
    // Every slot needs an answer image and a tile, so the shorter list sets the limit and a longer
    // word is cut. Later indexing by progress relies on this.
    const size_t slots = std::min(missingTextList.size(), textList.size());
    if (word.size() > slots) word.resize(slots);
    // All slots are reset, not just those the word uses, because an earlier round may have left
    // tiles hidden and covers removed.
    for (size_t i = 0; i < slots; ++i) {
        if (ImageAnimate* slot = missingTextList[i].get()) SetActive(slot->gameObject(), false);
        SetActive(TileObject(textList[i].get()), false);
        SetActive(Cover(missingTextList[i].get()), true);
    }
    for (size_t i = 0; i < word.size(); ++i) {
        ShowSlot(i, word[i]);
        SetActive(TileObject(textList[i].get()), true);
    }

    // Letters are drawn without replacement, so the tiles hold exactly the word's letters, repeats
    // included.
    std::string remaining = word;
    std::string shuffled;
    while (!remaining.empty()) {
        const size_t pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(remaining.size())));
        shuffled += remaining[pick];
        remaining.erase(pick, 1);
    }
    for (size_t i = 0; i < shuffled.size(); ++i) {
        engine::Text* label = textList[i].get();
        if (!label) continue;
        label->text = std::string(1, shuffled[i]);
        if (OnTapSprite* tap = label->gameObject()->GetComponentInParent<OnTapSprite>())
            tap->messageObject = engine::Ref<engine::GameObject>(gameObject());
    }
}

void TextGameController::OnLetterTapped(engine::Ref<engine::Object> tile) {
    // A late tap (the panel closing while a finger was on a tile) has nothing left to answer.
    if (!open_ || progress >= static_cast<int>(word.size())) return;
    auto* tap = dynamic_cast<engine::Component*>(tile.get());
    engine::Text* label = tap ? tap->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
    // A tile without a label yields an empty string, which never equals the one-letter
    // expectation. A null tap therefore leaves through the wrong-letter branch and is not
    // dereferenced further down.
    const std::string tapped = label ? label->text : std::string();
    const std::string expected(1, word[static_cast<size_t>(progress)]);
    engine::Debug::LogVerbose(expected + " == " + tapped);
    // Letters are compared, not tiles: in "HAHA" either H is right for the first slot.
    if (tapped != expected) {
        onWrongText.Invoke();
        Close();
        return;
    }
    SetActive(Cover(missingTextList[static_cast<size_t>(progress)].get()), false);
    ++progress;
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(kTapSound, "", -1.0f);
    SetActive(tap->gameObject(), false);
    onTrueText.Invoke();
    // On success onClose fires before onCompleteText, whereas a wrong letter or a time-out sends
    // its own event before onClose.
    if (progress == static_cast<int>(word.size())) {
        Close();
        onCompleteText.Invoke();
    }
}

void TextGameController::Close() {
    // Cleared before the countdown is stopped, so a callback raised by the stop would be ignored
    // by OnOutOfTime.
    open_ = false;
    if (TimeCountDown* countdown = timeCountDown.get()) countdown->Stop();
    SetActive(Body(), false);
    onClose.Invoke();
}

void TextGameController::OnOutOfTime(bool) {
    if (!open_) return;
    onOutOfTime.Invoke();
    Close();
}

}  // namespace game
