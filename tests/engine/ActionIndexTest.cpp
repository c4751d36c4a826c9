// The action manager's per-target index against a plain list walked the way the manager once
// walked it: every case runs the same steps on both and compares finds, counts, the step order
// and the release order after each step.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "2d/Node.h"
#include "actions/Action.h"
#include "actions/ActionManager.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr int kTargets = 5;
constexpr int kTags[] = {1, 2, 3};

// Logs its id on each step and on its end; done after `steps` steps (0: never). A hook may
// run from inside its step.
class Probe : public Action {
public:
    Probe(int id, int steps, std::vector<int>* stepped, std::vector<int>* freed)
        : m_id(id), m_steps(steps), m_stepped(stepped), m_freed(freed) {}
    ~Probe() override { m_freed->push_back(m_id); }
    Action* clone() const override { return nullptr; }
    bool isDone() const override { return m_steps != 0 && m_taken >= m_steps; }
    void step(float) override {
        ++m_taken;
        m_stepped->push_back(m_id);
        if (hook) hook();
    }
    std::function<void()> hook;

private:
    int m_id;
    int m_steps;
    int m_taken = 0;
    std::vector<int>* m_stepped;
    std::vector<int>* m_freed;
};

// The plain list: entries in start order, removed ones marked.
struct Model {
    struct Entry {
        int id;
        int target;
        int tag;
        int steps;
        int taken = 0;
        bool live = true;
    };
    std::vector<Entry> entries;
    std::set<int> paused;

    Entry* byId(int id) {
        for (Entry& e : entries)
            if (e.id == id && e.live) return &e;
        return nullptr;
    }
    int find(int target, int tag) const {
        for (const Entry& e : entries)
            if (e.live && e.target == target && e.tag == tag) return e.id;
        return 0;
    }
    unsigned count(int target) const {
        unsigned n = 0;
        for (const Entry& e : entries) n += e.live && e.target == target;
        return n;
    }
    std::size_t live() const {
        std::size_t n = 0;
        for (const Entry& e : entries) n += e.live;
        return n;
    }
    std::vector<int> removeAll(int target) {
        std::vector<int> ids;
        for (Entry& e : entries)
            if (e.live && e.target == target) {
                e.live = false;
                ids.push_back(e.id);
            }
        return ids;
    }
};

// One step of a case. During a frame, `during` names the action whose step does it.
struct Op {
    enum Kind { Add, RemoveOne, RemoveByTag, RemoveAll, Destroy, Pause, Resume, Frame } kind;
    int target = 0; // Add, RemoveByTag, RemoveAll, Destroy, Pause, Resume
    int tag = 0;    // Add, RemoveByTag
    int steps = 0;  // Add: done after this many steps, 0 never
    int id = 0;     // RemoveOne
    int during = 0; // when non-zero: done from inside that action's step in the next frame
};

Op add(int target, int tag, int steps = 0) { return {Op::Add, target, tag, steps}; }
Op removeOne(int id) { return {Op::RemoveOne, 0, 0, 0, id}; }
Op removeByTag(int target, int tag) { return {Op::RemoveByTag, target, tag}; }
Op removeAll(int target) { return {Op::RemoveAll, target}; }
Op destroy(int target) { return {Op::Destroy, target}; }
Op pause(int target) { return {Op::Pause, target}; }
Op resume(int target) { return {Op::Resume, target}; }
Op frame() { return {Op::Frame}; }
Op during(int id, Op op) {
    op.during = id;
    return op;
}

struct IndexCase {
    const char* name;
    std::vector<Op> ops;
};

