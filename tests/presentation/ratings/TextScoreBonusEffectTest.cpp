// The pop-up of a judged hit: the rating word, the combo digits and the timing line, in the full
// form of the content's template and in the simple form, and the trip back to the pool.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/prefabs/RatingTextPrefabs.h"
#include "core/ObjectPool.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/ratings/TextScoreBonusEffect.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using game::ObjectPool;
using game::RatingKind;
using game::TextScoreBonusEffect;

namespace {

// Plays judged hits on a pooled pop-up, moves engine time forward with StepSeconds and reads the
// result from the children's active flags, sprite names, colours and positions. A test usually
// gets its effect from Take, which also hands it the pool, and then calls PlayEffectByState. That
// order matters, since the sequence gives the object back to the pool when it ends. The last test
// builds its own template without a container, which selects the simple form.
class TextScoreBonusEffectTest : public testing_support::EngineTest {
protected:
    // As the match takes one for a hit: from the pool, or a new copy of the template it tracks.
    TextScoreBonusEffect* Take() {
        // A null result means nothing is free for reuse, so the first Take of a test goes on to
        // make a copy.
        GameObject* go = pool.Get();
        if (!go) {
            GameObject* templ = Resources::LoadPrefab(content::RatingTextPrefabs::kTextScoreBonus);
            EXPECT_NE(templ, nullptr);
            go = Instantiate(templ);
            // Track makes the pool aware of a copy it did not create, and the tests later look for
            // this same object in freeObjects.
            pool.Track(go);
        }
        auto* effect = go->GetComponent<TextScoreBonusEffect>();
        // The pool is set on reused objects as well as new ones, before anything can play, so the
        // end of a sequence has somewhere to return to.
        effect->SetPoolGameObject(&pool);
        return effect;
    }

    // Reads the digits back by sprite name, in slot order. Hidden places are skipped, so they
    // shorten the list instead of leaving a gap, while a visible place without a sprite gives "?"
    // and cannot pass for a hidden one.
    static std::vector<std::string> ShownDigits(const TextScoreBonusEffect& e) {
        std::vector<std::string> out;
        for (const auto& d : e.numSprites)
            if (d->gameObject()->activeSelf()) out.push_back(d->sprite ? d->sprite->name : "?");
        return out;
    }

    static bool Has(const std::vector<Ref<GameObject>>& list, const GameObject* go) {
        for (const auto& r : list)
            if (r.get() == go) return true;
        return false;
    }

