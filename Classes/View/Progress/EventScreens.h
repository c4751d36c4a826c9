#pragma once
// What the event screens share: texts, the clock in whole seconds, requests sent after their
// one-shot reply listener, outside text on labels, and the base of their components and rows,
// which loads a layout and drops everything it registered when it leaves the stage.

#include <string>

#include "View/Widget/OuterText.h"
#include "View/Widget/DynamicAnimateVListView.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Layout.h"

class CommonDialogBack;

namespace engine::ui {
class Text;
}

namespace EventScreens {

constexpr float kTickSeconds = 0.5f;

std::string text(const std::string& key);
// The server-calibrated clock in whole seconds.
long long nowSeconds();
// The duration text of a span of seconds, cut to whole seconds.
std::string duration(double seconds);

using OuterText::setOuterText;
// A row's solid background colour.
void setRowColour(engine::ui::Layout* row, const engine::Color3B& colour);
// The event back image behind a component (z -1), sized to it.
CommonDialogBack* addBack(engine::ui::Widget* owner);
void resizeBack(CommonDialogBack* back, const engine::Size& size);

// A list that shows rows as they come into view, sized to its holder, with the row model and
// the show listener; the caller places and adds it.
template <class Owner>
DynamicAnimateVListView* addList(engine::ui::Widget* holder, engine::ui::Widget* model, Owner* owner,
                                 void (Owner::*listener)(DynamicAnimateVListView*, int, engine::ui::Widget*)) {
    DynamicAnimateVListView* list = DynamicAnimateVListView::createWithConfig(0, 0, 0, DAVListStickTop);
    if (!list) return nullptr;
    list->setSize(holder->getSize());
    list->setItemModel(model);
    list->addItemShowEventListener(owner, listener);
    return list;
}

} // namespace EventScreens

class EventLayout : public engine::ui::Layout {
public:
    // Response listeners and game-event subscriptions of this widget go with it.
    void onExit() override;

protected:
    bool initWithLayoutFile(const char* layoutFile);
    // Reads a layout into this widget (a row whose layout depends on what it shows).
    bool loadLayoutFile(const char* layoutFile);
    template <class W> W* child(const std::string& path) { return WidgetLookup::widgetAt<W>(this, path, m_layoutFile); }
    // The component's height, its width kept.
    void setHeight(float height);
    // A clone is a fresh row of the same class, filled by its owner.
    void copyClonedWidgetChildren(engine::ui::Widget*) override {}

    const char* m_layoutFile = "";
};
