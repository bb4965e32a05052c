#include "platform/ui/Label.h"

namespace Engine {

int Label::CharacterCount() const {
    return richText_ ? RichText::CharacterCount(text_) : RichText::CodePoints(text_);
}

std::vector<TextRun> Label::VisibleRuns() const {
    std::vector<TextRun> runs = richText_ ? RichText::Parse(text_, GetColor()) : std::vector<TextRun>{{text_, GetColor()}};
    if (maxVisible_ == kAllCharacters) return runs;
    return RichText::Truncate(std::move(runs), maxVisible_);
}

const TextLayout& Label::Layout(Vec2 box, const TextMeasurer& measurer) const {
    LaidOut& cached = laidOut_;
    if (cached.measurer == &measurer && cached.text == text_ && cached.richText == richText_ &&
        cached.fontSize == fontSize_ && cached.box == box)
        return cached.layout;
    std::string plain;
    if (richText_)
        for (const TextRun& run : RichText::Parse(text_, GetColor())) plain += run.text;
    else
        plain = text_;
    cached = {text_, richText_, fontSize_, box, &measurer, TextLayout::Fit(plain, fontSize_, kMinFontSize, box, measurer)};
    return cached.layout;
}

}  // namespace Engine
