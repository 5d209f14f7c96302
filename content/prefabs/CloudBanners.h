#pragma once
// The cloud banners of mode select: the full-screen banner and the force-update notice over
// everything, the home banner strip at the bottom of the menu and the support banner strip on
// the support screen, with the controller that fills them.

namespace engine {
class Transform;
}

namespace content {

void PlaceCloudBanners(engine::Transform* menuCanvas, engine::Transform* supportScreen);

}  // namespace content