    // GoogleTest builds a new fixture for each test, so no pooled object carries over from one
    // test to the next.
    ObjectPool pool;
};

TEST_F(TextScoreBonusEffectTest, TheTemplateIsTheFullFormAtRest) {
    TextScoreBonusEffect* e = Take();
    ASSERT_TRUE(e->container && e->ratingContainer && e->comboContainer && e->mainText);
    EXPECT_FALSE(e->container->activeSelf()) << "nothing shows before a hit";
    for (const auto* word : {&e->gTextPerfect, &e->gTextGood, &e->gTextCool, &e->gTextBad}) {
        ASSERT_TRUE(*word);
        auto* renderer = (*word)->GetComponent<SpriteRenderer>();
        ASSERT_TRUE(renderer && renderer->sprite) << (*word)->name << " has its picture";
    }
    ASSERT_EQ(e->numSprites.size(), 3u);
    ASSERT_EQ(e->numSpritesSource.size(), 10u);
    // The index into numSpritesSource is the digit itself, and the sprite carries that digit as
    // its name. ShownDigits relies on this when it compares names with the expected digits.
    for (int d = 0; d < 10; ++d) {
        ASSERT_TRUE(e->numSpritesSource[static_cast<size_t>(d)]);
        EXPECT_EQ(e->numSpritesSource[static_cast<size_t>(d)]->name, std::to_string(d));
    }
}

TEST_F(TextScoreBonusEffectTest, ComboDigitsArePaddedToThreePlaces) {
    TextScoreBonusEffect* e = Take();
    // Short combos are filled with zeros on the left, so "42" shows 0, 4, 2. An empty text and "0"
    // show no digits, yet "00" becomes 0, 0, 0: what hides them is the exact text "0", not a value
    // of zero.
    const struct {
        const char* combo;
        std::vector<std::string> digits;
    } cases[] = {
        {"7", {"0", "0", "7"}},   {"42", {"0", "4", "2"}},   {"305", {"3", "0", "5"}},
        {"1234", {"1", "2", "3"}},  // the first three characters
        {"", {}},                 {"0", {}},                 {"00", {"0", "0", "0"}},
    };
    // All rows play on one effect with no time between them, so each play must also undo the last
    // one. The empty combo after "1234", for example, has to hide three visible places.
    for (const auto& c : cases) {
        e->PlayEffectByState(RatingKind::GOOD, c.combo, "", 1);
        EXPECT_EQ(ShownDigits(*e), c.digits) << '"' << c.combo << '"';
    }
    // Padding comes first and makes this "04x". The 0 and the 4 find their pictures, while the x
    // finds none, hides its place and leaves a line in the log.
    e->PlayEffectByState(RatingKind::GOOD, "4x", "", 1);
    EXPECT_EQ(ShownDigits(*e), (std::vector<std::string>{"0", "4"})) << "a place without a digit stays empty";
    EXPECT_TRUE(logs->Contains("no digit picture"));
}

TEST_F(TextScoreBonusEffectTest, AHitShowsItsWordDigitsAndLineThenRestoresThemAndGoesBackToThePool) {
    TextScoreBonusEffect* e = Take();
    GameObject* go = e->gameObject();
    e->PlayEffectByState(RatingKind::PERFECT, "12", "-8ms", 5);

    EXPECT_TRUE(e->container->activeSelf());
    EXPECT_TRUE(e->gTextPerfect->activeSelf());
    for (const auto* other : {&e->gTextGood, &e->gTextCool, &e->gTextBad}) EXPECT_FALSE((*other)->activeSelf());
    auto* word = e->gTextPerfect->GetComponent<SpriteRenderer>();
    // The last argument of the play call becomes the sorting order of the word and of each digit.
    EXPECT_EQ(word->sortingOrder, 5);
    for (const auto& d : e->numSprites) EXPECT_EQ(d->sortingOrder, 5);
    EXPECT_EQ(e->mainText->text, "-8ms") << "the timing line as given";
    EXPECT_EQ(e->mainText->transform()->localScale().x, 0.5f);
    // Both heights are read before the first step, so they are the rest positions that the end of
    // the sequence must bring back.
    const float y0 = word->transform()->localPosition().y;
    const float digitY = e->numSprites[0]->transform()->localPosition().y;

    // At 0.75 s the sequence is still running: the parts have moved and faded, but the object is
    // not yet in the pool.
    StepSeconds(0.75);
    EXPECT_GT(word->transform()->localPosition().y, y0 + 0.15f) << "risen";
    EXPECT_LT(word->color.a, 0.9f) << "fading";
    EXPECT_LT(e->numSprites[0]->color.a, 0.9f);
    EXPECT_LT(e->mainText->color.a, 0.9f);
    EXPECT_TRUE(pool.freeObjects.empty());

    // This makes 1.05 s in all, past the end. Heights and alphas must be back at their start
    // values, because the same object serves the next hit and would otherwise begin raised and
    // half transparent.
    StepSeconds(0.3);
    EXPECT_FALSE(e->container->activeSelf());
    EXPECT_FLOAT_EQ(word->transform()->localPosition().y, y0);
    EXPECT_FLOAT_EQ(word->color.a, 1.0f);
    EXPECT_FLOAT_EQ(e->numSprites[0]->transform()->localPosition().y, digitY);
    EXPECT_FLOAT_EQ(e->numSprites[0]->color.a, 1.0f);
    EXPECT_FLOAT_EQ(e->mainText->color.a, 1.0f);
    EXPECT_TRUE(Has(pool.freeObjects, go));
    EXPECT_TRUE(pool.usedObjects.empty());
    EXPECT_TRUE(go->activeSelf()) << "only its container hides";

    TextScoreBonusEffect* again = Take();
    EXPECT_EQ(again, e) << "the next hit reuses it";
    again->PlayEffectByState(RatingKind::BAD, "3", "+40ms", 6);
    EXPECT_TRUE(e->gTextBad->activeSelf());
    EXPECT_FALSE(e->gTextPerfect->activeSelf());
    EXPECT_FLOAT_EQ(e->gTextBad->GetComponent<SpriteRenderer>()->color.a, 1.0f);
}

TEST_F(TextScoreBonusEffectTest, SettingsHideTheirPartsOfTheFullForm) {
    const struct {
        int rating, combo, hud;
        bool ratingShown, comboShown, lineShown;
    } cases[] = {
        {1, 1, 1, true, true, true},
        {0, 1, 1, false, true, true},
        {1, 0, 1, true, false, true},
        {1, 1, 0, false, false, false},  // the HUD switch rules them all
    };
    // One effect runs through all rows, so a play must switch parts on as well as off: the second
    // row hides the rating container and the third needs it back.
    TextScoreBonusEffect* e = Take();
    for (const auto& c : cases) {
        // The preferences change between plays of the same object, so they have to be read at each
        // play and not once at creation.
        PlayerPrefs::SetInt("is_show_rating", c.rating);
        PlayerPrefs::SetInt("is_show_combo", c.combo);
        PlayerPrefs::SetInt("is_show_hud", c.hud);
        e->PlayEffectByState(RatingKind::COOL, "5", "0ms", 1);
        EXPECT_EQ(e->ratingContainer->activeSelf(), c.ratingShown) << c.rating << c.combo << c.hud;
        EXPECT_EQ(e->comboContainer->activeSelf(), c.comboShown) << c.rating << c.combo << c.hud;
        EXPECT_EQ(e->mainText->gameObject()->activeSelf(), c.lineShown) << c.rating << c.combo << c.hud;
        // activeSelf looks at the object's own flag and not at its parents, so the word counts as
        // active even while its container is hidden.
        EXPECT_TRUE(e->gTextCool->activeSelf()) << "the word is set all the same";
    }
}

TEST_F(TextScoreBonusEffectTest, ARatingOutsideTheFourPlaysNothing) {
    TextScoreBonusEffect* e = Take();
    // The call must leave before it touches anything: the container stays hidden, the text stays
    // empty and no tween has the effect as its target.
    e->PlayEffectByState(static_cast<RatingKind>(4), "7", "1ms", 1);
    EXPECT_FALSE(e->container->activeSelf());
    EXPECT_TRUE(ShownDigits(*e).size() == 3u) << "the digits are as the template left them";
    EXPECT_EQ(e->mainText->text, "");
    EXPECT_FALSE(tween::IsTweening(e));
}

TEST_F(TextScoreBonusEffectTest, ANewHitOnAPlayingTextRestartsItsSequenceAndItGoesBackOnce) {
    TextScoreBonusEffect* e = Take();
    e->PlayEffectByState(RatingKind::GOOD, "1", "a", 1);
    StepSeconds(0.5);
    // The second play comes at 0.5 s. At 1.1 s the first sequence would be over, but the second is
    // only 0.6 s old, so nothing may be in the pool yet. At 1.6 s the second is 1.1 s old and has
    // finished.
    e->PlayEffectByState(RatingKind::GOOD, "2", "b", 2);
    StepSeconds(0.6);
    EXPECT_TRUE(pool.freeObjects.empty()) << "the first sequence was killed before its end";
    EXPECT_TRUE(e->container->activeSelf());
    StepSeconds(0.5);
    // Exactly one entry shows that a single sequence returned the object; two returns could hand
    // it to two hits at once.
    EXPECT_EQ(pool.freeObjects.size(), 1u);
    EXPECT_FALSE(e->container->activeSelf());
}

// A stage template without a container: the word, and the combo in the main text.
TEST_F(TextScoreBonusEffectTest, TheSimpleFormShowsTheComboInItsTextAndAlsoGoesBackToThePool) {
    GameObject* templ = nullptr;
    {
        TemplateScope scope;
        templ = GameObject::Create("SimpleText");
        auto* e = templ->AddComponent<TextScoreBonusEffect>();
        e->colorEffectCool = Color(0.2f, 0.8f, 1.0f);
        // The loop runs over the addresses of the four fields, so the assignment through the
        // pointer fills the template's own fields.
        for (auto* word : {&e->gTextPerfect, &e->gTextGood, &e->gTextCool, &e->gTextBad}) {
            *word = GameObject::Create("Word", templ->transform());
            (*word)->AddComponent<SpriteRenderer>();
        }
        auto* label = GameObject::Create("Label", templ->transform());
        label->AddComponent<RectTransform>();
        e->mainText = label->AddComponent<Text>();
    }
    GameObject* go = Instantiate(templ);
    pool.Track(go);
    auto* e = go->GetComponent<TextScoreBonusEffect>();
    e->SetPoolGameObject(&pool);

    e->PlayEffectByState(RatingKind::COOL, "7", "-8ms", 3);
    EXPECT_TRUE(e->gTextCool->activeSelf());
    EXPECT_EQ(e->gTextCool->GetComponent<SpriteRenderer>()->sortingOrder, 3);
    // The simple form writes the combo with an "x" before it, and the timing text "-8ms" is not
    // shown.
    EXPECT_EQ(e->mainText->text, "x7");
    EXPECT_EQ(e->mainText->color, e->colorEffectCool);
    EXPECT_FLOAT_EQ(e->mainText->transform()->localScale().x, 0.5f);

    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(e->mainText->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(e->mainText->color.a, 1.0f) << "held before it fades";
    // After 1.05 s in all the text is left at alpha 0. The full form restores its alpha at the
    // end, but here the next play has to do it.
    StepSeconds(0.85);
    EXPECT_FLOAT_EQ(e->mainText->color.a, 0.0f);
    EXPECT_FALSE(e->gTextCool->activeSelf());
    EXPECT_TRUE(go->activeSelf());
    EXPECT_TRUE(Has(pool.freeObjects, go)) << "back for the next hit instead of a new copy each time";

    // The test takes the object straight from the pool, and since it is the same one, the pointer
    // e still refers to its effect.
    ASSERT_EQ(pool.Get(), go);
    e->PlayEffectByState(RatingKind::PERFECT, "8", "", 4);
    EXPECT_EQ(e->mainText->text, "x8");
    EXPECT_FLOAT_EQ(e->mainText->color.a, 1.0f) << "the rating's colour brings the text back";
}

}  // namespace
