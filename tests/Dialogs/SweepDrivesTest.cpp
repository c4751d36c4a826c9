// Each drive of the hostile sweep can fail. A dialog registered only here holds what the hero
// list reply carries and does one faulty thing with it: a press that decrements a held extreme,
// rows made for every id of the answer to a request a press sent, a countdown that ticks a held
// extreme down, a difference of two neighbouring numbers of a reply, a name filled into itself,
// rows made for every entry of a list inside a text. Each turns its group's case red; the same
// dialog doing the thing soundly passes. The sound forms' drives: a kind less a base, used only
// while the hero's count is positive; a sum of the player's numbers behind a union right read from
// the store; a decrement in a dialog the probe's press opens. An overflow halts the process under
// the sanitizers, so those faults are read as the death of a child process where the build has
// them.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Dialog/BaseDialog.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Dialogs/HostileSweep.h"
#include "Model/DataManager.h"
#include "Protocol/OfficeMessages.h"
#include "Service/ServiceHooks.h"
#include "Util/StringUtil.h"
#include "Util/UnionUtil.h"
#include "base/Macros.h"
#include "base/SchedulerTypes.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Layout.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

enum class Probe {
    PressDecrement,
    AnsweredRows,
    TimerDecrement,
    MixedDifference,
    FilledName,
    ParsedRows,
    KindLessBase,
    HeldSum,
    OpenedDecrement,
};

struct ProbeSetting {
    Probe probe = Probe::PressDecrement;
    bool faulty = false;
};
ProbeSetting g_probe;

// Rows a sound dialog makes at most from one server list.
constexpr std::size_t kProbeRows = 100;

int32_t saturated(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

void addButton(engine::Node* parent, const char* name, std::function<void()> pressed) {
    auto* button = engine::ui::Button::create();
    button->setName(name);
    button->setSize(engine::Size(100, 60));
    button->setTouchEnabled(true);
    button->addTouchEventListener([pressed](engine::Ref*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::ENDED) pressed();
    });
    parent->addChild(button);
}

// The kinds of the probe's rows start here.
constexpr int kBaseKind = 100;

// Opened by the probe's press with the first held time; its press spends one of it.
class SweepProbeOpenedDialog : public BaseDialog {
public:
    ENGINE_CREATE_FUNC(SweepProbeOpenedDialog)
    static constexpr int kType = -9302;
    static int s_held;
    int getDialogType() override { return kType; }

    bool init() override {
        if (!BaseDialog::init()) return false;
        setSize(engine::Size(720, 1280));
        m_held = s_held;
        m_label = engine::ui::Text::create();
        addChild(m_label);
        addButton(this, "btn_spend", [this] {
            m_held = g_probe.faulty ? m_held - 1 : saturated(int64_t(m_held) - 1);
            m_label->setText(std::to_string(m_held));
        });
        return true;
    }

private:
    int m_held = 0;
    engine::ui::Text* m_label = nullptr;
};
int SweepProbeOpenedDialog::s_held = 0;

class SweepProbeDialog : public BaseDialog {
public:
    ENGINE_CREATE_FUNC(SweepProbeDialog)
    static constexpr int kType = -9301;
    int getDialogType() override { return kType; }

    bool init() override {
        if (!BaseDialog::init()) return false;
        setSize(engine::Size(720, 1280));
        m_label = engine::ui::Text::create();
        m_label->setName("lbl_probe");
        addChild(m_label);
        m_rows = engine::ui::Layout::create();
        m_rows->setName("pnl_rows");
        addChild(m_rows);
        addButton(this, "btn_probe", [this] { onPress(); });
        auto* check = engine::ui::CheckBox::create();
        check->setName("chk_all");
        check->setSize(engine::Size(60, 60));
        check->setTouchEnabled(true);
        check->addEventListenerCheckBox([this](engine::Ref*, engine::ui::CheckBoxEventType) { onSelectAll(); });
        addChild(check);
        return true;
    }

    void onEnter() override {
        BaseDialog::onEnter();
        // The answered rows come only from the answer to the request a press sends.
        if (g_probe.probe != Probe::AnsweredRows) listen(&SweepProbeDialog::onHeroList);
        ServiceHooks::sendRequest(std::make_shared<Protocol::Office::GetHeroListWithLargessResquest>(205030));
        if (g_probe.probe == Probe::TimerDecrement) schedule(schedule_selector(SweepProbeDialog::tick), 4.f);
        if (g_probe.probe == Probe::HeldSum) showHeldSum();
    }

private:
    void listen(void (SweepProbeDialog::*member)(bool, std::shared_ptr<AppMessage>)) {
        GameController::getInstance()->addResponseEventListener("Office", "getHeroListWithLargessTime", this, member,
                                                                false, 20000);
    }

