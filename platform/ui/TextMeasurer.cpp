/*
 * Estimates width from code points alone: 10 characters at size 20 measure 124.
 */
#include "platform/ui/TextMeasurer.h"

#include "platform/ui/RichText.h"

namespace Engine {

float EstimatedTextMeasurer::Width(std::string_view line, float fontSize) const {
    return static_cast<float>(RichText::CodePoints(line)) * kAdvance * fontSize;
}

}  // namespace Engine
