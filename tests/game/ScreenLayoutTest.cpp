// Every screen and every panel of the scene files, laid out for a phone held sideways at four
// screen sizes: each element lies inside the screen (those on a scrolling strip may run past
// it), every button is big enough for a thumb, and every label's text fits its rectangle in the
// font the game draws with, using only characters that font has.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/scenefile/SceneError.h"
#include "platform/scenefile/SceneFileLoader.h"
#include "platform/scenefile/SceneLibrary.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLines.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiScrollStrip.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"

namespace {

// The font must be installed at this path on the machine running the test; otherwise the test
// stops at its first assertion and names the path.
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr float kSmallestTouch = 44;  // pixels, at the smallest screen

// The UI font's metrics as the painter uses them: advances and line height scale with the size.
// Lines break as the painter breaks them (nd::wrapLines).
class Metrics {
public:
    // stb_truetype keeps a pointer into the bytes it is given, so data_ must stay unchanged for as
    // long as info_ is used, and a copied Metrics would still point into the original's buffer.
    // The empty check comes first because the offset lookup reads the data straight away.
    bool load() {
        std::ifstream in(kFontPath, std::ios::binary);
        data_.assign(std::istreambuf_iterator<char>(in), {});
        return !data_.empty() &&
               stbtt_InitFont(&info_, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0));
    }
    // Adds the advances in font units and scales the sum once, without kerning. The left bearing
    // is fetched because the call returns both, and is not used.
    float width(const std::u32string& s, float px) const {
        float w = 0;
        for (char32_t c : s) {
            int advance = 0, bearing = 0;
            stbtt_GetCodepointHMetrics(&info_, int(c), &advance, &bearing);
            w += float(advance);
        }
        return w * stbtt_ScaleForPixelHeight(&info_, px);
    }
    // The descent is negative, so subtracting it adds the part below the baseline. As the scale
    // maps ascent minus descent to px, the result is px plus the scaled line gap.
    float lineHeight(float px) const {
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&info_, &ascent, &descent, &gap);
        return float(ascent - descent + gap) * stbtt_ScaleForPixelHeight(&info_, px);
    }

private:
    std::vector<unsigned char> data_;
    stbtt_fontinfo info_{};
};

// Turns UTF-8 into code points and expects well-formed input. The lead byte gives the length and
// the first bits, and each following byte adds six more: C3 A9 has length 2, starts as 3, and
// becomes (3 << 6) | 0x29 = 0xE9. The bound in the inner loop keeps a sequence cut off at the end
// from reading past the string.
std::u32string decode(const std::string& s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        const int n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : 4;
        char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k < n && i + std::size_t(k) < s.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(s[i + std::size_t(k)]) & 0x3F);
        out.push_back(c);
        i += std::size_t(n);
    }
    return out;
}

// The search starts at the parent, so a strip is not on itself and must still fit the screen; just
// what lies beneath it may run past the edge.
bool onStrip(const nd::GameObject& o) {
    for (const nd::GameObject* p = o.parent(); p; p = p->parent())
        if (p->getComponent<nd::UiScrollStrip>()) return p != &o;
    return false;
}

// Unlike onStrip this starts at the object itself, so the canvas object counts as one of its own
// elements.
bool inCanvas(const nd::GameObject& o) {
    for (const nd::GameObject* p = &o; p; p = p->parent())
        if (p->getComponent<nd::UiCanvas>()) return true;
    return false;
}

struct Screen {
    int width, height;
};

