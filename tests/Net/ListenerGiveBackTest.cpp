// The dispatcher's given-back listeners found by pair against a plain list walked the way
// registration once walked it: every case runs the same steps on both and compares who is
// waiting, who takes each reply and how many wait with the overlay.

#include "NetFixture.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace nettest;

namespace {

constexpr int kScreens = 3;
const char* const kNames[kScreens] = {"a", "b", "c"};
const char* const kPairs[][2] = {{"Union", "askUnionHelp"}, {"Mail", "sendMail"}, {"User", "getCityInfo"}};
// Must equal the number of rows in kPairs: the scattered run draws pairs below it and compare()
// walks up to it.
constexpr int kPairCount = 3;

// The 7 comes back at the end of the error handler's journal line, where run() expects it.
std::shared_ptr<AppMessage> refusal(int pair)
{
    auto error = std::make_shared<Protocol::ErrorResponse>(kPairs[pair][0], kPairs[pair][1]);
    Json::Value reply;
    reply["ret"] = 7;
    error->decode(reply);
    return error;
}

// One action, carried out on both the model and the controller. The kind decides which fields
// count: Reply reads only the pair, Remove only the screen, Clear neither, and requesting matters
// to Register alone.
struct Step {
    enum Kind { Register, GiveBack, Reply, Remove, Clear } kind;
    int screen = 0;
    int pair = 0;
    bool requesting = false;
};

Step listen(int screen, int pair, bool requesting = false) { return {Step::Register, screen, pair, requesting}; }
Step giveBack(int screen, int pair) { return {Step::GiveBack, screen, pair}; }
Step reply(int pair) { return {Step::Reply, 0, pair}; }
Step removeScreen(int screen) { return {Step::Remove, screen}; }
Step clearAll() { return {Step::Clear}; }

struct GiveBackCase {
    const char* name;
    std::vector<Step> steps;
};

// The plain list, in registration order.
struct Model {
    struct Listener {
        int screen;
        int pair;
        bool requesting;
        bool givenBack = false;
    };
    // The order decides who is served, because a reply takes the first entry of its pair.
    std::vector<Listener> listeners;

    // The screen that takes the reply, or -1.
    int apply(const Step& s)
    {
        switch (s.kind) {
        case Step::Register:
            // A newer request drops the pair's given-back entries, whichever screen they belong
            // to. Entries not given back stay and are served before the new one.
            eraseWhere([&](const Listener& l) { return l.givenBack && l.pair == s.pair; });
            listeners.push_back({s.screen, s.pair, s.requesting});
            break;
        case Step::GiveBack:
            // Giving back only marks the entry. It stays in the list and can still take a late
            // reply until a new registration of its pair drops it.
            for (Listener& l : listeners)
                if (l.screen == s.screen && l.pair == s.pair)
                    l.givenBack = true;
            break;
        case Step::Reply:
            for (auto it = listeners.begin(); it != listeners.end(); ++it) {
                if (it->pair != s.pair)
                    continue;
                // Read before the erase, which invalidates the iterator. A reply serves one
                // listener only, given back or not; the pair's others go on waiting.
                const int screen = it->screen;
                listeners.erase(it);
                return screen;
            }
            break;
        case Step::Remove:
            eraseWhere([&](const Listener& l) { return l.screen == s.screen; });
            break;
        case Step::Clear:
            listeners.clear();
            break;
        }
        return -1;
    }
    template <class Pred>
    void eraseWhere(Pred pred)
    {
        std::vector<Listener> kept;
        for (const Listener& l : listeners)
            if (!pred(l))
                kept.push_back(l);
        listeners.swap(kept);
    }
    bool has(int screen, int pair) const
    {
        for (const Listener& l : listeners)
            if (l.screen == screen && l.pair == pair)
                return true;
        return false;
    }
    // Given-back entries still count for as long as they are in the list.
    int pending() const
    {
        int n = 0;
        for (const Listener& l : listeners)
            n += l.requesting;
        return n;
    }
};

class ListenerGiveBack : public NetFixture {
protected:
    // Compares after every step, not just at the end, so a difference is reported at the step that
    // brings it about. The model's answer names the screen whose line the journal must show.
    void run(const GiveBackCase& c)
    {
        Model model;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(std::string(c.name) + ", step " + std::to_string(i));
            const Step& s = c.steps[i];
            // The journal is compared as a whole after a reply, so it may hold only what this step
            // wrote.
            journal.clear();
            const int served = model.apply(s);
            switch (s.kind) {
            case Step::Register:
                controller.addResponseEventListener(kPairs[s.pair][0], kPairs[s.pair][1], &screens[s.screen],
                                                    &FakeDialog::onResponse, s.requesting, 0);
                break;
            case Step::GiveBack:
                controller.giveBackListener(&screens[s.screen], kPairs[s.pair][0], kPairs[s.pair][1]);
                break;
            case Step::Reply:
                controller.dispatch(refusal(s.pair));
                break;
            case Step::Remove:
                controller.removeListenersOf(&screens[s.screen]);
                break;
            case Step::Clear:
                controller.clearResponseEventListener();
                break;
            }
            if (s.kind == Step::Reply) {
                // The error handler's line is expected first, even when nobody waits. If screen b
                // takes a reply to pair 0, the journal reads "error handler Union.askUnionHelp 7",
                // then "b error Union.askUnionHelp".
                Journal expected = {"error handler " + std::string(kPairs[s.pair][0]) + "." + kPairs[s.pair][1] + " 7"};
                if (served >= 0)
                    expected.push_back(std::string(kNames[served]) + " error " + kPairs[s.pair][0] + "." +
                                       kPairs[s.pair][1]);
                EXPECT_EQ(journal, expected) << "who takes the reply";
            }
            compare(model);
        }
        // One test runs several cases on the same controller, while each run starts with an empty
        // model. Listeners left over here would show up as differences in the next case.
        controller.clearResponseEventListener();
    }

