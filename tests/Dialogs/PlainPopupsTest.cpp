// The popups that only show their layout's texts: each opens by its type and its close button
// closes it.

#include <string>

#include "CityBars/CityBarsFixture.h"
#include "Core/ViewController.h"
#include "ui/Widget.h"

namespace varnhelm::test {
namespace {

using PlainPopups = CityBarsFixture;

// The first node under root whose path of names ends with the path.
engine::Node* findEndingWith(engine::Node* root, const std::string& path, const std::string& prefix = "") {
    for (engine::Node* child : root->engine::Node::getChildren()) {
        const std::string at = child->getName().empty() ? prefix : prefix + "/" + child->getName();
        if (at.size() >= path.size() + 1 && at.compare(at.size() - path.size() - 1, std::string::npos, "/" + path) == 0)
            return child;
        if (engine::Node* found = findEndingWith(child, path, at)) return found;
    }
    return nullptr;
}

TEST_F(PlainPopups, EachClosesByItsCloseButton) {
    struct Case {
        const char* className;
        int type;
        const char* close;
    };
    const Case cases[] = {
        {"CommandIntroductionDialog", -209, "img_back/btn_close"},
        {"EnemyInfoWarsIntroductionDialog", -190, "img_back/btn_close"},
        {"HeroAttrHelpDialog", -206, "img_back/btn_close"},
        {"MailIntroductionDialog", -218, "btn_close"},
        {"RecallHeroIntroductionDialog", -212, "img_back/btn_close"},
        {"TroopInfoIntroductionDialog", -217, "img_back/btn_close"},
        {"UnionRelationDetailDialog", -195, "img_back/btn_close"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        BaseDialog* dialog = view()->openDialog(c.type, BundleData(), c.className);
        ASSERT_NE(dialog, nullptr);
        stepFor(1.0);
        auto* close = dynamic_cast<engine::ui::Widget*>(findEndingWith(dialog, c.close));
        ASSERT_NE(close, nullptr);
        tapWidget(close);
        stepFor(1.0);
        EXPECT_EQ(view()->getDialogCount(), 0);
        view()->removeAllDialogs();
        step();
    }
}

} // namespace
} // namespace varnhelm::test
