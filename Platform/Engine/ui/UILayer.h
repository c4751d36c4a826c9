#pragma once
// The layer that carries widgets: a window-sized root Layout (not touch-enabled) and the
// widget touch pipeline. It holds one touch at a time; other fingers go to standard handlers.

#include "2d/Layer.h"
#include "ui/Layout.h"

namespace engine::ui {

class UILayer : public Layer {
public:
    ENGINE_CREATE_FUNC(UILayer)
    UILayer();
    ~UILayer() override;
    bool init() override;
    void onExit() override;

    void addWidget(Widget* widget);
    void removeWidget(Widget* widget);
    Layout* getRootWidget() const { return m_rootWidget; }
    Widget* getWidgetByName(const std::string& name) const;

    // Overrides may return false to observe a touch without claiming it.
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

    // The widget that takes a touch beginning under it: walked in hit order, children before
    // parents, skipping invisible or disabled subtrees; the first touch-enabled widget that
    // passes the hit and clip tests and accepts in onTouchBegan. Null when none does.
    static Widget* findTouchTarget(Node* root, Touch* touch);

    Widget* getTouchedWidget() const { return m_touchedWidget; }

protected:
    void releaseTouchedWidget();
    // True when the touch is the one held and its widget is still on this layer's stage;
    // otherwise a held widget that left is let go.
    bool holdsTouch(Touch* touch);

    Layout* m_rootWidget = nullptr;
    Widget* m_touchedWidget = nullptr;
    int m_touchId = -1;
};

} // namespace engine::ui
