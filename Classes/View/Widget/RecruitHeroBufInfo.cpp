/*
 * Shows a hero's three attributes as six percentage lines in two columns. The table kLines drives
 * it: row i names the widget, caption and attribute of m_labels[i], so the table order is also the
 * index order of getBonusLabel(). The hero overloads of prepareShow() reduce their record to
 * bravery, affairs and wisdom and pass these to the overload that writes the labels. init() must
 * have succeeded before sizes or texts are set, since the widgets are not checked again.
 */
#include "View/Widget/RecruitHeroBufInfo.h"

#include "Core/Layout/MyGUIReader.h"
#include "Model/MemHero.h"
#include "Model/MemHotelHero.h"
#include "Service/RecruitUtil.h"
#include "Util/LocalizationManager.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

constexpr const char* kOwner = "RecruitHeroBufInfo";
constexpr float kColumnX = 35.f;

enum Attribute { Bravery, Affairs, Wisdom };

// One label: its path in the layout, the key of its caption and the attribute that supplies its
// number.
struct BonusLine {
    const char* path;
    const char* caption;
    Attribute attribute;
};

// Chief columns first, then the troop's, in label order.
const BonusLine kLines[RecruitHeroBufInfo::kLabelCount] = {
    {"lbl_chief_res", "starhero_rumor_txt_resourceadd", Affairs},
    {"lbl_chief_train", "starhero_rumor_txt_trainadd", Bravery},
    {"lbl_troop_atk", "starhero_rumor_txt_attackadd", Bravery},
    {"lbl_troop_def", "starhero_rumor_txt_defenceadd", Wisdom},
    {"lbl_chief_build", "starhero_rumor_txt_buildadd", Affairs},
    {"lbl_chief_study", "starhero_rumor_txt_scienceadd", Wisdom},
};

// These are the positions of the attack and defence rows in kLines; reordering the table means
// changing them too.
bool isTroopLine(int index) { return index == 2 || index == 3; }

} // namespace

bool RecruitHeroBufInfo::init() {
    if (!Layout::init()) return false;
    MyGUIReader* reader = MyGUIReader::shareReader();
    if (!reader->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_back = WidgetLookup::widgetAt<engine::ui::ImageView>(this, "img_des_back", kOwner);
    m_troopTitle = WidgetLookup::childAt(this, "lbl_troop_titlt", kOwner);
    m_chiefTitle = WidgetLookup::childAt(this, "lbl_chief_title", kOwner);
    if (!m_back || !m_troopTitle || !m_chiefTitle) return false;
    for (int i = 0; i < kLabelCount; ++i) {
        m_labels[i] = WidgetLookup::widgetAt<engine::ui::Text>(this, kLines[i].path, kOwner);
        if (!m_labels[i]) return false;
        // bonusMarkup() returns font tags, which the label would otherwise show as plain text.
        m_labels[i]->setHtmlEnabled(true);
    }
    return true;
}

void RecruitHeroBufInfo::setInfoSize(float width, float height) {
    // Makes the image keep the size set next instead of following its texture's own size.
    m_back->ignoreContentAdaptWithSize(false);
    m_back->setSize(engine::Size(width, height));
    m_troopTitle->setPositionX(kColumnX);
    // The chief column starts half the width further right: a width of 400 puts the troop column
    // at 35 and this one at 235.
    m_chiefTitle->setPositionX(kColumnX + width / 2);
    for (int i = 0; i < kLabelCount; ++i) m_labels[i]->setPositionX(isTroopLine(i) ? kColumnX : kColumnX + width / 2);
}

std::string RecruitHeroBufInfo::bonusMarkup(const std::string& caption, int value) {
    return "<font color='#e8d3b5'>" + caption + " </font><font color='#36ff00'>+" + std::to_string(value) + "%</font>";
}

engine::ui::Text* RecruitHeroBufInfo::getBonusLabel(int index) const {
    return index >= 0 && index < kLabelCount ? m_labels[index] : nullptr;
}

void RecruitHeroBufInfo::prepareShow(int bravery, int affairs, int wisdom) {
    LocalizationManager* strings = LocalizationManager::getInstance();
    for (int i = 0; i < kLabelCount; ++i) {
        // Each attribute feeds two lines. Bravery 10, affairs 20 and wisdom 30 give 20, 10, 10,
        // 30, 20, 30 in label order.
        const int value = kLines[i].attribute == Bravery ? bravery : kLines[i].attribute == Affairs ? affairs : wisdom;
        m_labels[i]->setText(bonusMarkup(strings->getString(kLines[i].caption), value));
    }
}

// The pointer goes on to RecruitUtil unchecked, so what null gives is decided there.
void RecruitHeroBufInfo::prepareShow(const MemHero* hero) {
    prepareShow(RecruitUtil::getActualBravery(hero), RecruitUtil::getActualAffairs(hero),
                RecruitUtil::getActualWisdom(hero));
}

void RecruitHeroBufInfo::prepareShow(const MemHotelHero* hero) {
    // Without a hero the labels keep the texts they had.
    if (!hero) return;
    prepareShow(RecruitUtil::sumBravery(*hero), RecruitUtil::sumAffairs(*hero), RecruitUtil::sumWisdom(*hero));
}

void RecruitHeroBufInfo::prepareShow(const MemHotelStarHero* hero) {
    if (!hero) return;
    prepareShow(RecruitUtil::sumBravery(*hero), RecruitUtil::sumAffairs(*hero), RecruitUtil::sumWisdom(*hero));
}
