#pragma once
// The week event's scene, registered under the event's id: the list of its weeks and rewards,
// Next and Quit, the boost buttons, and the panel of rewards just handed out. The scene carries
// the event's catalogue ("Events/<id>") on a second play state that hands it over.

namespace content {

struct EventScene {
    // The demo event: three weeks, rewards of every kind.
    static constexpr const char* kDemoEventId = "event-summer-jam";
    static constexpr float kWeekRowHeight = 200.0f;
    static constexpr float kRewardRowHeight = 150.0f;
    static constexpr float kListTop = 170.0f;     // from the top of the screen
    static constexpr float kListBottom = 250.0f;  // from the bottom of the body, over Next and the boosts
};

void RegisterEventScene();

}  // namespace content
