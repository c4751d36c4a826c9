#pragma once
// The popup of a wild tile, free or held as a field: its kind, level, place, picture, yields and
// owner, and the orders the owner allows (scouting, pillaging and occupying a stranger's tile,
// entering one's own or a union member's field, moving the city onto free plain ground).

#include <string>

#include "View/World/TileInfoDialog.h"

namespace engine {
class Sprite;
}

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class WildTileInfoDialog : public TileInfoDialog {
public:
    ENGINE_CREATE_FUNC(WildTileInfoDialog)
    static constexpr const char* kLayoutFile = "TarnholtUI/world_wild_dlg.json";
    static constexpr float kTileInset = 40.625f;
    static constexpr float kTileScale = 0.64f;

    bool init() override;

    void prepareShow(const MemWorldGridInfo* grid, const MemWorldCityInfo* city) override;
    // Opened by type and class from another feature: the encoded grid and city records.
    void prepareShowWith(const BundleData& args) override;
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) override;
    std::string getJsonFile() override { return kLayoutFile; }

    // The description value D and the resource line value R of a field of the type and level.
    static int descriptionValue(int type, int level);
    static int resourceValue(int type, int level);

    engine::Sprite* getTileSprite() const { return m_tileSprite; }

private:
    void onWarFlagChanged() override;
    void fillOwner();
    void fillButtons();
    void fillPicture();
    void fillYields();
    bool isFriendlyField() const;

    engine::ui::Widget* m_tileImage = nullptr;
    engine::Sprite* m_tileSprite = nullptr;
};
