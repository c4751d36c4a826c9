#pragma once
// One tile of the world map: the terrain or city picture of its grid record, the city record
// that concerns it (its own city, or the city that owns the field), the border of the player's
// field state, and the tap that opens the tile popup.

#include <memory>

#include "Model/MemWorld.h"
#include "Util/WorldIds.h"
#include "sprites/Sprite.h"

// Which picture a city record gives its tile; city labels place their flag by it too.
enum class CityImageKind { Barbarian, Player, County, Shire, Province, Capital, Npc };

class GroundTile : public engine::Sprite {
public:
    static constexpr int kBarbarianUid = 894;
    static constexpr int kCityTileType = 0;

    // Null when the tile's picture is missing.
    static GroundTile* createWithWorldGridInfo(const MemWorldGridInfo* grid);
    bool initWithWorldGridInfo(const MemWorldGridInfo* grid);
    ~GroundTile() override;
    void onExit() override;

    static const char* getTileImageName(int type, int level);
    static CityImageKind getCityImageKind(const MemWorldCityInfo& city);
    static const char* getCityImageName(const MemWorldCityInfo& city);
    static bool isBigCityType(int cityType) { return cityType == 3 || cityType == 4; }
    // The border of a field state: red in battle, none while "ownerState" is set, green for the
    // current city's field, white for another.
    static const char* getBackgroundStateFrame(const MemFieldState* state);

    void refreshWithWorldCityInfo(const MemWorldCityInfo* city);
    void refreshWithFieldState(const MemFieldState* state);

    int getTileId() const { return WorldIds::tileIdFromGridId(m_grid.wid); }
    int getTileType() const { return m_grid.type; }
    void getTilePosition(TilePosition& position) const { position = WorldIds::positionOfGridId(m_grid.wid); }
    TilePosition getTilePosition() const { return WorldIds::positionOfGridId(m_grid.wid); }
    const MemWorldGridInfo& getGridInfo() const { return m_grid; }
    const MemWorldCityInfo* getCityInfo() const { return m_city.get(); }
    MemWorldCityInfo* getCityInfo() { return m_city.get(); }

    void onClick();
    void trueOnClick();
    bool isClickable() const { return m_clickable; }
    bool isPressed() const { return m_pressed; }
    engine::Sprite* getBorder() const { return m_border; }

private:
    MemWorldGridInfo m_grid;
    std::unique_ptr<MemWorldCityInfo> m_city;
    bool m_clickable = false;
    bool m_pressed = false;
    engine::Sprite* m_border = nullptr;
};