TEST(ScreenLayout, EveryPanelFitsThePhoneAndNoTextIsClipped) {
    Metrics font;
    ASSERT_TRUE(font.load()) << kFontPath;
    const std::filesystem::path scenes = std::filesystem::path(ND_SOURCE_DIR) / "scenes";
    const Screen screens[] = {{960, 540}, {1280, 720}, {1920, 1080}, {2400, 1080}};
    nd::Log::get().setEchoToStderr(false);
    for (const char* name : {"Splash", "MainMenu", "LevelSelection", "Loading"}) {
        SCOPED_TRACE(name);
        // A fresh engine for each scene keeps the objects of one from being laid out with those of
        // another.
        nd::Engine engine;
        nd::SceneLibrary library(scenes);
        const auto file = library.sceneText(name);
        ASSERT_TRUE(file);
        std::vector<nd::SceneError> errors;
        nd::SceneFileLoader loader(engine.world(), library, errors);
        ASSERT_TRUE(loader.loadText(file->file, file->json));
        EXPECT_TRUE(errors.empty());
        // Every panel at once, nothing brought to life: whatever shows a panel at some moment
        // shows it here.
        std::vector<nd::GameObject*> elements;
        std::vector<nd::GameObject*> todo(loader.roots().begin(), loader.roots().end());
        while (!todo.empty()) {
            nd::GameObject* o = todo.back();
            todo.pop_back();
            o->setActive(true);
            if (inCanvas(*o)) elements.push_back(o);
            for (nd::GameObject* c : o->children()) todo.push_back(c);
        }
        int labels = 0;
        for (const Screen& s : screens) {
            SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
            // Rectangles and scales are worked out from this size, so it must be set before
            // screenRect and scaleOf are called for the elements.
            nd::UiSystem::setScreenSize(float(s.width), float(s.height));
            for (nd::GameObject* o : elements) {
                const nd::UiRect r = nd::UiSystem::screenRect(*o);
                const std::string at = o->path();
                // The half pixel allowed on each side absorbs rounding in the scaled layout.
                if (!onStrip(*o) && o->getComponent<nd::RectTransform>()) {
                    EXPECT_GE(r.x, -0.5f) << at;
                    EXPECT_GE(r.y, -0.5f) << at;
                    EXPECT_LE(r.x + r.width, float(s.width) + 0.5f) << at;
                    EXPECT_LE(r.y + r.height, float(s.height) + 0.5f) << at;
                }
                // Thumb size is checked at the smallest screen alone, which is what kSmallestTouch
                // refers to. If a smaller screen joins the list, this width has to change with it.
                if (o->getComponent<nd::UiButton>() && s.width == 960) {
                    EXPECT_GE(r.width, kSmallestTouch) << at;
                    EXPECT_GE(r.height, kSmallestTouch) << at;
                }
                const nd::UiText* label = o->getComponent<nd::UiText>();
                if (!label || label->text.empty()) continue;
                ++labels;
                const std::u32string text = decode(label->text);
                // Accepts a line break and U+0020 to U+00FF: an accented e (U+00E9) passes, while
                // a curly apostrophe (U+2019) fails.
                for (char32_t c : text)
                    EXPECT_TRUE(c == U'\n' || (c >= 0x20 && c <= 0xFF))
                        << at << ": U+" << std::hex << unsigned(c) << " is not in the UI font";
                // Font sizes are authored in canvas units. A size of 40 at a scale of 0.5 is
                // measured as 20 pixels, to match the rectangle, which is in screen pixels.
                const float px = float(label->fontSize) * nd::UiSystem::scaleOf(*o);
                const auto lines = nd::wrapLines(
                    text, r.width, [&](const std::u32string& l) { return font.width(l, px); });
                for (const std::u32string& line : lines)
                    EXPECT_LE(font.width(line, px), r.width + 0.5f)
                        << at << ": \"" << label->text << "\" runs past its sides";
                // Three lines of 24 pixels need 72, so a rectangle 71.5 high still passes and one
                // 71 high fails.
                EXPECT_LE(font.lineHeight(px) * float(lines.size()), r.height + 0.5f)
                    << at << ": \"" << label->text << "\" needs " << lines.size() << " lines";
            }
        }
        // Without this a scene in which no label was found would pass with nothing checked.
        EXPECT_GT(labels, 0);
    }
    // The screen size is shared by the whole process, so it is put back for whatever test runs
    // next.
    nd::UiSystem::setScreenSize(1280, 720);
}

}  // namespace
