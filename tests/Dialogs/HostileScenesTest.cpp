// The screens outside dialogs meet hostile replies too: the city scene on stage (top bar, bottom
// bar with its progress panel open, the inner city's ground) and the city scene showing the world
// (world ground and bar) are fed every reply and notification of the catalogue in each hostile
// form but the long lists (which the dialog sweep keeps), a frame stepped after each; after the
// playing forms the scene is played: every control of its bars pressed, every building (or a
// tile of the world) tapped, each request answered in the form, then time let pass. Nothing may
// crash, throw or overflow (the sanitizers halt on it); after each form every node of the running
// scene stands at a finite place and scale, and their count stays bounded. One case per scene
// and form, so that CTest spreads them.

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CityScene/CitySceneFixture.h"
#include "Core/ViewController.h"
#include "Dialogs/HostileReplies.h"
#include "Dialogs/SweepPlay.h"
#include "View/City/Ground/BuildSlot.h"
#include "View/City/Ground/CityGround.h"
#include "View/World/WorldGround.h"
#include "View/City/Bar/MainBottomBar.h"
#include "View/City/Scene/CitySubScenes.h"
#include "View/City/Scene/SceneBaseCity.h"
#include "World/WorldFixture.h"
#include "common/ReplyFeeder.h"
#include "support/CaseName.h"
#include "support/SceneWalk.h"

