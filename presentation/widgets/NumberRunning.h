#pragma once
// A label that counts from one number to another in whole steps, one step a frame, and calls back
// once it has reached the end.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class NumberRunning : public engine::ComponentOf<NumberRunning> {
public:
    ENGINE_OPERATIONS;

    engine::Ref<engine::Text> text;
    double numFrom = 0;
    double numTo = 0;
    std::string prefix;
    std::string suffix;
    bool isDotFormat = false;

    void Start() override;
    void Update() override;

    // Counts over about `seconds` at the current frame rate. A run from a number to itself calls
    // back at once; a zero duration ends on the next frame.
    void startRun(double from, double to, float seconds, std::function<void()> callback);
    void setPrefix(const std::string& value) { prefix = value; }
    void setSuffic(const std::string& value) { suffix = value; }
    void setText(const std::string& value);

    int step() const { return step_; }
    bool running() const { return running_; }

private:
    void ShowNumber();
    std::function<void()> onDone_;
    int step_ = 0;
    bool running_ = false;
};

}  // namespace game
