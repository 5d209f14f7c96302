#pragma once
// The word puzzle a stage can put up in the middle of a song: a row of covered answer slots and
// the word's letters shuffled on tiles. The player taps the letters in the word's order before
// the countdown ends; a right letter uncovers its slot, a wrong one closes the puzzle at once.
// The outcome is told only through the five events the stage binds (health, animations, ...).
//
// A stage animation opens it through AnimationTool.ShowTextGameController(seconds), the time the
// stage allows, which picks a word that fits. The tiles' tap component (OnTapSprite) sends its
// press to OnLetterTapped. Closing stops the countdown, so a solved or failed puzzle never runs
// out of time afterwards, and taps after the puzzle closed are ignored.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/render/Sprite.h"
#include "presentation/puzzle/TextGameTextList.h"

namespace engine {
class Text;
}

namespace game {

class ImageAnimate;
class TimeCountDown;

class TextGameController : public engine::ComponentOf<TextGameController> {
public:
    ENGINE_OPERATIONS;

    static constexpr const char* kQuestionSprites = "1QUESTION";
    static constexpr const char* kFallbackWord = "HAHA";
    static constexpr int kFallbackSeconds = 12;
    static constexpr const char* kTapSound = "clickText";

    // The last puzzle that started.
    static inline engine::Ref<TextGameController> ins;

    std::vector<TextGameTextList> dataConfig;
    engine::Ref<TimeCountDown> timeCountDown;
    // Letter images: a letter's are those whose name starts with it; "1QUESTION" for '?'.
    std::vector<std::shared_ptr<engine::Sprite>> missingAlphaBet;
    // The answer slots, left to right; each slot's first child is the cover over its letter.
    std::vector<engine::Ref<ImageAnimate>> missingTextList;
    // The letter tiles, one per slot, each with a tap component.
    std::vector<engine::Ref<engine::Text>> textList;
    engine::Event<> onCompleteText;
    engine::Event<> onOutOfTime;
    engine::Event<> onWrongText;
    engine::Event<> onTrueText;
    engine::Event<> onClose;
    int progress = 0;  // letters found so far
    int timeLimit = 0;  // seconds of the current word
    std::string word;  // without blanks

    void Start() override;

    // Opens the puzzle with a word that fits the seconds the stage allows.
    void Play(int maxSeconds);
    // Draws a word among the entries that fit `maxTime` by their weights and sets timeLimit.
    std::string RandomText(float maxTime);
    // The press of a tile's tap component.
    void OnLetterTapped(engine::Ref<engine::Object> tile);
    void Close();
    void OnOutOfTime(bool finished);

    bool isOpen() const { return open_; }

private:
    engine::GameObject* Body() const;
    void ShowSlot(size_t slot, char letter);
    std::vector<std::shared_ptr<engine::Sprite>> SpritesOf(const std::string& search) const;

    bool open_ = false;
};

}  // namespace game
