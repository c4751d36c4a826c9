/*
 * Small fill steps shared by union rows: a flag scaled to its holder, tag and name side by side,
 * and a member count.
 */
#include "View/Union/UnionRowFill.h"

#include "View/Union/UnionScreens.h"
#include "View/Widget/UnionFlagNode.h"
#include "ui/Text.h"

namespace UnionRowFill {

UnionFlagNode* addFlag(engine::ui::Widget* holder) {
    UnionFlagNode* flag = UnionFlagNode::create();
    if (!flag || !holder) return nullptr;
    flag->setScale(holder->getSize().width / UnionFlagNode::kWidth);
    holder->addChild(flag);
    return flag;
}

void showTagAndName(engine::ui::Text* tagLabel, engine::ui::Text* nameLabel, const std::string& tag,
                    const std::string& name) {
    UnionScreens::setOuterText(tagLabel, "[" + tag + "]");
    // Needs the tag's text set first, since that decides its width: a tag at x 20 and 60 wide puts
    // the name at 80.
    nameLabel->setPositionX(tagLabel->getPositionX() + tagLabel->getSize().width);
    UnionScreens::setOuterText(nameLabel, name);
}

std::string members(int member, int maxMember) { return std::to_string(member) + "/" + std::to_string(maxMember); }

} // namespace UnionRowFill
