/*
 * Runs five advert formats on one shared AdRuntime, which supplies the delays, the fill and script
 * answers and the queue to the SDK's thread. The four full-screen formats wrap a FullScreenAdState
 * that BeginLoad and BeginShow move from phase to phase; BannerView keeps a state of its own and
 * draws a strip instead of opening AdScreen. A load waits out its delay, settles the phase and
 * then queues its callback. A show needs the Loaded phase, opens AdScreen and turns that screen's
 * two callbacks into the advert's events. Destroy is final: events still queued check the phase on
 * delivery and are dropped.
 */
#include "platform/ads/PrimaryAds.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/World.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/OverlayUi.h"
#include "platform/ads/AdRuntime.h"
#include "platform/ads/AdScreen.h"

namespace platform {

using detail::AdRuntime;

namespace detail {

// The state behind one full-screen advert, held on the heap through the advert's unique_ptr. Its
// address therefore stays the same while queued work points at it, as long as that work also holds
// the advert.
struct FullScreenAdState {
    // A good run goes Created, Loading, Loaded, Showing, Used. A load that ends in an error leads
    // to Failed, from which BeginLoad may start again; nothing leads out of Destroyed.
    enum class Phase { Created, Loading, Loaded, Failed, Showing, Used, Destroyed };
    AdFormat format;
    // May be empty: the constructors accept that, and the load then ends with kInvalidRequest.
    std::string unitId;
    Phase phase = Phase::Created;
};

// The events one show raises, each already bound to the advert object.
struct ShowEvents {
    std::function<void()> opened;
    // Bound by the two rewarded formats; the others leave it empty and no reward event is queued.
    std::function<void(const Reward&)> reward;
    std::function<void()> closed;
    std::function<void(const AdError&)> failed;
    // Bound by app-open adverts alone. For the other formats it stays empty and Raise drops it.
    std::function<void()> impression;
    std::function<void(const AdValue&)> paid;
};

namespace {

using Phase = FullScreenAdState::Phase;

// Raises fn on the SDK's thread unless the advert was destroyed by then.
void Raise(std::shared_ptr<void> keep, const FullScreenAdState* st, std::function<void()> fn) {
    // Lets a caller pass an event its format never bound: an empty function queues nothing.
    if (!fn) return;
    // `keep` owns the advert and so the state `st` points into; without it the pointer could
    // dangle once the game lets go of the advert. The phase is read when the event is delivered,
    // not when it is queued, so a Destroy in between still silences it.
    AdRuntime::Get().RaiseOnSdkThread([keep = std::move(keep), st, fn = std::move(fn)] {
        if (st->phase != Phase::Destroyed) fn();
    });
}

// Answers the error of a finished load, or nothing when it succeeded. The checks run in order of
// precedence: an empty id returns before the load script is asked, and a scripted no-fill returns
// before the fill rate is.
std::optional<AdError> LoadOutcome(const FullScreenAdState& st) {
    AdRuntime& rt = AdRuntime::Get();
    if (st.unitId.empty()) return AdError{AdErrorCode::kInvalidRequest, "Invalid request: the ad unit id is empty"};
    if (rt.TakeLoadScript(AdNetwork::Primary, st.format)) return AdError{AdErrorCode::kNoFill, "No fill (scripted)"};
    if (!rt.Fills(AdNetwork::Primary)) return AdError{AdErrorCode::kNoFill, "No fill"};
    return std::nullopt;
}

}  // namespace

// Loads after the network's delay; `raise` runs on the SDK's thread with the error, or none.
void BeginLoad(FullScreenAdState& st, std::shared_ptr<void> keep, std::function<void(const AdError*)> raise) {
    // A call in one of these phases is ignored without an event, so two quick loads give one timer
    // and one answer.
    if (st.phase == Phase::Loading || st.phase == Phase::Showing || st.phase == Phase::Destroyed) return;
    st.phase = Phase::Loading;
    AdRuntime& rt = AdRuntime::Get();
    FullScreenAdState* state = &st;
    rt.After(rt.settings().primary.loadDelay, [state, keep, raise = std::move(raise)]() mutable {
        // Destroy may have come during the delay. Leaving here keeps the Destroyed phase and asks
        // neither the script nor the fill rate.
        if (state->phase != Phase::Loading) return;
        std::optional<AdError> error = LoadOutcome(*state);
        // Set before the event is queued, so a handler that asks IsLoaded finds the new phase.
        state->phase = error ? Phase::Failed : Phase::Loaded;
        // The error is copied into the queued function and `raise` gets a pointer to that copy.
        // The pointer is good for the length of the call; a callback that wants the error later
        // must copy it.
        Raise(std::move(keep), state, [raise = std::move(raise), error] { raise(error ? &*error : nullptr); });
    });
}

// Checks whether the advert may show, then opens the screen. Each refusal goes to the failed event
// through the queue, so the caller never gets it as a return value.
void BeginShow(FullScreenAdState& st, std::shared_ptr<void> keep, bool rewarded, ShowEvents events) {
    AdRuntime& rt = AdRuntime::Get();
    // Captures by reference because it is used during this call alone; the function it queues
    // takes copies of the handler and the error. On a destroyed advert the refusal is queued too,
    // but Raise drops it, so Show then reports nothing.
    auto fail = [&](int code, std::string message) {
        Raise(keep, &st, [failed = events.failed, e = AdError{code, std::move(message)}] {
            if (failed) failed(e);
        });
    };
    if (st.phase == Phase::Used || st.phase == Phase::Showing) return fail(AdErrorCode::kAlreadyUsed, "The ad has already been shown");
    if (st.phase != Phase::Loaded) return fail(AdErrorCode::kNotReady, "The ad is not ready to be shown");
    // The phase is left at Loaded here, so the same advert can be shown once the other screen has
    // gone.
    if (AdSimulation::CurrentScreen()) return fail(AdErrorCode::kInternal, "Another full-screen ad is on display");
    // Asked after the refusals above, so a show that could not start does not use up a scripted
    // outcome.
    std::optional<AdOutcome> scripted = rt.TakeShowScript(AdNetwork::Primary, st.format);
    // Without a script the optional is empty and compares unequal, and the show goes on. A
    // scripted failure spends the advert although no screen opened.
    if (scripted == AdOutcome::FailedToShow) {
        st.phase = Phase::Used;
        return fail(AdErrorCode::kInternal, "The ad failed to show (scripted)");
    }
    // Must come before the screen opens, since onClosed marks the advert Used only when it finds
    // it Showing.
    st.phase = Phase::Showing;
    const AdSettings& s = rt.settings();
    AdScreen::Setup setup;
    setup.network = AdNetwork::Primary;
    setup.format = st.format;
    setup.placement = st.unitId;
    setup.rewarded = rewarded;
    setup.seconds = rewarded ? s.rewardedSeconds : s.interstitialSeconds;
    setup.autoClose = s.autoClose;
    setup.scripted = scripted;
    FullScreenAdState* state = &st;
    // Captures `keep`, so the advert outlives its screen even if the game drops its own pointer
    // during the show.
    auto onReward = [keep, state, reward = events.reward] {
        // The test is needed because the wrapping lambda is never empty: Raise would queue it, and
        // calling the empty handler inside would throw. The reward is the default one, of type
        // "reward" and amount 1.
        if (reward) Raise(keep, state, [reward] { reward(Reward{}); });
    };
    auto onClosed = [keep, state, closed = events.closed](bool) {
        // If Destroy came while the advert was on display, the phase must stay Destroyed;
        // overwriting it with Used would let the closed event through.
        if (state->phase == Phase::Showing) state->phase = Phase::Used;
        Raise(keep, state, closed);
    };
    AdScreen::Open(setup, onReward, onClosed);
    Raise(keep, state, events.opened);
    Raise(keep, state, events.impression);
    // The value is in millionths of the currency unit, so 1200 stands for 0.0012 dollars.
    if (events.paid) Raise(keep, state, [paid = events.paid] { paid(AdValue{"USD", 1200}); });
}

// The load of an advert made first and loaded after, reported through its own two events.
template <class Ad>
void LoadObject(Ad& ad, FullScreenAdState& st) {
    // Needs an advert already owned by a shared_ptr; on any other object shared_from_this throws.
    // The copies of `self` keep it alive until its answer has been delivered.
    auto self = ad.shared_from_this();
    BeginLoad(st, self, [self](const AdError* error) {
        // The handlers are looked up on delivery, so one assigned after LoadAd but before the
        // answer is still called.
        if (error) {
            if (self->OnAdFailedToLoad) self->OnAdFailedToLoad(*error);
        } else if (self->OnAdLoaded) {
            self->OnAdLoaded();
        }
    });
}

}  // namespace detail

using detail::FullScreenAdState;
using Phase = FullScreenAdState::Phase;

// --- the SDK ---

AdSize AdSize::CurrentOrientationAnchoredAdaptive(int width) {
    // Zero and negative widths become 1, so the result has a positive width.
    int w = std::max(1, width);
    // The height is 15% of the width, held between 50 and 90 units: 320 gives 48 and so 50, 412
    // gives 62, 800 gives 120 and so 90.
    return {w, std::clamp(static_cast<int>(std::lround(w * 0.15)), 50, 90)};
}

void PrimaryAds::Initialize(std::function<void(const InitializationStatus&)> onInitialized) {
    AdRuntime& rt = AdRuntime::Get();
    rt.networks.primaryStarting = true;
    // The ready flag is set when the delay ends and before the callback is queued, so
    // IsInitialized is already true inside it. With an empty callback the SDK still becomes ready.
    rt.After(rt.settings().primary.initDelay, [cb = std::move(onInitialized)] {
        AdRuntime& r = AdRuntime::Get();
        r.networks.primaryReady = true;
        if (cb) r.RaiseOnSdkThread([cb] { cb(InitializationStatus{}); });
    });
}

bool PrimaryAds::IsInitialized() { return AdRuntime::Get().networks.primaryReady; }
void PrimaryAds::SetApplicationVolume(float volume) {
    AdRuntime::Get().networks.applicationVolume = std::clamp(volume, 0.0f, 1.0f);
}
float PrimaryAds::ApplicationVolume() { return AdRuntime::Get().networks.applicationVolume; }
// 160 dpi counts as one pixel per unit, so 480 dpi gives 3. The floor of 0.5 also covers a screen
// that reports 0 dpi, which would otherwise give banners no size.
float PrimaryAds::ScreenDensity() { return std::max(0.5f, engine::Screen::dpi() / 160.0f); }
void PrimaryAds::ExecuteInUpdate(std::function<void()> fn) { AdRuntime::Get().PostToMainThread(std::move(fn)); }

// --- interstitial ---

InterstitialAd::InterstitialAd(std::string adUnitId)
    : state_(new FullScreenAdState{AdFormat::Interstitial, std::move(adUnitId)}) {}
InterstitialAd::~InterstitialAd() = default;

void InterstitialAd::LoadAd(const AdRequest&) { detail::LoadObject(*this, *state_); }

bool InterstitialAd::IsLoaded() const { return state_->phase == Phase::Loaded; }

// Each bound event holds `self` and tests its handler on delivery, so an unset handler is skipped.
// The `false` passed on selects the interstitial's running time.
void InterstitialAd::Show() {
    auto self = shared_from_this();
    detail::ShowEvents events;
    events.opened = [self] { if (self->OnAdOpening) self->OnAdOpening(); };
    events.closed = [self] { if (self->OnAdClosed) self->OnAdClosed(); };
    events.failed = [self](const AdError& e) { if (self->OnAdFailedToShow) self->OnAdFailedToShow(e); };
    detail::BeginShow(*state_, self, false, std::move(events));
}

// Changes the phase and nothing else: a pending load finds it when its delay ends, and queued
// events find it on delivery.
void InterstitialAd::Destroy() { state_->phase = Phase::Destroyed; }
const std::string& InterstitialAd::adUnitId() const { return state_->unitId; }

// --- rewarded ---

RewardedAd::RewardedAd(std::string adUnitId) : state_(new FullScreenAdState{AdFormat::Rewarded, std::move(adUnitId)}) {}
RewardedAd::~RewardedAd() = default;

void RewardedAd::LoadAd(const AdRequest&) { detail::LoadObject(*this, *state_); }

bool RewardedAd::IsLoaded() const { return state_->phase == Phase::Loaded; }

void RewardedAd::Show() {
    auto self = shared_from_this();
    detail::ShowEvents events;
    events.opened = [self] { if (self->OnAdOpening) self->OnAdOpening(); };
    events.reward = [self](const Reward& r) { if (self->OnUserEarnedReward) self->OnUserEarnedReward(r); };
    events.closed = [self] { if (self->OnAdClosed) self->OnAdClosed(); };
    events.failed = [self](const AdError& e) { if (self->OnAdFailedToShow) self->OnAdFailedToShow(e); };
    detail::BeginShow(*state_, self, true, std::move(events));
}

void RewardedAd::Destroy() { state_->phase = Phase::Destroyed; }
const std::string& RewardedAd::adUnitId() const { return state_->unitId; }

// --- rewarded interstitial ---

void RewardedInterstitialAd::Load(const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
    auto ad = std::make_shared<RewardedInterstitialAd>(adUnitId);
    // Until the answer arrives, the load itself holds the advert. On success the callback receives
    // shared ownership and must store it to keep the advert; after an error it gets null and the
    // object goes away with the callback.
    detail::BeginLoad(*ad->state_, ad, [ad, callback](const AdError* error) {
        if (!callback) return;
        if (error) callback(nullptr, error);
        else callback(ad, nullptr);
    });
}

RewardedInterstitialAd::RewardedInterstitialAd(std::string adUnitId)
    : state_(new FullScreenAdState{AdFormat::RewardedInterstitial, std::move(adUnitId)}) {}
RewardedInterstitialAd::~RewardedInterstitialAd() = default;

bool RewardedInterstitialAd::CanShowAd() const { return state_->phase == Phase::Loaded; }

void RewardedInterstitialAd::Show(std::function<void(const Reward&)> onUserEarnedReward) {
    auto self = shared_from_this();
    detail::ShowEvents events;
    events.opened = [self] { if (self->OnAdFullScreenContentOpened) self->OnAdFullScreenContentOpened(); };
    // The reward handler belongs to this one show and is not stored in the advert. Passing an
    // empty one means no reward event is raised.
    events.reward = std::move(onUserEarnedReward);
    events.closed = [self] { if (self->OnAdFullScreenContentClosed) self->OnAdFullScreenContentClosed(); };
    events.failed = [self](const AdError& e) {
        if (self->OnAdFullScreenContentFailed) self->OnAdFullScreenContentFailed(e);
    };
    events.paid = [self](const AdValue& v) { if (self->OnAdPaid) self->OnAdPaid(v); };
    detail::BeginShow(*state_, self, true, std::move(events));
}

void RewardedInterstitialAd::Destroy() { state_->phase = Phase::Destroyed; }

// --- app open ---

void AppOpenAd::Load(const std::string& adUnitId, engine::ScreenOrientation, const AdRequest&, LoadCallback callback) {
    auto ad = std::make_shared<AppOpenAd>(adUnitId);
    detail::BeginLoad(*ad->state_, ad, [ad, callback](const AdError* error) {
        if (!callback) return;
        if (error) callback(nullptr, error);
        else callback(ad, nullptr);
    });
}

AppOpenAd::AppOpenAd(std::string adUnitId) : state_(new FullScreenAdState{AdFormat::AppOpen, std::move(adUnitId)}) {}
AppOpenAd::~AppOpenAd() = default;

bool AppOpenAd::CanShowAd() const { return state_->phase == Phase::Loaded; }

void AppOpenAd::Show() {
    auto self = shared_from_this();
    detail::ShowEvents events;
    events.opened = [self] { if (self->OnAdFullScreenContentOpened) self->OnAdFullScreenContentOpened(); };
    events.closed = [self] { if (self->OnAdFullScreenContentClosed) self->OnAdFullScreenContentClosed(); };
    events.failed = [self](const AdError& e) {
        if (self->OnAdFullScreenContentFailed) self->OnAdFullScreenContentFailed(e);
    };
    events.impression = [self] { if (self->OnAdImpressionRecorded) self->OnAdImpressionRecorded(); };
    events.paid = [self](const AdValue& v) { if (self->OnAdPaid) self->OnAdPaid(v); };
    // Not rewarded, so an app-open advert runs for interstitialSeconds; the format carried in its
    // state still tells the two apart for scripts and the screen.
    detail::BeginShow(*state_, self, false, std::move(events));
}

void AppOpenAd::Destroy() { state_->phase = Phase::Destroyed; }

// --- banner ---

struct BannerView::State {
    // Has no Showing or Used: a banner can be loaded again while its strip is up, and visibility
    // is kept apart in `hidden`.
    enum class Phase { Created, Loading, Loaded, Failed, Destroyed };
    std::string unitId;
    AdSize size;
    AdPosition position;
    Phase phase = Phase::Created;
    // Remembers Show and Hide while there is no strip yet; the end of the load applies it.
    bool hidden = false;
    engine::Ref<engine::GameObject> strip;
};

namespace {

// The banner's picture: a product shot of sorts, a disc on a sky from violet to orange.
std::shared_ptr<engine::Sprite> BannerPicture(int side) {
    auto texture = engine::Texture2D::Create(side, side);
    const float n = static_cast<float>(side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float fx = static_cast<float>(x) / n, fy = static_cast<float>(y) / n;
            // Row 0 takes the orange end, and the colour moves towards violet as y grows.
            engine::Color c = engine::Color::Lerp({0.95f, 0.55f, 0.2f}, {0.4f, 0.2f, 0.7f}, fy);
            // Distances are fractions of the side, so the disc scales with it: at 37 pixels its
            // radius is about 8.
            if (std::hypot(fx - 0.5f, fy - 0.55f) < 0.22f) c = {1.0f, 0.93f, 0.6f};
            texture->SetPixel(x, y, c);
        }
    texture->name = "banner-picture";
    return engine::Sprite::FromTexture(texture, 100.0f);
}

// The banner's strip, drawn as a banner advert looks: an "Ad" mark in its corner, a picture and a
// line of text. It has its own overlay canvas in screen pixels, under the full-screen adverts.
engine::GameObject* BuildStrip(float width, float height, AdPosition position) {
    engine::GameObject* root = engine::GameObject::Create("BannerAd");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>()->sortingOrder = AdScreen::kSortingOrder - 1;
    // Serves as both anchor and pivot, so at position zero the bar lies flush against the bottom
    // (0) or top (1) edge and grows inwards.
    float y = position == AdPosition::Bottom ? 0.0f : 1.0f;
    engine::RectTransform* bar = ui::Rect("Banner", root->transform(), {0.5f, y}, {0, 0}, {width, height});
    bar->SetPivot({0.5f, y});
    bar->SetAnchoredPosition({0, 0});
    ui::Image(bar, engine::Color(0.97f, 0.97f, 0.95f));

    // The picture takes 74% of the height and the rest is split above and below it. A 50 pixel bar
    // gives a side of 37 and a margin of 7, from 6.5 rounded.
    const float side = std::round(height * 0.74f), margin = std::round((height - side) / 2);
    engine::RectTransform* picture = ui::Rect("Picture", bar, {0, 0.5f}, {margin + side / 2, 0}, {side, side});
    ui::Image(picture, engine::Color::white(), false)->sprite = BannerPicture(static_cast<int>(side));

    // The text starts after the picture and a margin on each side of it, and ends one margin
    // before the right edge. In a bar of 320 by 50 it starts at 51, is 262 wide and has its centre
    // at 182.
    const float textX = margin * 2 + side;
    engine::RectTransform* line = ui::Rect("Line", bar, {0, 0.5f}, {textX + (width - textX - margin) / 2, 0},
                                           {width - textX - margin, height});
    ui::Text(line, "A game you might like - free to play", std::max(12, static_cast<int>(height * 0.24f)),
             engine::Color(0.15f, 0.15f, 0.2f), engine::TextAnchor::MiddleLeft);

    // At least 14 pixels, so the mark stays readable on a low bar. The offsets are half its size,
    // which puts it exactly into the top left corner: 14 high, it is 22.4 wide and centred 11.2 in
    // and 7 down.
    const float markHeight = std::max(14.0f, std::round(height * 0.24f));
    engine::RectTransform* mark = ui::Rect("AdMark", bar, {0, 1}, {markHeight * 0.8f, -markHeight / 2},
                                           {markHeight * 1.6f, markHeight});
    ui::Image(mark, engine::Color(0.98f, 0.76f, 0.1f), false);
    ui::Text(ui::Stretched("Label", mark), "Ad", std::max(10, static_cast<int>(markHeight * 0.75f)),
             engine::Color(0.1f, 0.1f, 0.1f))->fontStyle = engine::FontStyle::Bold;
    // Keeps the strip across world loads, so it stays until BannerView::Destroy removes it.
    engine::DontDestroyOnLoad(root);
    return root;
}

}  // namespace

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : state_(new State{std::move(adUnitId), size, position, State::Phase::Created, false, {}}) {}

// The strip goes with Destroy; one left behind is an object of the run like any other.
BannerView::~BannerView() = default;

void BannerView::LoadAd(const AdRequest&) {
    if (state_->phase == State::Phase::Loading || state_->phase == State::Phase::Destroyed) return;
    state_->phase = State::Phase::Loading;
    auto self = shared_from_this();
    AdRuntime& rt = AdRuntime::Get();
    rt.After(rt.settings().primary.loadDelay, [self] {
        State& st = *self->state_;
        if (st.phase != State::Phase::Loading) return;
        AdRuntime& r = AdRuntime::Get();
        std::optional<AdError> error;
        // Same order of checks as LoadOutcome, which works on the full-screen state and cannot be
        // used here.
        if (st.unitId.empty()) error = AdError{AdErrorCode::kInvalidRequest, "Invalid request: the ad unit id is empty"};
        else if (r.TakeLoadScript(AdNetwork::Primary, AdFormat::Banner)) error = AdError{AdErrorCode::kNoFill, "No fill (scripted)"};
        else if (!r.Fills(AdNetwork::Primary)) error = AdError{AdErrorCode::kNoFill, "No fill"};
        if (error) {
            // A strip from an earlier successful load is left as it is; a failed reload does not
            // take it down.
            st.phase = State::Phase::Failed;
            r.RaiseOnSdkThread([self, e = *error] {
                if (self->state_->phase != State::Phase::Destroyed && self->OnBannerAdLoadFailed)
                    self->OnBannerAdLoadFailed(e);
            });
            return;
        }
        st.phase = State::Phase::Loaded;
        // Built on the first successful load and used again by later ones, so a reload does not
        // stack a second strip on the first.
        if (!st.strip)
            st.strip = BuildStrip(self->GetWidthInPixels(), self->GetHeightInPixels(), st.position);
        // Hide may have been called during the load, when there was no strip to switch off.
        st.strip->SetActive(!st.hidden);
        r.RaiseOnSdkThread([self] {
            if (self->state_->phase != State::Phase::Destroyed && self->OnBannerAdLoaded) self->OnBannerAdLoaded();
        });
    });
}

void BannerView::Show() {
    state_->hidden = false;
    if (engine::GameObject* strip = state_->strip.get()) strip->SetActive(true);
}

void BannerView::Hide() {
    state_->hidden = true;
    if (engine::GameObject* strip = state_->strip.get()) strip->SetActive(false);
}

void BannerView::Destroy() {
    // Set first and for good: a load still waiting returns at its phase check and so cannot build
    // a new strip after this one is gone.
    state_->phase = State::Phase::Destroyed;
    if (engine::GameObject* strip = state_->strip.get()) engine::Destroy(strip);
    state_->strip = nullptr;
}

bool BannerView::IsLoaded() const { return state_->phase == State::Phase::Loaded; }
bool BannerView::IsVisible() const { return state_->strip && state_->strip->activeSelf(); }
// Rounded to whole pixels: 50 units at a density of 2.625 are 131.25 and give 131.
float BannerView::GetHeightInPixels() const { return std::round(state_->size.height * PrimaryAds::ScreenDensity()); }
float BannerView::GetWidthInPixels() const { return std::round(state_->size.width * PrimaryAds::ScreenDensity()); }

}  // namespace platform
