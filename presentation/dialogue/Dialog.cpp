/*
 * Runs a dialogue box as a chain of steps: Load reads the lines, Skip picks the next one, and
 * ShowLine starts the typing tween, the voice loop and the portrait. When typing completes,
 * EndOfLine silences the line and, with autoRun, schedules the next Skip. Every way out goes
 * through Finish, which stops what is running and hands control back to the caller's action.
 * advanceSerial_ ties the delayed steps to the line they were scheduled for.
 */
#include "presentation/dialogue/Dialog.h"

#include <algorithm>
#include <cctype>

#include "core/CoroutineUtil.h"
#include "engine/Log.h"
#include "engine/Operations.h"
#include "engine/Random.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Text.h"
#include "presentation/audio/AudioManager2.h"
#include "presentation/dialogue/DialogueText.h"
#include "presentation/widgets/ImageAnimate.h"

namespace game {

namespace {

// The shortest pause between two voice blips, so a clip that decodes to nothing cannot spin.
constexpr float kMinVoiceGap = 0.05f;

// The sizes are compared first because std::equal reads as many characters of b as a has. The
// casts keep bytes above 127 from reaching tolower as negative values.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Characters as the player sees them typed: UTF-8 continuation bytes do not count.
size_t CharacterCount(std::string_view text) {
    // Continuation bytes have the bits 10 at the top, so a two-byte letter such as é counts once.
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void SetActive(engine::GameObject* go, bool active) {
    if (go && go->activeSelf() != active) go->SetActive(active);
}

void StopFrames(engine::GameObject* portrait) {
    if (!portrait) return;
    if (ImageAnimate* frames = portrait->GetComponent<ImageAnimate>()) frames->Stop();
}

}  // namespace

const engine::OperationTable* Dialog::Operations() const {
    // Built once, on the first call, on top of the base class's table. "Load" is bound to
    // LoadBound because that one needs no arguments.
    static const engine::OperationTable table(Super::Operations(),
                                              {engine::Op("Load", &Dialog::LoadBound), engine::Op("Skip", &Dialog::Skip),
                                               engine::Op("OnSkip", &Dialog::OnSkip), engine::Op("Hide", &Dialog::Hide)});
    return &table;
}

void Dialog::LoadBound() { Load(dialogTextId, nullptr); }

void Dialog::Load(const std::string& path, std::function<void()> finish) {
    // The action is taken first: a text that cannot be found still ends the caller's wait.
    onFinish = std::move(finish);
    path_ = dialogTextId.empty() ? path : "maps/" + dialogTextId;
    std::shared_ptr<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(path_);
    if (!asset) asset = dialogTextAsset;
    if (!asset) {
        engine::Debug::LogError(kMissingText + path_);
        Hide();
        return;
    }
    DialogueText::Lines read = DialogueText::Read(asset->text);
    if (read.problems > 0) WarnUnreadable(path_, read.problems);
    lines = std::move(read.lines);
    if (isRandomText && !lines.empty())
        lines = {lines[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lines.size())))]};
    // The box is made active before the first line, because EndOfLine schedules no automatic
    // advance while the object is inactive.
    SetActive(gameObject(), true);
    Skip();
}

void Dialog::WarnUnreadable(const std::string& path, int problems) const {
    engine::Debug::LogWarning("Dialogue " + path + ": " + std::to_string(problems) +
                              " line(s) not in the ':speaker:text:expression' form; they play as far as they read");
}

void Dialog::Skip() {
    // Raised before anything else: completing the typing below can run EndOfLine, which must
    // record the new number for its own advance to count.
    ++advanceSerial_;
    for (;;) {
        // The size is cast before 1 is taken away, so an empty list gives -1 and the box hides at
        // once. The test also ends the loop when only lines too short to show remain: with two
        // lines, the second blank, a Skip from index 0 moves to 1, passes it over and hides.
        if (lineIndex >= static_cast<int>(lines.size()) - 1) {
            Hide();
            return;
        }
        if (typing_.IsPlaying()) {
            typing_.Complete();
            return;
        }
        ++lineIndex;
        if (DialogueText::IsShown(lines[static_cast<size_t>(lineIndex)])) break;
    }
    ShowLine(lines[static_cast<size_t>(lineIndex)]);
}

void Dialog::OnSkip() {
    Skip();
    // Skip may already have hidden the box and run the caller's action; the sound is asked of the
    // audio manager and needs nothing from this box.
    if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(kTapSound, "", -1.0f);
}

void Dialog::OnPointerClick(engine::PointerEventData&) { OnSkip(); }

