/*
 * Builds tweens that read and write one value of a UI component. Each getter and setter holds a
 * raw pointer, which keeps nothing alive; passing the same component as the target is what lets
 * the tween stop once it is destroyed. Property registers the tween at once, but the getter is
 * read only when the tween starts.
 */
#include "platform/tween/UiTweens.h"

#include "platform/tween/Tweens.h"

namespace Engine::Tweens {
TweenHandle Fade(CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* g = &group;
    return Property<float>(group, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration);
}

TweenHandle Fade(Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    return Property<float>(graphic, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration);
}

TweenHandle ColorTo(Graphic& graphic, Color color, float duration) {
    Graphic* g = &graphic;
    return Property<Color>(graphic, [g] { return g->GetColor(); }, [g](Color c) { g->SetColor(c); }, color, duration);
}

TweenHandle Fill(Image& image, float amount, float duration) {
    Image* i = &image;
    return Property<float>(image, [i] { return i->FillAmount(); }, [i](float f) { i->SetFillAmount(f); }, amount,
                          duration);
}

TweenHandle MaxVisibleCharacters(Label& label, int from, int to, float duration) {
    Label* l = &label;
    // The getter returns `from` instead of the label's count, so the count runs from there
    // whatever the label showed before.
    return Property<int>(label, [from] { return from; }, [l](int n) { l->SetMaxVisibleCharacters(n); }, to, duration);
}

TweenHandle AnchoredMove(RectTransform& rect, Vec2 end, float duration) {
    RectTransform* r = &rect;
    return Property<Vec2>(rect, [r] { return r->AnchoredPosition(); }, [r](Vec2 p) { r->SetAnchoredPosition(p); }, end,
                         duration);
}

TweenHandle MaterialFloat(Graphic& graphic, const std::string& property, float end, float duration) {
    Graphic* g = &graphic;
    // The property name is copied into both lambdas because they outlive this call. The getter
    // already asks for the graphic's own instance, so a shared material stays unchanged.
    return Property<float>(
        graphic, [g, property] { return g->MaterialInstance().GetFloat(property); },
        [g, property](float v) { g->MaterialInstance().SetFloat(property, v); }, end, duration);
}

}  // namespace Engine::Tweens
