/*
 * Fills the maker hooks with lambdas that create the concrete views, so the embedding screens deal
 * only in the base types the hooks return. A maker whose view needs loading or preparing does that
 * before handing it over, and a failed creation comes back as null.
 */
#include "App/ViewFactories.h"

#include "View/Admin/MainProgressPanel.h"
#include "View/City/Bar/EnemyInfoEntryPanel.h"
#include "View/City/EmbeddedViews.h"
#include "View/Shop/GoodsIntroductionDialog.h"
#include "View/Social/MainChatBar.h"
#include "View/Union/ChooseFlagDialog.h"
#include "View/World/WorldGround.h"
#include "View/World/WorldTopBar.h"
#include "View/World/WorldUnionFlag.h"

void installViewFactories() {
    EmbeddedViews::makeProgressPanel.install([]() -> ProgressPanelBase* { return MainProgressPanel::create(); });
    EmbeddedViews::makeChatBar.install([]() -> engine::ui::Widget* { return MainChatBar::create(); });
    EmbeddedViews::makeWorldGround.install([](int cityId) -> engine::Node* {
        WorldGround* ground = WorldGround::create();
        if (ground) ground->load(cityId);
        return ground;
    });
    EmbeddedViews::makeWorldTopBar.install([](int cityId, engine::Node* ground) -> engine::ui::Widget* {
        WorldTopBar* bar = WorldTopBar::create();
        if (!bar) return nullptr;
        bar->prepareShow();
        // The city id packs two coordinates: 345012 is passed on as 12 and 345.
        bar->setDestLocation(cityId % 1000, cityId / 1000);
        // The ground comes as a plain Node; if it is null or of another type the cast gives null,
        // and the bar keeps the location set above.
        if (auto* world = dynamic_cast<WorldGround*>(ground)) world->addMoveEventHandler(bar, &WorldTopBar::setDestLocation);
        return bar;
    });
    WorldTopBar::enemyEntryMaker.install([]() -> engine::ui::Widget* {
        EnemyInfoEntryPanel* panel = EnemyInfoEntryPanel::create();
        if (panel) panel->prepareShow();
        return panel;
    });
    ChooseFlagDialog::worldFlagMaker.install([](int flagId) -> engine::Node* {
        WorldUnionFlag* flag = WorldUnionFlag::create();
        if (flag) flag->prepareShow(flagId, false);
        return flag;
    });
    GoodsIntroductionDialog::installAsDescriptionOpener();
}
