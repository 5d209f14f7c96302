/*
 * Turns the shop page into a stage picker that puts off loading a stage until it is asked for. A
 * tap shows the cell's icon, text and a preview button; PreviewMap then loads the model in a
 * second coroutine, kept in mapRoutine and guarded by mapLoadStarted. The default map skips the
 * icon and loads at once. The row is filled from the song list over several steps, and at its end
 * the page previews and uses the selected cell.
 */
#include "menus/shop/MapSelect.h"

#include "core/LevelController.h"
#include "engine/Operations.h"
#include "engine/World.h"
#include "presentation/layout/ImageFitHelpers.h"

namespace game {

// --- Cells -------------------------------------------------------------------------------------------

void MapSelectCell::Awake() {
    if (!BGSelect) BGSelect = GetComponentInParent<MapSelect>();
}

void MapSelectCell::Start() {
    if (engine::Image* picture = image.get(); picture && sprite) picture->sprite = sprite;
}

// --- Page ---------------------------------------------------------------------------------------------

const engine::OperationTable* MapSelect::Operations() const {
    static const engine::OperationTable table(Super::Operations(),
                                              {engine::Op("PreviewMap", &MapSelect::PreviewMap)});
    return &table;
}

std::string MapSelect::ModelPath(const CharacterSelectCell& cell) const {
    // The default id is not itself the model's name, so defaultMapModel stands in for it; other
    // ids are used directly.
    return modelFolder + "/" + (cell.characterModel == kDefaultMapId ? defaultMapModel : cell.characterModel);
}

void MapSelect::OnCellClick(CharacterSelectCell* cell) {
    // Stops a stage still loading for the previous cell and opens the guard again, before the base
    // clears the show area. Otherwise that stage could appear beside the new preview.
    StopCoroutine(mapRoutine);
    mapRoutine = engine::Coroutine();
    mapLoadStarted = false;
    CharacterSelect::OnCellClick(cell);
}

engine::Routine MapSelect::ShowCell(engine::Ref<CharacterSelectCell> cell) {
    CharacterSelectCell* live = cell.get();
    if (!live) co_return;
    // Selected before any load, unlike in the base page, because PreviewMap takes its cell from
    // selectedCell.
    selectedCell = live;
    UpdateState();
    ShowCellDetails(live);
    if (live->characterModel == kDefaultMapId) {
        PreviewMap();
    } else {
        if (engine::GameObject* container = previewContainer.get()) container->SetActive(true);
        if (engine::Image* icon = iconChar.get()) {
            engine::Image* picture = live->image.get();
            // A cell without a picture clears the icon, and the next line then hides it.
            icon->sprite = picture ? picture->sprite : nullptr;
            icon->gameObject()->SetActive(icon->sprite != nullptr);
            if (icon->sprite) ImageFitHelpers::FitImageToSprite(icon);
        }
        if (engine::Text* info = textInfo.get()) {
            auto* mapCell = dynamic_cast<MapSelectCell*>(live);
            // A cell of another type, or one without a text, falls back to characterName.
            info->text = mapCell && mapCell->text ? mapCell->text->text : live->characterName;
        }
        if (engine::GameObject* button = buttonPreview.get()) button->SetActive(true);
    }
    co_await engine::NextFrame();
}

void MapSelect::PreviewMap() {
    // A second press does nothing until the next tap resets the flag, so one tap loads at most one
    // stage.
    if (mapLoadStarted) return;
    CharacterSelectCell* cell = selectedCell.get();
    if (!cell) return;
    mapLoadStarted = true;
    mapRoutine = StartCoroutine(LoadMap(cell));
}

engine::Routine MapSelect::LoadMap(engine::Ref<CharacterSelectCell> cell) {
    if (!cell) co_return;
    co_await LoadCharacter(cell.get());
    engine::GameObject* shown = loadedPreview.get();
    if (!shown) co_return;
    // Hidden only once the stage exists, so a failed load leaves the icon panel and the button as
    // they were.
    if (engine::GameObject* container = previewContainer.get()) container->SetActive(false);
    if (engine::GameObject* button = buttonPreview.get()) button->SetActive(false);
    PlacePreview(shown);
}

// --- Row -----------------------------------------------------------------------------------------------

void MapSelectListLoad::Start() {
    if (isLoaded) return;
    isLoaded = true;
    StartCoroutine(LoadCells());
}

MapSelectCell* MapSelectListLoad::AddCell(const std::string& id, const std::string& caption,
                                          const std::shared_ptr<engine::Sprite>& picture) {
    MapSelectCell* made = engine::Instantiate(cellTemplate.get(), transform());
    made->gameObject()->SetActive(true);
    made->transform()->SetLocalPosition({0, 0, 0});
    made->transform()->SetLocalEulerAngles({0, 0, 0});
    if (made->text) made->text->text = caption;
    // Set before UpdateStateCell, which finds the cell's lock and in-use state by this id.
    made->characterModel = id;
    made->BGSelect = BGSelect.get();
    if (MapSelect* page = BGSelect.get()) page->UpdateStateCell(made);
    if (engine::Image* image = made->image.get()) {
        image->gameObject()->SetActive(picture != nullptr);
        if (picture) {
            image->sprite = picture;
            ImageFitHelpers::FitImageToSprite(image);
        }
    }
    return made;
}

engine::Routine MapSelectListLoad::LoadCells() {
    AddCell(MapSelect::kDefaultMapId, "Default Map\n-----------\n", nullptr);
    if (LevelController* level = LevelController::ins.get()) {
        const auto songs = level->listSong;  // a copy: the list may be reordered while cells come in
        for (const auto& song : songs) {
            // Filtered before the wait, so a song that is left out costs no step.
            if (!song || !song->isSelectBackground || !song->isIncludeInBuild) continue;
            co_await engine::FixedStep();
            // The song's id becomes the item id, and through ModelPath the name of the stage model
            // to load.
            AddCell(song->id, song->singer + "\n-----------\n" + song->songName, song->opCharacterIcon);
        }
    }
    if (MapSelect* page = BGSelect.get()) page->OnSelectLastCell();
}

}  // namespace game
