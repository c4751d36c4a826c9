#pragma once
// A button drawn by a skeletal animation that lights up while pressed. Inside a scroll view it
// lets go once the finger has moved more than 5 points, so the view can take the drag.

#include <string>

#include "Base/Hook.h"
#include "ui/Widget.h"

class SpineButton : public engine::ui::Widget {
public:
    static constexpr float kPressedBrightness = 1.5f;
    static constexpr float kDragSlop = 5.f;
    static constexpr const char* kClickSound = "music/click_button.ogg";

    // Makes the skeletal animation, in its setup pose, from the two files and the scale; null
    // when it cannot. Not installed: the engine's skeleton is made.
    static Hook<engine::Node*(const std::string& skeletonFile, const std::string& atlasFile, float scale)>
        skeletonFactory;

    // Null when the animation cannot be made.
    static SpineButton* create(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    using engine::ui::Widget::init;
    virtual bool init(const std::string& skeletonFile, const std::string& atlasFile, float scale);

    std::string getDescription() const override { return "SpineButton"; }
    engine::Node* getVirtualRenderer() override { return m_skeleton; }
    void setAnchorPoint(const engine::Point& anchor) override;
    void ignoreContentAdaptWithSize(bool ignore) override;
    void setWidgetsize(const engine::Size& size);

    const engine::Size& getSkeletonSize() const { return m_skeletonSize; }
    const engine::Size& getWidgetsize() const { return m_widgetSize; }
    float getSkeletonScaleX() const { return m_scaleX; }
    float getSkeletonScaleY() const { return m_scaleY; }

protected:
    engine::Size getContentRendererSize() const override { return m_skeletonSize; }
    void onSizeChanged() override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void onTouchMoved(engine::Touch* touch) override;
    engine::ui::Widget* createCloneInstance() override;
    void copySpecialProperties(engine::ui::Widget* model) override;

private:
    bool initRenderer();
    void rescale();
    bool isInTouchScrollView() const;

    std::string m_skeletonFile;
    std::string m_atlasFile;
    float m_scale = 1.f;
    engine::Node* m_skeleton = nullptr;
    engine::Size m_skeletonSize;
    engine::Size m_widgetSize;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
};
