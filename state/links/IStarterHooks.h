#pragma once
#include <string>

namespace Velmoran::State {

// The tutorial funnel's analytics steps that the title and map starters,
// the start-level window and the level analytics report; the tutorial layer
// sets the implementation (Outlet<ITutorialFunnel>).
class ITutorialFunnel {
public:
    virtual ~ITutorialFunnel() = default;
    // The first press of play, when it is the step expected.
    virtual void FirstPlayButton() = 0;
    virtual void OnMapStart() = 0;
    virtual void ShowStartLevelWindow(const std::string& levelId) = 0;
    virtual void OnLevelStart(const std::string& levelId) = 0;
    // A replayed level's id carries the analytics' repeat postfix.
    virtual void LevelWin(const std::string& levelId) = 0;
};

// The consent analytics event, sent once per save; the ads controller
// implements it.
class IPolicySignedEvent {
public:
    virtual ~IPolicySignedEvent() = default;
    virtual void FirePolicySignedEvent() = 0;
};

// Dialogues shown again; the dialogue controller implements it.
class IDialogueReset {
public:
    virtual ~IDialogueReset() = default;
    // Creates the dialogue's record when missing, sets it not shown and saves.
    virtual void ResetDialogue(const std::string& dialogueId) = 0;
};

}  // namespace Velmoran::State
