// The widget lookups the account, guide and rating layers share: a missing widget and one of
// the wrong kind both come back null with a line naming the owner.
#include <gtest/gtest.h>

#include "View/Login/AccountDialogUtil.h"
#include "support/EngineFixture.h"
#include "ui/Button.h"
#include "ui/Layout.h"

namespace varnhelm::test {
namespace {

class DialogUtil : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = engine::ui::Layout::create();
        ASSERT_NE(root, nullptr);
        root->retain();
        engine::ui::Widget* plain = engine::ui::Widget::create();
        plain->setName("plain");
        root->addChild(plain);
        engine::ui::Button* button = engine::ui::Button::create();
        button->setName("button");
        root->addChild(button);
    }
    void TearDown() override {
        root->release();
        EngineFixture::TearDown();
    }

    engine::ui::Layout* root = nullptr;
};

TEST_F(DialogUtil, WidgetOfTheAskedKindIsFoundWithoutALine) {
    EXPECT_NE(AccountDialogUtil::widgetAt<engine::ui::Button>(root, "button", "Owner"), nullptr);
    EXPECT_NE(AccountDialogUtil::widgetAt<engine::ui::Widget>(root, "plain", "Owner"), nullptr);
    EXPECT_FALSE(logs().contains("Owner"));
}

TEST_F(DialogUtil, MissingOrWrongKindIsNullAndNamesTheOwnerAndPath) {
    EXPECT_EQ(AccountDialogUtil::widgetAt<engine::ui::Button>(root, "absent", "Owner"), nullptr);
    EXPECT_TRUE(logs().contains("Owner: the layout lacks \"absent\""));
    EXPECT_EQ(AccountDialogUtil::widgetAt<engine::ui::Button>(root, "plain", "Owner"), nullptr);
    EXPECT_TRUE(logs().contains("Owner: \"plain\""));
}

} // namespace
} // namespace varnhelm::test