class ActionIndex : public varnhelm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        for (int t = 0; t < kTargets; ++t) makeTarget(t);
    }
    void TearDown() override {
        manager()->removeAllActions();
        EngineFixture::TearDown();
    }
    ActionManager* manager() const { return director()->getActionManager(); }

    // Held by the scene alone, not by the frame's pool, so leaving the scene frees it at once.
    void makeTarget(int t) {
        nodes[t] = new Node();
        scene()->addChild(nodes[t]);
        nodes[t]->release();
    }

    // Compared after every step, or only at the end when `eachStep` is false.
    void run(const IndexCase& c, bool eachStep = true) {
        for (std::size_t i = 0; i < c.ops.size(); ++i) {
            SCOPED_TRACE(std::string(c.name) + ", step " + std::to_string(i));
            const Op& op = c.ops[i];
            if (op.during != 0) {
                hooks.push_back(op);
                continue;
            }
            if (op.kind == Op::Frame) {
                runFrame();
            } else {
                const std::size_t before = freed.size();
                const bool applies = op.kind != Op::RemoveOne || model.byId(op.id);
                const std::vector<int> released = onModel(model, op, nextId + 1);
                onManager(op, applies);
                if (op.kind == Op::RemoveAll || op.kind == Op::Destroy) {
                    EXPECT_EQ(std::vector<int>(freed.begin() + static_cast<std::ptrdiff_t>(before), freed.end()),
                              released)
                        << "released in start order";
                }
            }
            if (eachStep) compare();
        }
        if (!eachStep) compare();
    }

    // The op on the plain list; the ids of a target's actions it removed, in list order.
    static std::vector<int> onModel(Model& m, const Op& op, int newId) {
        switch (op.kind) {
        case Op::Add:
            m.entries.push_back({newId, op.target, op.tag, op.steps});
            break;
        case Op::RemoveOne:
            if (Model::Entry* e = m.byId(op.id)) e->live = false;
            break;
        case Op::RemoveByTag:
            if (const int id = m.find(op.target, op.tag)) m.byId(id)->live = false;
            break;
        case Op::RemoveAll:
            return m.removeAll(op.target);
        case Op::Destroy:
            m.paused.erase(op.target);
            return m.removeAll(op.target);
        case Op::Pause:
            m.paused.insert(op.target);
            break;
        case Op::Resume:
            m.paused.erase(op.target);
            break;
        case Op::Frame:
            break;
        }
        return {};
    }

    // The op on the manager; a removal of one is asked only while the model holds it live, as a
    // freed action's address may already belong to a newer one.
    void onManager(const Op& op, bool applies) {
        switch (op.kind) {
        case Op::Add: {
            const int id = ++nextId;
            auto* probe = new Probe(id, op.steps, &stepped, &freed);
            probe->setTag(op.tag);
            nodes[op.target]->runAction(probe);
            probe->release();
            probes[id] = probe;
            break;
        }
        case Op::RemoveOne:
            if (applies) manager()->removeAction(probes[op.id]);
            break;
        case Op::RemoveByTag:
            manager()->removeActionByTag(op.tag, nodes[op.target]);
            break;
        case Op::RemoveAll:
            manager()->removeAllActionsFromTarget(nodes[op.target]);
            break;
        case Op::Destroy:
            nodes[op.target]->removeFromParentAndCleanup(false);
            makeTarget(op.target);
            break;
        case Op::Pause:
            nodes[op.target]->pauseSchedulerAndActions();
            break;
        case Op::Resume:
            nodes[op.target]->resumeSchedulerAndActions();
            break;
        case Op::Frame:
            break;
        }
    }

    // The plain list's frame first: the entries listed at its start, in order, skipping removed
    // and paused ones, each hook done where its action steps. Then the manager's frame.
    void runFrame() {
        std::vector<Op> pending;
        pending.swap(hooks);
        std::vector<bool> applies(pending.size(), false);
        std::vector<int> hooked;
        for (std::size_t h = 0; h < pending.size(); ++h) {
            if (!model.byId(pending[h].during)) continue;
            probes[pending[h].during]->hook = [this, &pending, &applies, h] { onManager(pending[h], applies[h]); };
            hooked.push_back(pending[h].during);
        }
        std::vector<int> expected;
        const std::vector<Model::Entry> listed = model.entries;
        int newId = nextId;
        for (const Model::Entry& snap : listed) {
            Model::Entry* e = model.byId(snap.id);
            if (!e || model.paused.count(e->target)) continue;
            expected.push_back(e->id);
            ++e->taken;
            for (std::size_t h = 0; h < pending.size(); ++h) {
                if (pending[h].during != snap.id) continue;
                applies[h] = pending[h].kind != Op::RemoveOne || model.byId(pending[h].id);
                onModel(model, pending[h], newId + 1);
                if (pending[h].kind == Op::Add) ++newId;
            }
            e = model.byId(snap.id);
            if (e && e->steps != 0 && e->taken >= e->steps) e->live = false;
        }
        stepped.clear();
        step(1);
        EXPECT_EQ(stepped, expected) << "step order";
        for (int id : hooked)
            if (model.byId(id)) probes[id]->hook = nullptr;
    }

    void compare() {
        EXPECT_EQ(manager()->actionCount(), model.live());
        for (int t = 0; t < kTargets; ++t) {
            EXPECT_EQ(nodes[t]->getNumberOfRunningActions(), model.count(t)) << "target " << t;
            for (int tag : kTags) {
                Action* found = nodes[t]->getActionByTag(tag);
                const int id = model.find(t, tag);
                EXPECT_EQ(found, id ? probes[id] : nullptr) << "target " << t << " tag " << tag;
            }
        }
    }

    Node* nodes[kTargets] = {};
    Model model;
    // Ops waiting for the next frame, each done from inside its action's step.
    std::vector<Op> hooks;
    std::vector<int> stepped;
    std::vector<int> freed;
    Probe* probes[4096] = {};
    int nextId = 0;
};

