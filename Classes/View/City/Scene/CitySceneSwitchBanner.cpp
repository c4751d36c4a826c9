/*
 * Fills a banner with the texts for the chosen scene and fades it out, then reports back. init
 * loads the layout and must succeed first, because prepareShow uses the three widgets without
 * checking them. The background and both labels run separate fades of equal timing, and only the
 * background's carries the callback, so it runs once per show.
 */
#include "View/City/Scene/CitySceneSwitchBanner.h"

#include "Core/SubSceneRoles.h"
#include "Model/DataManager.h"
#include "Util/LocalizationManager.h"
#include "Core/Dialog/BaseDialog.h"
#include "Core/Layout/MyGUIReader.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"
#include "ui/Text.h"

bool CitySceneSwitchBanner::init() {
    if (!UnvisitableWidget::init()) return false;
    engine::ui::Widget* root = BaseDialog::loadLayout(kLayoutFile);
    if (!root) return false;
    addChild(root);
    setSize(root->getSize());
    MyGUIReader* reader = MyGUIReader::shareReader();
    m_region = dynamic_cast<engine::ui::Text*>(reader->getChildByPath(root, "text_cityregion"));
    m_message = dynamic_cast<engine::ui::Text*>(reader->getChildByPath(root, "text_message"));
    m_background = reader->getChildByPath(root, "imageview_bg");
    // One missing or wrongly typed widget fails the whole banner, which is what lets prepareShow
    // go without checks.
    if (!m_region || !m_message || !m_background) {
        engine::log("CitySceneSwitchBanner: layout %s lacks its widgets", kLayoutFile);
        return false;
    }
    return true;
}

void CitySceneSwitchBanner::prepareShow(int sceneType, std::function<void()> callback) {
    LocalizationManager* strings = LocalizationManager::getInstance();
    const MemCity* city = DataManager::getInstance()->getCity();
    // The argument list for the formatted texts; without a city the name is just empty.
    const std::vector<std::string> name{city ? city->name : std::string()};
    switch (sceneType) {
    case CitySceneTypeInner:
        m_region->setText(strings->formatString("ui_cityscene_switch_inner_cityregion", name));
        m_message->setText(strings->getString("ui_cityscene_switch_inner_message"));
        break;
    case CitySceneTypeOuter:
        m_region->setText(strings->formatString("ui_cityscene_switch_outer_cityregion", name));
        m_message->setText(strings->getString("ui_cityscene_switch_outer_message"));
        break;
    case CitySceneTypeWorld:
        m_region->setText(strings->getString("ui_cityscene_switch_world"));
        m_message->setText(strings->getString("ui_cityscene_switch_world_message"));
        break;
    // An unknown scene type leaves the texts as they are, but the fades and the callback still
    // run.
    default:
        break;
    }
    // Holds for 1 second and fades for 1.5, so the callback comes about 2.5 seconds after the
    // call. It is captured by value because it runs long after this method has returned.
    m_background->runAction(engine::Sequence::create(
        engine::DelayTime::create(kHoldTime), engine::FadeTo::create(kFadeTime, 0),
        engine::CallFunc::create([callback] {
            if (callback) callback();
        })));
    for (engine::ui::Text* label : {m_region, m_message}) {
        label->runAction(engine::Sequence::create(engine::DelayTime::create(kHoldTime),
                                                  engine::FadeTo::create(kFadeTime, 0)));
    }
}
