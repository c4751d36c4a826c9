#include "Net/MessageFields.h"

#include "Net/JsonPlainWriter.h"

#include <algorithm>
#include <cstring>

namespace Field {
namespace detail {

const Json::Value& nullValue()
{
    static const Json::Value value;
    return value;
}

namespace {

// The innermost open walk of this thread.
thread_local const MemberWalk* t_innermost = nullptr;

// jsoncpp's order of member names: bytes as unsigned, then the shorter first.
inline int compareNames(const char* a, unsigned aLength, const char* b, unsigned bLength)
{
    const unsigned n = aLength < bLength ? aLength : bLength;
    for (unsigned i = 0; i < n; ++i) {
        const unsigned char x = static_cast<unsigned char>(a[i]);
        const unsigned char y = static_cast<unsigned char>(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return aLength < bLength ? -1 : (aLength > bLength ? 1 : 0);
}

// The same order from prefixes first: equal prefixes of names no longer than eight bytes
// leave only the lengths to compare.
template <class A, class B>
inline int compareNames(const A& a, const B& b)
{
    if (a.prefix != b.prefix)
        return a.prefix < b.prefix ? -1 : 1;
    if (a.length <= 8 && b.length <= 8)
        return a.length < b.length ? -1 : (a.length > b.length ? 1 : 0);
    return compareNames(a.name, a.length, b.name, b.length);
}

} // namespace

MemberWalk::MemberWalk(const Json::Value& obj, const KeyIndex* keys) : m_obj(obj)
{
    if (t_innermost && &t_innermost->m_obj == &obj) {
        m_shared = t_innermost->m_shared;
        return;
    }
    if (!obj.isObject())
        return;
    const Json::ArrayIndex size = obj.size();
    // A large object against a few keys is cheaper searched key by key.
    if (size > kCapacity || (keys && size > 4 * keys->keyCount()))
        return;
    // An object's size is its member count: counting saves the comparisons with end().
    auto it = obj.begin();
    for (Json::ArrayIndex i = 0; i < size; ++i, ++it) {
        Entry& entry = m_entries[m_size++];
        const char* nameEnd = nullptr;
        entry.name = it.memberName(&nameEnd);
        entry.length = static_cast<unsigned>(nameEnd - entry.name);
        entry.prefix = namePrefix(entry.name, entry.length);
        entry.value = &*it;
    }
    m_shared = this;
    m_outer = t_innermost;
    t_innermost = this;
    m_pushed = true;
}

MemberWalk::~MemberWalk()
{
    if (m_pushed)
        t_innermost = m_outer;
}

KeyIndex::KeyIndex(const char* const* keys)
{
    for (; keys[m_count]; ++m_count) {
        const char* name = keys[m_count];
        const unsigned length = static_cast<unsigned>(std::strlen(name));
        if (length)
            m_sorted.push_back({namePrefix(name, length), name, length, m_count});
        else
            m_whole.push_back(m_count);
    }
    // The byte order of jsoncpp's member map; equal keys keep the list order.
    std::stable_sort(m_sorted.begin(), m_sorted.end(),
                     [](const Key& a, const Key& b) { return compareNames(a, b) < 0; });
}

void KeyIndex::find(const MemberWalk& walk, const Json::Value** slots) const
{
    const Json::Value& obj = walk.object();
    for (unsigned i = 0; i < m_count; ++i)
        slots[i] = nullptr;
    for (unsigned i : m_whole)
        slots[i] = &obj;
    if (m_sorted.empty())
        return;
    const MemberWalk* members = walk.walked();
    if (!members) {
        if (obj.isObject())
            for (const Key& key : m_sorted)
                slots[key.field] = obj.find(key.name, key.name + key.length);
        return;
    }
    // Both lists are in the map's order: one merge finds every key.
    const Key* key = m_sorted.data();
    const Key* const keysEnd = key + m_sorted.size();
    for (const MemberWalk::Entry& entry : *members) {
        while (key != keysEnd) {
            const int c = compareNames(*key, entry);
            if (c > 0)
                break;
            if (c == 0)
                slots[key->field] = entry.value;
            ++key;
        }
        if (key == keysEnd)
            break;
    }
}

void KeyIndex::find(const Json::Value& obj, const Json::Value** slots) const
{
    const MemberWalk walk(obj, this);
    find(walk, slots);
}

void appendQuoted(std::string& out, const std::string& text)
{
    out += JsonPlainWriter::quoted(text);
}

void appendReal(std::string& out, double value)
{
    out += JsonPlainWriter::realText(value);
}

void appendJson(std::string& out, const Json::Value& value)
{
    JsonPlainWriter writer;
    out += writer.write(SecretMask::blankSecrets(value));
}

std::string closeText(std::string text)
{
    if (!text.empty() && text.back() == ',')
        text.back() = '}';
    else
        text += '}';
    return text;
}

} // namespace detail
} // namespace Field
