#pragma once
// The map page of the shop: a cell per song whose stage may dress any song, a picture preview,
// and the stage itself on demand (the preview button). `MapSelectListLoad` fills the row from the
// catalogue once, a cell per physics step.

#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/shop/CharacterSelect.h"
#include "menus/shop/CharacterSelectCell.h"

namespace game {

class Song;

class MapSelectCell : public engine::ComponentOf<MapSelectCell, CharacterSelectCell> {
public:
    engine::Ref<engine::Text> text;  // singer and song name
    void Awake() override;
    void Start() override;
};

class MapSelect : public engine::ComponentOf<MapSelect, CharacterSelect> {
public:
    ENGINE_OPERATIONS;
    static constexpr const char* kDefaultMapId = "default-map";

    engine::Ref<engine::GameObject> previewContainer;
    engine::Ref<engine::Image> iconChar;
    engine::Ref<engine::Text> textInfo;
    engine::Ref<engine::GameObject> buttonPreview;
    engine::Coroutine mapRoutine;  // the stage being loaded since the last cell tap
    bool mapLoadStarted = false;
    // The stage the default cell previews: the default map is each song's own stage.
    std::string defaultMapModel = "demo-sunrise";

    void OnCellClick(CharacterSelectCell* cell) override;
    engine::Routine ShowCell(engine::Ref<CharacterSelectCell> cell) override;
    void PreviewMap();
    std::string ModelPath(const CharacterSelectCell& cell) const override;

private:
    engine::Routine LoadMap(engine::Ref<CharacterSelectCell> cell);
};

class MapSelectListLoad : public engine::ComponentOf<MapSelectListLoad> {
public:
    engine::Ref<MapSelect> BGSelect;
    engine::Ref<MapSelectCell> cellTemplate;
    bool isLoaded = false;

    void Start() override;
    // A cell for a map: id, caption, picture (hidden when none).
    MapSelectCell* AddCell(const std::string& id, const std::string& caption,
                           const std::shared_ptr<engine::Sprite>& picture);

private:
    engine::Routine LoadCells();
};

}  // namespace game
