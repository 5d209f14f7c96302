/*
 * Runs a shop page between stored preferences and what is on screen. The preferences hold what is
 * unlocked and in use; each cell carries a copy of those flags, which UpdateState refreshes and
 * ShowButtons reads, so the refresh has to come first. A tap starts a coroutine that loads the
 * preview and then makes the cell selectedCell, the one that the use and unlock buttons act on.
 * Init runs once, from OnEnable or Open, whichever comes first. Derived pages replace single steps
 * such as ModelPath and ShowCell.
 */
#include "menus/shop/CharacterSelect.h"

#include "chart/BPMTick.h"
#include "chart/Character.h"
#include "chart/MapData.h"
#include "chart/NoteSkins.h"
#include "core/SceneController.h"
#include "core/SelectedCharacterResource.h"
#include "engine/Log.h"
#include "engine/Operations.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "menus/AlphaLoading.h"
#include "menus/RewardedUnlock.h"
#include "menus/TabHeader.h"
#include "menus/shop/CharacterSelectCell.h"
#include "platform/Analytics.h"
#include "services/AdsManager.h"

namespace game {

namespace {

constexpr int kCharacterDrawOrder = 1000;
constexpr int kStageDrawShift = 150;
constexpr int kPreviewBpm = 100;

// Adds the same amount to each renderer found, so the pieces keep their order among themselves:
// with a shift of 150, orders 3 and 7 become 153 and 157.
void ShiftDrawOrder(engine::GameObject* root, int by) {
    for (auto* r : root->GetComponentsInChildren<engine::SpriteRenderer>(true)) r->sortingOrder += by;
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}

}  // namespace

const engine::OperationTable* CharacterSelect::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(), {engine::Op("Open", &CharacterSelect::Open), engine::Op("Close", &CharacterSelect::Close),
                              engine::Op("Reset", &CharacterSelect::Reset),
                              engine::Op("OnPreviewUse", &CharacterSelect::OnPreviewUse),
                              engine::Op("OnPreviewUnlockWithAds", &CharacterSelect::OnPreviewUnlockWithAds),
                              engine::Op("OnUnlockWithCoin", &CharacterSelect::OnUnlockWithCoin),
                              engine::Op("OnSelectLastCell", &CharacterSelect::OnSelectLastCell),
                              engine::Op("UpdateState", &CharacterSelect::UpdateState)});
    return &table;
}

// --- What the page knows -------------------------------------------------------------------------

std::vector<CharacterSelectCell*> CharacterSelect::Cells() const {
    std::vector<CharacterSelectCell*> cells;
    engine::Transform* parent = tParentIcon.get();
    if (!parent) return cells;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        // Hidden children take no part, so their ids count as unknown to the page and cannot be in
        // use.
        if (!child->activeSelf()) continue;
        if (auto* cell = child->GetComponent<CharacterSelectCell>()) cells.push_back(cell);
    }
    return cells;
}

bool CharacterSelect::KnowsId(const std::string& id) const {
    for (const CharacterSelectCell* cell : Cells())
        if (cell->characterModel == id) return true;
    return false;
}

// Falls back in steps: the first default id, whether or not a cell carries it, then the first
// active cell's id, then an empty string on a page without cells.
std::string CharacterSelect::DefaultInUseId() const {
    if (!listSpriteDefault.empty()) return listSpriteDefault.front();
    std::vector<CharacterSelectCell*> cells = Cells();
    return cells.empty() ? std::string() : cells.front()->characterModel;
}

// Checks the stored id against the cells on each call and leaves the preference as it is. With "b"
// stored and no cell "b" in the row the default is returned; once such a cell is added, "b" counts
// again.
std::string CharacterSelect::InUseId() const {
    const std::string key = InUseKey();
    if (engine::PlayerPrefs::HasKey(key)) {
        std::string stored = engine::PlayerPrefs::GetString(key, "");
        if (KnowsId(stored)) return stored;
    }
    return DefaultInUseId();
}

bool CharacterSelect::IsUnlocked(const std::string& id) const {
    // A missing key reads as 0, so an item is locked until something writes its key.
    return engine::PlayerPrefs::GetInt(UnlockKey(id), 0) != 0;
}