void Dialog::ShowLine(const std::string& raw) {
    const DialogueLine line = DialogueText::Parse(raw);
    const bool player = DialogueText::IsPlayer(line.speaker);
    // Must come before the portrait is chosen below, since with custom portraits it points
    // myPlayer at the speaker's own.
    ShowPortraits(line.speaker, player);

    engine::Text* label = dialogText.get();
    if (label) {
        label->text.clear();
        // A line of 20 characters takes 20 * 0.05 = 1 second.
        const float seconds = static_cast<float>(CharacterCount(line.text)) * kSecondsPerCharacter;
        typing_ = engine::tween::TypeText(label, line.text, seconds, true)
                      .OnComplete([self = engine::Ref<Dialog>(this)] {
                          if (Dialog* d = self.get()) d->EndOfLine();
                      });
    }
    StartVoice(player);

    engine::GameObject* portrait = (player || isUseCustomCharacter) ? myPlayer.get() : opPlayer.get();
    if (portrait) {
        if (ImageAnimate* frames = portrait->GetComponent<ImageAnimate>()) frames->Play();
        PlayExpression(portrait, line.expression);
    }
    // Without a label no tween will report the end, so the line ends here. This has to stay last,
    // or the voice and frames started above would keep running.
    if (!label) EndOfLine();
}

void Dialog::ShowPortraits(const std::string& speaker, bool player) {
    if (!isUseCustomCharacter) {
        SetActive(opPlayer.get(), !player);
        SetActive(myPlayer.get(), player);
        return;
    }
    bool found = false;
    for (const engine::Ref<engine::GameObject>& ref : listCustomPlayer) {
        engine::GameObject* portrait = ref.get();
        if (!portrait) continue;
        const bool shown = SameIgnoringCase(portrait->name, speaker);
        SetActive(portrait, shown);
        if (shown) {
            myPlayer = ref;
            found = true;
        }
    }
    // With no match every listed portrait is now hidden, and myPlayer still refers to the last one
    // that matched.
    if (!found) engine::Debug::LogWarning("Dialogue " + path_ + ": no portrait for the speaker '" + speaker + "'");
}

void Dialog::StartVoice(bool player) {
    // The previous line's loop is ended first, so two voices never blip over each other.
    voice_.Kill();
    std::shared_ptr<engine::AudioClip> clip = player ? myPlayerSound : opPlayerSound;
    if (!clip) clip = engine::Resources::Load<engine::AudioClip>(kDefaultVoice);
    if (!clip) return;
    voice_ = engine::tween::NewSequence()
                 .AppendInterval(std::max(clip->length(), kMinVoiceGap))
                 .AppendCallback([clip] {
                     if (AudioManager2* audio = AudioManager2::Instance()) audio->PlaySFX(clip, "");
                 })
                 .SetLoops(-1)
                 .SetTarget(this);
}

void Dialog::EndOfLine() {
    StopVoiceAndFrames();
    if (!autoRun || !gameObject()->activeInHierarchy()) return;
    const int serial = advanceSerial_;
    // The callback keeps the number by value. If a tap or Finish has raised advanceSerial_ in the
    // meantime, the two differ and nothing happens.
    StartCoroutine(CoroutineUtil::PlayAfterTimeCor(kAutoRunDelay, [self = engine::Ref<Dialog>(this), serial] {
        Dialog* d = self.get();
        if (d && d->advanceSerial_ == serial) d->Skip();
    }));
}

void Dialog::StopVoiceAndFrames() {
    voice_.Kill();
    StopFrames(myPlayer.get());
    StopFrames(opPlayer.get());
}

void Dialog::PlayExpression(engine::GameObject* portrait, const std::string& expression) {
    engine::Animator* animator = portrait ? portrait->GetComponent<engine::Animator>() : nullptr;
    if (!animator || expression.empty() || !animator->runtimeAnimatorController()) return;
    for (const auto& clip : animator->runtimeAnimatorController()->animationClips())
        if (clip && clip->name == expression) animator->Play(clip->name);
}

void Dialog::Hide() {
    // Hiding the object disables this component, which asks to hide again: that inner call has
    // nothing to do.
    if (inHide_) return;
    inHide_ = true;
    SetActive(gameObject(), false);
    // Cleared before Finish, because the action may load a text that is missing: that Load calls
    // Hide, which would return early and never run the new action.
    inHide_ = false;
    Finish();
}

void Dialog::Finish() {
    ++advanceSerial_;
    typing_.Kill();
    StopVoiceAndFrames();
    // Cleared before it runs, so an action that loads this box again keeps its own new action.
    std::function<void()> finish = std::move(onFinish);
    // A moved-from std::function has no guaranteed state, so it is emptied explicitly; a later
    // Finish then finds no action to run twice.
    onFinish = nullptr;
    if (finish) finish();
}

void Dialog::OnDisable() { Hide(); }

// Hiding is left out here; if the box was hidden earlier, the action is already gone and only the
// stopping is repeated.
void Dialog::OnDestroy() { Finish(); }

}  // namespace game
