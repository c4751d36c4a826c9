/*
 * Fills a panel from a layout file and arranges its texts in the height left between the two
 * flower images. Style and text setters change the widgets found in init, and the mode they leave
 * behind decides how layoutLabels divides the space. A size change repositions the images first
 * and then the labels. Layout work is held back by m_ready until all the child widgets are known.
 */
#include "View/Widget/EmptyListViewPanel.h"

#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Core/Layout/MyGUIReader.h"
#include "base/Log.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

constexpr const char* kLayoutFile = "TarnholtUI/game_listview_empty_panel.json";

struct StyleLook {
    engine::Color3B textColor;
    const char* flowerImage;
    int fontStyle;
};

// Indexed by the style's enum value, so the order must match: light at 0, dark at 1.
const StyleLook kStyles[] = {
    {engine::Color3B(224, 200, 153), ResourceName::Image::COMMON_SCROLL_FLOWER_LIGHT, 3},
    {engine::Color3B(71, 50, 55), ResourceName::Image::COMMON_SCROLL_FLOWER_DARK, 0},
};

float heightOf(engine::ui::Widget* widget) { return widget ? widget->getSize().height : 0.f; }

} // namespace

bool EmptyListViewPanel::init() {
    if (!Layout::init()) return false;
    MyGUIReader* reader = MyGUIReader::shareReader();
    if (!reader->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_background = dynamic_cast<engine::ui::ImageView*>(reader->getChildByPath(this, "imageview_bg"));
    m_top = dynamic_cast<engine::ui::ImageView*>(reader->getChildByPath(this, "imageview_top"));
    m_bottom = dynamic_cast<engine::ui::ImageView*>(reader->getChildByPath(this, "imageview_bottom"));
    m_title = dynamic_cast<engine::ui::Text*>(reader->getChildByPath(this, "text_title"));
    m_content = dynamic_cast<engine::ui::Text*>(reader->getChildByPath(this, "text_content"));
    // A child that is absent or of another type gives null from the cast; failing here lets the
    // other methods use the pointers unchecked.
    if (!m_background || !m_top || !m_bottom || !m_title || !m_content) {
        engine::log("EmptyListViewPanel: layout %s lacks its widgets", kLayoutFile);
        return false;
    }
    // Stretched to the sizes the layout computes, not to the pictures.
    m_background->ignoreContentAdaptWithSize(false);
    m_title->ignoreContentAdaptWithSize(false);
    m_content->ignoreContentAdaptWithSize(false);
    // Set before the calls below, because layoutLabels and onSizeChanged return early without it.
    m_ready = true;
    setStyle(EmptyListViewPanelStyleDark);
    setContentOnly(LocalizationManager::getInstance()->getString("game_txt_listview_empty"));
    for (engine::ui::Text* label : {m_title, m_content}) {
        label->setTextHorizontalAlignment(1);
        label->setTextVerticalAlignment(1);
    }
    // Runs after setStyle has loaded the flower images, whose heights the layout reads.
    onSizeChanged();
    return true;
}

void EmptyListViewPanel::setTitleContent(const std::string& title, const std::string& content) {
    m_mode = 0;
    m_title->setText(title);
    m_content->setText(content);
    m_title->setVisible(true);
    m_content->setVisible(true);
    layoutLabels();
}

void EmptyListViewPanel::setContentOnly(const std::string& content) {
    m_mode = 1;
    m_content->setText(content);
    m_content->setVisible(true);
    m_title->setVisible(false);
    layoutLabels();
}

void EmptyListViewPanel::setStyle(EmptyListViewPanelStyle style) {
    const int index = static_cast<int>(style);
    // The upper bound goes with the two entries of kStyles; a further style needs both changed.
    if (index < 0 || index > 1) return;
    const StyleLook& look = kStyles[index];
    for (engine::ui::Text* label : {m_title, m_content}) {
        label->setColor(look.textColor);
        label->setFontStyle(look.fontStyle);
    }
    m_top->loadTexture(look.flowerImage);
    m_bottom->loadTexture(look.flowerImage);
    m_top->setFlipY(false);
    // Both ends use the same picture, so the lower one is mirrored.
    m_bottom->setFlipY(true);
}

void EmptyListViewPanel::onSizeChanged() {
    Layout::onSizeChanged();
    // A size change can arrive while init is still running, before the child pointers are set.
    if (!m_ready) return;
    const float w = m_size.width;
    const float h = m_size.height;
    const float topHeight = heightOf(m_top);
    const float bottomHeight = heightOf(m_bottom);
    m_background->setPosition(engine::Point(w / 2, h / 2));
    // Gives up half of each flower's height: a panel 300 high with flowers of 40 gets a background
    // of 260.
    m_background->setSize(engine::Size(w, h - (topHeight + bottomHeight) * 0.5f));
    m_top->setPositionY(h);
    m_bottom->setPositionY(0);
    layoutLabels();
}

void EmptyListViewPanel::layoutLabels() {
    if (!m_ready) return;
    const float w = m_size.width;
    const float bottomHeight = heightOf(m_bottom);
    // In a panel 320 high with flowers of 40, free is 240. Content alone gets all of it, with its
    // Y in the middle at 160.
    const float free = m_size.height - heightOf(m_top) - bottomHeight;
    if (m_mode == 1) {
        m_content->setSize(engine::Size(w, free));
        m_content->setTextAreaSize(engine::Size(w, free));
        m_content->setPositionY(bottomHeight + free * 0.5f);
        return;
    }
    // The title takes the upper third and the content the rest. With 240 free above a flower of
    // 40, the title is 80 high at Y 240 and the content 160 high at Y 120.
    m_title->setSize(engine::Size(w, free / 3));
    m_title->setPositionY(free + bottomHeight - m_title->getSize().height * 0.5f);
    m_content->setSize(engine::Size(w, free * 2 / 3));
    m_content->setTextAreaSize(engine::Size(w, free * 2 / 3));
    // A third of the free height is also half of the content's two thirds, so this is the middle
    // of its area.
    m_content->setPositionY(free / 3 + bottomHeight);
}
