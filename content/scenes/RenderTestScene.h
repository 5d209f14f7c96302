#pragma once

namespace content {
// "RenderTest": a camera, a few overlapping coloured sprites, a particle burst and an interface
// canvas with a panel, a radial and a bar fill, a button that counts taps and a coloured label,
// so a person (or a screenshot test) can see every kind of drawing at once.
void RegisterRenderTestScene();
}  // namespace content
