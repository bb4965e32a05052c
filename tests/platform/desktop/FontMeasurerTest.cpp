#include "platform/desktop/FontMeasurer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/desktop/SdlVideo.h"

namespace Testing {
namespace {

using Engine::Desktop::FontBook;
using Engine::Desktop::FontMeasurer;
using Engine::Desktop::FontPtr;

int OpenedWidth(const std::string& line, int size) {
    const FontPtr opened(TTF_OpenFont(FontBook::kFontFile, size));
    int width = 0, height = 0;
    if (!opened || TTF_SizeUTF8(opened.get(), line.c_str(), &width, &height) != 0) return -1;
    return width;
}

// A kept width stands for what the font measures: asked again, after other
// sizes have moved the measuring fonts on and after the memo has been
// emptied for its size, each line measures as a font opened at the size.
TEST(FontMeasurerTest, AWidthAskedAgainIsTheFontsAtItsSizeWhateverWasMeasuredBetween) {
    const auto video = Engine::Desktop::SdlVideo::Open();
    ASSERT_NE(video, nullptr) << "no display: run under tools/with-xvfb.sh";
    if (!FontPtr(TTF_OpenFont(FontBook::kFontFile, 12))) GTEST_SKIP() << "no font file";
    FontBook fonts;
    const FontMeasurer measurer(fonts);
    const std::string lines[] = {"Free", "Бесплатно", "AV To Wa."};
    for (int round = 0; round < 2; ++round)
        for (int size = 44; size >= 28; --size)
            for (const std::string& line : lines) {
                SCOPED_TRACE(line + " at " + std::to_string(size));
                EXPECT_EQ(measurer.Width(line, static_cast<float>(size)), OpenedWidth(line, size));
            }
    for (std::size_t i = 0; i <= FontMeasurer::kMostKept; ++i) measurer.Width("line " + std::to_string(i), 20);
    EXPECT_EQ(measurer.Width("Бесплатно", 30), OpenedWidth("Бесплатно", 30));
    EXPECT_EQ(measurer.Width("", 30), 0);
}

}  // namespace
}  // namespace Testing
