#include "View/Widget/THNeedPanel.h"

#include "Core/Layout/MyGUIReader.h"
#include "Util/RowBound.h"
#include "base/Log.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"
#include "ui/Text.h"

namespace {
constexpr const char* kBackPath = "img_upgrade_need_back";
constexpr const char* kTitlePath = "img_upgrade_need_back/img_upgrade_title_back";
constexpr const char* kListPath = "img_upgrade_need_back/list_need";
const char* const kTitleLabelPaths[3] = {"img_upgrade_need_back/img_upgrade_title_back/lbl_upgrade_title_name",
                                         "img_upgrade_need_back/img_upgrade_title_back/lbl_upgrade_title_need",
                                         "img_upgrade_need_back/img_upgrade_title_back/lbl_upgrade_title_own"};
} // namespace

bool THNeedPanel::init() {
    if (!Layout::init()) return false;
    MyGUIReader* reader = MyGUIReader::shareReader();
    if (!reader->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_back = dynamic_cast<engine::ui::ImageView*>(reader->getChildByPath(this, kBackPath));
    m_titleStrip = reader->getChildByPath(this, kTitlePath);
    m_list = dynamic_cast<engine::ui::ListView*>(reader->getChildByPath(this, kListPath));
    for (int i = 0; i < 3; ++i)
        m_titles[i] = dynamic_cast<engine::ui::Text*>(reader->getChildByPath(this, kTitleLabelPaths[i]));
    if (!m_back || !m_titleStrip || !m_list) {
        engine::log("THNeedPanel: layout %s lacks its back, title or list", kLayoutFile);
        return false;
    }
    m_alwaysOk = false;
    if (engine::Node* sample = m_list->getNodeByTag(kSampleRowTag)) sample->setVisible(false);
    return true;
}

THNeedItem* THNeedPanel::getItem(int index) const { return dynamic_cast<THNeedItem*>(m_list->getItem(index)); }

void THNeedPanel::addItem(THNeedItem* item) {
    if (!item) return;
    item->setAlwaysOk(m_alwaysOk);
    m_list->pushBackCustomItem(item);
    restripe();
}

void THNeedPanel::restripe() {
    const auto& rows = m_list->getItems();
    const std::size_t n = rows.size();
    for (std::size_t i = 0; i < n; ++i)
        if (auto* row = dynamic_cast<THNeedItem*>(rows[i])) row->showBackImage(i % 2 != n % 2);
}

THNeedItem* THNeedPanel::rowAt(int index) {
    if (THNeedItem* row = getItem(index)) return row;
    THNeedItem* row = THNeedItem::create();
    if (!row) return nullptr;
    m_list->pushBackCustomItem(row);
    restripe();
    return row;
}

void THNeedPanel::fill(int start, const std::list<MemTHNeedItem>& items, const std::list<MemTHNeedItem2>& textItems) {
    int index = start;
    const int shown =
        static_cast<int>(RowBound::rowsShown(start + items.size() + textItems.size(), "THNeedPanel", kMostRows));
    for (const MemTHNeedItem& item : items) {
        if (index >= shown) break;
        if (THNeedItem* row = rowAt(index)) {
            row->refresh(item);
            row->setAlwaysOk(m_alwaysOk);
        }
        ++index;
    }
    for (const MemTHNeedItem2& item : textItems) {
        if (index >= shown) break;
        if (THNeedItem* row = rowAt(index)) {
            row->refresh(item);
            row->setAlwaysOk(m_alwaysOk);
        }
        ++index;
    }
    while (static_cast<int>(m_list->getItems().size()) > index) m_list->removeLastItem();
}

void THNeedPanel::refreshItems(const std::list<MemTHNeedItem>& items) { fill(0, items, {}); }

void THNeedPanel::refreshItems(const std::list<MemTHNeedItem>& items, const std::list<MemTHNeedItem2>& textItems) {
    fill(0, items, textItems);
}

void THNeedPanel::refreshItemsFromOne(const std::list<MemTHNeedItem>& items,
                                      const std::list<MemTHNeedItem2>& textItems) {
    fill(1, items, textItems);
}

void THNeedPanel::setHight(float height) {
    setSize(engine::Size(getSize().width, height));
    m_back->ignoreContentAdaptWithSize(false);
    m_back->setSize(getSize());
    const float titleHeight = m_titleStrip->getSize().height;
    m_list->setSize(engine::Size(m_list->getSize().width, height - titleHeight));
    m_titleStrip->setPosition(engine::Point(m_titleStrip->getPosition().x, height - titleHeight / 2));
}

void THNeedPanel::setNameTitle(const std::string& title) {
    if (m_titles[0]) m_titles[0]->setText(title);
}

void THNeedPanel::setNeedTitle(const std::string& title) {
    if (m_titles[1]) m_titles[1]->setText(title);
}

void THNeedPanel::setOwnTitle(const std::string& title) {
    if (m_titles[2]) m_titles[2]->setText(title);
}
