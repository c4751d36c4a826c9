#pragma once
// Layout animations are recorded, never played: tests read what each build handed over. A
// record lives as long as the root it was built for, so a long session keeps only the live ones.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <rapidjson/document.h>

namespace engine::ui {

class Widget;

class LayoutAnimationManager {
public:
    struct Record {
        // The manager's own copy of the name, one for all records of a file: it reads for as
        // long as the manager lives.
        std::string_view file;
        // Our own copy, shared by the records of one layout file made from the same animation
        // object; null when the layout had no animation object.
        std::shared_ptr<rapidjson::Document> animation;
        // Identity only; the record goes with the root.
        const Widget* root = nullptr;
    };

    static LayoutAnimationManager* getInstance();
    static void purge();

    void initWithDictionary(const char* file, const rapidjson::Value& animation, Widget* root);

    // The live records in the order they were made, read through the manager at each call, so
    // a view kept across a root's end no longer shows that root's records.
    class Records {
    public:
        explicit Records(const LayoutAnimationManager* owner) : m_owner(owner) {}
        std::size_t size() const { return list().size(); }
        bool empty() const { return list().empty(); }
        const Record& operator[](std::size_t i) const { return list()[i]; }
        std::vector<Record>::const_iterator begin() const { return list().begin(); }
        std::vector<Record>::const_iterator end() const { return list().end(); }

    private:
        const std::vector<Record>& list() const {
            m_owner->settle();
            return m_owner->m_records;
        }
        const LayoutAnimationManager* m_owner;
    };
    Records getRecords() const { return Records(this); }
    void clear();
    // A recorded root's end: its records go.
    static void rootGone(const Widget* root);

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    LayoutAnimationManager();
    // Drops the records of gone roots from the list.
    void settle() const;
    void forget(const Widget* root);

    // A gone root's records stay marked until the list is read or they are half of it, so
    // freeing one root shifts none of the others. Beside each record: its root's slot and the
    // place of that root's record before it. A root keeps its slot for its life, and the slot
    // its newest record's place, so moving records rewrites this table, never the roots.
    struct Mark {
        std::size_t slot = kNone;
        std::size_t previousOfRoot = kNone;
        bool gone = false;
    };
    mutable std::vector<Record> m_records;
    mutable std::vector<Mark> m_marks;
    mutable std::size_t m_gone = 0;
    mutable std::vector<std::size_t> m_newestOfSlot;
    std::vector<std::size_t> m_freeSlots;
    // Kept across sweeps for its capacity.
    mutable std::vector<std::size_t> m_movedTo;
    // A cleared list takes a new generation, so roots of the old one find nothing in it.
    std::uint64_t m_generation = 0;
    // Each file's name, and the newest copy of its animation with the object it was copied
    // from: a list of n rows built from one layout keeps one name and one copy, not n (each copy
    // takes a pool block of its own).
    struct File {
        std::unique_ptr<const std::string> name;
        const rapidjson::Value* source = nullptr;
        std::weak_ptr<rapidjson::Document> animation;
    };
    File& fileNamed(std::string_view name);
    std::unordered_map<std::string_view, File> m_files;
};

} // namespace engine::ui