    void onHeroList(bool isError, std::shared_ptr<AppMessage> message) {
        auto* reply = dynamic_cast<Protocol::Office::GetHeroListWithLargessRespons*>(message.get());
        // Every reply of the pair, not only the first.
        listen(&SweepProbeDialog::onHeroList);
        if (isError || !reply) return;
        m_times.assign(reply->largessTimeList.begin(), reply->largessTimeList.end());
        for (const auto& hero : reply->heroList)
            if (hero) m_name = hero->name;
        if (g_probe.probe == Probe::MixedDifference) {
            for (std::size_t i = 1; i < m_times.size(); ++i) {
                const int difference = g_probe.faulty ? m_times[i - 1] - m_times[i]
                                                      : saturated(int64_t(m_times[i - 1]) - m_times[i]);
                m_label->setText(std::to_string(difference));
            }
        }
        if (g_probe.probe == Probe::FilledName) fillName();
        if (g_probe.probe == Probe::KindLessBase) showKinds(*reply);
        if (g_probe.probe == Probe::ParsedRows) {
            std::vector<int> entries;
            StringUtil::splitStringToIntList(",", m_name, entries);
            makeRows(entries.size());
        }
    }

    void onAnswer(bool isError, std::shared_ptr<AppMessage> message) {
        auto* reply = dynamic_cast<Protocol::Office::GetHeroListWithLargessRespons*>(message.get());
        if (!isError && reply) makeRows(reply->largessTimeList.size());
    }

    void onPress() {
        if (g_probe.probe == Probe::OpenedDecrement && !m_times.empty()) {
            SweepProbeOpenedDialog::s_held = m_times[0];
            ViewController::getInstance()->openDialog(SweepProbeOpenedDialog::kType);
        }
        if (g_probe.probe != Probe::PressDecrement || m_times.empty()) return;
        const int shown = g_probe.faulty ? m_times[0] - 1 : saturated(int64_t(m_times[0]) - 1);
        m_label->setText(std::to_string(shown));
    }

    void onSelectAll() {
        if (g_probe.probe != Probe::AnsweredRows) return;
        GameController::getInstance()->addResponseEventListener("Office", "getHeroListWithLargessTime", this,
                                                                &SweepProbeDialog::onAnswer, false, 20000);
        ServiceHooks::sendRequest(std::make_shared<Protocol::Office::GetHeroListWithLargessResquest>(205030));
    }

    void tick(float) {
        if (m_times.empty()) return;
        m_times[0] = g_probe.faulty ? m_times[0] - 1 : std::max(0, m_times[0] - (m_times[0] > 0));
        m_label->setText(std::to_string(m_times[0]));
    }

    // A hero's face picks its row among the kinds from kBaseKind, while it has loyalty left.
    void showKinds(const Protocol::Office::GetHeroListWithLargessRespons& reply) {
        for (const auto& hero : reply.heroList) {
            if (!hero || hero->loyalty <= 0) continue;
            const int row = g_probe.faulty ? hero->face - kBaseKind : saturated(int64_t(hero->face) - kBaseKind);
            m_label->setText(std::to_string(row));
        }
    }

    // Who may change the union's relations sees the player's money and rank together.
    void showHeldSum() {
        const MemUser* user = DataManager::getInstance()->getUser();
        if (!UnionUtil::isMeetRight(user->unionPos, UnionRightChangeRelation)) return;
        const int sum = g_probe.faulty ? user->money + user->rank : saturated(int64_t(user->money) + user->rank);
        m_label->setText(std::to_string(sum));
    }

    // "<0> and <1>" with the name in both places.
    void fillName() {
        std::string text = "<0> and <1>";
        if (g_probe.faulty) {
            // Placeholders inside the first name are filled by the second.
            StringUtil::replaceAll(text, "<0>", m_name);
            StringUtil::replaceAll(text, "<1>", m_name);
        } else {
            text = m_name + " and " + m_name;
        }
        m_label->setText(text);
    }

    void makeRows(std::size_t count) {
        m_rows->removeAllChildren();
        if (!g_probe.faulty) count = std::min(count, kProbeRows);
        for (std::size_t i = 0; i < count; ++i) {
            auto* row = engine::ui::Layout::create();
            row->addChild(engine::ui::Text::create());
            m_rows->addChild(row);
        }
    }

    engine::ui::Text* m_label = nullptr;
    engine::ui::Layout* m_rows = nullptr;
    std::vector<int> m_times;
    std::string m_name;
};

