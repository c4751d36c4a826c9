#pragma once
// One row of the player's own news: its time above the server's text (markup).

#include "Model/SocialRecords.h"
#include "ui/Layout.h"

namespace engine::ui {
class Text;
class Widget;
}

class ScrollNewsMyItem : public engine::ui::Layout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/scrollnews_my_message.json";
    static constexpr float kContentWidth = 600.f;

    ENGINE_CREATE_FUNC(ScrollNewsMyItem)
    bool init() override;
    // Fills the row and answers its height: content, time and 5 between.
    float prepareShow(const MemGameNews& news);
    const MemGameNews& getNews() const { return m_news; }
    engine::ui::Text* getContentLabel() const { return m_content; }

protected:
    engine::ui::Widget* createCloneInstance() override { return ScrollNewsMyItem::create(); }
    void copyClonedWidgetChildren(engine::ui::Widget*) override {}

private:
    engine::ui::Text* m_time = nullptr;
    engine::ui::Text* m_content = nullptr;
    MemGameNews m_news;
};
