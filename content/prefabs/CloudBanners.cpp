/*
 * Creates the cloud banner widgets together with the controller that holds them. PlaceCloudBanners
 * puts the home strip on the menu canvas, the support strip on the support screen when there is
 * one, and the two full-screen widgets on an overlay canvas of their own. Each widget is built
 * hidden, with its loaders, text and buttons stored in its fields. The strips share a template
 * because their widget types use the same field names.
 */
#include "content/prefabs/CloudBanners.h"

#include <string>

#include "content/prefabs/MenuLook.h"
#include "content/prefabs/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/OverlayUi.h"
#include "presentation/widgets/ObjectSwitches.h"
#include "services/ImageLoader.h"
#include "services/banners/CloudAdsBannerController.h"

namespace content {

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
namespace ui = platform::ui;
using namespace look;

// Over the loading screens, under advert screens, as the legacy banner sits.
constexpr int kBannerSortingOrder = 1200;
const Color kShade(0.0f, 0.0f, 0.0f, 0.85f);

// An image that shows pictures from the web.
game::ImageLoader* Picture(RectTransform* rect) {
    // The white tint leaves a picture's colours unchanged, and keeping the aspect stops pictures
    // of unknown proportions from being stretched to the rect.
    engine::Image* image = ui::Image(rect, Color::white(), false);
    image->preserveAspect = true;
    auto* loader = rect->gameObject()->AddComponent<game::ImageLoader>();
    loader->rawImage = image;
    return loader;
}

// Icon, text and the two cycling buttons of a widget, laid out in `root` of the given height.
template <class Widget>
Widget* Strip(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size) {
    RectTransform* root = ui::Rect(name, parent, anchor, at, size);
    ui::Image(root, kShade, true);
    auto* widget = root->gameObject()->template AddComponent<Widget>();
    // The sizes follow from the strip's height. At 680 by 140 the icon is 120 wide and centred at
    // 70 + 50 = 120, so it spans 60 to 180 and clears the Prev button, which ends at 50. The text
    // gets 680 - 280 = 400.
    RectTransform* icon = ui::Rect("Icon", root, kLeft, {size.y / 2 + 50, 0}, {size.y - 20, size.y - 20});
    widget->iconLoader = Picture(icon);
    parts::OnClick(icon->gameObject()->AddComponent<engine::Button>(), widget, "OnClick");
    widget->content = parts::Label("Text", root, "", 24, kCentre, {40, 0}, {size.x - 2 * size.y, size.y - 20});
    widget->btnPrev = parts::CaptionButton("Prev", root, "<", kLeft, {25, 0}, {50, size.y - 20});
    widget->btnNext = parts::CaptionButton("Next", root, ">", kRight, {-25, 0}, {50, size.y - 20});
    root->gameObject()->SetActive(false);
    return widget;
}

game::FullscreenAdsBannerItemController* FullScreen(Transform* canvas) {
    RectTransform* root = ui::Stretched("CloudFullscreenBanner", canvas);
    ui::Image(root, kShade, true);
    auto* widget = root->gameObject()->AddComponent<game::FullscreenAdsBannerItemController>();
    // Made before the other parts so that it is drawn behind them. This widget has two loaders,
    // one for the backdrop and one for the picture.
    widget->backgroundLoader = Picture(ui::Stretched("Background", root));
    RectTransform* icon = ui::Rect("Picture", root, kCentre, {0, 80}, {600, 760});
    widget->iconLoader = Picture(icon);
    parts::OnClick(icon->gameObject()->AddComponent<engine::Button>(), widget, "OnClick");
    widget->content = parts::Label("Text", root, "", 34, kCentre, {0, -340}, {640, 100});
    // The controls keep above the band of the advert banner.
    widget->btnPrev = parts::CaptionButton("Prev", root, "<", kBottom, {-250, 230}, {120, 90});
    widget->btnNext = parts::CaptionButton("Next", root, ">", kBottom, {250, 230}, {120, 90});
    // Closing goes through a separate component on the same root, not through the banner widget.
    auto* closer = root->gameObject()->AddComponent<game::ObjectDisplayController>();
    parts::OnClick(parts::CaptionButton("Close", root, "CLOSE", kBottom, {0, 230}, {240, 90}), closer, "Hide");
    root->gameObject()->SetActive(false);
    return widget;
}

// Has an update button but no way to page or close, so the widget's fields for those are not set
// here. The shade covers the canvas and takes touches, which keeps what lies below out of reach
// while this is showing.
game::ForceUpdateCloudBannerItemController* ForceUpdate(Transform* canvas) {
    RectTransform* root = ui::Stretched("CloudForceUpdate", canvas);
    ui::Image(root, kShade, true);
    auto* widget = root->gameObject()->AddComponent<game::ForceUpdateCloudBannerItemController>();
    // Placed first so that the icon, text and button are drawn over the card.
    SlicedImage(ui::Rect("Card", root, kCentre, {0, 0}, {620, 620}), "popup", Color::white());
    widget->iconLoader = Picture(ui::Rect("Icon", root, kCentre, {0, 140}, {220, 220}));
    widget->content = parts::Label("Text", root, "A new version is out", 30, kCentre, {0, -60}, {560, 140}, kInk);
    parts::OnClick(parts::CaptionButton("Update", root, "UPDATE", kCentre, {0, -220}, {260, 90}, true), widget,
                   "OnClick");
    root->gameObject()->SetActive(false);
    return widget;
}

}  // namespace

void PlaceCloudBanners(Transform* menuCanvas, Transform* supportScreen) {
    // The controller gets an object of its own outside the canvases, so hiding a canvas does not
    // switch it off.
    auto* controller = engine::GameObject::Create("CloudAdsBanners")->AddComponent<game::CloudAdsBannerController>();
    // Above the band of the advert banner.
    controller->homeAdsBanner =
        Strip<game::HomeAdsBannerItemController>("CloudHomeBanner", menuCanvas, kBottom, {0, 200}, {680, 140});
    // `supportScreen` may be null; the support strip is then left out and its field is not
    // assigned. `menuCanvas` has no such check and is required.
    if (supportScreen)
        controller->supportAdsBanner = Strip<game::SupportAdsBannerItemController>("CloudSupportBanner", supportScreen,
                                                                                   kCentre, {0, -420}, {620, 120});
    engine::GameObject* overlay = ui::OverlayCanvas("CloudBannerCanvas", kBannerSortingOrder);
    controller->fullScreenAdsBanner = FullScreen(overlay->transform());
    // Made after the full-screen banner on the same canvas, so it is drawn on top if both are
    // showing.
    controller->forceUpdateBanner = ForceUpdate(overlay->transform());
}

}  // namespace content
