#pragma once
// What the inner and outer grounds share when they dress themselves: the water-flow table
// rows, the background, looping frame sprites, and the background's scale that the figures on
// the ground take.

#include <memory>
#include <vector>

#include "math/Geometry.h"

namespace engine {
class Node;
class Sprite;
}

class CityCivilian;
class CityGround;
class CivilianWalkPath;

namespace GroundScenery {

struct WaterFlow {
    int kind;
    engine::Point position; // picture coordinates
    float rotation;
    float scaleX;
    float scaleY;
};

// The frame's sprite, or an empty one (logged) when the sheet is not loaded.
engine::Sprite* makeBackground(const char* frameName);
// A sprite of the first frame running the frames in an endless loop; null without the frame.
engine::Sprite* makeAnimatedSprite(const char* firstFrame, const char* const* frames, int count, float delay);
// The ground's background scale, or the fallback in both axes without a sized background.
engine::Point backgroundScale(const CityGround* ground, float fallback);
// Sets both axes through the single-axis setters, which every sprite kind marks dirty.
void scaleLike(engine::Node* node, const engine::Point& scale);
// A walk path through the picture points with 1 to the path's walker limit of townsfolk (drawn
// at random), each made by make, put on the layer and scaled like the background.
std::unique_ptr<CivilianWalkPath> makeWalkPath(const std::vector<engine::Point>& picturePoints, engine::Node* layer,
                                               const engine::Point& scale, CityCivilian* (*make)());

} // namespace GroundScenery
