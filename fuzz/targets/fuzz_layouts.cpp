// A layout file -> the game's layout reader -> the widget tree, then every widget looked up again
// by its path of names, plus a path made of the input's last bytes. The tree is freed with the
// autorelease pool, so a widget kept alive by a cycle shows up as a leak.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Layout/MyGUIReader.h"
#include "base/AutoreleasePool.h"
#include "support/FuzzSupport.h"
#include "ui/Widget.h"

namespace {

constexpr std::size_t kMaxPaths = 512;
constexpr std::size_t kTailPathBytes = 24;

void collectPaths(engine::Node* node, const std::string& prefix, std::vector<std::string>& out)
{
    for (engine::Node* child : node->getChildren()) {
        if (out.size() >= kMaxPaths)
            return;
        const std::string path = prefix.empty() ? child->getName() : prefix + "/" + child->getName();
        out.push_back(path);
        collectPaths(child, path, out);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::setUpOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    fuzz::beginInput();
    static const std::string path = fuzz::writableDir() + "fuzz_layout.json";
    if (!fuzz::writeFile(path, data, size))
        fuzz::fail("cannot write " + path);

    MyGUIReader* reader = MyGUIReader::shareReader();
    engine::ui::Widget* root = reader->widgetFromJsonFile(path.c_str());
    if (root) {
        std::vector<std::string> paths{""};
        collectPaths(root, "", paths);
        const std::size_t tail = size < kTailPathBytes ? size : kTailPathBytes;
        paths.emplace_back(reinterpret_cast<const char*>(data + size - tail), tail);
        for (const std::string& p : paths)
            (void)reader->getChildByPath(root, p);
    }
    engine::AutoreleasePool::getInstance().clear();
    fuzz::endInput();
    return 0;
}
