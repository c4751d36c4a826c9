/*
 * Checks the path from plist text to sprite frames in two stages: parsePlist turns text into a
 * PlistValue tree, and readSpriteSheet turns that tree into a SheetData. The parser tests feed it
 * small documents built by wrap, while the sheet tests use either such inline text or a fixture
 * file read from disk. A parse reports failure through its return value and an error string; a
 * sheet read reports through its return value and the log, which LogCapture makes visible. Sheet
 * tests assert that the parse succeeded before they read frames, because the second stage works on
 * the tree the first one filled.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/Log.h"
#include "sprites/PlistReader.h"
#include "sprites/SpriteSheetData.h"

using engine::PlistValue;

namespace {

// A file that cannot be opened gives an empty string, not an error here. The parser refuses empty
// text, so a missing fixture shows up as a failed parse in the calling test.
std::string readFixture(const std::string& name) {
    std::ifstream in(std::string(VARNHELM_FIXTURES_DIR) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string wrap(const std::string& body) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\">" + body + "</plist>";
}

// The pointer refers into sheet.frames, so it holds only while the sheet lives and its vector is
// left unchanged. A name that is absent gives null, which callers assert against before they read
// fields.
const engine::SheetFrame* findFrame(const engine::SheetData& sheet, const std::string& name) {
    for (const auto& frame : sheet.frames)
        if (frame.name == name) return &frame;
    return nullptr;
}

} // namespace

// One document holds each kind of value, so the checks below also show that the values keep their
// places beside one another.
TEST(PlistReader, ReadsNestedValuesOfEveryKind) {
    PlistValue root;
    std::string error;
    ASSERT_TRUE(engine::parsePlist(wrap("<dict><key>a</key><integer>7</integer>"
                                        "<key>b</key><array><real>1.5</real><true/><string/></array>"
                                        "<key>c</key><dict/><key>d</key><string>x &lt; &#x41;&#66;</string>"
                                        "<key>e</key><string><![CDATA[<raw>]]></string></dict>"),
                                   root, error))
        << error;
    ASSERT_TRUE(root.isDict());
    EXPECT_EQ(root.find("a")->asNumber(), 7.0);
    const auto& items = root.find("b")->items();
    // The size is asserted, not just expected, because the indexing below would run past the end
    // of a shorter array.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].asNumber(), 1.5);
    EXPECT_TRUE(items[1].asBool());
    EXPECT_EQ(items[2].getType(), PlistValue::Type::String);
    // An empty string element is a real string, so the default "none" must not replace it.
    EXPECT_EQ(items[2].asString("none"), "");
    EXPECT_TRUE(root.find("c")->isDict());
    // &lt; gives "<", the hexadecimal 41 is 65, which is "A", and the decimal 66 is "B".
    EXPECT_EQ(root.find("d")->asString(), "x < AB");
    // CDATA content is taken literally; otherwise <raw> would be read as an unknown element.
    EXPECT_EQ(root.find("e")->asString(), "<raw>");
    EXPECT_EQ(root.find("missing"), nullptr);
}

TEST(PlistReader, WrongTypedReadsGiveTheDefault) {
    PlistValue root;
    std::string error;
    ASSERT_TRUE(engine::parsePlist(wrap("<dict><key>n</key><string>abc</string><key>d</key><dict/></dict>"), root, error));
    EXPECT_EQ(root.find("n")->asNumber(-1), -1);
    EXPECT_EQ(root.find("d")->asString("dflt"), "dflt");
    // The default is true here so that a plain false for a dictionary would be noticed.
    EXPECT_TRUE(root.find("d")->asBool(true));
    // A lookup on a value that is no dictionary gives null, the same answer as for a missing key.
    EXPECT_EQ(root.find("n")->find("x"), nullptr);
}

TEST(PlistReader, RepeatedKeyKeepsTheLastValue) {
    PlistValue root;
    std::string error;
    ASSERT_TRUE(engine::parsePlist(wrap("<dict><key>k</key><integer>1</integer><key>k</key><integer>2</integer></dict>"), root, error));
    // The second value replaces the first entry. Two stored members with a lookup that prefers the
    // later one would pass the next check but fail this one.
    EXPECT_EQ(root.members().size(), 1u);
    EXPECT_EQ(root.find("k")->asNumber(), 2.0);
}

// Each text breaks one rule of the format, from empty input to an unknown entity or element.
// Failure has to come with a message as well as a false return.
TEST(PlistReader, RejectsMalformedDocuments) {
    const char* cases[] = {
        "",
        "not xml at all",
        "<plist><dict><key>a</key></dict></plist>",                 // key without value
        "<plist><dict><string>a</string></dict></plist>",           // value without key
        "<plist><dict><key>a</key><string>x</dict></plist>",        // wrong closing tag
        "<plist><array><integer>1</integer>",                       // unterminated
        "<plist><dict><key>a</key><string>&bogus;</string></dict></plist>",
        "<plist><blob/></plist>",                                   // unknown element
    };
    for (const char* text : cases) {
        // Root and error are fresh for each text, so a message left by an earlier case cannot
        // satisfy the check for this one.
        PlistValue root;
        std::string error;
        EXPECT_FALSE(engine::parsePlist(text, root, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

// The 200 arrays are properly closed, so the depth is the only ground for refusal. The test fixes
// no exact limit, only that 200 levels are beyond it.
TEST(PlistReader, RefusesNestingDeeperThanTheLimit) {
    std::string deep;
    for (int i = 0; i < 200; ++i) deep += "<array>";
    for (int i = 0; i < 200; ++i) deep += "</array>";
    PlistValue root;
    std::string error;
    EXPECT_FALSE(engine::parsePlist(wrap(deep), root, error));
}

// Numbers come back as a flat list in reading order, whatever the braces and spaces around them.
// Pieces that are no plain number are dropped without ending the scan: "{-,inf,nan,3}" gives just
// 3, although common C number parsing would accept inf and nan.
TEST(PlistReader, BraceNumbersOfRectanglesPointsAndJunk) {
    struct Case {
        const char* text;
        std::vector<float> numbers;
    } cases[] = {
        {"{{1,2},{3,4}}", {1, 2, 3, 4}},
        {"{ { 0.5 , -2 } , { 30 , 28 } }", {0.5f, -2, 30, 28}},
        {"{-0.5,1.5}", {-0.5f, 1.5f}},
        {"", {}},
        {"{a,b}", {}},
        {"{-,inf,nan,3}", {3}},
    };
    // Exact comparison of floats works because the fractions used, such as 0.5 and 1.5, have exact
    // binary forms.
    for (const auto& c : cases) EXPECT_EQ(engine::parseBraceNumbers(c.text), c.numbers) << c.text;
}

TEST(SpriteSheetData, FormatTwoFixtureGivesRectanglesOffsetsAndRotation) {
    PlistValue root;
    std::string error;
    ASSERT_TRUE(engine::parsePlist(readFixture("sheets/units.plist"), root, error)) << error;
    engine::SheetData sheet;
    ASSERT_TRUE(engine::readSpriteSheet(root, "sheets/units.plist", sheet));
    EXPECT_EQ(sheet.format, 2);
    EXPECT_EQ(sheet.textureFileName, "units.png");
    // The count guards against entries that are dropped or added; the three frames are then looked
    // up by name, so their order in the list does not matter.
    ASSERT_EQ(sheet.frames.size(), 3u);

    const auto* plain = findFrame(sheet, "unit_walk_0.png");
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->rotated);
    EXPECT_EQ(plain->width, 16);
    EXPECT_EQ(plain->sourceWidth, 16);

    const auto* rotated = findFrame(sheet, "unit_walk_1.png");
    ASSERT_NE(rotated, nullptr);
    EXPECT_TRUE(rotated->rotated);
    EXPECT_EQ(rotated->x, 16);
    EXPECT_EQ(rotated->y, 0);
    // A rotated frame keeps its unrotated size.
    EXPECT_EQ(rotated->width, 10);
    EXPECT_EQ(rotated->height, 14);
    // Offsets keep their sign.
    EXPECT_EQ(rotated->offsetX, 1);
    EXPECT_EQ(rotated->offsetY, -2);
    EXPECT_EQ(rotated->colorX, 4);
    EXPECT_EQ(rotated->colorY, 3);
    EXPECT_EQ(rotated->sourceHeight, 16);

    // XML text cannot hold a bare ampersand, so finding this name shows that escapes are decoded
    // in keys too.
    const auto* trimmed = findFrame(sheet, "flag_&_pole.png");
    ASSERT_NE(trimmed, nullptr);
    EXPECT_EQ(trimmed->offsetX, -0.5f);
    EXPECT_EQ(trimmed->offsetY, 1.5f);
    EXPECT_EQ(trimmed->sourceWidth, 31);
    EXPECT_EQ(trimmed->sourceHeight, 31);
}

// Format 3 names its fields differently from format 2: textureRect {{2,4},{6,8}} gives x 2, y 4,
// width 6 and height 8, and spriteSourceSize {10,12} gives the source size.
TEST(SpriteSheetData, FormatThreeReadsItsOwnKeysAndAliases) {
    PlistValue root;
    std::string error;
    ASSERT_TRUE(engine::parsePlist(wrap("<dict><key>frames</key><dict><key>f.png</key><dict>"
                                        "<key>textureRect</key><string>{{2,4},{6,8}}</string>"
                                        "<key>spriteOffset</key><string>{1,1}</string>"
                                        "<key>spriteSourceSize</key><string>{10,12}</string>"
                                        "<key>textureRotated</key><true/>"
                                        "<key>aliases</key><array><string>g.png</string></array>"
                                        "</dict></dict><key>metadata</key><dict><key>format</key><integer>3</integer></dict></dict>"),
                                   root, error));
    engine::SheetData sheet;
    ASSERT_TRUE(engine::readSpriteSheet(root, "three.plist", sheet));
    // The alias g.png stays a name on its frame and does not become a second frame.
    ASSERT_EQ(sheet.frames.size(), 1u);
    const auto& f = sheet.frames[0];
    EXPECT_EQ(f.x, 2);
    EXPECT_EQ(f.height, 8);
    EXPECT_TRUE(f.rotated);
    EXPECT_EQ(f.sourceWidth, 10);
    EXPECT_EQ(f.aliases, std::vector<std::string>{"g.png"});
    // This metadata names no texture. That leaves the file name empty and does not make the read
    // fail.
    EXPECT_TRUE(sheet.textureFileName.empty());
}

// Formats on both sides of the accepted 2 and 3 are tried. The parse itself succeeds for them; it
// is readSpriteSheet that refuses and logs the path it was given.
TEST(SpriteSheetData, OtherFormatsAreLoggedAndSkipped) {
    for (const char* format : {"0", "1", "4"}) {
        PlistValue root;
        std::string error;
        ASSERT_TRUE(engine::parsePlist(wrap(std::string("<dict><key>frames</key><dict/><key>metadata</key><dict>"
                                                        "<key>format</key><integer>") + format + "</integer></dict></dict>"),
                                       root, error));
        engine::LogCapture log;
        engine::SheetData sheet;
        EXPECT_FALSE(engine::readSpriteSheet(root, "old.plist", sheet)) << format;
        EXPECT_TRUE(log.contains("old.plist")) << format;
    }
}

// bad.png has two numbers where a rectangle needs four, and notdict.png is a string. Neither stops
// the read, which still returns true with the one good frame that follows them.
TEST(SpriteSheetData, MalformedFrameIsSkippedAndTheRestKept) {
    PlistValue root;
    std::string error;
    ASSERT_TRUE(engine::parsePlist(wrap("<dict><key>frames</key><dict>"
                                        "<key>bad.png</key><dict><key>frame</key><string>{{1,2}}</string></dict>"
                                        "<key>notdict.png</key><string>x</string>"
                                        "<key>good.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>"
                                        "</dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict>"),
                                   root, error));
    engine::LogCapture log;
    engine::SheetData sheet;
    ASSERT_TRUE(engine::readSpriteSheet(root, "mixed.plist", sheet));
    ASSERT_EQ(sheet.frames.size(), 1u);
    EXPECT_EQ(sheet.frames[0].name, "good.png");
    // Missing sizes default to the rectangle's.
    EXPECT_EQ(sheet.frames[0].sourceWidth, 4);
    EXPECT_TRUE(log.contains("bad.png"));
}
