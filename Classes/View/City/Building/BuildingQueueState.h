#pragma once
// The small badge above a building that tells what is going on inside (drafts, research,
// trades, wounded, stationed troops, captives). It polls the store's building-state summary
// every 0.2 s, in memory only, and hides while its building is busy or the player switched
// building states off. The switch is read from the stored preferences once, when the badge is
// made; the ground passes on every later change, so a poll never reaches the Java side.

#include <string>
#include <string_view>

#include "2d/Node.h"

namespace engine {
class LabelAtlas;
class Sprite;
} // namespace engine

class BaseBuilding;
struct MemBuilding;
struct MemBuildingState;

class BuildingQueueState : public engine::Node {
public:
    static constexpr float kPollInterval = 0.2f;
    static constexpr float kContentScale = 0.5f;
    static constexpr const char* kDigitStrip = "Images/city_barrack_label_digits.png";

    bool init() override;

    // ---- own virtual operations, in slot order ----
    virtual void refresh();
    // Visible exactly when the settings-closed flag is false.
    virtual void show();
    virtual void hide();
    // The idle face: content hidden, idle animation shown.
    virtual void showFree();
    virtual void hideFree();
    virtual void setTarget(BaseBuilding* target);
    virtual void toNormalState();
    virtual void toProgressState();
    virtual void setSettingClose(bool closed);

    // One poll: by the record's state hide, or show and refresh.
    void poll(float dt);

    BaseBuilding* getTarget() const { return m_target; }
    engine::Sprite* getPlate() const { return m_plate; }
    engine::Sprite* getIcon() const { return m_icon; }
    engine::Node* getContent() const { return m_content; }
    engine::Node* getIdleAnimation() const { return m_idleAnimation; }
    engine::Node* getWorkAnimation() const { return m_workAnimation; }
    engine::LabelAtlas* getCountLabel() const { return m_countLabel; }
    bool isSettingClose() const { return m_settingsClosed; }

protected:
    // The summary, or null without one or without a target.
    MemBuildingState* getSummary() const;
    MemBuilding* getTargetRecord() const;
    int getTargetLevel() const;
    void setIconFrame(std::string_view frame);
    void addCountLabel();
    // The first poll on the next frame.
    void pollOnNextFrame();
    // The sleeping and working skeletons of the barrack and college.
    void addIdleAndWorkAnimations();

    engine::Sprite* m_plate = nullptr;
    engine::Sprite* m_icon = nullptr;
    // The name looked up, in a buffer kept across polls so a poll builds no string.
    std::string m_iconFrameName;
    BaseBuilding* m_target = nullptr;
    engine::Node* m_content = nullptr;
    engine::Node* m_idleAnimation = nullptr;
    engine::Node* m_workAnimation = nullptr;
    bool m_settingsClosed = false;
    engine::LabelAtlas* m_countLabel = nullptr;
};
