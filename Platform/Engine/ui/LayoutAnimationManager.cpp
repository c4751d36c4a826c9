/*
 * Stores one record per layout build and drops it when its root widget ends. Each root carries a
 * slot number and a generation; the slot leads to its newest record, and the marks chain back to
 * its older ones, so a root's records are found without a search. rootGone() only marks them, and
 * settle() later closes the gaps. Slots are valid only within the generation that gave them out.
 */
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
            // Hooked once per process, so a purge followed by a new manager adds no second hook;
            // the null check covers a reset while there is no manager.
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

LayoutAnimationManager::File& LayoutAnimationManager::fileNamed(std::string_view name) {
    auto found = m_files.find(name);
    if (found != m_files.end()) return found->second;
    auto owned = std::make_unique<const std::string>(name);
    // The key views the heap string that File owns, so it stays valid when the map rehashes or the
    // pointer is moved.
    const std::string_view key = *owned;
    File& file = m_files[key];
    file.name = std::move(owned);
    return file;
}

void LayoutAnimationManager::initWithDictionary(const char* file, const rapidjson::Value& animation, Widget* root) {
    File& named = fileNamed(file ? file : "");
    Record record;
    record.file = *named.name;
    if (!animation.IsNull()) {
        // A copy is reused only for the same source object and while some record still holds it;
        // otherwise lock() gives null and a new copy is made.
        if (named.source == &animation) record.animation = named.animation.lock();
        if (!record.animation) {
            record.animation = std::make_shared<rapidjson::Document>();
            record.animation->CopyFrom(animation, record.animation->GetAllocator());
            named.source = &animation;
            named.animation = record.animation;
        }
    }
    record.root = root;
    Mark mark;
    if (root) {
        // A root of this generation already has a slot, so its new record links to the former
        // newest one.
        if (root->m_layoutRecordGeneration == m_generation) {
            mark.slot = root->m_layoutRecordSlot;
            mark.previousOfRoot = m_newestOfSlot[mark.slot];
        } else if (!m_freeSlots.empty()) {
            // previousOfRoot stays kNone here, so the chain of a reused slot never reaches the
            // former root's records.
            mark.slot = m_freeSlots.back();
            m_freeSlots.pop_back();
        } else {
            mark.slot = m_newestOfSlot.size();
            m_newestOfSlot.push_back(kNone);
        }
        // Taken before the push_back below, so the size is the index the new record will get.
        m_newestOfSlot[mark.slot] = m_records.size();
        root->m_layoutRecordSlot = mark.slot;
        root->m_layoutRecordGeneration = m_generation;
    }
    m_records.push_back(std::move(record));
    m_marks.push_back(mark);
}

void LayoutAnimationManager::clear() {
    m_records.clear();
    m_marks.clear();
    m_newestOfSlot.clear();
    m_freeSlots.clear();
    // The names stay: records read elsewhere may still hold them.
    for (auto& [name, file] : m_files) {
        file.source = nullptr;
        file.animation.reset();
    }
    m_gone = 0;
    // Makes the slots stored in all earlier roots stale at once, without visiting the roots.
    m_generation = ++g_lastGeneration;
}

void LayoutAnimationManager::rootGone(const Widget* root) {
    if (g_manager) g_manager->forget(root);
}

void LayoutAnimationManager::forget(const Widget* root) {
    if (root->m_layoutRecordGeneration != m_generation) return;
    const std::size_t slot = root->m_layoutRecordSlot;
    for (std::size_t at = m_newestOfSlot[slot]; at != kNone;) {
        Mark& mark = m_marks[at];
        if (mark.slot != slot || mark.gone) break;
        mark.gone = true;
        ++m_gone;
        // Nothing of the record is kept while it waits for the sweep.
        m_records[at].animation.reset();
        m_records[at].root = nullptr;
        at = mark.previousOfRoot;
    }
    m_newestOfSlot[slot] = kNone;
    m_freeSlots.push_back(slot);
    // With 10 records, 5 gone ones wait and the sixth starts a sweep, which spreads its cost over
    // many removals.
    if (m_gone * 2 > m_records.size()) settle();
}

void LayoutAnimationManager::settle() const {
    if (m_gone == 0) return;
    // Order is kept, so each root's newest record is still its last one.
    m_movedTo.assign(m_records.size(), kNone);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        if (m_marks[i].gone) continue;
        m_movedTo[i] = kept;
        if (kept != i) {
            m_records[kept] = std::move(m_records[i]);
            m_marks[kept] = m_marks[i];
        }
        Mark& mark = m_marks[kept];
        // The earlier record of a root has a lower index, so its new place is already known. If
        // record 0 of three is gone, 1 moves to 0 and 2 to 1, and a link from 2 to 1 becomes 1 to
        // 0.
        if (mark.previousOfRoot != kNone) mark.previousOfRoot = m_movedTo[mark.previousOfRoot];
        // Indexes rise, so the last write for a slot is its root's newest record.
        if (mark.slot != kNone) m_newestOfSlot[mark.slot] = kept;
        ++kept;
    }
    m_records.resize(kept);
    m_marks.resize(kept);
    m_gone = 0;
}

} // namespace engine::ui
