/*
 * Plays the waiting text of a running sign-in by cutting the label's text to a growing number of
 * characters. The full text is read from the label once and kept, since from then on the label
 * holds a cut copy. Counting and cutting go by UTF-8 characters, so a letter of several bytes is
 * never split.
 */
#include "windows/FacebookButtonIdle.h"

#include <algorithm>


namespace Velmoran::Game::UI {

namespace {

// In UTF-8 the bytes after a character's first one have the form 10xxxxxx; any other byte begins a
// character.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

int CharacterCount(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

// The first `count` characters of UTF-8 text.
std::string FirstCharacters(const std::string& text, int count) {
    std::size_t end = 0;
    for (int seen = 0; end < text.size(); ++end)
        if (StartsCharacter(text[end]) && seen++ == count) break;
    return text.substr(0, end);
}

}  // namespace

void FacebookButtonIdle::RemapAfterClone(const Engine::CloneMap& map) { map.Remap(button, text); }

void FacebookButtonIdle::OnCreate() {
    if (auto* b = button.Get()) b->SetInteractable(false);
}

void FacebookButtonIdle::OnActivated() { StartRoutine(Animate()); }

Engine::Routine FacebookButtonIdle::Animate() {
    // The whole text as its label first shows it, translated by then.
    if (full_.empty()) {
        co_await Engine::NextFrame{};
        if (auto* label = text.Get()) full_ = label->Text();
        maxChars_ = CharacterCount(full_);
        currChars_ = std::max(maxChars_ - 3, 0);
    }
    for (;;) {
        if (auto* label = text.Get()) label->SetText(FirstCharacters(full_, currChars_));
        // With 10 characters the lengths run 7, 8, 9, 10 and back to 7. A text of three or fewer
        // starts from nothing. The count is a member, so a later activation goes on from where it
        // stood.
        currChars_ = currChars_ >= maxChars_ ? std::max(maxChars_ - 3, 0) : currChars_ + 1;
        co_await Engine::WaitForSeconds{animTime};
    }
}

}  // namespace Velmoran::Game::UI
