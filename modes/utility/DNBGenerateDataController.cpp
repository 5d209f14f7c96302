/*
 * Turns the beats an analyzer reports during a song into a list of times and saves that list.
 * Start attaches two listeners to the analyzer, and OnDestroy detaches them. Between
 * StartGenerateData and FinishGenerateData, Update advances currentTime frame by frame, and OnBeat
 * copies that clock into listNotes. The finish step hands the list to the binary file store under
 * the song id.
 */
#include "modes/utility/DNBGenerateDataController.h"

#include <charconv>

#include "core/BinaryFileStore.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "modes/utility/BeatRecording.h"

namespace game {

namespace {
// The shortest text that reads back as the same float ("1.5", "0.1").
std::string Shortest(float v) {
    char text[32];
    // Without a precision argument to_chars picks the shortest round-trip form; it writes no
    // terminating NUL, so the string ends at result.ptr.
    auto result = std::to_chars(text, text + sizeof text, v);
    return std::string(text, result.ptr);
}
// The id as a log line can carry it: control characters (a NUL) show as '?'.
std::string Printable(std::string text) {
    // Compared as unsigned, the bytes of UTF-8 letters survive: 0xC3 is 195 here, but would be -61
    // as a signed char and turn into '?'.
    for (char& c : text)
        if (static_cast<unsigned char>(c) < ' ') c = '?';
    return text;
}
}  // namespace

const engine::OperationTable* DNBGenerateDataController::Operations() const {
    static const engine::OperationTable table(
        Super::Operations(),
        {engine::Op("StartGenerateData", &DNBGenerateDataController::StartGenerateData),
         engine::Op("FinishGenerateData", &DNBGenerateDataController::FinishGenerateData)});
    return &table;
}

void DNBGenerateDataController::Start() {
    platform::AudioAnalyzer* analyzer = audioProcessor.get();
    if (!analyzer) return;
    // Remembers which analyzer got the listeners, so they are removed from that same one even if
    // audioProcessor is assigned another later.
    subscribed_ = analyzer;
    engine::Ref<DNBGenerateDataController> self(this);
    beatListener_ = analyzer->onBeat.AddListener([self] {
        if (self) self->OnBeat();
    });
    spectrumListener_ = analyzer->onSpectrum.AddListener([self](const std::vector<float>& values) {
        if (self) self->OnSpectrum(values);
    });
}

void DNBGenerateDataController::OnDestroy() {
    Unsubscribe();
}

void DNBGenerateDataController::Unsubscribe() {
    if (platform::AudioAnalyzer* analyzer = subscribed_.get()) {
        analyzer->onBeat.RemoveListener(beatListener_);
        analyzer->onSpectrum.RemoveListener(spectrumListener_);
    }
    subscribed_ = nullptr;
}

void DNBGenerateDataController::Update() {
    // The clock moves once a frame, so two beats reported between two updates get the same time.
    if (isPlaying) currentTime += engine::Time::deltaTime;
}

void DNBGenerateDataController::StartGenerateData() {
    engine::Debug::Log("StartGenerateData :: songID :: " + songID + " -- songName :: " + songName +
                       " -- singer :: " + singer);
    if (engine::AudioSource* source = audioSource.get()) source->Play();
    currentTime = 0;
    isPlaying = true;
    // Each start begins a new take: beats heard before it, or left from the previous take, are
    // dropped.
    listNotes.clear();
}

void DNBGenerateDataController::OnBeat() {
    engine::Debug::Log("Beat!!! --- currentTime :: " + Shortest(currentTime));
    listNotes.push_back(currentTime);
}

void DNBGenerateDataController::OnSpectrum(const std::vector<float>& values) {
    spectrum_ = values;
}

void DNBGenerateDataController::FinishGenerateData() {
    engine::Debug::Log("FinishGenerateData");
    if (engine::AudioSource* source = audioSource.get()) source->Stop();
    engine::Debug::Log("numNote :: " + std::to_string(listNotes.size()));
    // An empty id would write the game's own save ("gamedata.dat"); a path would write elsewhere.
    if (!engine::Files::IsPlainFileName(songID)) {
        engine::Debug::LogError("Beat recording not saved: the song id \"" + Printable(songID) +
                                "\" is not a plain file name");
    } else {
        std::string error;
        // The recording takes a copy of the list, so the beats stay in listNotes after a failed
        // save, until the next start.
        if (!BinaryFileStore::instance.Save(BeatRecording{listNotes}, songID, &error))
            engine::Debug::LogError("Beat recording " + songID + " not saved: " + error);
    }
    isPlaying = false;
}

}  // namespace game