TEST_F(ActionIndex, EachTargetsActionsMatchThePlainList) {
    const std::vector<IndexCase> cases = {
        {"adds interleaved, found and counted",
         {add(0, 1), add(1, 1), add(0, 2), add(2, 1), add(0, 1), add(1, 3), frame()}},
        {"one removed and a tag's first removed keep the rest in order",
         {add(0, 1), add(1, 1), add(0, 1), add(0, 2), removeOne(2), removeByTag(0, 1), frame(), removeByTag(0, 1),
          removeByTag(0, 2), removeOne(99), frame()}},
        {"a target's all removed, then run again",
         {add(1, 1), add(0, 1), add(1, 2), add(2, 3), add(1, 1), removeAll(1), frame(), add(1, 2), frame(),
          removeAll(3)}},
        {"finished ones leave, paused targets wait",
         {add(0, 1, 1), add(1, 1, 2), pause(1), add(1, 2), add(2, 1, 1), frame(), frame(), resume(1), frame(),
          frame()}},
        {"a target destroyed during an update, before and after the stepping one",
         {add(1, 1), add(0, 1), add(1, 2), add(2, 1), during(2, destroy(1)), frame(), frame(), add(1, 3), frame()}},
        {"the stepping target destroyed by its own step",
         {add(3, 1), add(2, 1), add(3, 2), during(1, destroy(3)), frame(), frame()}},
        {"added and removed during an update",
         {add(0, 1), add(1, 1), add(2, 2), add(1, 3), during(1, add(2, 3)), during(1, removeOne(4)),
          during(2, removeAll(2)), frame(), frame()}},
    };
    for (const IndexCase& c : cases) {
        run(c);
        manager()->removeAllActions();
        for (int t = 0; t < kTargets; ++t) nodes[t]->resumeSchedulerAndActions();
        model = Model();
        hooks.clear();
        step(1);
    }
}

// Many actions over the targets, removed in a scattered order: the list's sweeps run in
// between, and every step is checked against the plain list.
TEST_F(ActionIndex, AScatteredLongRunMatchesThePlainList) {
    IndexCase c{"scattered", {}};
    std::uint32_t seed = 12345;
    auto next = [&seed](int n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
    };
    int added = 0;
    for (int i = 0; i < 600; ++i) {
        const int roll = next(20);
        const int target = next(kTargets);
        if (roll < 9) {
            c.ops.push_back(add(target, kTags[next(3)], next(4)));
            ++added;
        } else if (roll < 12) {
            c.ops.push_back(removeOne(1 + next(added + 1)));
        } else if (roll < 14) {
            c.ops.push_back(removeByTag(target, kTags[next(3)]));
        } else if (roll == 14) {
            c.ops.push_back(removeAll(target));
        } else if (roll == 15) {
            c.ops.push_back(destroy(target));
        } else if (roll == 16) {
            c.ops.push_back(next(2) ? pause(target) : resume(target));
        } else if (roll == 17) {
            const Op inside[] = {add(target, kTags[next(3)]), removeOne(1 + next(added + 1)), removeAll(target),
                                 destroy(target)};
            c.ops.push_back(during(1 + next(added + 1), inside[next(4)]));
        } else {
            c.ops.push_back(frame());
        }
    }
    run(c);
}

// More actions at once than one block of the manager's entries holds, thinned out, swept and
// made again in the freed places: each stays found where it was.
TEST_F(ActionIndex, ManyLiveAtOnceMatchThePlainList) {
    IndexCase grow{"grown past a block", {}};
    for (int i = 0; i < 1500; ++i) grow.ops.push_back(add(i % kTargets, kTags[i % 3]));
    run(grow, false);
    IndexCase thin{"every third removed, then a frame", {}};
    for (int id = 1; id <= 1500; id += 3) thin.ops.push_back(removeOne(id));
    thin.ops.push_back(removeAll(2));
    thin.ops.push_back(frame());
    run(thin, false);
    IndexCase again{"made again", {}};
    for (int i = 0; i < 900; ++i) again.ops.push_back(add((i * 7) % kTargets, kTags[(i / 5) % 3]));
    again.ops.push_back(destroy(4));
    again.ops.push_back(frame());
    run(again, false);
}

} // namespace
