#pragma once
// A label that counts whole seconds down on real time, so it runs on while the game is paused or
// in slow motion. It reports each new whole second and, once the time has run out, finishes; the
// count never reads below 0.
// The revive panel, the word puzzle and the automatic rewarded-advert screen drive it.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

namespace game {

class TimeCountDown : public engine::ComponentOf<TimeCountDown> {
public:
    using FinishCallback = std::function<void(bool)>;
    using TickCallback = std::function<void(int)>;

    // Where the count is written; the label of this object when unset.
    engine::Ref<engine::Text> text;
    // The count as a duration ("1h 2m 5sec") instead of a plain number.
    bool isTimeFormat = false;
    std::string prefixTxt;
    std::string endTxt;
    // Seconds left; a value set in the scene starts the count by itself.
    float time = 0.0f;
    bool isRunning = false;
    bool isUpdateText = false;
    int lastWholeSecond = 0;
    FinishCallback onFinish;
    TickCallback onTick;
    float updateInterval = 1.0f;
    float lastUpdateTime = 0.0f;

    void Start() override;
    void Update() override;
    // Stopping the object stops the count too, so a hidden panel's count never finishes behind it.
    void OnDisable() override;

    // Counts `seconds` down from now, replacing a count that runs and both callbacks.
    void StartRun(int seconds, FinishCallback finish, TickCallback tick);
    // Stops without a callback.
    void Stop();
    int GetTime() const;
    void setUpdateTextFlag(bool value) { isUpdateText = value; }
    void setText(const std::string& value);

    // The label's text for `seconds` left.
    std::string Label(float seconds) const;

private:
    void RefreshText();
};

}  // namespace game
