// Fuzzes the story dialogue reader: any text as a dialogue box's text, read in either form, then
// every line shown and tapped through to the end. The box must close within one tap per line
// (plus the tap that finishes a typed line) and run its action exactly once.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "content/prefabs/StoryPrefabs.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "fuzz/FuzzEngine.h"
#include "presentation/dialogue/Dialog.h"
#include "presentation/dialogue/DialogueText.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzing::StartEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const game::DialogueText::Lines read = game::DialogueText::Read(text);
    for (const std::string& line : read.lines) (void)game::DialogueText::Parse(line);

    // One box for the whole run (building one reads the portraits' sheets), started afresh per input.
    static engine::Ref<game::Dialog> kept;
    if (!kept) kept = content::StoryPrefabs::BuildDialogueBox(nullptr, "Grelt", false)->GetComponent<game::Dialog>();
    game::Dialog* box = kept.get();
    engine::GameObject* root = box->gameObject();
    box->lineIndex = -1;
    auto asset = std::make_shared<engine::TextAsset>();
    asset->text = text;
    box->dialogTextAsset = asset;
    int finished = 0;
    box->Load("maps/fuzz-no-such-text", [&finished] { ++finished; });
    const size_t taps = 2 * read.lines.size() + 2;
    for (size_t i = 0; i < taps && root->activeSelf(); ++i) box->OnSkip();
    if (root->activeSelf() || finished != 1) std::abort();
    engine::Engine::Step();  // the tween phase takes back the killed typewriters and voices
    return 0;
}
