#pragma once
// A building's level as sprite digits on a round badge, with a name plate that slides out when
// the city is zoomed in far enough. The badge and digits live in the label layer's batches;
// this node moves, scales, shows and removes them with itself.

#include <string>
#include <vector>

#include "2d/Node.h"

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
} // namespace engine

class CityGroundOtherNode;
class SingleCharSprite;

class BuildingLevelLabel : public engine::Node {
public:
    enum NameState { NameHidden = 0, NameMoving = 1, NameShown = 2 };

    static constexpr float kBadgeScale = 0.75f;
    static constexpr float kNameCheckInterval = 0.2f;
    static constexpr float kNameChangeGap = 3.f;
    static constexpr float kShowSpan = 0.43f;
    static constexpr float kHideSpan = 0.41f;
    static constexpr int kUpgradeActionTag = 0x4c564c;

    static BuildingLevelLabel* create(CityGroundOtherNode* labelLayer);
    bool initWithLayer(CityGroundOtherNode* labelLayer);
    ~BuildingLevelLabel() override;

    void setLevel(int level);
    void setName(const std::string& name) override;
    void setSettingShowName(bool flag);
    void toggleShowable(bool flag);
    void toggleEnable(bool flag);
    bool isEnabled() const { return m_enabled; }
    bool isShowable() const { return m_showable; }
    // Digits vanish, grow to 1.3 and settle at the base factor.
    void runUpgradeEffect();
    // Lays the digits out at factor × the label's horizontal scale; the stored factor stays.
    void setLevelScale(float factor);

    void showName();
    void hideName();
    void toShowState();
    void toHideState();
    void checkNameSpan(float dt);
    void checkVisible();

    // ---- the badge and digits follow the node ----
    using engine::Node::setPosition;
    void setPosition(const engine::Point& position) override;
    void setScale(float scale) override;
    void setScale(float scaleX, float scaleY) override;
    void setScaleX(float scaleX) override;
    void setScaleY(float scaleY) override;
    void setVisible(bool visible) override;
    void removeFromParentAndCleanup(bool cleanup) override;

    const std::vector<SingleCharSprite*>& getDigits() const { return m_digits; }
    engine::Sprite* getBadge() const { return m_badge; }
    engine::Label* getNameText() const { return m_nameText; }
    engine::Scale9Sprite* getNamePlate() const { return m_namePlate; }
    int getNameState() const { return m_nameState; }
    float getNameElapsed() const { return m_nameElapsed; }
    float getDigitFactor() const { return m_digitFactor; }
    bool getSettingShowName() const { return m_settingShowName; }

private:
    void layoutDigits(float factor);
    void detachOverlays();
    engine::Size nameTargetSize() const;

    std::vector<SingleCharSprite*> m_digits;
    engine::Sprite* m_badge = nullptr;
    engine::Label* m_nameText = nullptr;
    engine::Scale9Sprite* m_namePlate = nullptr;
    float m_nameElapsed = kNameChangeGap;
    int m_nameState = NameHidden;
    bool m_enabled = true;
    bool m_showable = true;
    bool m_settingShowName = true;
    float m_digitFactor = kBadgeScale;
    CityGroundOtherNode* m_labelLayer = nullptr;
};
