#pragma once
#include <limits>
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/render/DrawnChanges.h"

namespace Engine {

// A text in a canvas, in the label's colour, with colour tags (see RichText)
// when rich text is on. Only the first `MaxVisibleCharacters` shown
// characters are drawn (a typing effect counts it up). The text is wrapped
// inside the label's rectangle and, where the wrapped lines do not fit it,
// drawn smaller, down to kMinFontSize (see TextLayout).
class Label : public ClonableComponent<Label, Graphic> {
public:
    Label() { SetKind(Kind::Label); }
    static constexpr int kAllCharacters = std::numeric_limits<int>::max();
    // The smallest size a text is shrunk to, in UI units: still readable on a phone.
    static constexpr float kMinFontSize = 22;

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { DrawnChanges::Set(text_, std::move(text), IsActiveAndEnabled()); }
    bool RichTextEnabled() const { return richText_; }
    void SetRichTextEnabled(bool on) { DrawnChanges::Set(richText_, on, IsActiveAndEnabled()); }
    int MaxVisibleCharacters() const { return maxVisible_; }
    void SetMaxVisibleCharacters(int count) {
        DrawnChanges::Set(maxVisible_, count < 0 ? 0 : count, IsActiveAndEnabled());
    }
    // The characters the text shows, tags left out.
    int CharacterCount() const;
    // The font (by name, as the backend knows it) and its size in UI units.
    const std::string& Font() const { return font_; }
    void SetFont(std::string name) { DrawnChanges::Set(font_, std::move(name), IsActiveAndEnabled()); }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { DrawnChanges::Set(fontSize_, size, IsActiveAndEnabled()); }

    // What is drawn: the visible characters in runs of one colour.
    std::vector<TextRun> VisibleRuns() const;
    // The whole text laid out in a rectangle of `box` UI units; kept while
    // the text, its size, the box and the measurer stay the same.
    const TextLayout& Layout(Vec2 box, const TextMeasurer& measurer) const;
    // The visible runs laid out in that rectangle (TextLayout::Apply); kept
    // while the layout, the visible count and the colour stay the same, so a
    // label at rest is drawn without building its runs anew.
    const std::vector<TextRun>& DrawnRuns(Vec2 box, const TextMeasurer& measurer) const;
    bool Draws() const override { return true; }

private:
    std::string text_;
    bool richText_ = true;
    int maxVisible_ = kAllCharacters;
    std::string font_;
    float fontSize_ = 36;

    struct LaidOut {
        std::string text;
        bool richText = false;
        float fontSize = 0;
        Vec2 box{};
        const TextMeasurer* measurer = nullptr;  // compared, never followed
        TextLayout layout;
        // DrawnRuns, when `runsReady`, for this visible count and colour.
        bool runsReady = false;
        int maxVisible = 0;
        Color color;
        std::vector<TextRun> runs;
    };
    mutable LaidOut laidOut_;
};

}  // namespace Engine
