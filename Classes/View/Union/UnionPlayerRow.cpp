/*
 * Builds and fills the part of a row that shows a player. A derived row calls initPlayerRow once
 * with its layout, its two button names and one listener, then showPlayer for each record.
 * showPlayer writes to the labels and avatar without checking them, so it may run only after
 * initPlayerRow has returned true.
 */
#include "View/Union/UnionPlayerRow.h"

#include "Base/BundleData.h"
#include "Core/ViewController.h"
#include "View/Widget/FaceBase.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {
constexpr int kPlayerCardType = -139;
constexpr const char* kPlayerCardClass = "UserRankInfoDialog";
constexpr float kValueGap = 10.f;
} // namespace

// Naming the dialog by type and class string keeps this code free of the dialog's header; the uid
// travels in the argument bundle.
void UnionPlayerRow::openPlayerCard(int uid) {
    BundleData args;
    args.addInt("uid", uid);
    ViewController::getInstance()->openDialog(kPlayerCardType, args, kPlayerCardClass);
}

bool UnionPlayerRow::initPlayerRow(const char* layoutFile, const char* firstButton, const char* secondButton,
                                   engine::ui::SEL_TouchEvent listener) {
    if (!initWithLayoutFile(layoutFile)) return false;
    m_name = child<engine::ui::Text>("lbl_name");
    m_rank = child<engine::ui::Text>("lbl_rank");
    m_prestige = child<engine::ui::Text>("lbl_prestige");
    m_city = child<engine::ui::Text>("lbl_city");
    m_nobility = child<engine::ui::Text>("lbl_nobility");
    auto* nameTitle = child<engine::ui::Text>("lbl_title_name");
    auto* nobilityTitle = child<engine::ui::Text>("lbl_title_nobility");
    auto* cityTitle = child<engine::ui::Text>("lbl_title_city");
    auto* prestigeTitle = child<engine::ui::Text>("lbl_title_prestige");
    auto* rankTitle = child<engine::ui::Text>("lbl_title_rank");
    m_first = child<engine::ui::Button>(firstButton);
    m_second = child<engine::ui::Button>(secondButton);
    if (!m_name || !m_rank || !m_prestige || !m_city || !m_nobility || !nameTitle || !nobilityTitle || !cityTitle ||
        !prestigeTitle || !rankTitle || !m_first || !m_second)
        return false;
    // Titles and values are paired by index, so both arrays must keep the same order.
    engine::ui::Widget* titles[4] = {nameTitle, nobilityTitle, cityTitle, prestigeTitle};
    engine::ui::Widget* values[4] = {m_name, m_nobility, m_city, m_prestige};
    UnionScreens::alignValuesRightOfTitles(titles, values, 4, kValueGap);
    // The rank is placed from its own title alone, apart from the four above: a title at x 40 and
    // 60 wide puts it at 40 + 60 + 10 = 110.
    m_rank->setPositionX(rankTitle->getPositionX() + rankTitle->getSize().width + kValueGap);
    m_face = UnionScreens::addUserFace(child<engine::ui::Widget>("pnl_face"), kAvatarBorder);
    if (!m_face) return false;
    setTouchEnabled(true);
    // The row and both buttons share one listener, which has to tell them apart by the sender.
    for (engine::ui::Widget* w : {static_cast<engine::ui::Widget*>(this), static_cast<engine::ui::Widget*>(m_first),
                                  static_cast<engine::ui::Widget*>(m_second)})
        w->addTouchEventListener(this, listener);
    return true;
}

void UnionPlayerRow::showPlayer(const std::string& name, int rank, int prestige, int cityCount,
                                const std::string& nobilityName, int face) {
    UnionScreens::setOuterText(m_name, name);
    m_rank->setText(UnionScreens::withCommas(rank));
    m_prestige->setText(UnionScreens::withCommas(prestige));
    m_city->setText(std::to_string(cityCount));
    m_nobility->setText(nobilityName);
    m_face->refresh(face);
}
