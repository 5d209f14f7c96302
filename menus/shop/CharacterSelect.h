#pragma once
// A shop page: a row of cells (characters, a companion, opponents or stage maps), a preview of the
// tapped one, and the buttons that unlock it (a rewarded advert, or the event scene that awards
// it) and put it in use. What is unlocked and what is in use are stored per page under its
// `selectId`; the game scenes read the in-use item of each page.
//
// The in-use item has one default, the first id of `listSpriteDefault`; a stored id that no cell
// of the page carries is not used (the default is), so an old or foreign value never leaves the
// page without an item in use. An unlock is saved to disk at once.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

class CharacterSelectCell;
class TabHeader;

class CharacterSelect : public engine::ComponentOf<CharacterSelect> {
public:
    ENGINE_OPERATIONS;
    static constexpr const char* kNoAdsToast = "No ads or internet avaiable now! Please try later!";
    static constexpr const char* kFreeCaption = "FREE";
    static constexpr const char* kEventCaption = "EVENT";
    static constexpr const char* kPlayerPageName = "ListIconCharacter";
    static constexpr const char* kCompanionPageName = "ListIconGF";
    static constexpr const char* kOpponentPageName = "ListIconOP";

    std::string selectId;  // prefix of the page's preference keys and design events
    std::string modelFolder = "chars";
    bool isResetPosition = true;
    bool isLoadAsync = true;
    float customScale = 1.0f;
    std::vector<std::string> listSpriteDefault;  // unlocked from the start; the first is the default in use
    engine::Ref<engine::Transform> tParentIcon;
    engine::Ref<engine::Transform> tCharacterShow;
    engine::Ref<engine::GameObject> gButtonUse;
    engine::Ref<engine::GameObject> gButtonUnlockAds;  // with a caption text and a child "InUse"
    engine::Ref<engine::GameObject> gButtonUnlockCoin;
    engine::Ref<engine::Text> tCoinNumber;
    engine::Ref<engine::Text> tName;
    engine::Ref<engine::Text> tDescription;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<TabHeader> tabCharacter;
    std::vector<engine::Ref<engine::GameObject>> listDisable;  // hidden while the page is open
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<CharacterSelectCell> selectedCell;
    bool isInitialised = false;
    std::function<void()> onNext;
    engine::Event<> onCharacterChange;
    engine::Coroutine previewRoutine;

    // Preference keys of the page.
    std::string InUseKey() const { return selectId + "InUseCharacter"; }
    std::string UnlockKey(const std::string& id) const { return selectId + "UnlockCharacter" + id; }
    // The id in use: the stored one when a cell of the page carries it, else the default.
    std::string InUseId() const;
    std::string DefaultInUseId() const;
    bool IsUnlocked(const std::string& id) const;
    // The active cells of the row, in order.
    std::vector<CharacterSelectCell*> Cells() const;

    void Start() override;
    void OnEnable() override;

    virtual void OnCellUnlock();
    virtual void Init();
    virtual engine::Routine LoadCharacter(CharacterSelectCell* cell);
    // The preview model's resource path: `modelFolder` + "/" + the cell's id.
    virtual std::string ModelPath(const CharacterSelectCell& cell) const;
    virtual void OnCellClick(CharacterSelectCell* cell);
    virtual engine::Routine ShowCell(engine::Ref<CharacterSelectCell> cell);

    void Open();
    void OpenWithNext(std::function<void()> next);
    void Close();
    void Reset();
    void OnPreviewUse();
    void OnPreviewUnlockWithAds();
    void OnUnlockWithCoin() {}  // coins are not sold
    void OnSelectLastCell();
    void UpdateState();
    void UpdateStateCell(CharacterSelectCell* cell);
    void UseCell(CharacterSelectCell* cell);

protected:
    bool IsGirlfriendIconList() const;
    bool IsOpponentIconList() const;
    bool IsCharacterIconList() const;

    // The buttons and texts for the cell being previewed.
    void ShowCellDetails(CharacterSelectCell* cell);
    // Sets the buttons by the cell's lock and in-use state.
    void ShowButtons(CharacterSelectCell* cell);
    // What LoadCharacter made last; none when it made nothing.
    engine::Ref<engine::GameObject> loadedPreview;
    // Dresses a preview object for the stage area.
    void PlacePreview(engine::GameObject* shown);

private:
    bool KnowsId(const std::string& id) const;
    void ApplyToGame(CharacterSelectCell* cell);
};

}  // namespace game