// The page's role is told by the name of its object. Under any other name ApplyToGame takes no
// branch, and the choice is stored in the preferences only.
bool CharacterSelect::IsGirlfriendIconList() const { return gameObject()->name == kCompanionPageName; }
bool CharacterSelect::IsOpponentIconList() const { return gameObject()->name == kOpponentPageName; }
bool CharacterSelect::IsCharacterIconList() const { return gameObject()->name == kPlayerPageName; }

// --- Life cycle ------------------------------------------------------------------------------------

void CharacterSelect::Start() {
    if (engine::GameObject* next = nextButton.get())
        if (auto* button = next->GetComponent<engine::Button>()) {
            engine::Ref<CharacterSelect> self(this);
            // The listener holds a Ref and checks it on each press, so a press after the page is
            // destroyed does nothing. onNext is read at that moment too, so it may be set after
            // Start.
            button->onClick.AddListener([self] {
                if (CharacterSelect* page = self.get(); page && page->onNext) page->onNext();
            });
        }
}

void CharacterSelect::OnEnable() {
    if (!isInitialised) Init();
    if (engine::Transform* show = tCharacterShow.get()) show->gameObject()->SetActive(true);
}

void CharacterSelect::Init() {
    isInitialised = true;
    // The defaults are unlocked before UpdateState, which copies the flags to the cells and
    // selects the one in use. Only then is there a selectedCell to preview and apply below.
    for (const std::string& id : listSpriteDefault) engine::PlayerPrefs::SetInt(UnlockKey(id), 1);
    UpdateState();
    if (CharacterSelectCell* cell = selectedCell.get()) {
        OnCellClick(cell);
        // Puts the stored choice into the run's selected sources as well; the preference alone
        // does not reach them.
        UseCell(cell);
    }
    if (engine::ScrollRect* row = scrollRect.get()) engine::tween::HorizontalNormalizedPos(row, 0.0f, 1.0f);
}

// --- States -----------------------------------------------------------------------------------------

void CharacterSelect::UpdateState() {
    for (CharacterSelectCell* cell : Cells()) UpdateStateCell(cell);
}

void CharacterSelect::UpdateStateCell(CharacterSelectCell* cell) {
    if (!cell) return;
    const bool unlocked = IsUnlocked(cell->characterModel);
    const bool inUse = InUseId() == cell->characterModel;
    const CharacterSelectCell* selected = selectedCell.get();
    const bool isSelected = selected && selected->characterModel == cell->characterModel;
    cell->UpdateStatus(!unlocked, isSelected, inUse);
    // Takes the in-use cell only while nothing is selected, so a later refresh does not move the
    // player's selection.
    if (inUse && !selected) selectedCell = cell;
}

// Goes by the flags from the last UpdateStatus. A locked cell with coin 0 gets the advert button,
// a locked one with coin 50 and no eventId the coin button, and an unlocked cell already in use
// gets none.
void CharacterSelect::ShowButtons(CharacterSelectCell* cell) {
    const bool locked = cell->isLock;
    Show(gButtonUnlockAds, locked && cell->coin < 1);
    Show(gButtonUnlockCoin, locked && cell->coin > 0 && cell->eventId.empty());
    Show(gButtonUse, !locked && !cell->isInUse);
}

void CharacterSelect::ShowCellDetails(CharacterSelectCell* cell) {
    ShowButtons(cell);
    if (engine::GameObject* unlock = gButtonUnlockAds.get()) {
        // One button serves both ways to earn an item: without an eventId it reads FREE and shows
        // its "InUse" child, with one it reads EVENT and hides that child.
        const bool free = cell->eventId.empty();
        if (auto* caption = unlock->GetComponentInChildren<engine::Text>(true)) caption->text = free ? kFreeCaption : kEventCaption;
        for (int i = 0; i < unlock->transform()->childCount(); ++i) {
            engine::GameObject* child = unlock->transform()->GetChild(i)->gameObject();
            if (child->name == "InUse") child->SetActive(free);
        }
    }
    if (engine::Text* t = tCoinNumber.get()) t->text = std::to_string(cell->coin);
    if (engine::Text* t = tName.get()) t->text = cell->characterName;
    if (engine::Text* t = tDescription.get()) t->text = cell->characterDescription;
}

// --- Preview ------------------------------------------------------------------------------------------

