#pragma once
// The tab bar every feature dialog of a building puts on the shared building-dialog frame:
// the group joins the dialog, becomes the frame's lockable group and reports its switches.

#include "View/City/Dialog/BuildingFunctionDialog.h"
#include "View/Widget/GeneralTabGroups.h"

namespace FeatureDialogTabs {

// Null (and the dialog without tabs) when the bar's layout cannot be read.
template <class Group, class Dialog> Group* install(Dialog* dialog) {
    Group* group = Group::create();
    if (!group) return nullptr;
    dialog->addChild(group);
    dialog->setTabGroup(group);
    group->selectButton(0);
    group->addSwitchTabEventLisntener(dialog, &Dialog::onTabSwitch);
    dialog->moveInfoPanelTabOffset();
    return group;
}

// The second tab, as if the player had pressed it.
inline void selectNext(BuildingFunctionDialog* dialog) {
    GeneralTabGroup* group = dialog->getTabGroup();
    if (!group || group->getButtonsCount() < 2) return;
    const int old = group->getSelectedIndex();
    group->selectButton(1);
    group->fireSwitchTabEvent(old, 1);
}

} // namespace FeatureDialogTabs
