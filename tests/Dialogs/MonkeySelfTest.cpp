// The monkey can fail. A dialog registered only here, the only one the monkey opens, does one
// faulty thing when a button of it is pressed: a popup panel of it takes itself off the dialog
// and then reads its own member, or the dialog holds its panel for a slide and gives the
// reference back only in the slide's last callback, which never comes when the dialog leaves the
// stage first. Each turns a seed red; the same dialog doing the thing soundly leaves it green. A
// read of freed memory halts the process under AddressSanitizer, so that fault is read as the
// death of a child process.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Dialog/BaseDialog.h"
#include "Dialogs/Monkey.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/AsanBuild.h"
#include "base/Macros.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

enum class Probe { ReadAfterFreeing, HeldPastSlide };

struct ProbeSetting {
    Probe probe = Probe::ReadAfterFreeing;
    bool faulty = false;
};
ProbeSetting g_probe;
// The panels a faulty slide still holds, given back by the test once the monkey has counted.
std::vector<engine::Ref*> g_heldBySlides;

// A panel whose button takes the panel off its parent, which frees it.
class ProbePopup : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(ProbePopup)

    bool init() override {
        if (!engine::ui::Layout::init()) return false;
        setName("pnl_popup");
        setSize(engine::Size(400, 300));
        setPosition(engine::Point(160, 490));
        auto* button = engine::ui::Button::create();
        button->setName("btn_popup_close");
        button->setSize(engine::Size(200, 100));
        button->setPosition(engine::Point(100, 100));
        button->setTouchEnabled(true);
        button->addTouchEventListener([this](engine::Ref*, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::ENDED) onClose();
        });
        addChild(button);
        return true;
    }

private:
    void onClose() {
        if (!g_probe.faulty) ++m_presses;
        // Frees this panel: nothing of it may be read after.
        removeFromParent();
        if (g_probe.faulty) ++m_presses;
    }

    int m_presses = 0;
};

class MonkeyProbeDialog : public BaseDialog {
public:
    ENGINE_CREATE_FUNC(MonkeyProbeDialog)
    static constexpr int kType = -9311;
    static constexpr float kSlide = 0.5f;
    int getDialogType() override { return kType; }

    bool init() override {
        if (!BaseDialog::init()) return false;
        setSize(engine::Size(720, 1280));
        m_panel = engine::ui::Layout::create();
        m_panel->setName("pnl_slide");
        addChild(m_panel);
        m_label = engine::ui::Text::create();
        m_label->setName("lbl_presses");
        m_panel->addChild(m_label);
        if (g_probe.probe == Probe::ReadAfterFreeing) {
            addChild(ProbePopup::create());
            return true;
        }
        auto* button = engine::ui::Button::create();
        button->setName("btn_probe");
        button->setSize(engine::Size(200, 100));
        button->setPosition(engine::Point(260, 590));
        button->setTouchEnabled(true);
        button->addTouchEventListener([this](engine::Ref*, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::ENDED) onPress();
        });
        addChild(button);
        return true;
    }

    void onExit() override {
        // The sound slide gives its reference back when the panel leaves the stage.
        if (!g_probe.faulty && m_slideHolds) giveBack();
        BaseDialog::onExit();
    }

private:
    void onPress() {
        if (m_slideHolds) return;
        m_slideHolds = true;
        m_panel->retain();
        if (g_probe.faulty) g_heldBySlides.push_back(m_panel);
        m_panel->runAction(engine::Sequence::create(engine::MoveBy::create(kSlide, engine::Point(0, 200)),
                                                    engine::CallFunc::create([this] { giveBack(); }), nullptr));
    }

    void giveBack() {
        m_slideHolds = false;
        m_panel->stopAllActions();
        g_heldBySlides.erase(std::remove(g_heldBySlides.begin(), g_heldBySlides.end(), m_panel), g_heldBySlides.end());
        m_panel->release();
    }

    engine::ui::Layout* m_panel = nullptr;
    engine::ui::Text* m_label = nullptr;
    bool m_slideHolds = false;
};

constexpr unsigned kProbeSeed = 1;
constexpr int kProbeSteps = 300;

class MonkeyProbes : public MonkeyFixture {
protected:
    void SetUp() override {
        MonkeyFixture::SetUp();
        ASSERT_TRUE(DialogRegistry::add(MonkeyProbeDialog::kType, "MonkeyProbeDialog",
                                        []() -> BaseDialog* { return MonkeyProbeDialog::create(); }, false));
        const DialogRegistry::Entry* entry = DialogRegistry::find(MonkeyProbeDialog::kType);
        ASSERT_NE(entry, nullptr);
        dialogs = {{*entry, DialogRow{"MonkeyProbeDialog", "MonkeyProbes", "", nullptr}}};
        touchesDialogsOnly = true;
    }
    void TearDown() override {
        DialogRegistry::remove("MonkeyProbeDialog");
        MonkeyFixture::TearDown();
    }

    // The first fault of the probe's seed, or "" when it passed.
    std::string firstFault(Probe probe, bool faulty) {
        g_probe = {probe, faulty};
        const std::vector<std::string> faults = play(allSteps(kProbeSeed, kProbeSteps));
        for (engine::Ref* held : g_heldBySlides) held->release();
        g_heldBySlides.clear();
        g_probe = {};
        return faults.empty() ? "" : faults.front();
    }
};

struct ProbeCase {
    const char* name;
    Probe probe;
    // What the monkey shows of the faulty form.
    const char* fault;
    // The fault halts the process: it is read from a child.
    bool halts;
};

const ProbeCase kProbeCases[] = {
    {"PopupReadsAfterFreeingItself", Probe::ReadAfterFreeing, "heap-use-after-free", true},
    {"ReferenceKeptPastItsSlide", Probe::HeldPastSlide, "objects stay alive that the scene no longer holds", false},
};

class MonkeyProbe : public MonkeyProbes, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(MonkeyProbe, TurnsTheMonkeyRedAndItsSoundFormGreen) {
    const ProbeCase& c = GetParam();
    EXPECT_EQ(firstFault(c.probe, false), "");
    if (!c.halts) {
        const std::string fault = firstFault(c.probe, true);
        EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
        return;
    }
#ifndef ENGINE_ASAN_BUILD
    GTEST_SKIP() << "only a build with AddressSanitizer halts on a read of freed memory";
#endif
    // A fresh process: one forked from a process with threads of its own could wait on them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(firstFault(c.probe, true), c.fault);
}

INSTANTIATE_TEST_SUITE_P(Probes, MonkeyProbe, ::testing::ValuesIn(kProbeCases),
                         [](const ::testing::TestParamInfo<ProbeCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace varnhelm::test