void CharacterSelect::OnCellClick(CharacterSelectCell* cell) {
    if (!cell) return;
    // Counts down, so the remaining indices stay valid even if a child leaves the parent as soon
    // as it is destroyed.
    if (engine::Transform* show = tCharacterShow.get())
        for (int i = show->childCount() - 1; i >= 0; --i) engine::Destroy(show->GetChild(i)->gameObject());
    // Stops the previous tap's routine first, so an older cell does not become the selection after
    // a newer one.
    StopCoroutine(previewRoutine);
    previewRoutine = StartCoroutine(ShowCell(cell));
}

std::string CharacterSelect::ModelPath(const CharacterSelectCell& cell) const {
    return modelFolder + "/" + cell.characterModel;
}

engine::Routine CharacterSelect::LoadCharacter(CharacterSelectCell* cell) {
    // Cleared first, so a load that makes nothing leaves no earlier object for the caller to
    // place.
    loadedPreview = nullptr;
    // Everything needed from the cell is read before the wait; the raw pointer is not touched
    // after it, when the cell may be gone.
    const std::string path = ModelPath(*cell);
    engine::GameObject* model = engine::Resources::LoadPrefab(path);
    // The engine builds a template at once; the wait keeps the page's timing the same either way.
    if (isLoadAsync) co_await engine::NextFrame();
    if (!model) {
        engine::Debug::LogError("Character selection khong ton tai trong Resources/" + modelFolder +
                                ". Kiem tra lai id cua nhan vat trong CharacterSelectCell->characterModel");
        co_return;
    }
    engine::Transform* show = tCharacterShow.get();
    if (!show) co_return;
    engine::GameObject* made = engine::Instantiate(model, show, false);
    if (isResetPosition) made->transform()->SetLocalPosition({0, 0, 0});
    made->transform()->SetLocalEulerAngles({0, 0, 0});
    loadedPreview = made;
}

// Chooses the treatment by the component found on the object: a character, a stage or a note
// theme. Call it once for each object, since a second call on a stage would add the draw shift and
// multiply the scale again.
void CharacterSelect::PlacePreview(engine::GameObject* shown) {
    if (auto* character = shown->GetComponent<Character>()) {
        auto* ticker = shown->AddComponent<BPMTick>();
        ticker->bpm = kPreviewBpm;
        ticker->listTick.emplace_back(shown);
        const float s = character->characterSelectionScale;
        shown->transform()->SetLocalScale({s, s, s});
        if (auto* r = shown->GetComponentInChildren<engine::SpriteRenderer>(true)) r->sortingOrder = kCharacterDrawOrder;
    } else if (auto* stage = shown->GetComponent<MapData>()) {
        // A stage brings its own three characters; they are hidden so that the preview shows the
        // stage alone.
        for (Character* c : {stage->myPlayer.get(), stage->girlFriendPlayer.get(), stage->opPlayer.get()})
            if (c) c->gameObject()->SetActive(false);
        ShiftDrawOrder(shown, kStageDrawShift);
    } else if (shown->GetComponent<NoteThemeData>()) {
        ShiftDrawOrder(shown, kStageDrawShift);
    }
    engine::Transform* t = shown->transform();
    if (isResetPosition) t->SetLocalPosition({0, 0, 0});
    t->SetLocalEulerAngles({0, 0, 0});
    // Multiplies what is already there. A character with characterSelectionScale 0.8 and a
    // customScale of 2 ends at 1.6; a stage or note theme starts from its own scale instead.
    t->SetLocalScale(t->localScale() * customScale);
}

engine::Routine CharacterSelect::ShowCell(engine::Ref<CharacterSelectCell> cell) {
    if (!cell) co_return;
    co_await LoadCharacter(cell.get());
    if (engine::GameObject* shown = loadedPreview.get()) PlacePreview(shown);
    // The cell is looked up again because it may have been destroyed while the load waited a
    // frame.
    CharacterSelectCell* live = cell.get();
    if (!live) co_return;
    // Reached even when no model was made, so the buttons and texts still follow the tapped cell.
    // UpdateState must run before ShowCellDetails, whose buttons depend on the fresh flags.
    selectedCell = live;
    UpdateState();
    ShowCellDetails(live);
}

// --- Use and unlock ------------------------------------------------------------------------------------

void CharacterSelect::ApplyToGame(CharacterSelectCell* cell) {
    // The game scene loads each role through the run's selected sources; a new choice replaces it.
    if (IsCharacterIconList())
        SelectedCharacterResource::Boyfriend = SelectedCharacterSource::ForPlayer(cell->Resource());
    else if (IsGirlfriendIconList())
        SelectedCharacterResource::Girlfriend = SelectedCharacterSource::ForCompanion(cell->Resource());
    else if (IsOpponentIconList())
        SelectedCharacterResource::Opponent = SelectedCharacterSource::ForOpponent(cell->Resource());
}

