/*
 * Builds a tab bar from one row of a constant table, chosen by tab count, and hands the layout's
 * buttons to the base TabGroup. The derived groups call initWithTabs from init; setTitles and
 * setTabsLocked then work on the buttons registered there. Tab numbers are 1-based, while
 * getButtonAt and m_lockIcons count from 0, so tab k sits at k - 1.
 */
#include "View/Widget/GeneralTabGroups.h"

#include <algorithm>

#include "Util/ResourceName.h"
#include "Core/Layout/MyGUIReader.h"
#include "base/Log.h"
#include "ui/Button.h"

namespace {

struct TabBarLook {
    // Key of the row, and the number of btn_tab_ buttons its layout must hold.
    int tabs;
    const char* layout;
    const char* normalTexture;
    const char* selectTexture;
};

const TabBarLook kTabBars[] = {
    {2, "TarnholtUI/city_common_dlgtop_tab_2btn_pnl.json", ResourceName::Image::COMMON_DIALOG_TAB2_BTN_NORMAL,
     ResourceName::Image::COMMON_DIALOG_TAB2_BTN_SELECT},
    {3, "TarnholtUI/city_common_dlgtop_tab_3btn_pnl.json", ResourceName::Image::COMMON_DIALOG_TAB3_BTN_NORMAL,
     ResourceName::Image::COMMON_DIALOG_TAB3_BTN_SELECT},
    {4, "TarnholtUI/city_common_dlgtop_tab_4btn_pnl.json", ResourceName::Image::COMMON_DIALOG_TAB4_BTN_NORMAL,
     ResourceName::Image::COMMON_DIALOG_TAB4_BTN_SELECT},
};

constexpr float kTabBarY = 864.f;
constexpr float kTabFontSize = 28.f;
constexpr float kTabStrokeSize = 2.f;

engine::FontDefinition tabFont(const engine::Color3B& fill) {
    engine::FontDefinition font;
    font.fontSize = kTabFontSize;
    font.fontFillColor = fill;
    font.stroke.strokeEnabled = true;
    font.stroke.strokeSize = kTabStrokeSize;
    font.stroke.strokeColor = fill;
    return font;
}

} // namespace

bool GeneralTabGroup::initWithTabs(int tabCount) {
    if (!TabGroup::init()) return false;
    const TabBarLook* look = nullptr;
    for (const TabBarLook& bar : kTabBars)
        if (bar.tabs == tabCount) look = &bar;
    // A count without a row, such as 5, fails before any layout is read.
    if (!look) return false;
    MyGUIReader* reader = MyGUIReader::shareReader();
    if (!reader->initWidgetFromJsonFile(this, look->layout)) return false;
    m_tabCount = tabCount;
    std::vector<engine::ui::Button*> buttons;
    for (int tab = 1; tab <= tabCount; ++tab) {
        const std::string name = "btn_tab_" + std::to_string(tab);
        auto* button = dynamic_cast<engine::ui::Button*>(reader->getChildByPath(this, name));
        if (!button) {
            engine::log("GeneralTabGroup: %s lacks %s", look->layout, name.c_str());
            return false;
        }
        buttons.push_back(button);
        // Tab 1 gets a null entry so that tab k stays at index k - 1. The other icons are not
        // checked here, so an entry may be null.
        m_lockIcons.push_back(tab == 1 ? nullptr
                                       : reader->getChildByPath(this, name + "/lock_" + std::to_string(tab)));
    }
    setNormalTexture(look->normalTexture, engine::ui::TextureResType::LOCAL);
    setSelectTexture(look->selectTexture, engine::ui::TextureResType::LOCAL);
    setNormalFont(tabFont(engine::Color3B(199, 98, 9)));
    setSelectFont(tabFont(engine::Color3B(247, 243, 239)));
    // Buttons join the group only once all were found and its textures and fonts are set.
    for (engine::ui::Button* button : buttons) addButton(button);
    setPositionY(kTabBarY);
    return true;
}

engine::ui::Widget* GeneralTabGroup::getLockIcon(int tab) const {
    return tab >= 2 && tab <= m_tabCount ? m_lockIcons[tab - 1] : nullptr;
}

void GeneralTabGroup::setTitles(std::initializer_list<std::string> titles) {
    int index = 0;
    // The index advances with each title, even where it yields no button.
    for (const std::string& title : titles)
        if (engine::ui::Button* button = getButtonAt(index++)) button->setTitleText(title);
}

void GeneralTabGroup::setTabsLocked(int first, int last, bool locked) {
    // The start is raised to 2 and the end cut at m_tabCount, so tab 1 keeps its state: 3 to 4 on
    // a bar of four touches button indexes 2 and 3.
    for (int tab = std::max(first, 2); tab <= last && tab <= m_tabCount; ++tab) {
        if (engine::ui::Button* button = getButtonAt(tab - 1)) button->setPressedActionEnabled(!locked);
        if (engine::ui::Widget* icon = getLockIcon(tab)) icon->setVisible(locked);
    }
}
