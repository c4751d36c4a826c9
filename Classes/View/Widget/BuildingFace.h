#pragma once
// A building's picture from the city sprite sheets, fitted into a box with the building's
// anchor pixel in the middle. Sprite frames belong to their sheets, so nothing is freed here.

#include <string>

#include "Base/Hook.h"
#include "ui/Layout.h"

namespace engine {
class Sprite;
}

// Per building type 1 to 20: picture width, height, anchor x, y for levels up to 4, then the
// same for level 5 and above.
struct BuildingPropertyData {
    static constexpr int kTypeCount = 20;
    static const int kTable[kTypeCount][8];
};

class BuildingFace : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(BuildingFace)
    static constexpr int kWallType = 20;
    static constexpr const char* kWallFrame = "inbuilding_wall_icon.png";

    bool init() override;
    // A negative type only hides the picture.
    void refresh(int buildingType, int level);
    void setFaceSize(const engine::Size& size);
    // The record of a type 1 to 20, else null.
    static const int* getProperty(int buildingType);

    int getBuildingType() const { return m_type; }
    int getLevel() const { return m_level; }
    engine::Sprite* getSprite() const { return m_sprite; }

    // The frame name of a building's picture (the city's buildings install it). Not
    // installed: only the wall has a picture.
    static Hook<std::string(int buildingType, int level)> iconNamer;

private:
    engine::Sprite* m_sprite = nullptr;
    engine::Size m_faceSize;
    int m_type = -1;
    int m_level = 0;
};