void CharacterSelect::UseCell(CharacterSelectCell* cell) {
    if (!cell) return;
    // Compared before the new id is stored; afterwards InUseId would already return it and the
    // event would not fire. Choosing the item already in use raises no event.
    if (!onCharacterChange.empty() && InUseId() != cell->characterModel) onCharacterChange.Invoke();
    engine::PlayerPrefs::SetString(InUseKey(), cell->characterModel);
    ApplyToGame(cell);
    // Refreshes isInUse, so that ShowButtons then hides the use button for this cell.
    UpdateState();
    ShowButtons(cell);
}

void CharacterSelect::OnPreviewUse() {
    CharacterSelectCell* cell = selectedCell.get();
    if (!cell) return;
    UseCell(cell);
    // With selectId "Shop" and the model "mia" the event is "Game:ShopCharacterSelect:mia".
    platform::Analytics::NewDesignEvent("Game:" + selectId + "CharacterSelect:" + cell->characterModel, 1.0f);
}

void CharacterSelect::OnPreviewUnlockWithAds() {
    CharacterSelectCell* cell = selectedCell.get();
    if (!cell) return;
    // An event item is not unlocked here: the button leads to the scene named by eventId, and no
    // advert is requested.
    if (!cell->eventId.empty()) {
        if (SceneController* scenes = SceneController::ins.get())
            scenes->LoadScene(cell->eventId);
        else
            engine::Debug::LogError("NOT FOUND SceneController in scene");
        return;
    }
    AdsManager* ads = AdsManager::ins.get();
    if (!ads) {
        ShowUnlockToast(kNoAdsToast);
        return;
    }
    // The page may be destroyed before the advert ends, so the callback holds a Ref and checks it.
    engine::Ref<CharacterSelect> self(this);
    ads->ShowRewardedAd(
        [self] {
            if (CharacterSelect* page = self.get()) page->OnCellUnlock();
        },
        [] { ShowUnlockToast(kNoAdsToast); }, nullptr, /*hideLoading=*/true);
}

void CharacterSelect::OnCellUnlock() {
    CharacterSelectCell* cell = selectedCell.get();
    if (!cell) return;
    // Stored before UseCell, which refreshes the cells from the preferences; in the other order
    // the cell would still be marked locked.
    engine::PlayerPrefs::SetInt(UnlockKey(cell->characterModel), 1);
    UseCell(cell);
    engine::PlayerPrefs::Save();  // a watched advert's reward (and its use) is never lost to a crash
    platform::Analytics::NewDesignEvent("Game:" + selectId + "CharacterUnlock:" + cell->characterModel, 1.0f);
    if (AlphaLoading* loading = AlphaLoading::Instance()) loading->EndLoading(0.5f);
}

// Previews and applies whatever is selected at the moment, and does nothing without a selection.
// The map row calls it once its cells have been added.
void CharacterSelect::OnSelectLastCell() {
    if (CharacterSelectCell* cell = selectedCell.get()) {
        OnCellClick(cell);
        UseCell(cell);
    }
}

// --- Opening ------------------------------------------------------------------------------------------

void CharacterSelect::Open() {
    if (TabHeader* tab = tabCharacter.get()) tab->setActive(true);
    gameObject()->SetActive(true);
    // Activating the object may already have run Init through OnEnable; the flag keeps it to one
    // run.
    if (!isInitialised) Init();
    for (auto& go : listDisable) Show(go, false);
}

void CharacterSelect::OpenWithNext(std::function<void()> next) {
    // An empty `next` keeps the callback set earlier; the button is shown either way.
    if (next) onNext = std::move(next);
    Show(nextButton, true);
    Open();
}

void CharacterSelect::Close() {
    gameObject()->SetActive(false);
    if (AdsManager* ads = AdsManager::ins.get()) ads->ShowAdsAndLoading(false, nullptr, nullptr);
    for (auto& go : listDisable) Show(go, true);
}

// Forgets only the choice, so unlocks stay. The cells then mark the default as in use, while the
// selection and the run's selected sources stay as they are until the next UseCell.
void CharacterSelect::Reset() {
    engine::PlayerPrefs::DeleteKey(InUseKey());
    UpdateState();
}

}  // namespace game
