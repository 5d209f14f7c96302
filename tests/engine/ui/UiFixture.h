#pragma once
// A 720 x 1280 overlay canvas to build widgets on, and taps through a touch script.

#include <memory>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/input/TouchScript.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* go = engine::GameObject::Create("Canvas");
        go->AddComponent<engine::RectTransform>();
        canvas = go->AddComponent<engine::Canvas>();
        script = std::make_shared<engine::TouchScript>();
        engine::Input::AddSource(script);
    }

    // A rectangle centred at `center` (canvas units = pixels here) with an image on it.
    engine::Image* Box(const char* name, engine::Vector2 center, engine::Vector2 size = {200, 100},
                       engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create(name, parent ? parent : canvas->transform());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->SetAnchors({0, 0}, {0, 0});
        if (parent) rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(center);
        return go->AddComponent<engine::Image>();
    }

    // Queues a pointer event for the next frame that is run.
    void Touch(engine::RawInputEvent::Kind phase, engine::Vector2 at, int finger = 0) {
        engine::TouchScript::Event e;
        e.frame = engine::Time::frameCount + 1;
        e.finger = finger;
        e.phase = phase;
        e.position = at;
        script->Add(e);
    }
    // Down on one frame, up on the next.
    void Tap(engine::Vector2 at) {
        Touch(engine::RawInputEvent::Kind::PointerDown, at);
        Step();
        Touch(engine::RawInputEvent::Kind::PointerUp, at);
        Step();
    }

    engine::Canvas* canvas = nullptr;
    std::shared_ptr<engine::TouchScript> script;
};

}  // namespace testing_support
