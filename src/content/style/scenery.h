// What the scenes share in three dimensions: the camera, the light behind the centrepiece, and blocks.
#pragma once

#include "engine/draw/box_renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/world.h"

namespace tenon {

Camera& addCamera(World& world, std::string name = "Main Camera");

// A soft disc of light behind whatever stands at `position`.
void addGlow(World& world, Vec3 position, float diameter);

Object& addBox(Object& parent, std::string name, Vec3 position, float edge, Material material);
// A solid block for a grid of that pitch. It is a little smaller, so that it stands inside a cell's glass.
Object& addBlock(Object& parent, std::string name, Vec3 position, float pitch, Color color);
Object& addGlassCell(Object& parent, std::string name, Vec3 position, float pitch);

// Shows the front, the top and the right side of whatever it turns.
Quat threeFaceTilt();

}  // namespace tenon
