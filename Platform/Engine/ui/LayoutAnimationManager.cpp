#include "ui/LayoutAnimationManager.h"

#include <algorithm>

#include "base/Director.h"
#include "ui/Widget.h"

namespace engine::ui {

namespace {
LayoutAnimationManager* g_manager = nullptr;
}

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
        record.animation = std::make_shared<rapidjson::Document>();
        record.animation->CopyFrom(animation, record.animation->GetAllocator());
    }
    record.root = root;
    const std::uint64_t number = ++m_nextNumber;
    if (root) {
        root->m_layoutRecorded = true;
        if (std::vector<std::uint64_t>* numbers = m_numbersOf.find(root)) numbers->push_back(number);
        else m_numbersOf.set(root, {number});
    }
    m_records.push_back(std::move(record));
    m_marks.push_back(Mark{number, false});
}

void LayoutAnimationManager::clear() {
    m_records.clear();
    m_marks.clear();
    m_gone = 0;
    m_numbersOf.clear();
}

void LayoutAnimationManager::rootGone(const Widget* root) {
    if (g_manager) g_manager->forget(root);
}

void LayoutAnimationManager::forget(const Widget* root) {
    const std::vector<std::uint64_t>* numbers = m_numbersOf.find(root);
    if (!numbers) return;
    for (const std::uint64_t number : *numbers) {
        auto at = std::lower_bound(m_marks.begin(), m_marks.end(), number,
                                   [](const Mark& mark, std::uint64_t n) { return mark.number < n; });
        if (at == m_marks.end() || at->number != number || at->gone) continue;
        at->gone = true;
        ++m_gone;
        // Nothing of the record is kept while it waits for the sweep.
        Record& record = m_records[static_cast<std::size_t>(at - m_marks.begin())];
        record.animation.reset();
        record.root = nullptr;
    }
    m_numbersOf.erase(root);
    if (m_gone * 2 > m_records.size()) settle();
}

void LayoutAnimationManager::settle() const {
    if (m_gone == 0) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        if (m_marks[i].gone) continue;
        if (kept != i) {
            m_records[kept] = std::move(m_records[i]);
            m_marks[kept] = m_marks[i];
        }
        ++kept;
    }
    m_records.resize(kept);
    m_marks.resize(kept);
    m_gone = 0;
}

} // namespace engine::ui
