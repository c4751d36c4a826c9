#pragma once
// One row of the system news: title, the server's news page (markup) and the time it came.

#include "Model/SocialRecords.h"
#include "ui/Layout.h"

namespace engine::ui {
class Text;
class Widget;
}

class ScrollNewsItem : public engine::ui::Layout {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/scrollnews_history_dialog_history_item.json";
    static constexpr float kContentWidth = 528.f;

    ENGINE_CREATE_FUNC(ScrollNewsItem)
    bool init() override;
    // Fills the row and answers its height.
    float prepareShow(const MemGameNews& news);
    const MemGameNews& getNews() const { return m_news; }
    engine::ui::Text* getContentLabel() const { return m_content; }

protected:
    engine::ui::Widget* createCloneInstance() override { return ScrollNewsItem::create(); }
    void copyClonedWidgetChildren(engine::ui::Widget*) override {}

private:
    engine::ui::Text* m_title = nullptr;
    engine::ui::Widget* m_flower = nullptr;
    engine::ui::Widget* m_task = nullptr;
    engine::ui::Text* m_content = nullptr;
    engine::ui::Text* m_time = nullptr;
    MemGameNews m_news;
};