namespace varnhelm::test {
namespace {

// The forms the scenes meet, by their index among the sweep's variants.
std::vector<std::size_t> sceneForms() {
    std::vector<std::size_t> forms;
    const std::vector<HostileVariant>& variants = hostileVariants();
    for (std::size_t i = 0; i < variants.size(); ++i)
        if (variants[i].form != HostileForm::LongList && variants[i].form != HostileForm::LongListInText)
            forms.push_back(i);
    return forms;
}

// "-2^63" reads "Minus2To63", so that no two forms share a case name.
std::string formName(std::size_t index) {
    std::string words;
    for (const char c : std::string(hostileVariants().at(index).name)) {
        if (c == '-') words += " minus ";
        else if (c == '^') words += " to ";
        else if (c == '.') words += " point ";
        else words += c;
    }
    return words;
}

// The ground of the running city scene as T, or null.
template <class T> T* runningGround() {
    SceneBaseCity* city = SceneBaseCity::getRunning();
    return city ? dynamic_cast<T*>(city->getCurrentGround()) : nullptr;
}

template <class Base> class HostileScene : public Base, public ::testing::WithParamInterface<std::size_t> {
protected:
    // Puts the scene on stage from the logged-in store; false when it could not be made.
    virtual bool enter() = 0;
    virtual int mode() const = 0;
    // Taps what the scene's ground shows (its buildings, a tile) through `tapAt`.
    virtual void tapGround(const std::function<void(const engine::Point&)>& tapAt) = 0;

    bool onStage() const {
        SceneBaseCity* city = SceneBaseCity::getRunning();
        return city && city->getCitySceneType() == mode();
    }

    // Every reply of the catalogue in the form, a frame after each. A reply that takes the scene
    // down (a new role, a logout) is followed by the scene put on stage again; dialogs that
    // replies open are taken down after their frame, so that the scene stays what is swept.
    void sweep() {
        const HostileVariant& variant = hostileVariants().at(this->GetParam());
        ASSERT_TRUE(enter()) << "the scene is not on stage";
        this->step();
        long long fed = 0;
        std::string downs;
        for (const CatalogueReply& reply : catalogueReplies()) {
            feed(hostileReply(reply, variant), reply);
            ++fed;
            this->step();
            if (ViewController::getInstance()->getDialogCount() > 0) {
                ViewController::getInstance()->removeAllDialogs();
                this->step();
            }
            if (onStage()) continue;
            feedLoginFixture();
            downs += (downs.empty() ? "" : ",") + reply.label();
            if (!enter()) {
                m_faults.push_back("not on stage again after " + reply.label());
                break;
            }
            this->step();
        }
        if (variant.play != HostilePlay::None) play(variant);
        this->step(12, 0.1f);
        const SceneWalk walked = walkScene(this->scene());
        m_faults.insert(m_faults.end(), walked.faults.begin(), walked.faults.end());
        std::printf("hostile scene %-6s %-26s fed %5lld nodes %6zu presses %3d taps %2d answered %3d down after %s: %s\n",
                    sceneName(), variant.name, fed, walked.nodes, m_presses, m_taps, m_answered,
                    downs.empty() ? "-" : downs.c_str(), m_faults.empty() ? "ok" : m_faults.front().c_str());
        reportFaults(m_faults);
    }

private:
    // As the dialogs are played: every control of the bars pressed once, what the ground shows
    // tapped, each with its requests answered, a confirmation confirmed and the dialogs it opened
    // closed; then time passes.
    void play(const HostileVariant& variant) {
        RequestAnswers answers({[this] { return this->sent->take(); },
                                [this](Json::Value reply, const CatalogueReply& which) { feed(std::move(reply), which); },
                                [this] { this->step(); },
                                [this, &variant](const std::string& text) {
                                    m_faults.push_back(text + " (" + variant.name + ")");
                                }});
        auto settle = [&](const std::string& what, double start) {
            this->step();
            answers.answer(variant);
            settleConfirmations(nullptr, true, [&] {
                this->step();
                answers.answer(variant);
            });
            if (ViewController::getInstance()->getDialogCount() > 0) {
                ViewController::getInstance()->removeAllDialogs();
                this->step();
                answers.answer(variant);
            }
            const std::string slow = pressCostFault(what, threadSeconds() - start);
            if (!slow.empty()) m_faults.push_back(slow + " (" + variant.name + ")");
            if (onStage()) return;
            feedLoginFixture();
            if (!enter()) m_faults.push_back("not on stage again after " + what);
            this->step();
        };
        this->sent->take();
        std::set<std::string> pressed;
        for (int presses = 0; presses < 120 && onStage(); ++presses) {
            engine::ui::Widget* next = nullptr;
            std::string key;
            for (engine::ui::Widget* control : pressableControls(this->scene())) {
                key = controlKey(this->scene(), control);
                if (pressed.insert(key).second) {
                    next = control;
                    break;
                }
            }
            if (!next) break;
            const double start = threadSeconds();
            pressControl(next, [this] { this->step(); });
            ++m_presses;
            settle("pressing " + key, start);
        }
        tapGround([&](const engine::Point& at) {
            const double start = threadSeconds();
            this->tap(at);
            ++m_taps;
            char where[48];
            std::snprintf(where, sizeof where, "tapping the ground at %.0f,%.0f", at.x, at.y);
            settle(where, start);
        });
        letTimePass([this](float dt) { this->step(1, dt); }, [&] { answers.answer(variant); });
        m_answered += answers.answered();
    }

    const char* sceneName() const { return mode() == CitySceneTypeWorld ? "world" : "city"; }

    void feed(Json::Value reply, const CatalogueReply& which) {
        const std::vector<std::string> faults = feedHostile(std::move(reply), which, this->logs());
        m_faults.insert(m_faults.end(), faults.begin(), faults.end());
    }

    std::vector<std::string> m_faults;
    int m_presses = 0;
    int m_taps = 0;
    int m_answered = 0;
};

class HostileCityScene : public HostileScene<CitySceneFixture> {
protected:
    int mode() const override { return CitySceneTypeInner; }
    // Every building and place of the inner city, at a point its slot answers.
    void tapGround(const std::function<void(const engine::Point&)>& tapAt) override {
        CityGround* ground = runningGround<CityGround>();
        if (!ground) return;
        std::vector<int> keys;
        for (const auto& slot : ground->getBuildSlots()) keys.push_back(slot.first);
        for (int key : keys) {
            ground = runningGround<CityGround>();
            BuildSlot* slot = ground ? ground->getBuildSlotByKey(key) : nullptr;
            if (!slot) continue;
            const engine::Point centre = slot->convertToWorldSpace(engine::Point(0, 0));
            bool found = false;
            for (int dy = -120; dy <= 120 && !found; dy += 12)
                for (int dx = -120; dx <= 120 && !found; dx += 12) {
                    const engine::Point at(centre.x + static_cast<float>(dx), centre.y + static_cast<float>(dy));
                    if (slot->isTouched(at)) {
                        found = true;
                        tapAt(at);
                    }
                }
        }
    }
    bool enter() override {
        SceneBaseCity* city = enterCity(CitySceneTypeInner);
        if (!city || !city->getBottomBar()) return false;
        step();
        city->getBottomBar()->openBuildingQueuePanel();
        return true;
    }
};

class HostileWorldScene : public HostileScene<WorldFixture> {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        CitySubScenes::registerAll();
    }
    int mode() const override { return CitySceneTypeWorld; }
    // The player's own city and the neighbour's.
    void tapGround(const std::function<void(const engine::Point&)>& tapAt) override {
        for (const auto& tile : {std::pair<int, int>{30, 205}, std::pair<int, int>{31, 206}}) {
            if (auto* ground = runningGround<WorldGround>()) tapAt(screenPointOfTile(ground, tile.first, tile.second));
        }
    }
    bool enter() override {
        BundleData bundle;
        bundle.addInt(kBundleKeyCitySceneType, CitySceneTypeWorld);
        auto* scene = dynamic_cast<SceneBaseCity*>(gameScene()->forceReplaceScene(SubSceneTypeCity, bundle));
        if (!scene || !scene->getCurrentGround()) return false;
        // The blocks around the player's city, with the city and a neighbour's on them: the
        // replies meet a ground with tiles, labels and badges. It asks for its blocks a few
        // frames in.
        step(15);
        Json::Value grids = wholeBlock(3, 20);
        grids.append(grid(31, 206, 1, kCityId, 5));
        feedBlocks(grids);
        Json::Value cities(Json::arrayValue);
        cities.append(WorldFixture::city(kCityId, 0, kUid, 12));
        cities.append(WorldFixture::city(kCityId + 2, 0, 900, 0));
        feedCities(cities);
        buildAll();
        return true;
    }
};

TEST_P(HostileCityScene, SurvivesEveryHostileReply) { sweep(); }
TEST_P(HostileWorldScene, SurvivesEveryHostileReply) { sweep(); }

const auto kNamed = CaseNameFrom([](std::size_t index) { return formName(index); });
INSTANTIATE_TEST_SUITE_P(Scenes, HostileCityScene, ::testing::ValuesIn(sceneForms()), kNamed);
INSTANTIATE_TEST_SUITE_P(Scenes, HostileWorldScene, ::testing::ValuesIn(sceneForms()), kNamed);

} // namespace
} // namespace varnhelm::test
