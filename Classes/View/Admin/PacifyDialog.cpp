/*
 * Fills a confirmation dialog for one pacify kind and sends that kind to the server. prepareShow
 * has to run first: it stores the kind, sets the texts and the picture, and records the changes
 * twice, as rows on screen and as amounts in m_items. sendAction later needs only the stored kind
 * and the city it is handed.
 */
#include "View/Admin/PacifyDialog.h"

#include <string>

#include "Core/Dialog/DialogRegistry.h"
#include "Protocol/CityMessages.h"
#include "Util/LocalizationManager.h"
#include "Util/SaturatingMath.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

// Indexed by PacifyType, as is kIntros below, so both arrays must keep the enum's order and gain
// an entry with each new kind.
const char* const kPictures[] = {"TarnholtUI/goverment_ui/goverment_pacify_rescue.jpg",
                                 "TarnholtUI/goverment_ui/goverment_pacify_pray.jpg",
                                 "TarnholtUI/goverment_ui/goverment_pacify_sky.jpg",
                                 "TarnholtUI/goverment_ui/goverment_pacify_amy.jpg"};
const char* const kIntros[] = {"pacify_intro_zz", "pacify_intro_qf", "pacify_intro_jt", "pacify_intro_zd"};

} // namespace

void PacifyDialog::prepareShow(PacifyType kind, int buildingId, const MemPacifyPeopleInfo& info) {
    // The kind indexes two arrays further down, so a value outside 0 to 3 is logged and dropped
    // before any member changes.
    if (kind < PacifyTypeRescue || kind > PacifyTypeArmy) {
        engine::log("PacifyDialog: no pacify kind %d", static_cast<int>(kind));
        return;
    }
    m_kind = kind;
    m_buildingId = buildingId;
    LocalizationManager* strings = LocalizationManager::getInstance();
    m_title->setText(text("pacify"));
    m_name->setText(strings->getString("pacify_type", kind));
    m_detail->setText("");
    setConfirmTitle(strings->getString("pacify_type", kind));
    m_icon->loadTexture(kPictures[kind]);
    m_intro->setText(text(kIntros[kind]));
    const std::string food = text("resource_name_food");
    const std::string gold = text("resource_name_gold");
    const std::string publicMind = text("government_txt_publicmind");
    const std::string discontent = text("task_resource_item_type_discontent");
    const std::string happiness = text("main_resource_txt_happiness");
    const std::string complaint = text("main_resource_txt_complaint");
    // The God and Army kinds fill only two rows; without this clearing the third would keep the
    // text of an earlier preparation.
    for (int row = 0; row < kChangeRows; ++row) {
        m_changeItems[row]->setText("");
        m_changeNums[row]->setText("");
    }
    switch (kind) {
    case PacifyTypeRescue:
        setChange(0, food, minus(info.zzFood), Change::Cost);
        setChange(1, publicMind, "+5", Change::Gain);
        // A fall in discontent helps the player, so it is passed as a Gain despite its minus sign.
        setChange(2, discontent, "-15", Change::Gain);
        // Costs are stored as negative amounts: 500 food becomes −500. The saturating subtraction
        // also copes with the lowest 32-bit value, whose plain negation would overflow.
        m_items = {{SaturatingMath::subtract32(0, info.zzFood), food}, {5, happiness}, {-15, complaint}};
        break;
    case PacifyTypePray:
        setChange(0, gold, minus(info.qfGold), Change::Cost);
        setChange(1, publicMind, "+25", Change::Gain);
        setChange(2, discontent, "-5", Change::Gain);
        m_items = {{SaturatingMath::subtract32(0, info.qfGold), gold}, {25, happiness}, {-5, complaint}};
        break;
    case PacifyTypeGod:
        setChange(0, food, minus(info.jtFood), Change::Cost);
        setChange(1, gold, minus(info.jtGold), Change::Cost);
        // This kind has two changes, so the third entry is an empty filler.
        m_items = {{SaturatingMath::subtract32(0, info.jtFood), food},
                   {SaturatingMath::subtract32(0, info.jtGold), gold},
                   {0, ""}};
        break;
    case PacifyTypeArmy:
        setChange(0, food, minus(info.zdFood), Change::Cost);
        setChange(1, text("resource_name_people"), plus(info.zdPeople), Change::Gain);
        m_items = {{SaturatingMath::subtract32(0, info.zdFood), food},
                   {info.zdPeople, text("resource_name_people")},
                   {0, ""}};
        break;
    }
}

void PacifyDialog::sendAction(int cityId) {
    BuildingDialogUtil::send(std::make_shared<Protocol::City::PacifyPeopleRequest>(cityId, static_cast<int>(m_kind)));
}

VH_REGISTER_DIALOG(PacifyDialog, PacifyDialog::kDialogType)
