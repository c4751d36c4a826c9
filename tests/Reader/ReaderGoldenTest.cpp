// Every layout fixture, built through each reader path, against a kept digest of the whole tree:
// every node's placement, look and kind-specific state. A change of what the reader builds shows
// as a changed digest; VARNHELM_READER_DUMPS=<dir> writes the full dumps for a diff, and
// VARNHELM_READER_GOLDEN_WRITE=1 rewrites the digests.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <typeinfo>

#include <cxxabi.h>

#include "Core/Layout/MyGUIReader.h"
#include "Reader/ReaderFixture.h"
#include "base/AutoreleasePool.h"
#include "label/Label.h"
#include "sprites/Sprite.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"
#include "ui/PageView.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"
#include "ui/TextBMFont.h"
#include "ui/TextField.h"
#include "ui/WidgetReader.h"

namespace varnhelm::test {
namespace {

namespace fs = std::filesystem;
using namespace engine;
using namespace engine::ui;

// The last folder name is repeated as a literal prefix when the test builds its fixture names, so
// renaming the folder here means changing it there too.
const std::string kLayouts = std::string(VARNHELM_FIXTURES_DIR) + "/TarnholtUI";
const std::string kGolden = std::string(VARNHELM_FIXTURES_DIR) + "/reader_golden.txt";

// Dereferencing inside typeid gives the node's dynamic class, so a Button held as a Node is
// written as a Button. The node must not be null, because typeid on a dereferenced null pointer
// throws.
std::string typeName(const Node* node) {
    int status = 0;
    // The demangler returns a buffer from malloc, which the caller must release with free. On
    // failure it returns null: the mangled name is used instead and free(nullptr) does nothing.
    char* demangled = abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(*node).name();
    std::free(demangled);
    return name;
}

// These operators sit in the test's own namespace, where ordinary name lookup finds them from the
// dump functions below. The Rect one builds on the two before it, so it has to stay after them; a
// rect prints like [(1,2)(3,4)], origin first.
std::ostream& operator<<(std::ostream& out, const Size& s) { return out << "(" << s.width << "," << s.height << ")"; }
std::ostream& operator<<(std::ostream& out, const Point& p) { return out << "(" << p.x << "," << p.y << ")"; }
std::ostream& operator<<(std::ostream& out, const Rect& r) { return out << "[" << r.origin << r.size << "]"; }
std::ostream& operator<<(std::ostream& out, const Color3B& c) {
    // The components are cast to int because a stream would print byte-sized values as characters.
    // The numbers are decimal, so pure red prints as #255.0.0.
    return out << "#" << int(c.r) << "." << int(c.g) << "." << int(c.b);
}

// The checks are separate ifs rather than an else chain: a node writes one section for each class
// here that it is or derives from, so a Text gets the Widget section and then its own. Adding,
// dropping or reordering a field changes the digest of every tree that holds such a node, and the
// kept digests then have to be rewritten.
void dumpKind(Node* node, std::ostream& out) {
    if (auto* w = dynamic_cast<Widget*>(node)) {
        // What getNodes() holds goes in as a count only; dumpTree descends through getChildren().
        out << " enabled=" << w->isEnabled() << " bright=" << w->isBright() << " touch=" << w->isTouchEnabled()
            << " ignore=" << w->isIgnoreContentAdaptWithSize() << " custom=" << w->getCustomSize()
            << " wsize=" << w->getSize() << " flip=" << w->isFlipX() << w->isFlipY()
            << " widgets=" << w->getChildrenCount() << " nodes=" << w->getNodes().size();
    }
    if (auto* l = dynamic_cast<Label*>(node)) {
        // Strings are written raw, without escaping quotes or line breaks. That is enough for a
        // digest, but one label with a multi-line text spreads over several lines of a full dump.
        out << " string=\"" << l->getString() << "\" font=\"" << l->getFontName() << "\" fsize=" << l->getFontSize()
            << " dim=" << l->getDimensions() << " align=" << int(l->getHorizontalAlignment())
            << int(l->getVerticalAlignment()) << " style=" << l->getFontStyle() << " lines=" << l->getLines().size();
    }
    if (auto* s = dynamic_cast<Sprite*>(node)) {
        // Only the presence of a texture is recorded. Its address would differ from run to run and
        // make the digest useless.
        out << " rect=" << s->getTextureRect() << " sflip=" << s->isFlippedX() << s->isFlippedY()
            << " texture=" << (s->getTexture() != nullptr);
    }
    if (auto* t = dynamic_cast<Text*>(node)) {
        out << " text=\"" << t->getStringValue() << "\" plain=\"" << t->getPlainText() << "\" tfont=\""
            << t->getFontName() << "\" tsize=" << t->getFontSize() << " tstyle=" << t->getFontStyle()
            << " area=" << t->getTextAreaSize() << " talign=" << t->getTextHorizontalAlignment()
            << t->getTextVerticalAlignment() << " scale=" << t->isTouchScaleChangeEnabled()
            << " html=" << t->isHtmlEnabled() << " runs=" << t->getRuns().size()
            << " rendered=" << t->getTextRenderedSize();
    }
    if (auto* b = dynamic_cast<Button*>(node)) {
        out << " files=\"" << b->getNormalFile() << "|" << b->getPressedFile() << "|" << b->getDisabledFile()
            << "\" caps=" << b->getCapInsetsNormalRenderer() << b->getCapInsetsPressedRenderer()
            << b->getCapInsetsDisabledRenderer() << " title=\"" << b->getTitleText() << "\" tcolor="
            << b->getTitleColor() << " tfsize=" << b->getTitleFontSize() << " tfont=\"" << b->getTitleFontName()
            << "\"";
    }
    if (auto* i = dynamic_cast<ImageView*>(node)) out << " file=\"" << i->getTextureFile() << "\" caps=" << i->getCapInsets();
    if (auto* p = dynamic_cast<Layout*>(node)) {
        out << " bgtype=" << int(p->getBackGroundColorType()) << " bg=" << p->getBackGroundColor()
            << p->getBackGroundStartColor() << p->getBackGroundEndColor()
            << " bgop=" << int(p->getBackGroundColorOpacity()) << " bgfile=\"" << p->getBackGroundImageFile()
            << "\" bg9=" << p->isBackGroundImageScale9Enabled() << " bgcaps=" << p->getBackGroundImageCapInsets()
            << " clip=" << p->isClippingEnabled();
    }
    if (auto* v = dynamic_cast<ScrollView*>(node)) {
        out << " dir=" << int(v->getDirection()) << " inner=" << v->getInnerContainerSize()
            << " bounce=" << v->isBounceEnabled();
    }
    if (auto* l = dynamic_cast<ListView*>(node))
        out << " gravity=" << int(l->getGravity()) << " margin=" << l->getItemsMargin() << " items=" << l->getItems().size();
    if (auto* p = dynamic_cast<PageView*>(node)) out << " pages=" << p->getPages().size();
    if (auto* f = dynamic_cast<TextField*>(node)) {
        // Flag and value run together without a separator: an enabled limit of 12 characters reads
        // max=112, a disabled one max=012. The password flag is followed directly by the quoted
        // style text in the same way.
        out << " value=\"" << f->getStringValue() << "\" holder=\"" << f->getPlaceHolder() << "\" ffont=\""
            << f->getFontName() << "\" fsize=" << f->getFontSize() << " touchsize=" << f->getTouchSize()
            << " max=" << f->isMaxLengthEnabled() << f->getMaxLength() << " pw=" << f->isPasswordEnabled() << "\""
            << f->getPasswordStyleText() << "\"";
    }
    if (auto* c = dynamic_cast<CheckBox*>(node)) out << " selected=" << c->getSelectedState();
    if (auto* s = dynamic_cast<Slider*>(node)) out << " percent=" << s->getPercent();
    // The key percent is shared with the slider section; the class name at the head of the line
    // tells which of the two it belongs to.
    if (auto* b = dynamic_cast<LoadingBar*>(node))
        out << " percent=" << b->getPercent() << " bdir=" << int(b->getDirection()) << " b9=" << b->isScale9Enabled()
            << " bcaps=" << b->getCapInsets();
    if (auto* a = dynamic_cast<TextAtlas*>(node)) out << " atlas=\"" << a->getStringValue() << "\"";
    if (auto* f = dynamic_cast<TextBMFont*>(node)) out << " fnt=\"" << f->getFntFile() << "\" bm=\"" << f->getStringValue() << "\"";
}

// Writes the node, then its children depth first in the order getChildren() gives them, indented
// two spaces a level. Sibling order is therefore part of the digest: two swapped children count as
// a change even when each is unchanged.
void dumpTree(Node* node, int depth, std::ostream& out) {
    out << std::string(depth * 2, ' ') << typeName(node) << " name=\"" << node->getName() << "\" tag=" << node->getTag()
        << " z=" << node->getLocalZOrder() << " pos=" << node->getPosition() << " size=" << node->getContentSize()
        << " anchor=" << node->getAnchorPoint() << " scale=(" << node->getScaleX() << "," << node->getScaleY()
        << ") rot=" << node->getRotation() << " visible=" << node->isVisible() << " op=" << int(node->getOpacity())
        << "/" << int(node->getDisplayedOpacity()) << " color=" << node->getColor() << node->getDisplayedColor()
        << " cascade=" << node->isCascadeOpacityEnabled() << node->isCascadeColorEnabled();
    dumpKind(node, out);
    out << "\n";
    for (Node* child : node->getChildren()) dumpTree(child, depth + 1, out);
}

std::string fullDump(Node* root) {
    // A path that returns no tree still yields a text, so it gets a digest like the others, and a
    // fixture that starts or stops building shows up as a changed value.
    if (!root) return "(null)\n";
    std::ostringstream out;
    // Nine significant digits tell any two different floats apart; the stream's default of six
    // would let small shifts in placement go unseen.
    out << std::setprecision(9);
    dumpTree(root, 0, out);
    // File names come out resolved: the checkout's place must not count.
    std::string text = out.str();
    const std::string fixtures = VARNHELM_FIXTURES_DIR;
    // Each pass replaces one occurrence and searches on from the same spot. The replacement has to
    // happen before hashing, since a digest cannot be corrected for the path afterwards.
    for (std::size_t at = text.find(fixtures); at != std::string::npos; at = text.find(fixtures, at))
        text.replace(at, fixtures.size(), "<fixtures>");
    return text;
}

// The hash takes in the text byte by byte, xor first and then a multiplication that wraps modulo 2
// to the 64th, so the order of the bytes counts as well as their values. Changing either constant
// makes every kept digest stale.
std::string digest(const std::string& text) {
    std::uint64_t hash = 1469598103934665603ull;
    // The loop variable is unsigned on purpose. As a negative signed char, a UTF-8 byte such as
    // 0xE2 would be sign-extended and flip all the upper bits, giving other digests on platforms
    // where char is signed.
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    std::ostringstream out;
    // Padding keeps every digest at 16 digits: a hash of 0xab is written as 00000000000000ab.
    out << std::hex << std::setw(16) << std::setfill('0') << hash;
    return out.str();
}

// Reads pairs separated by whitespace, so a fixture path containing a space would break the
// pairing. A missing file gives an empty map, and the test then fails at its first lookup. If a
// key occurs twice, the later line wins.
std::map<std::string, std::string> readGolden() {
    std::map<std::string, std::string> golden;
    std::ifstream in(kGolden);
    std::string key, value;
    while (in >> key >> value) golden[key] = value;
    return golden;
}

class ReaderGolden : public ReaderFixture {};

// Each layout is built in three ways, turned into text and hashed under the key name@path. The
// results are gathered for all fixtures first, then either written out as the new golden file or
// compared with the kept one.
TEST_F(ReaderGolden, EveryFixtureBuildsTheKeptTreeThroughEveryPath) {
    std::map<std::string, std::string> built;
    const char* dumps = std::getenv("VARNHELM_READER_DUMPS");
    for (const auto& entry : fs::recursive_directory_iterator(kLayouts)) {
        if (entry.path().extension() != ".json") continue;
        // The name serves both as the path handed to the readers and as the front of the key.
        // generic_string() gives forward slashes on every platform, so the keys match wherever the
        // golden file was written.
        const std::string name = "TarnholtUI/" + fs::relative(entry.path(), kLayouts).generic_string();
        std::map<std::string, std::string> paths;
        paths["game"] = fullDump(MyGUIReader::shareReader()->widgetFromJsonFile(name.c_str()));
        Layout* into = Layout::create();
        // The test holds its own reference to the layout while it is loaded and dumped; the
        // matching release must stay after fullDump.
        into->retain();
        const bool loaded = MyGUIReader::shareReader()->initWidgetFromJsonFile(into, name.c_str());
        // The return value goes into the text, so a load that begins to report failure changes the
        // digest even if the tree it leaves behind is the same.
        paths["into"] = std::string(loaded ? "loaded\n" : "not loaded\n") + fullDump(into);
        into->release();
        paths["engine"] = fullDump(GUIReader::widgetFromJsonFile(name));
        // Clearing the pool drops the trees of this fixture before the next one is built. It has
        // to follow all three dumps: from here on only their texts are used, and the node pointers
        // may be dead.
        AutoreleasePool::getInstance().clear();
        for (const auto& [path, text] : paths) {
            built[name + "@" + path] = digest(text);
            if (dumps) {
                const fs::path file = fs::path(dumps) / (name + "@" + path + ".txt");
                // The fixture name contains slashes, so the dump tree mirrors the layout folders
                // and the parent directories must exist before the file is opened.
                fs::create_directories(file.parent_path());
                std::ofstream(file) << text;
            }
        }
    }
    // Guards against a wrong or nearly empty fixture folder, which would otherwise pass or fail
    // for the wrong reason. With three entries a fixture, more than 200 means at least 67 layouts.
    // It stands before the write branch, so such a run cannot overwrite the kept digests either.
    ASSERT_GT(built.size(), 200u);
    // Setting the variable to any value is enough, even 0, since only its presence is tested. The
    // map is sorted by key, so the rewritten file keeps a stable order and a diff shows just the
    // changed lines. The skip leaves the test here, and a rewriting run is reported as skipped,
    // not passed.
    if (std::getenv("VARNHELM_READER_GOLDEN_WRITE")) {
        std::ofstream out(kGolden);
        for (const auto& [key, value] : built) out << key << " " << value << "\n";
        GTEST_SKIP() << "digests written to " << kGolden;
    }
    const std::map<std::string, std::string> golden = readGolden();
    for (const auto& [key, value] : built) {
        auto kept = golden.find(key);
        // A missing key ends the test at once, while a differing digest is only noted, so one run
        // lists every changed tree.
        ASSERT_NE(kept, golden.end()) << key << " has no kept digest (rewrite them with VARNHELM_READER_GOLDEN_WRITE=1)";
        EXPECT_EQ(value, kept->second) << key;
    }
    // The loop has shown that every built key is kept, so equal sizes mean equal key sets. A
    // larger golden file holds digests of layouts that no longer exist.
    EXPECT_EQ(golden.size(), built.size());
}

} // namespace
} // namespace varnhelm::test
