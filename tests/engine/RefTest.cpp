/*
 * Checks when a reference-counted object is deleted, using a probe that sets a caller's flag in
 * its destructor.
 */
#include <gtest/gtest.h>

#include "base/AutoreleasePool.h"
#include "base/Ref.h"

namespace {
struct Probe : engine::Ref {
    explicit Probe(bool* deleted) : m_deleted(deleted) {}
    ~Probe() override { *m_deleted = true; }
    bool* m_deleted;
};
}

TEST(Ref, AutoreleasedObjectIsFreedWhenThePoolDrains) {
    bool deleted = false;
    auto* probe = new Probe(&deleted);
    probe->autorelease();
    EXPECT_FALSE(deleted);
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_TRUE(deleted);
}

TEST(Ref, RetainedObjectSurvivesTheDrain) {
    bool deleted = false;
    auto* probe = new Probe(&deleted);
    probe->autorelease();
    // The pool's drain gives up one reference, so this second one leaves a count of 1 until the
    // release below.
    probe->retain();
    engine::AutoreleasePool::getInstance().clear();
    EXPECT_FALSE(deleted);
    EXPECT_EQ(probe->getReferenceCount(), 1u);
    probe->release();
    EXPECT_TRUE(deleted);
}
