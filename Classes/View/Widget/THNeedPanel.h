#pragma once
// A requirement panel: a titled list of need rows, striped from the last row upwards.

#include <list>
#include <string>

#include "View/Widget/THNeedItem.h"
#include "ui/Layout.h"

namespace engine::ui {
class ImageView;
class ListView;
class Text;
}

class THNeedPanel : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(THNeedPanel)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_common_need_panel.json";
    static constexpr int kSampleRowTag = 100;
    // Far more needs than any upgrade or summon has; a longer list from the server is cut here.
    static constexpr int kMostRows = 100;

    bool init() override;
    void addItem(THNeedItem* item);
    void refreshItems(const std::list<MemTHNeedItem>& items);
    void refreshItems(const std::list<MemTHNeedItem>& items, const std::list<MemTHNeedItem2>& textItems);
    // Leaves row 0 to the caller.
    void refreshItemsFromOne(const std::list<MemTHNeedItem>& items, const std::list<MemTHNeedItem2>& textItems);
    // The title strip stays at the top of the new height.
    void setHight(float height);
    void setNameTitle(const std::string& title);
    void setNeedTitle(const std::string& title);
    void setOwnTitle(const std::string& title);
    void setAlwaysOk(bool alwaysOk) { m_alwaysOk = alwaysOk; }
    engine::ui::ListView* getItemList() const { return m_list; }
    THNeedItem* getItem(int index) const;

private:
    void fill(int start, const std::list<MemTHNeedItem>& items, const std::list<MemTHNeedItem2>& textItems);
    // The row at the index, made and appended when there is none.
    THNeedItem* rowAt(int index);
    void restripe();

    engine::ui::ImageView* m_back = nullptr;
    engine::ui::Widget* m_titleStrip = nullptr;
    engine::ui::Text* m_titles[3] = {};
    engine::ui::ListView* m_list = nullptr;
    bool m_alwaysOk = false;
};
