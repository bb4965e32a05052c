#include "platform/desktop/FontBook.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "platform/desktop/SdlVideo.h"

namespace Testing {
namespace {

using Engine::Desktop::FontBook;
using Engine::Desktop::FontPtr;
using Engine::Desktop::SurfacePtr;

class FontBookTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(video_, nullptr) << "no display: run under tools/with-xvfb.sh";
        if (!FontPtr(TTF_OpenFont(FontBook::kFontFile, 12))) GTEST_SKIP() << "no font file";
    }

private:
    std::unique_ptr<Engine::Desktop::SdlVideo> video_ = Engine::Desktop::SdlVideo::Open();
};

bool SamePixels(const SurfacePtr& a, const SurfacePtr& b) {
    if (!a || !b || a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<const Uint8*>(b->pixels) + y * b->pitch, static_cast<std::size_t>(a->w) * 4) != 0)
            return false;
    return true;
}

// The fonts made ready ahead and the one that measures every size in turn
// are set to their sizes after opening: each must give what a font opened
// at the size gives, or labels would break and show otherwise.
TEST_F(FontBookTest, AFontForASizeMeasuresSpacesAndDrawsAsOneOpenedAtIt) {
    FontBook drawing, measuring;
    while (drawing.MakeOneReady()) {
    }
    for (const int size : {4, 9, 22, 33, 44, 60, 110, 200, 512}) {
        SCOPED_TRACE(size);
        const FontPtr opened(TTF_OpenFont(FontBook::kFontFile, size));
        ASSERT_NE(opened, nullptr);
        for (TTF_Font* font : {drawing.At(size), measuring.Measuring(size)}) {
            ASSERT_NE(font, nullptr);
            EXPECT_EQ(TTF_FontLineSkip(font), TTF_FontLineSkip(opened.get()));
            for (const char* text : {"Goals", "AV To Wa.", "Уровень пройден!", "fi 1/20 ✔"}) {
                SCOPED_TRACE(text);
                int width = 0, height = 0, openedWidth = 0, openedHeight = 0;
                TTF_SizeUTF8(font, text, &width, &height);
                TTF_SizeUTF8(opened.get(), text, &openedWidth, &openedHeight);
                EXPECT_EQ(width, openedWidth);
                EXPECT_EQ(height, openedHeight);
                constexpr SDL_Color kInk{250, 200, 90, 255};
                EXPECT_TRUE(SamePixels(SurfacePtr(TTF_RenderUTF8_Blended(font, text, kInk)),
                                       SurfacePtr(TTF_RenderUTF8_Blended(opened.get(), text, kInk))));
            }
        }
    }
}

// New sizes take fonts made ready; measuring size after size (as fitting a
// label tries them) takes a few for the frame, a size measured and then
// drawn keeps its font, and the rest are ready again once the frame ends.
TEST_F(FontBookTest, NewSizesTakeReadyFontsAndMeasuredOnesComeBackAtTheFramesEnd) {
    FontBook fonts;
    while (fonts.MakeOneReady()) {
    }
    EXPECT_EQ(fonts.Ready(), FontBook::kReady);
    for (int size = 40; size >= 20; --size) ASSERT_NE(fonts.Measuring(size), nullptr);
    EXPECT_EQ(fonts.Ready(), FontBook::kReady - FontBook::kMeasured);
    TTF_Font* measured = fonts.Measuring(20);
    EXPECT_EQ(fonts.At(20), measured) << "the size drawn keeps the font it was measured with";
    EXPECT_EQ(fonts.Measuring(20), measured) << "and measures with it";
    fonts.EndFrame();
    EXPECT_EQ(fonts.Ready(), FontBook::kReady - 1);
    TTF_Font* drawn = fonts.At(50);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(fonts.At(50), drawn);
    EXPECT_EQ(fonts.Ready(), FontBook::kReady - 2);
    EXPECT_TRUE(fonts.MakeOneReady());
    EXPECT_EQ(fonts.Ready(), FontBook::kReady - 1);
}

}  // namespace
}  // namespace Testing
