// The layout records found by root against a plain list filtered the way the manager once
// filtered it: roots freed in any order leave the others readable, in build order.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "base/AutoreleasePool.h"
#include "support/WidgetInput.h"
#include "ui/Layout.h"
#include "ui/LayoutAnimationManager.h"

using namespace engine::ui;

namespace {

struct FreeOrderCase {
    const char* name;
    int roots;
    // Roots given a second record after all were built.
    std::vector<int> twice;
    // The order the roots are let go.
    std::vector<int> order;
};

class LayoutRecords : public varnhelm::test::WidgetFixture {};

TEST_F(LayoutRecords, RootsFreedInAnyOrderLeaveTheOthersReadable) {
    const std::vector<FreeOrderCase> cases = {
        {"first to last", 6, {}, {0, 1, 2, 3, 4, 5}},
        {"last to first", 6, {}, {5, 4, 3, 2, 1, 0}},
        {"from the middle out, two records on some", 7, {3, 0, 6}, {3, 2, 4, 1, 5, 0, 6}},
        {"scattered over many", 40, {7, 19, 33}, {}},
    };
    for (FreeOrderCase c : cases) {
        SCOPED_TRACE(c.name);
        if (c.order.empty()) {
            for (int i = 0; i < c.roots; ++i) c.order.push_back((i * 17 + 5) % c.roots);
        }
        LayoutAnimationManager* manager = LayoutAnimationManager::getInstance();
        manager->clear();
        rapidjson::Document animation;
        animation.Parse(R"({"actionlist":[]})");
        // The plain list: (file, root) in build order.
        std::vector<std::pair<std::string, const Widget*>> model;
        std::vector<Widget*> roots;
        auto record = [&](const std::string& file, Widget* root) {
            manager->initWithDictionary(file.c_str(), animation, root);
            model.emplace_back(file, root);
        };
        // A record without a root stays whatever goes.
        record("loose.json", nullptr);
        for (int i = 0; i < c.roots; ++i) {
            Widget* root = Layout::create();
            root->retain();
            roots.push_back(root);
            record("root" + std::to_string(i) + ".json", root);
        }
        // Only the test holds the roots now.
        engine::AutoreleasePool::getInstance().clear();
        for (int i : c.twice) record("again" + std::to_string(i) + ".json", roots[static_cast<std::size_t>(i)]);

        // Held across the frees, as a test holds it.
        const auto& records = manager->getRecords();
        for (int i : c.order) {
            const Widget* gone = roots[static_cast<std::size_t>(i)];
            roots[static_cast<std::size_t>(i)]->release();
            model.erase(std::remove_if(model.begin(), model.end(), [gone](const auto& r) { return r.second == gone; }),
                        model.end());
            ASSERT_EQ(records.size(), model.size()) << "after root " << i;
            for (std::size_t r = 0; r < model.size(); ++r) {
                EXPECT_EQ(records[r].file, model[r].first);
                EXPECT_EQ(records[r].root, model[r].second);
                EXPECT_TRUE(records[r].animation && records[r].animation->HasMember("actionlist"));
            }
        }
        EXPECT_EQ(manager->getRecords().size(), 1u);
    }
}

// Roots built while records of gone ones still wait for the sweep take their places in the
// table of roots: each root's end takes its own records and no other's.
TEST_F(LayoutRecords, RootsBuiltBetweenFreesTakeOnlyTheirOwnRecords) {
    LayoutAnimationManager* manager = LayoutAnimationManager::getInstance();
    manager->clear();
    const rapidjson::Value none;
    std::vector<std::pair<std::string, const Widget*>> model;
    auto build = [&](const std::string& name, int records) {
        Widget* root = Layout::create();
        root->retain();
        for (int r = 0; r < records; ++r) {
            const std::string file = name + "." + std::to_string(r);
            manager->initWithDictionary(file.c_str(), none, root);
            model.emplace_back(file, root);
        }
        return root;
    };
    auto let = [&](Widget* root) {
        model.erase(std::remove_if(model.begin(), model.end(), [root](const auto& r) { return r.second == root; }),
                    model.end());
        root->release();
    };
    std::vector<Widget*> first;
    for (int i = 0; i < 8; ++i) first.push_back(build("first" + std::to_string(i), 1 + i % 2));
    engine::AutoreleasePool::getInstance().clear();
    let(first[1]);
    Widget* second = build("second", 2);
    let(first[2]);
    Widget* third = build("third", 1);
    engine::AutoreleasePool::getInstance().clear();
    manager->initWithDictionary("second.again", none, second);
    model.emplace_back("second.again", second);
    let(first[0]);
    let(second);
    let(first[5]);
    const auto& records = manager->getRecords();
    ASSERT_EQ(records.size(), model.size());
    for (std::size_t r = 0; r < model.size(); ++r) {
        EXPECT_EQ(records[r].file, model[r].first) << r;
        EXPECT_EQ(records[r].root, model[r].second) << r;
    }
    for (Widget* root : {first[3], first[4], first[6], first[7], third}) let(root);
    EXPECT_TRUE(records.empty());
}

// A root recorded before a clear finds nothing of its own in the new list, whatever sits where
// its record was.
TEST_F(LayoutRecords, ARootFromBeforeAClearLeavesTheNewRecords) {
    LayoutAnimationManager* manager = LayoutAnimationManager::getInstance();
    manager->clear();
    rapidjson::Value none;
    Widget* old = Layout::create();
    old->retain();
    manager->initWithDictionary("old.json", none, old);
    manager->clear();
    Widget* fresh = Layout::create();
    fresh->retain();
    manager->initWithDictionary("fresh.json", none, fresh);
    manager->initWithDictionary("fresh2.json", none, fresh);
    engine::AutoreleasePool::getInstance().clear();
    old->release();
    const auto& records = manager->getRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].file, "fresh.json");
    EXPECT_EQ(records[1].root, fresh);
    fresh->release();
    EXPECT_TRUE(records.empty());
}

// Rows built from one layout keep one copy of its animation; another file, or another object
// under the same name, has its own, and a copy outlives none of its records.
TEST_F(LayoutRecords, RecordsOfOneLayoutShareItsAnimation) {
    LayoutAnimationManager* manager = LayoutAnimationManager::getInstance();
    manager->clear();
    rapidjson::Document row;
    row.Parse(R"({"actionlist":[1]})");
    rapidjson::Document other;
    other.Parse(R"({"actionlist":[2]})");
    manager->initWithDictionary("row.json", row, nullptr);
    manager->initWithDictionary("row.json", row, nullptr);
    manager->initWithDictionary("cell.json", row, nullptr);
    manager->initWithDictionary("row.json", other, nullptr);
    const auto& records = manager->getRecords();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].animation, records[1].animation);
    EXPECT_NE(records[2].animation, records[0].animation);
    EXPECT_NE(records[3].animation, records[0].animation);
    EXPECT_EQ((*records[3].animation)["actionlist"][0].GetInt(), 2);
    EXPECT_EQ((*records[0].animation)["actionlist"][0].GetInt(), 1);
}

} // namespace
