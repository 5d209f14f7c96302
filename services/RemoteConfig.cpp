/*
 * Copies remote values into GameConfig through a table that pairs each key with a typed pointer to
 * its field. Awake makes one pass and Update makes another when the SDK is ready; both raise the
 * event afterwards. Each pass visits the rows in order, reads the text through GetRemoteString,
 * which also keeps the preferences cache up to date, and parses it by the field's type. The
 * field's current value serves as the default, so text that does not parse leaves it as it was.
 */
#include "services/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <variant>
#include <vector>

#include "core/GameConfig.h"
#include "core/GameStatics.h"
#include "core/NumberText.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/World.h"
#include "platform/Analytics.h"

namespace game {
namespace {

// A link field takes only http and https addresses; anything else keeps the current link.
struct Link {
    // Wrapped in a type of its own so that the visitors below can tell a link from a plain
    // std::string*, which takes its text unchecked.
    std::string* field;
};
using Field = std::variant<int*, float*, engine::Color*, std::string*, Link>;

// The key names both the remote value and its cached copy in the preferences, so renaming it also
// abandons the copy an earlier run kept.
struct KeyRow {
    const char* key;
    Field field;
};

// In the order the pass applies them.
const std::vector<KeyRow>& Rows() {
    using C = GameConfig;
    // Built once, on first use. The pointer's type selects the parser: an int field reads its text
    // as a whole number, a float field as a decimal. Changing a field's type in GameConfig
    // therefore changes how its remote text is read.
    static const std::vector<KeyRow> rows = {
        {"maColor", &C::mainColor},
        {"disColor", &C::disabledColor},
        {"brColor", &C::brightColor},
        {"buColor", &C::buColor},
        {"daColor", &C::darkColor},
        {"NATUSONG", &C::adsToUnlockSong},
        {"NSTUSONG", &C::starsToUnlockSong},
        {"NTPGCSADS", &C::minSongsForInterstitial},
        {"TBTAVIDEO", &C::interstitialInterval},
        {"TBTAVIDEO2", &C::menuInterstitialInterval},
        {"NTPGCSRATE", &C::minSessionsForRatePrompt},
        {"MNBGEN", &C::mnbgen},
        {"TPGSCSA", &C::minSessionsForInterstitial},
        {"MAXHEL", &C::defaultMaxHealth},
        {"MAXHLNC", &C::maxLongNoteUnits},
        {"HINSAM", &C::healthPerNote},
        {"HDCSAM", &C::missDamage},
        {"ISOPNINTU", &C::isTutorialEnabled},
        {"ISSHADSPU", &C::showCrossPromoBanners},
        {"ISSHOWCHAR", &C::showCharacters},
        {"ISBINGAME", &C::allowBannerInGame},
        {"ISUSEBSER", &C::useBackupServer},
        {"NUMBCFCHAR", &C::beatsPerFocusChange},
        {"MAXWSIGAME", &C::maxWeek},
        {"ISSHCHSELEC", &C::showCharacterButton},
        {"ISCLLAPI", &C::isApiEnabled},
        {"SDWEEKSRT", &C::weekOrder},
        {"CTSBTCHPL", &C::beatsPerOnsetSection},
        {"NUMLVSBING", &C::minSongsForInGameBanner},
        {"NUMREVIVAL", &C::maxRevivals},
        {"REPLDLGTYPE", &C::replayDialogType},
        {"ISGBANNERFU", &C::bannerListFromRemoteConfig},
        {"DGDMODE", &C::defaultDifficulty},
        {"DBSPEED", &C::baseBoxSpeed},
        {"DBSIZE", &C::boxSize},
        {"DTPMUSIC", &C::musicStartOffset},
        {"DTCDEF", &C::noteTimingOffset},
        {"MINTCF", &C::minFocusChangeTime},
        {"MINDCF", &C::minFocusChangeDistance},
        {"OBOXT", &C::hitTolerance},
        {"LINEPOSY", &C::tapLineY},
        {"PLINEPOSY", &C::upperTapLineY},
        {"MINTSOAMN", &C::opponentNoteMinGap},
        {"MAXMTTAREA", &C::maxJudgeScale},
        {"TIMEPGFR", &C::freeReviveMaxSessions},
        {"TIMEPSFR", &C::freeReviveMaxSongTime},
        {"TIMEUDAR", &C::reviveInvincibleTime},
        {"TIMEMRBAR", &C::reviveRewindTime},
        {"COUNTRYNCA", &C::contactNoticeCountries},
        {"TBNAAAOA", &C::appOpenAdMinGap},
        {"TIMEWLAOA", &C::appOpenAdWaitTime},
        {"TIMEB2NCI", &C::sameLaneMinGap},
        {"CUSWPSM", &C::storyUnlocksSongs},
        {"UNAB", &C::bannerSystem},
        {"CLADSBNHRS", &C::cloudBannerCacheHours},
        {"TJDBSPEED", &C::twoPlayerBaseBoxSpeed},
        {"TJLINEPY", &C::twoPlayerTapLineY},
        {"TJMINTCF", &C::twoPlayerMinFocusChangeTime},
        {"TJMINDCF", &C::twoPlayerMinFocusChangeDistance},
        {"TJMUW", &C::twoPlayerUnlockWeek},
        {"NUMUW", &C::noteUpUnlockWeek},
        {"CHMUW", &C::challengeUnlockWeek},
        {"IGTSGIFT", &C::firstSessionStartsGame},
        {"NTSAOD", &C::maxAppOpenAdsPerSession},
        {"MTSMN", &C::mtsmn},
        {"MTMNCL", &C::mtmncl},
        {"PBMUW", &C::ballHopUnlockWeek},
        {"SGMUW", &C::shootingUnlockWeek},
        {"OMNIW", &C::charTestMidiStep},
        {"UNLOCKCID", &C::defaultUnlockedCharacters},
        {"CTMUW", &C::charTestUnlockWeek},
        {"CSDISU", Link{&C::chatInviteUrl}},
        {"CSFBU", Link{&C::socialPageUrl}},
        {"CSTTU", Link{&C::shortVideoUrl}},
        {"CSYTU", Link{&C::videoChannelUrl}},
    };
    return rows;
}

struct NamedColor {
    const char* name;
    engine::Color color;
};

// Names are compared in lower case, so entries must be written that way. "green" is the
// half-bright HTML green; the full one is "lime".
constexpr NamedColor kColorNames[] = {
    {"red", {1, 0, 0, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"blue", {0, 0, 1, 1}},
    {"darkblue", {0, 0, 160 / 255.0f, 1}},
    {"lightblue", {173 / 255.0f, 216 / 255.0f, 230 / 255.0f, 1}},
    {"purple", {128 / 255.0f, 0, 128 / 255.0f, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"lime", {0, 1, 0, 1}},
    {"fuchsia", {1, 0, 1, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"white", {1, 1, 1, 1}},
    {"silver", {192 / 255.0f, 192 / 255.0f, 192 / 255.0f, 1}},
    {"grey", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
    {"gray", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
    {"black", {0, 0, 0, 1}},
    {"orange", {1, 165 / 255.0f, 0, 1}},
    {"brown", {165 / 255.0f, 42 / 255.0f, 42 / 255.0f, 1}},
    {"maroon", {128 / 255.0f, 0, 0, 1}},
    {"green", {0, 128 / 255.0f, 0, 1}},
    {"olive", {128 / 255.0f, 128 / 255.0f, 0, 1}},
    {"navy", {0, 0, 128 / 255.0f, 1}},
    {"teal", {0, 128 / 255.0f, 128 / 255.0f, 1}},
    {"aqua", {0, 1, 1, 1}},
};

// Gives 0 to 15, or -1 for any other character; ParseHtmlColor relies on the -1 to refuse bad text
// before computing channels.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Clamping keeps each channel within two hex digits, so the text is 9 characters and fits the
// buffer. A channel of 0.5 becomes 127.5, rounds to 128 and prints as 80.
std::string ColorText(const engine::Color& c) {
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buffer;
}

bool IsWebLink(const std::string& text) { return text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0; }

// Text form of a field, used to compare it before and after a pass and to log it. A new type in
// Field needs an overload both here and in Apply, or std::visit does not compile.
std::string FieldText(const Field& field) {
    struct {
        std::string operator()(int* v) const { return std::to_string(*v); }
        std::string operator()(float* v) const { return NumberText::Float(*v); }
        std::string operator()(engine::Color* v) const { return ColorText(*v); }
        std::string operator()(std::string* v) const { return *v; }
        std::string operator()(Link v) const { return *v.field; }
    } text;
    return std::visit(text, field);
}

void Apply(const char* key, const Field& field) {
    struct {
        const char* key;
        void operator()(int* v) const { *v = RemoteConfig::GetRemoteInt(key, *v); }
        void operator()(float* v) const { *v = RemoteConfig::GetRemoteFloat(key, *v); }
        void operator()(engine::Color* v) const { *v = RemoteConfig::GetRemoteColor(key, *v); }
        void operator()(std::string* v) const { *v = RemoteConfig::GetRemoteString(key, *v); }
        void operator()(Link v) const {
            std::string link = RemoteConfig::GetRemoteString(key, *v.field);
            // Unchanged text ends here, so a current link that is not a web address, such as an
            // empty one, causes no warning when no other value arrives.
            if (link == *v.field) return;
            if (IsWebLink(link)) {
                *v.field = std::move(link);
            } else {
                engine::Debug::LogWarning(std::string("Remote link ") + key +
                                          " is not an http or https address; the current link is kept");
            }
        }
    } apply{key};
    std::visit(apply, field);
}

// Whether an earlier start kept remote values for this one.
bool HasCachedValues() {
    // One stored key is enough. A pass with cached values writes no preferences, so a hit then
    // means that an earlier read stored something.
    for (const KeyRow& row : Rows())
        if (engine::PlayerPrefs::HasKey(row.key)) return true;
    return false;
}

// Registered during static initialisation; the comma expression only supplies a value for the
// constant. Clearing the reference lets the next Awake take the role.
const bool kResetRegistered = (RegisterStaticReset([] { RemoteConfig::ins = nullptr; }), true);

}  // namespace

void RemoteConfig::Awake() {
    // A later copy leaves before it touches the configuration or raises the event. If the first
    // one is gone, the reference is null and the new component takes over.
    if (ins && ins.get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    ins = this;
    engine::DontDestroyOnLoad(gameObject());
    ApplyAndAnnounce();
}

void RemoteConfig::Update() {
    // Polled each frame until the SDK is ready. The middle test keeps a copy turned away in Awake
    // from applying anything. If the SDK was ready by Awake already, this second pass still runs
    // once, since only Update sets isLoad.
    if (isLoad || ins.get() != this || !platform::Analytics::IsRemoteConfigsReady()) return;
    isLoad = true;
    ApplyAndAnnounce();
}

// The fields are written before the event is raised, so listeners read the new values.
void RemoteConfig::ApplyAndAnnounce() {
    LoadNewConfig();
    onRemoteConfigLoad.Invoke();
}

std::string RemoteConfig::GetRemoteString(const std::string& key, const std::string& defaultValue) {
    // Only reported: the read goes on with the long key.
    if (key.size() > kMaxKeyLength) engine::Debug::LogError("ERROR : KEY IS NOT ALLOW THAN 12");
    std::string value = engine::PlayerPrefs::GetString(key, defaultValue);
    if (platform::Analytics::IsRemoteConfigsReady()) {
        value = platform::Analytics::GetRemoteConfigsValueAsString(key, defaultValue);
        // Stores the default too when the SDK has no value. The number and colour readers pass an
        // empty default, so such a key is cached as empty text: the field keeps its value for this
        // run, and the next start begins with the compiled one.
        engine::PlayerPrefs::SetString(key, value);
    }
    return value;
}

int RemoteConfig::GetRemoteInt(const std::string& key, int defaultValue) {
    int value = defaultValue;
    // The default is named again instead of returning value, so the result does not depend on what
    // a failed parse left there.
    return NumberText::ParseInt(GetRemoteString(key), value) ? value : defaultValue;
}

float RemoteConfig::GetRemoteFloat(const std::string& key, float defaultValue) {
    float value = defaultValue;
    if (!NumberText::ParseFloat(GetRemoteString(key), value)) return defaultValue;
    engine::Debug::Log(key + " = " + NumberText::Float(value));
    return value;
}

engine::Color RemoteConfig::GetRemoteColor(const std::string& key, engine::Color defaultValue) {
    engine::Color value = defaultValue;
    return ParseHtmlColor(GetRemoteString(key), value) ? value : defaultValue;
}

// Writes out only on success. "#F80" gives 255, 136 and 0 with full alpha; "#FF800080" gives 255,
// 128, 0 and alpha 128, each divided by 255.
bool RemoteConfig::ParseHtmlColor(std::string_view text, engine::Color& out) {
    if (text.empty()) return false;
    if (text.front() != '#') {
        std::string lower(text);
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const NamedColor& named : kColorNames)
            if (lower == named.name) {
                out = named.color;
                return true;
            }
        return false;
    }
    std::string_view hex = text.substr(1);
    const size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    // All digits are checked first, because a -1 in the arithmetic below would yield a wrong
    // channel instead of a failure.
    for (char c : hex)
        if (HexDigit(c) < 0) return false;
    const bool shortForm = n <= 4;
    auto channel = [&](size_t i) {
        // A short digit stands for itself doubled: 8 means 88, which is 8 * 17 = 136.
        int value = shortForm ? HexDigit(hex[i]) * 17 : HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1]);
        return static_cast<float>(value) / 255.0f;
    };
    const size_t channels = shortForm ? n : n / 2;
    out = {channel(0), channel(1), channel(2), channels == 4 ? channel(3) : 1.0f};
    return true;
}

void RemoteConfig::LoadNewConfig() {
    const bool fresh = platform::Analytics::IsRemoteConfigsReady();
    std::string changed;
    for (const KeyRow& row : Rows()) {
        // Changes are found by comparing texts, so a colour shift too small to alter its rounded
        // hex form is applied but not listed. An integer going from 5 to 7 is listed as its key
        // followed by " = 7".
        std::string before = FieldText(row.field);
        Apply(row.key, row.field);
        std::string after = FieldText(row.field);
        if (after != before) changed += (changed.empty() ? "" : ", ") + std::string(row.key) + " = " + after;
    }
    // A first start has no cached values: there is nothing to report until the fresh ones come.
    if (!fresh && !HasCachedValues()) return;
    engine::Debug::Log(std::string("Remote configuration applied from ") + (fresh ? "fresh" : "cached") +
                       " values: " + (changed.empty() ? "no value changed" : changed));
}

size_t RemoteConfig::KeyCount() { return Rows().size(); }

}  // namespace game
