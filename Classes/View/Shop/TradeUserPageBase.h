#pragma once
// The base of the three pages of the players' tab. A page slides in sideways and asks for its
// data when the slide has ended; a page that slides out removes itself.

#include "ui/Layout.h"

enum TradeUserPageType { TradeUserPageProcessing = 0, TradeUserPageBuy = 1, TradeUserPageSell = 2 };
// 0: enters from the right, leaves to the left; 1: enters from the left, leaves to the right.
enum TradeUserPageDirection { TradeUserPageToLeft = 0, TradeUserPageToRight = 1 };

class TradeUserPageBase : public engine::ui::Layout {
public:
    static constexpr float kSlideDuration = 0.5f;
    static constexpr float kSlideWidth = 720.f;

    void onExit() override;

    // ---- own virtual operations, in slot order ----
    virtual TradeUserPageType getPageType() const = 0;
    virtual void prepareShow() = 0;
    virtual void onShow(TradeUserPageDirection direction);
    virtual void onHide(TradeUserPageDirection direction);
    virtual void onRemove();

    bool isLeaving() const { return m_leaving; }

protected:
    // Loads the page's layout into the page with a black back of that height behind it.
    engine::ui::Widget* addBackAndLayout(const char* layoutFile, float backHeight);

private:
    bool m_leaving = false;
};
