// Transforms keep their local and world matrices between changes. Whatever moves, turns, scales
// or re-parents in between, a read must give exactly (bit for bit) what computing the chain of
// local poses afresh gives.

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RandomPick.h"

using namespace engine;

namespace {

Matrix4x4 LocalAfresh(const Transform* t) {
    return Matrix4x4::TRS(t->localPosition(), Quaternion::Euler(t->localEulerAngles()), t->localScale());
}

Matrix4x4 WorldAfresh(const Transform* t) {
    Matrix4x4 m = LocalAfresh(t);
    for (const Transform* p = t->parent(); p; p = p->parent()) m = LocalAfresh(p) * m;
    return m;
}

bool SameBits(const Matrix4x4& a, const Matrix4x4& b) { return std::memcmp(a.m, b.m, sizeof a.m) == 0; }
bool SameBits(Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A component besides the transform, so the checks see one keep its object's transform too.
class PoseReader : public ComponentOf<PoseReader> {};

class TransformPoseTest : public testing_support::EngineTest {
protected:
    std::vector<Ref<GameObject>> objects;

    GameObject* Pick(std::mt19937& rng) { return testing_support::PickLive(objects, rng); }

    static Vector3 Any(std::mt19937& rng, float lo, float hi) {
        std::uniform_real_distribution<float> d(lo, hi);
        return {d(rng), d(rng), d(rng)};
    }

    void RandomChange(std::mt19937& rng) {
        GameObject* go = Pick(rng);
        int op = go ? std::uniform_int_distribution<int>(0, 10)(rng) : 0;
        Transform* t = go ? go->transform() : nullptr;
        switch (op) {
            case 0: {
                GameObject* parent = Pick(rng);
                objects.emplace_back(GameObject::Create("o", parent && rng() % 3 ? parent->transform() : nullptr));
                if (rng() % 2) objects.back()->AddComponent<PoseReader>();
                break;
            }
            case 1: t->SetLocalPosition(Any(rng, -5, 5)); break;
            case 2: t->SetLocalEulerAngles(Any(rng, 0, 360)); break;
            case 3: t->SetLocalScale(Any(rng, 0.5f, 2)); break;
            case 4: t->SetPosition(Any(rng, -5, 5)); break;
            case 5: t->SetRotation(Quaternion::Euler(Any(rng, 0, 360))); break;
            case 6: {
                GameObject* other = Pick(rng);
                Transform* to = other && rng() % 4 ? other->transform() : nullptr;
                if (!to || !to->IsChildOf(t)) t->SetParent(to, rng() % 2 == 0);
                break;
            }
            case 7: DestroyImmediate(go); break;
            case 8:
                if (!dynamic_cast<RectTransform*>(t)) go->AddComponent<RectTransform>();  // replaces the transform
                break;
            case 9: {
                GameObject* parent = Pick(rng);
                objects.emplace_back(Instantiate(go, parent ? parent->transform() : nullptr, rng() % 2 == 0));
                break;
            }
            default: t->SetLocalPosition(t->localPosition()); break;  // the same value again
        }
    }
};

TEST_F(TransformPoseTest, ReadsMatchTheChainOfLocalPosesComputedAfresh) {
    std::mt19937 rng(11);
    for (int step = 0; step < 4000 && !HasFailure(); ++step) {
        RandomChange(rng);
        // Read some transforms now and then, so caches fill at different moments.
        for (int reads = static_cast<int>(rng() % 4); reads > 0; --reads)
            if (GameObject* go = Pick(rng)) (void)go->transform()->position();
        if (step % 5 != 0) continue;
        for (auto& ref : objects) {
            GameObject* go = ref.get();
            if (!go) continue;
            const Transform* t = go->transform();
            // Every component keeps its object's transform, through replacements and copies.
            for (const auto& c : go->components()) ASSERT_EQ(c->transform(), t) << "step " << step;
            ASSERT_TRUE(SameBits(t->localToWorldMatrix(), WorldAfresh(t))) << "step " << step;
            const Vector3 expected = t->parent() ? WorldAfresh(t->parent()).MultiplyPoint(t->localPosition())
                                                 : t->localPosition();
            ASSERT_TRUE(SameBits(t->position(), expected)) << "step " << step;
        }
    }
}

}  // namespace
