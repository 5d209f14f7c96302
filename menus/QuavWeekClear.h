#pragma once
// The week clear panel: shown when the last song of a story week has been won. As it opens it
// writes the week's result line by line, with a short pause and a click before each (the singer
// and difficulty, then the week's score and best), and when the win opens the next week it
// announces that week's singer and songs and plays the progress strip's unlock; otherwise the
// strip shows the cleared week. Everything comes from the play state and the stored best.
//
// The sequence plays once per panel: shown again after it finished, the panel keeps its last
// texts. Hidden while it runs, it stops, and starts over when shown again. A current song that
// cannot be found leaves out the singer's line and the next-week block: the score lines only.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Text;
}

namespace game {

class WeekProgressionUI;

class QuavWeekClear : public engine::ComponentOf<QuavWeekClear> {
public:
    static constexpr const char* kLineSound = "confirmMenu";
    static constexpr float kFirstWait = 0.5f;  // before the panel gathers its texts
    static constexpr float kBlankWait = 1.0f;  // with the result emptied
    static constexpr float kLineWait = 0.5f;  // after each line
    static constexpr float kStripWait = 1.0f;  // the strip's scroll and its waits

    engine::Ref<engine::Text> txtResult;  // the result lines
    engine::Ref<engine::GameObject> gUnlockWeek;  // the block that announces the next week
    engine::Ref<engine::Text> txtResult2;  // the next week's singer and songs, inside that block
    bool hasPlayed = false;  // the sequence has finished
    engine::Ref<WeekProgressionUI> weekProgressionUI;  // optional

    void OnEnable() override;

    // The texts of the sequence, as it shows them.
    static std::string ScoreLine(int score, int best);
    // Each song's name followed by " - ", all joined, less the last three characters.
    static std::string SongNames(const std::vector<std::string>& names);

private:
    engine::Routine UpdateInfo();
    engine::Routine PlayStrip();
    static void PlayLineSound();
};

}  // namespace game
