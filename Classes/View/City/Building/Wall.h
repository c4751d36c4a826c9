#pragma once
// The city wall (type 20): the whole wall across the inner ground, laid out in code from two
// dozen segment sprites (one layout for levels 0 to 4, another from 5), with a scaffolding
// layout from a sheet of its own that is held only while the wall is built or torn down. Its
// picture stays invisible and serves the touch test.

#include <vector>

#include "View/City/Building/BaseBuilding.h"

class Wall : public BaseBuilding {
public:
    static constexpr int kType = BuildingType::Wall;
    static constexpr float kSegmentScale = 0.634765625f; // 1300 / 2048
    static constexpr const char* kConstructPlist = "Images/city_wall_construct.plist";
    static constexpr const char* kConstructTexture = "Images/city_wall_construct.png";
    static constexpr int kNoLayout = -1;

    ~Wall() override;

    int getType() const override { return kType; }
    // Drops the scaffold sheet's frames and texture.
    virtual void unloadConstructImage();

    // Layouts 1 and 2; nothing when that layout is already shown.
    void initTrueWallOne();
    void initTrueWallTwo();
    // The scaffold sheet is (re)loaded every time; the segments only when the layout changes.
    void initWallConstructOne();
    void initWallConstructTwo();
    void clearWallConstruct();

    void afterScaleBuilding(const engine::Size& box) override;
    void toNormalState(MemBuilding* record) override;
    void toConstructState(MemBuilding* record) override;
    void toDestroyState(MemBuilding* record) override;
    void showConstructSmoke() override;
    void showConstructHammer() override;
    void runUpgradeEffect() override;
    void onClicked() override;
    void setColor(const engine::Color3B& color) override;

    const std::vector<IsometrySprite*>& getWallSegments() const { return m_wallSegments; }
    const std::vector<IsometrySprite*>& getScaffoldSegments() const { return m_scaffoldSegments; }
    int getWallLayout() const { return m_wallLayout; }
    int getScaffoldLayout() const { return m_scaffoldLayout; }

protected:
    bool initKind() override;
    void placeOverlays(const engine::Point& position) override;

private:
    void showWallLayout(int layout);
    void showScaffoldLayout(int layout);
    void enterBusy(MemBuilding* record, Busy busy);
    void placeHammer();
    static int layoutForLevel(int level);

    std::vector<IsometrySprite*> m_wallSegments;
    std::vector<IsometrySprite*> m_scaffoldSegments;
    int m_wallLayout = kNoLayout;
    int m_scaffoldLayout = kNoLayout;
};
