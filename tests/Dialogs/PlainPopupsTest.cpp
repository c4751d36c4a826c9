// The popups that only show their layout's texts: each opens by its type and its close button
// closes it. They, and the few dialogs that say why, are the only rows naming no protocol module.

#include <set>
#include <string>

#include "CityBars/CityBarsFixture.h"
#include "Core/ViewController.h"
#include "Dialogs/DialogSweep.h"
#include "Protocol/ProtocolModules.h"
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
    for (const PlainPopup& c : plainPopups()) {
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

TEST_F(PlainPopups, OnlyTheyAndTheExplainedNameNoModule) {
    std::set<std::string> known;
    Protocol::forEachModule([&](const char* name, void (*)(MessageRegistry&)) { known.insert(name); });
    std::set<std::string> popups;
    for (const PlainPopup& popup : plainPopups()) popups.insert(popup.className);
    std::set<std::string> rowsWithout;
    for (const DialogRow& row : dialogRows()) {
        const std::vector<std::string> modules = modulesOf(row);
        if (modules.empty()) rowsWithout.insert(row.className);
        std::set<std::string> seen;
        for (const std::string& module : modules) {
            EXPECT_TRUE(known.count(module)) << row.className << " names " << module << ", no catalogue module";
            EXPECT_TRUE(seen.insert(module).second) << row.className << " names " << module << " twice";
        }
    }
    std::set<std::string> allowed = popups;
    for (const auto& dialog : showsNoServerData()) {
        EXPECT_FALSE(dialog.second.empty()) << dialog.first;
        EXPECT_FALSE(popups.count(dialog.first)) << dialog.first << " is a plain popup";
        allowed.insert(dialog.first);
    }
    EXPECT_EQ(rowsWithout, allowed);
}

} // namespace
} // namespace varnhelm::test
