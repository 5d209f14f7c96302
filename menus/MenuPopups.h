#pragma once
// Three small popups of the menus: the rating question (a yes leads to the store page), the exit
// question of the back key, and a plain warning panel with one text (the mode lockers' message).

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/Popup.h"

namespace game {

class RatePopup : public engine::ComponentOf<RatePopup, Popup> {
public:
    ENGINE_OPERATIONS;
    static constexpr const char* kRatedKey = "Rated";
    static constexpr int kOddsDivisor = 3;  // one chance in three
    static constexpr const char* enjoy = "Bạn yêu quí có thích trò chơi này hay cần thêm bài hát không?";
    static constexpr const char* like = "Hãy bình luận trên trang ứng dụng giúp mình nhé?";
    static constexpr const char* dont_like = "Méo thích thì thôi :))";

    engine::Ref<engine::Text> status;  // the question
    engine::Ref<engine::Button> btnYes;
    engine::Ref<engine::Button> btnNo;

    void Start() override;
    void RandomShow();
    void ShowLikeQuestion();
    void ShowLike();
    void showUnlike();
    void RateNow();
    void RemindLater();
    void NotRate();

private:
    using Page = void (RatePopup::*)();
    void SetPage(const char* yes, const char* no, const char* question, Page onYes, Page onNo);
};

class ExitGamePopup : public engine::ComponentOf<ExitGamePopup> {
public:
    ENGINE_OPERATIONS;
    engine::Ref<engine::Button> btnYes;
    engine::Ref<engine::Button> btnNo;
    engine::Ref<engine::GameObject> gShow;  // the popup itself

    void Awake() override;
    void Update() override;
    void Show();
    void Hide();
};

class SomethingWentWrong : public engine::ComponentOf<SomethingWentWrong> {
public:
    ENGINE_OPERATIONS;
    engine::Ref<engine::Text> txtContent;

    void ShowWarning(const std::string& text);
    void Hide();
};

}  // namespace game