class SweepDrives : public HostileSweepFixture {
protected:
    void SetUp() override {
        HostileSweepFixture::SetUp();
        ASSERT_TRUE(DialogRegistry::add(SweepProbeDialog::kType, "SweepProbeDialog",
                                        []() -> BaseDialog* { return SweepProbeDialog::create(); }, false));
        ASSERT_TRUE(DialogRegistry::add(SweepProbeOpenedDialog::kType, "SweepProbeOpenedDialog",
                                        []() -> BaseDialog* { return SweepProbeOpenedDialog::create(); }, false));
    }
    void TearDown() override {
        DialogRegistry::remove("SweepProbeOpenedDialog");
        DialogRegistry::remove("SweepProbeDialog");
        HostileSweepFixture::TearDown();
    }

    std::vector<std::string> sweepProbe(Probe probe, bool faulty, const char* group) {
        g_probe = {probe, faulty};
        const DialogRegistry::Entry* entry = DialogRegistry::find(SweepProbeDialog::kType);
        if (!entry) return {"not registered"};
        // The held sum reads the player's union position: the union's replies fill it.
        const DialogRow row{"SweepProbeDialog", "SweepDrives", probe == Probe::HeldSum ? "Office Union" : "Office",
                            nullptr};
        PlayedCase played;
        std::vector<std::string> faults = sweepGroup(*entry, row, group, played);
        g_probe = {};
        return faults;
    }

    // An overflow is undefined: only a build that halts on it shows it.
    static bool overflowsHalt() {
#ifdef VARNHELM_HALTS_ON_OVERFLOW
        return true;
#else
        return false;
#endif
    }
};

// The first fault of the case, or "" when it passed.
std::string first(const std::vector<std::string>& faults) { return faults.empty() ? "" : faults.front(); }

// Each drive against its faulty thing: the group that plays it, and the fault it must show (an
// overflow halts a child process).
struct DriveCase {
    const char* name;
    Probe probe;
    const char* group;
    const char* fault;
};
constexpr const char* kOverflow = "signed integer overflow";
const DriveCase kDriveCases[] = {
    {"Press", Probe::PressDecrement, "past ranges", kOverflow},
    {"AnsweredRows", Probe::AnsweredRows, "types and lists", "nodes under the scene"},
    {"Countdown", Probe::TimerDecrement, "past ranges", kOverflow},
    {"NeighbouringFields", Probe::MixedDifference, "mixed extremes", kOverflow},
    {"FilledName", Probe::FilledName, "filled texts", "holds a text of"},
    {"ParsedRows", Probe::ParsedRows, "filled texts", "nodes under the scene"},
    {"KindLessBase", Probe::KindLessBase, "sound neighbours", kOverflow},
    {"HeldSum", Probe::HeldSum, "sound neighbours", kOverflow},
    {"OpenedDecrement", Probe::OpenedDecrement, "sound neighbours", kOverflow},
};

class SweepDrive : public SweepDrives, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(SweepDrive, FailsOnItsFaultAndPassesTheSoundForm) {
    const DriveCase& c = GetParam();
    EXPECT_EQ(first(sweepProbe(c.probe, false, c.group)), "");
    if (c.fault != kOverflow) {
        const std::string fault = first(sweepProbe(c.probe, true, c.group));
        EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
        return;
    }
    if (!overflowsHalt()) GTEST_SKIP() << "this build does not halt on an overflow";
    // A fresh process: one forked from a process with threads of its own could wait on them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(sweepProbe(c.probe, true, c.group), kOverflow);
}

INSTANTIATE_TEST_SUITE_P(Drives, SweepDrive, ::testing::ValuesIn(kDriveCases),
                         [](const ::testing::TestParamInfo<DriveCase>& info) { return std::string(info.param.name); });

// Each faulty thing stays out of reach of the forms without its drive: where every number of a
// reply is alike, the difference of neighbours is always 0; a hero at an extreme kind has no
// loyalty left; the store holds no union right; the dialog a press opens is closed unplayed.
struct UnreachedCase {
    const char* name;
    Probe probe;
    const char* group;
};
class SweepDriveUnreached : public SweepDrives, public ::testing::WithParamInterface<UnreachedCase> {};

TEST_P(SweepDriveUnreached, PassesTheFormsWithoutItsDrive) {
    EXPECT_EQ(first(sweepProbe(GetParam().probe, true, GetParam().group)), "");
}

INSTANTIATE_TEST_SUITE_P(Drives, SweepDriveUnreached,
                         ::testing::Values(UnreachedCase{"MixedDifferenceInRange", Probe::MixedDifference, "in range"},
                                           UnreachedCase{"KindLessBasePastRanges", Probe::KindLessBase, "past ranges"},
                                           UnreachedCase{"KindLessBaseMixedExtremes", Probe::KindLessBase, "mixed extremes"},
                                           UnreachedCase{"HeldSumInRange", Probe::HeldSum, "in range"},
                                           UnreachedCase{"OpenedDecrementPastRanges", Probe::OpenedDecrement, "past ranges"}),
                         [](const ::testing::TestParamInfo<UnreachedCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace varnhelm::test
