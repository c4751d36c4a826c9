#include "ui/LayoutAnimationManager.h"

#include <algorithm>

#include "base/Director.h"
#include "ui/Widget.h"

namespace engine::ui {

namespace {
LayoutAnimationManager* g_manager = nullptr;
// Never reused, across managers too: 0 means no record.
std::uint64_t g_lastGeneration = 0;
}

LayoutAnimationManager::LayoutAnimationManager() : m_generation(++g_lastGeneration) {}

LayoutAnimationManager* LayoutAnimationManager::getInstance() {
    if (!g_manager) {
        g_manager = new LayoutAnimationManager();
        // What one test recorded must not reach the next: an engine reset forgets it.
        static const bool hooked = [] {
            Director::getInstance()->addResetHook([] {
                if (g_manager) g_manager->clear();
            });
            return true;
        }();
        (void)hooked;
    }
    return g_manager;
}

void LayoutAnimationManager::purge() {
    delete g_manager;
    g_manager = nullptr;
}

void LayoutAnimationManager::initWithDictionary(const char* file, const rapidjson::Value& animation, Widget* root) {
    Record record;
    record.file = file ? file : "";
    if (!animation.IsNull()) {
        Copy& copy = m_copies[record.file];
        if (copy.source == &animation) record.animation = copy.animation.lock();
        if (!record.animation) {
            record.animation = std::make_shared<rapidjson::Document>();
            record.animation->CopyFrom(animation, record.animation->GetAllocator());
            copy = Copy{&animation, record.animation};
        }
    }
    record.root = root;
    Mark mark;
    mark.root = root;
    if (root) {
        if (root->m_layoutRecordGeneration == m_generation) mark.previousOfRoot = root->m_layoutRecordAt;
        root->m_layoutRecordAt = m_records.size();
        root->m_layoutRecordGeneration = m_generation;
    }
    m_records.push_back(std::move(record));
    m_marks.push_back(mark);
}

void LayoutAnimationManager::clear() {
    m_records.clear();
    m_marks.clear();
    m_copies.clear();
    m_gone = 0;
    m_generation = ++g_lastGeneration;
}

void LayoutAnimationManager::rootGone(const Widget* root) {
    if (g_manager) g_manager->forget(root);
}

void LayoutAnimationManager::forget(const Widget* root) {
    if (root->m_layoutRecordGeneration != m_generation) return;
    for (std::size_t at = root->m_layoutRecordAt; at != kNone;) {
        Mark& mark = m_marks[at];
        if (mark.root != root || mark.gone) break;
        mark.gone = true;
        ++m_gone;
        // Nothing of the record is kept while it waits for the sweep.
        m_records[at].animation.reset();
        m_records[at].root = nullptr;
        at = mark.previousOfRoot;
    }
    if (m_gone * 2 > m_records.size()) settle();
}

void LayoutAnimationManager::settle() const {
    if (m_gone == 0) return;
    // Order is kept, so each root's newest record is still its last one.
    std::vector<std::size_t> movedTo(m_records.size(), kNone);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        if (m_marks[i].gone) continue;
        movedTo[i] = kept;
        if (kept != i) {
            m_records[kept] = std::move(m_records[i]);
            m_marks[kept] = m_marks[i];
        }
        Mark& mark = m_marks[kept];
        if (mark.previousOfRoot != kNone) mark.previousOfRoot = movedTo[mark.previousOfRoot];
        if (mark.root) mark.root->m_layoutRecordAt = kept;
        ++kept;
    }
    m_records.resize(kept);
    m_marks.resize(kept);
    m_gone = 0;
}

} // namespace engine::ui
