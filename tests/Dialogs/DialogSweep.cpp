#include "Dialogs/DialogSweep.h"

#include <cstdio>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "Core/BaseSubScene.h"
#include "Core/Dialog/BaseDialog.h"
#include "Core/SubSceneFactory.h"
#include "Core/ViewController.h"
#include "View/City/Bar/CityTopBar.h"
#include "View/City/Bar/MainBottomBar.h"
#include "View/City/Scene/CitySubScenes.h"
#include "View/Login/LoginSubScenes.h"
#include "View/Widget/TabGroup.h"
#include "View/World/WorldTopBar.h"
#include "common/LeaveCounters.h"
#include "ui/UILayer.h"

namespace varnhelm::test {

std::string SweepLine::result() const {
    if (omitted) return "omitted: " + (faults.empty() ? std::string() : faults.front());
    return faults.empty() ? "ok" : faults.front();
}

bool hasTestSuite(const std::string& name) {
    const ::testing::UnitTest* unit = ::testing::UnitTest::GetInstance();
    // A parameterised suite is listed as "<instantiation>/<suite>".
    const std::string instantiated = "/" + name;
    for (int i = 0; i < unit->total_test_suite_count(); ++i) {
        const std::string listed = unit->GetTestSuite(i)->name();
        if (listed == name) return true;
        if (listed.size() > instantiated.size() &&
            listed.compare(listed.size() - instantiated.size(), std::string::npos, instantiated) == 0)
            return true;
    }
    return false;
}

std::vector<std::string> movedWidgets(const SweepLine& design, const SweepLine& other) {
    std::vector<std::string> lines;
    for (const auto& position : design.positions) {
        auto moved = other.positions.find(position.first);
        if (moved == other.positions.end()) {
            lines.push_back("lacks " + position.first);
        } else if (moved->second != position.second) {
            lines.push_back("moves " + position.first + " from " + position.second + " to " + moved->second);
        }
    }
    return lines;
}

std::vector<std::string> modulesOf(const DialogRow& row) {
    std::vector<std::string> modules;
    std::istringstream words(row.modules ? row.modules : "");
    for (std::string module; words >> module;) modules.push_back(module);
    return modules;
}

bool DialogSweepFixture::onStack(BaseDialog* dialog) {
    ViewController* view = ViewController::getInstance();
    for (int i = 0; i < view->getDialogCount(); ++i)
        if (view->getDialogAtIndex(i) == dialog) return true;
    return false;
}

bool DialogSweepFixture::closeDialog(BaseDialog* dialog, double settle, float dt) {
    // A dialog off the stack may be freed: it is only read while the stack holds it.
    if (onStack(dialog) && dialog->isBackable()) {
        back();
        stepFor(settle, dt);
    }
    if (onStack(dialog)) dialog->hideDialog();
    for (int frame = 0; frame < 600 && onStack(dialog); ++frame) step();
    return !onStack(dialog);
}

namespace {

// Named nodes by their path of names; a repeated path gets "#n".
void collectPositions(engine::Node* node, const std::string& prefix, std::map<std::string, std::string>& out) {
    for (engine::Node* child : node->engine::Node::getChildren()) {
        std::string path = prefix;
        if (!child->getName().empty()) {
            path = prefix.empty() ? child->getName() : prefix + "/" + child->getName();
            std::string key = path;
            for (int n = 2; out.count(key); ++n) key = path + "#" + std::to_string(n);
            const engine::Point at = child->convertToWorldSpace(engine::Point(0, 0));
            char text[48];
            std::snprintf(text, sizeof text, "%.1f,%.1f", at.x, at.y);
            out[key] = text;
        }
        collectPositions(child, path, out);
    }
}

} // namespace

namespace {

void collectTabGroups(engine::Node* node, std::vector<TabGroup*>& out) {
    if (auto* group = dynamic_cast<TabGroup*>(node)) out.push_back(group);
    for (engine::Node* child : node->engine::Node::getChildren()) collectTabGroups(child, out);
}

// As TabGroup's own touch handler answers a press of the button.
void press(TabGroup* group, int index) {
    engine::ui::Button* button = group->getButtonAt(index);
    if (!button) return;
    if (TabGroup::isTabLocked(button)) {
        group->fireSwitchLockTabEvent(index);
    } else if (index != group->getSelectedIndex()) {
        const int old = group->getSelectedIndex();
        group->selectButton(index);
        group->fireSwitchTabEvent(old, index);
    }
}

} // namespace

int showEveryTab(engine::Node* dialog, const std::function<void()>& frame) {
    int pressed = 0;
    std::set<TabGroup*> done;
    for (int round = 0; round < 3; ++round) {
        std::vector<TabGroup*> groups;
        collectTabGroups(dialog, groups);
        std::vector<TabGroup*> fresh;
        for (TabGroup* group : groups)
            if (done.insert(group).second) fresh.push_back(group);
        if (fresh.empty()) break;
        // A press may take another bar down with the panel it stood on.
        for (TabGroup* group : fresh) group->retain();
        for (TabGroup* group : fresh) {
            for (int i = 0; i < group->getButtonsCount() && group->getParent(); ++i) {
                press(group, i);
                ++pressed;
                frame();
            }
        }
        for (TabGroup* group : fresh) group->release();
    }
    return pressed;
}

void showTab(engine::Node* dialog, int index) {
    std::vector<TabGroup*> groups;
    collectTabGroups(dialog, groups);
    if (groups.empty() || groups.front()->getButtonsCount() == 0) return;
    press(groups.front(), index % groups.front()->getButtonsCount());
}

SweepLine DialogSweepFixture::open(const DialogRegistry::Entry& entry, const DialogRow& row) {
    SweepLine line;
    line.className = entry.className;
    line.type = entry.type;
    std::vector<std::string>& faults = line.faults;
    if (!row.suite || !*row.suite)
        faults.push_back("names no suite");
    else if (!hasTestSuite(row.suite))
        faults.push_back(std::string("its suite ") + row.suite + " is not in the test binary");

    ViewController* view = ViewController::getInstance();
    step();
    layoutPaths.take();
    widgetPaths.setScreen(entry.className);
    widgetPaths.takeLoaded();
    const LeaveCounts before = LeaveCounters::take();

    BundleData args;
    if (row.prepare) row.prepare(args);
    BaseDialog* dialog = nullptr;
    if (framesBeforePrepare <= 0) {
        dialog = engine::retained(view->openDialog(entry.type, args, entry.className.c_str()));
    } else if ((dialog = engine::retained(DialogRegistry::create(entry.type, entry.className.c_str())))) {
        view->showDialog(dialog);
        step(framesBeforePrepare);
        dialog->prepareShowWith(args);
    }
    if (!dialog) {
        faults.push_back("not made");
    } else {
        if (dialog->getDialogType() != entry.type)
            faults.push_back("its type is " + std::to_string(dialog->getDialogType()));
        if (!onStack(dialog)) faults.push_back("not shown");
        stepFor(1.0);
        collectPositions(dialog, "", line.positions);
        if (!closeDialog(dialog, 1.0, kFrame)) faults.push_back("still on the stack");
        for (const std::string& left : LeaveCounters::differences(before, LeaveCounters::take()))
            faults.push_back("left behind: " + left);
        dialog->release();
    }
    for (const std::string& file : widgetPaths.takeLoaded()) line.fixtures += (line.fixtures.empty() ? "" : ",") + file;
    for (const std::string& path : layoutPaths.take()) faults.push_back("missing layout path " + path);
    view->removeAllDialogs();
    step();
    return line;
}

std::vector<SweepLine> DialogSweepFixture::sweep(const std::vector<DialogRegistry::Entry>& entries,
                                                 const std::vector<DialogRow>& rows, const OmittedDialogs& omitted) {
    std::map<std::string, const DialogRow*> byClass;
    for (const DialogRow& row : rows) byClass[row.className] = &row;
    std::vector<SweepLine> lines;
    widgetPaths.start();
    for (const DialogRegistry::Entry& entry : entries) {
        auto skip = omitted.find(entry.className);
        if (skip != omitted.end()) {
            SweepLine line;
            line.className = entry.className;
            line.type = entry.type;
            line.omitted = !skip->second.empty();
            line.faults.push_back(line.omitted ? skip->second : std::string("omitted without a reason"));
            lines.push_back(line);
            continue;
        }
        auto row = byClass.find(entry.className);
        if (row == byClass.end()) {
            SweepLine line;
            line.className = entry.className;
            line.type = entry.type;
            line.faults.push_back("registered without a row");
            lines.push_back(line);
            continue;
        }
        lines.push_back(open(entry, *row->second));
    }
    widgetPaths.stop();
    return lines;
}

std::vector<std::string> DialogSweepFixture::recordScreens() {
    std::vector<std::string> faults;
    LoginSubScenes::registerAll();
    CitySubScenes::registerAll();
    widgetPaths.start();
    for (int type : {SubSceneTypeCity, SubSceneTypeCreateRole, SubSceneTypeLogon, SubSceneTypeLoading,
                     SubSceneTypeCityLost}) {
        widgetPaths.setScreen("sub-scene " + std::to_string(type));
        BaseSubScene* scene = SubSceneFactory::create(type);
        if (!scene) faults.push_back("sub-scene " + std::to_string(type) + " not made");
    }
    step();
    struct Bar {
        const char* name;
        engine::ui::Widget* (*make)();
    };
    const Bar bars[] = {
        {"CityTopBar", []() -> engine::ui::Widget* {
             CityTopBar* bar = CityTopBar::create();
             if (bar) bar->prepareShow();
             return bar;
         }},
        {"MainBottomBar", []() -> engine::ui::Widget* { return MainBottomBar::create(); }},
        {"WorldTopBar", []() -> engine::ui::Widget* {
             WorldTopBar* bar = WorldTopBar::create();
             if (bar) bar->prepareShow();
             return bar;
         }},
    };
    for (const Bar& bar : bars) {
        widgetPaths.setScreen(bar.name);
        engine::ui::Widget* widget = bar.make();
        if (!widget) {
            faults.push_back(std::string(bar.name) + " not made");
            continue;
        }
        subScene()->getUILayer()->addWidget(widget);
        step(30);
        widget->removeFromParent();
        step();
    }
    for (const RowClass& row : rowClasses()) {
        widgetPaths.setScreen(row.className);
        if (!row.make()) faults.push_back(std::string(row.className) + " not made");
    }
    step();
    widgetPaths.stop();
    return faults;
}

void DialogSweepFixture::print(const std::vector<SweepLine>& lines, const char* title) {
    int built = 0;
    int omitted = 0;
    int failed = 0;
    for (const SweepLine& line : lines) {
        if (line.omitted) {
            ++omitted;
        } else {
            ++(line.faults.empty() ? built : failed);
        }
        std::printf("dialog %-36s %5d %-48s %s\n", line.className.c_str(), line.type,
                    line.fixtures.empty() ? "-" : line.fixtures.c_str(), line.result().c_str());
    }
    std::printf("dialogs at %s: built %d, omitted %d, failed %d\n", title, built, omitted, failed);
}

} // namespace varnhelm::test
