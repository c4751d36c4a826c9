#pragma once
// Layout animations are recorded, never played: tests read what each build handed over. A
// record lives as long as the root it was built for, so a long session keeps only the live ones.

#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>

namespace engine::ui {

class Widget;

class LayoutAnimationManager {
public:
    struct Record {
        std::string file;
        // Our own copy; null when the layout had no animation object.
        std::shared_ptr<rapidjson::Document> animation;
        // Identity only; the record goes with the root.
        const Widget* root = nullptr;
    };

    static LayoutAnimationManager* getInstance();
    static void purge();

    void initWithDictionary(const char* file, const rapidjson::Value& animation, Widget* root);

    const std::vector<Record>& getRecords() const { return m_records; }
    void clear() { m_records.clear(); }
    // A recorded root's end: its records go.
    static void rootGone(const Widget* root);

private:
    std::vector<Record> m_records;
};

} // namespace engine::ui
