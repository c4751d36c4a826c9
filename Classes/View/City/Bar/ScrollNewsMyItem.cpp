/*
 * Builds one news row from a layout file and sizes it to its text. init finds the two labels and
 * has to succeed before prepareShow, which writes to them without another check.
 */
#include "View/City/Bar/ScrollNewsMyItem.h"

#include "Util/TimeUtil.h"
#include "View/City/Bar/NewsLinks.h"
#include "Core/Layout/MyGUIReader.h"
#include "base/Log.h"
#include "ui/Text.h"

bool ScrollNewsMyItem::init() {
    if (!Layout::init()) return false;
    MyGUIReader* reader = MyGUIReader::shareReader();
    if (!reader->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_time = dynamic_cast<engine::ui::Text*>(reader->getChildByPath(this, "lbl_time"));
    m_content = dynamic_cast<engine::ui::Text*>(reader->getChildByPath(this, "lbl_content"));
    if (!m_time || !m_content) {
        engine::log("ScrollNewsMyItem: layout %s lacks its labels", kLayoutFile);
        return false;
    }
    m_time->setColor(engine::Color3B(232, 211, 181));
    m_content->setHtmlEnabled(true);
    m_content->setTextHorizontalAlignment(0);
    m_content->setTextVerticalAlignment(1);
    NewsLinks::attach(m_content);
    return true;
}

float ScrollNewsMyItem::prepareShow(const MemGameNews& news) {
    m_news = news;
    m_time->setText(TimeUtil::formatTimeSecondsToDataTime(news.time));
    // The width is fixed and a height of 0 lets the text wrap as far down as it needs. The heights
    // are read after both texts are set: content 40 and time 20 give 40 + 20 + 5 = 65.
    m_content->setTextAreaSize(engine::Size(kContentWidth, 0));
    m_content->setText(news.content);
    const float height = m_content->getSize().height + m_time->getSize().height + 5;
    setSize(engine::Size(kContentWidth, height));
    return height;
}
