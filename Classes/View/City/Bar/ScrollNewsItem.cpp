#include "View/City/Bar/ScrollNewsItem.h"

#include "Util/TimeUtil.h"
#include "View/City/Bar/NewsLinks.h"
#include "Core/Layout/MyGUIReader.h"
#include "base/Log.h"
#include "ui/Text.h"

bool ScrollNewsItem::init() {
    if (!Layout::init()) return false;
    MyGUIReader* reader = MyGUIReader::shareReader();
    if (!reader->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_title = dynamic_cast<engine::ui::Text*>(reader->getChildByPath(this, "lbl_title"));
    m_flower = reader->getChildByPath(this, "img_flower");
    m_task = reader->getChildByPath(this, "img_task");
    m_content = dynamic_cast<engine::ui::Text*>(reader->getChildByPath(this, "lbl_content"));
    m_time = dynamic_cast<engine::ui::Text*>(reader->getChildByPath(this, "text_add_time"));
    if (!m_title || !m_content || !m_time) {
        engine::log("ScrollNewsItem: layout %s lacks its labels", kLayoutFile);
        return false;
    }
    // The server authors the news page as markup; its links follow the https rule.
    m_content->setHtmlEnabled(true);
    m_content->setTextHorizontalAlignment(0);
    m_content->setTextVerticalAlignment(1);
    m_content->setColor(engine::Color3B(0, 0, 0));
    m_content->setFontSize(20);
    m_time->setColor(engine::Color3B(0, 0, 0));
    NewsLinks::attach(m_content);
    return true;
}

float ScrollNewsItem::prepareShow(const MemGameNews& news) {
    m_news = news;
    m_title->setText(news.title);
    m_content->setTextAreaSize(engine::Size(kContentWidth, 0));
    m_content->setText(news.content);
    m_time->setText(TimeUtil::formatTimeSecondsToDataTime(news.time));
    const float h = m_content->getSize().height;
    if (h > 1) {
        setSize(engine::Size(600, h - 1 + 144));
        if (m_task) m_task->setPositionY(h - 1 + 111);
        m_title->setPositionY(h - 1 + 112);
    }
    return getSize().height;
}
