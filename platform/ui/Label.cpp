/*
 * Turns the text into coloured runs and a wrapped layout, caching both in one record. DrawnRuns
 * asks for the layout first, and a rebuilt layout marks the cached runs stale.
 */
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
    // The visible count and colour are not compared, so a typing effect does not wrap the text
    // anew at each step.
    if (cached.measurer == &measurer && cached.text == text_ && cached.richText == richText_ &&
        cached.fontSize == fontSize_ && cached.box == box)
        return cached.layout;
    // The whole text is measured without its tags, hidden characters included, so the line breaks
    // hold still while characters appear.
    std::string plain;
    if (richText_)
        for (const TextRun& run : RichText::Parse(text_, GetColor())) plain += run.text;
    else
        plain = text_;
    cached.text = text_;
    cached.richText = richText_;
    cached.fontSize = fontSize_;
    cached.box = box;
    cached.measurer = &measurer;
    cached.layout = TextLayout::Fit(plain, fontSize_, kMinFontSize, box, measurer);
    cached.runsReady = false;
    return cached.layout;
}

const std::vector<TextRun>& Label::DrawnRuns(Vec2 box, const TextMeasurer& measurer) const {
    const TextLayout& layout = Layout(box, measurer);
    LaidOut& cached = laidOut_;
    if (cached.runsReady && cached.maxVisible == maxVisible_ && cached.color == GetColor()) return cached.runs;
    cached.runs = layout.Apply(VisibleRuns());
    cached.maxVisible = maxVisible_;
    cached.color = GetColor();
    cached.runsReady = true;
    // This refers into the cache, so a later call with other inputs overwrites it.
    return cached.runs;
}

}  // namespace Engine