    // Compares three views: the waiting pairs in order, every combination of screen and pair,
    // including those that must not be waiting, and the pending count. Given-back listeners are
    // expected in all of them until they are dropped.
    void compare(const Model& model)
    {
        std::vector<std::string> waiting;
        controller.forEachListenerPair(
            [&waiting](const std::string& type, const std::string& action) { waiting.push_back(type + "." + action); });
        std::vector<std::string> expected;
        for (const Model::Listener& l : model.listeners)
            expected.push_back(std::string(kPairs[l.pair][0]) + "." + kPairs[l.pair][1]);
        EXPECT_EQ(waiting, expected) << "waiting, in registration order";
        for (int screen = 0; screen < kScreens; ++screen)
            for (int pair = 0; pair < kPairCount; ++pair)
                EXPECT_EQ(controller.hasListener(&screens[screen], kPairs[pair][0], kPairs[pair][1]),
                          model.has(screen, pair))
                    << kNames[screen] << " " << kPairs[pair][1];
        EXPECT_EQ(controller.getPendingCount(), model.pending());
    }

    // The journal is an inherited member, so it exists before the dialogs that take it. Their
    // letters must follow kNames, from which run() builds the expected lines.
    FakeDialog screens[kScreens] = {{"a", journal}, {"b", journal}, {"c", journal}};
};

TEST_F(ListenerGiveBack, GivenBackListenersMatchThePlainList)
{
    // In the first case a registers for pair 0 and gives it back, then c registers and thereby
    // drops a. The first reply goes to c; the second finds nobody, and only the error handler sees
    // it. In the last case a takes the first reply although given back, b is dropped when c
    // registers, and c takes the second.
    const std::vector<GiveBackCase> cases = {
        {"a newer request of the pair takes the reply",
         {listen(0, 0, true), listen(1, 1), giveBack(0, 0), listen(2, 0, true), reply(0), reply(0)}},
        {"given back and registered again by the same screen",
         {listen(0, 0), giveBack(0, 0), listen(0, 0), reply(0), reply(0)}},
        {"a late reply is the given-back listener's while no newer request came",
         {listen(0, 0, true), giveBack(0, 0), listen(1, 1), listen(2, 2), reply(0), reply(1)}},
        {"a newer request drops only its own pair's given-back ones",
         {listen(0, 0), listen(0, 1), listen(1, 0), giveBack(0, 0), giveBack(0, 1), giveBack(1, 0), listen(2, 1),
          reply(0), reply(1), listen(2, 0), reply(0)}},
        {"given back twice, then removed by screen or cleared before the newer request",
         {listen(0, 0), giveBack(0, 0), giveBack(0, 0), listen(1, 0), giveBack(1, 0), removeScreen(1), listen(2, 0),
          listen(0, 2), giveBack(0, 2), clearAll(), listen(1, 2), reply(2)}},
        {"a late reply to a given-back listener leaves the pair's others",
         {listen(0, 0), listen(1, 0), giveBack(0, 0), giveBack(1, 0), reply(0), listen(2, 0), reply(0)}},
    };
    for (const GiveBackCase& c : cases)
        run(c);
}

// Many steps over the screens and pairs in a scattered order.
TEST_F(ListenerGiveBack, AScatteredLongRunMatchesThePlainList)
{
    GiveBackCase c{"scattered", {}};
    // A fixed seed gives the same steps on every run, so the step number in a failure can be
    // reproduced.
    std::uint32_t seed = 2024;
    auto next = [&seed](int n) {
        // A linear congruential step that relies on unsigned wraparound. The low eight bits are
        // shifted out below because they repeat after short periods in such a generator.
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
    };
    for (int i = 0; i < 800; ++i) {
        // Of 20 rolls, 8 register, 5 give back, 5 reply, one removes a screen and one clears
        // everything. Removal and clearing are kept rare so that entries can pile up between them.
        const int roll = next(20);
        const int screen = next(kScreens);
        const int pair = next(kPairCount);
        if (roll < 8)
            c.steps.push_back(listen(screen, pair, next(2) == 0));
        else if (roll < 13)
            c.steps.push_back(giveBack(screen, pair));
        else if (roll < 18)
            c.steps.push_back(reply(pair));
        else if (roll == 18)
            c.steps.push_back(removeScreen(screen));
        else
            c.steps.push_back(clearAll());
    }
    run(c);
}

} // namespace
