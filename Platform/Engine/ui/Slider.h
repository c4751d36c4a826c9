/*
 * A widget whose value is a whole percent, drawn by separate image renderers for the bar, its
 * filled part and a ball per press state. Touch handlers and setPercent both change m_percent, and
 * layoutParts then brings the images into line with it. Only the touch path reports to the
 * listener, which is either a member function or a std::function.
 */
#pragma once
// A bar with a ball; touches set the percent, reported after every began and moved.

#include "ui/ImageRenderer.h"
#include "ui/Widget.h"

namespace engine::ui {

enum class SliderEventType { PERCENT_CHANGED = 0 };

typedef void (Ref::*SEL_SlidPercentChangedEvent)(Ref* sender, SliderEventType type);
#define sliderpercentchangedselector(_SELECTOR) static_cast<::engine::ui::SEL_SlidPercentChangedEvent>(&_SELECTOR)

class Slider : public Widget {
public:
    ENGINE_CREATE_FUNC(Slider)
    Slider();
    ~Slider() override;
    bool init() override;
    std::string getDescription() const override { return "Slider"; }

    void loadBarTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadProgressBarTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                              TextureResType type = TextureResType::LOCAL);
    void loadSlidBallTextureNormal(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadSlidBallTexturePressed(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void loadSlidBallTextureDisabled(const std::string& file, TextureResType type = TextureResType::LOCAL);

    // Values outside 0 to 100 are clamped, so 130 becomes 100. No event is raised, so a listener
    // may call this without being called again.
    void setPercent(int percent);
    int getPercent() const { return m_percent; }

    template <class T, class C>
    void addEventListenerSlider(T* target, void (C::*member)(Ref*, SliderEventType)) {
        // The cast to a Ref member is valid only because target is a C object deriving from Ref. T
        // and C are deduced apart, so a handler inherited from a base of T is accepted.
        m_eventListener.set(static_cast<Ref*>(target), static_cast<SEL_SlidPercentChangedEvent>(member));
    }
    void addEventListenerSlider(std::function<void(Ref*, SliderEventType)> listener) {
        m_eventListener.set(std::move(listener));
    }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    // Falls back to the slider itself while the bar has no node.
    Node* getVirtualRenderer() override { return m_bar.node() ? m_bar.node() : this; }

protected:
    void onSizeChanged() override;
    Size getContentRendererSize() const override { return m_bar.getTextureSize(); }
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;
    void percentFromTouch(const Point& worldPoint);
    void layoutParts();

    ImageRenderer m_bar{-2};
    ImageRenderer m_progressBar{-1};
    ImageRenderer m_ballNormal{1};
    ImageRenderer m_ballPressed{1};
    ImageRenderer m_ballDisabled{1};
    // Written only through setPercent, which keeps it in 0 to 100; layoutParts divides by 100
    // relying on that range.
    int m_percent = 0;
    WidgetListener<SEL_SlidPercentChangedEvent, Ref*, SliderEventType> m_eventListener;
};

} // namespace engine::ui
