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
    if (root) root->m_layoutRecorded = true;
    m_records.push_back(std::move(record));
}

void LayoutAnimationManager::rootGone(const Widget* root) {
    if (!g_manager) return;
    auto& records = g_manager->m_records;
    records.erase(std::remove_if(records.begin(), records.end(), [root](const Record& r) { return r.root == root; }),
                  records.end());
}

} // namespace engine::ui
