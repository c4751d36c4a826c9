/*
 * Picks the sprite frame for a building type and level, then places and scales it from a table of
 * picture sizes and anchor pixels. The last type and level are stored so that a change of the box
 * size can repeat the layout.
 */
#include "View/Widget/BuildingFace.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"

// Row index is the type minus one. Type 5 at level 1 reads 273 by 145 with its anchor at (160,
// 85); at level 5 it reads 265 by 173 with (153, 93).
const int BuildingPropertyData::kTable[kTypeCount][8] = {
    {300, 178, 150, 89, 300, 197, 150, 98},    {300, 170, 150, 91, 300, 175, 150, 92},
    {300, 185, 150, 92, 300, 204, 150, 102},   {300, 204, 150, 102, 300, 210, 150, 105},
    {273, 145, 160, 85, 265, 173, 153, 93},    {593, 357, 426, 232, 610, 442, 434, 280},
    {290, 212, 150, 108, 277, 226, 148, 121},  {271, 203, 159, 132, 276, 235, 153, 120},
    {245, 173, 162, 99, 234, 198, 162, 114},   {247, 171, 163, 99, 254, 209, 158, 120},
    {267, 194, 155, 100, 300, 202, 150, 101},  {300, 209, 150, 104, 300, 254, 150, 127},
    {279, 175, 154, 100, 288, 197, 152, 104},  {282, 186, 155, 95, 279, 221, 152, 113},
    {282, 193, 150, 100, 290, 200, 150, 105},  {300, 178, 150, 94, 300, 190, 150, 100},
    {273, 183, 155, 92, 281, 205, 152, 103},   {273, 208, 155, 111, 278, 221, 150, 117},
    {244, 236, 150, 129, 250, 253, 150, 130},  {180, 136, 90, 68, 180, 136, 90, 68},
};

Hook<std::string(int, int)> BuildingFace::iconNamer("BuildingFace::iconNamer");

const int* BuildingFace::getProperty(int buildingType) {
    if (buildingType < 1 || buildingType > BuildingPropertyData::kTypeCount) return nullptr;
    return BuildingPropertyData::kTable[buildingType - 1];
}

bool BuildingFace::init() {
    if (!Layout::init()) return false;
    m_sprite = engine::Sprite::create();
    if (!m_sprite) return false;
    addChild(m_sprite);
    m_type = -1;
    m_level = 0;
    return true;
}

void BuildingFace::refresh(int buildingType, int level) {
    if (buildingType < 0) {
        m_sprite->setVisible(false);
        return;
    }
    m_sprite->setVisible(true);
    m_type = buildingType;
    m_level = level;
    std::string frameName;
    if (buildingType == kWallType) frameName = kWallFrame;
    else frameName = iconNamer(buildingType, level);
    // An unknown name leaves the sprite's former frame in place and is only logged; the layout
    // below still runs.
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (frame) m_sprite->setSpriteFrame(frame);
    else engine::log("BuildingFace: no picture for building type %d level %d", buildingType, level);

    const int* record = getProperty(buildingType);
    if (!record) return;
    const int* values = level <= 4 ? record : record + 4;
    // Read after the frame is set, because the anchor fraction divides the table's pixel by the
    // size of the current frame.
    const engine::Size& frameSize = m_sprite->getContentSize();
    if (frameSize.width > 0 && frameSize.height > 0)
        m_sprite->setAnchorPoint(engine::Point(values[2] / frameSize.width, values[3] / frameSize.height));
    m_sprite->setPosition(engine::Point(m_faceSize.width / 2, m_faceSize.height / 2));
    // The smaller ratio keeps the whole picture inside the box: type 1 at level 1 in a 150 by 100
    // box gets min(150/300, 100/178) = 0.5.
    m_sprite->setScale(std::min(m_faceSize.width / values[0], m_faceSize.height / values[1]));
}

void BuildingFace::setFaceSize(const engine::Size& size) {
    m_faceSize = size;
    setSize(size);
    // Before a first refresh the type is still -1, so this just hides the sprite.
    refresh(m_type, m_level);
}
