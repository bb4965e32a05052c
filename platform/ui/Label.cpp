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

}  // namespace Engine
