#pragma once
// A bar showing width × percent ÷ 100 of its texture, from the left or from the right.

#include "ui/ImageRenderer.h"
#include "ui/Widget.h"

namespace engine::ui {

enum class LoadingBarType { LEFT = 0, RIGHT = 1 };

class LoadingBar : public Widget {
public:
    ENGINE_CREATE_FUNC(LoadingBar)
    LoadingBar();
    ~LoadingBar() override;
    bool init() override;
    std::string getDescription() const override { return "LoadingBar"; }

    void loadTexture(const std::string& file, TextureResType type = TextureResType::LOCAL);
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return m_bar.isScale9Enabled(); }
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return m_bar.getCapInsets(); }
    void setDirection(LoadingBarType direction);
    LoadingBarType getDirection() const { return m_direction; }
    // Clamped to 0..100: callers pass more.
    void setPercent(int percent);
    int getPercent() const { return m_percent; }
    // The part of the width the bar shows.
    float getShownWidth() const { return m_size.width * static_cast<float>(m_percent) / 100.0f; }

    Node* getVirtualRenderer() override { return m_bar.node() ? m_bar.node() : this; }

protected:
    void onSizeChanged() override;
    Size getContentRendererSize() const override { return m_bar.getTextureSize(); }
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;
    void layoutBar();

    ImageRenderer m_bar;
    LoadingBarType m_direction = LoadingBarType::LEFT;
    int m_percent = 100;
};

} // namespace engine::ui
