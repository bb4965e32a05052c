/*
 * Reads the five typed condition lists of an unlock rule and checks them against live states. The
 * Holds overloads tie each state type to its own lookup, so two templates serve all five lists. A
 * check first looks through the lists for a NECESSITY condition that fails, then for one
 * SUFFICIENCY condition that holds, and stops at the first it finds.
 */
#include "state/defs/conditions/AccesibilityConditionInfo.h"

#include "state/defs/DefsXml.h"

namespace Velmoran::State {
namespace {

bool Holds(const Condition<LevelState>& c, const ConditionStates& s) { return s.GetLevelState(c.Id) == c.State; }
bool Holds(const Condition<QuestState>& c, const ConditionStates& s) { return s.GetQuestState(c.Id) == c.State; }
// The lookup gives an optional, and an empty one equals no state, so a condition on a zone outside
// the current map fails whatever state it names.
bool Holds(const Condition<ZoneState>& c, const ConditionStates& s) { return s.TryGetZoneState(c.Id) == c.State; }
bool Holds(const Condition<DialogueState>& c, const ConditionStates& s) {
    return s.GetDialogueState(c.Id) == c.State;
}
bool Holds(const Condition<Task::TaskState>& c, const ConditionStates& s) { return s.GetTaskState(c.Id) == c.State; }

template <class T>
bool AllNecessaryHold(const std::vector<Condition<T>>& conditions, const ConditionStates& states) {
    // SUFFICIENCY conditions are passed over here, and an empty list counts as held.
    for (const auto& condition : conditions)
        if (condition.Type == ConditionType::NECESSITY && !Holds(condition, states)) return false;
    return true;
}

template <class T>
bool AnySufficientHolds(const std::vector<Condition<T>>& conditions, const ConditionStates& states) {
    // An empty list gives false, which leaves the decision to the other lists.
    for (const auto& condition : conditions)
        if (condition.Type == ConditionType::SUFFICIENCY && Holds(condition, states)) return true;
    return false;
}

}  // namespace

AccesibilityConditionInfo& AccesibilityConditionInfo::Load(pugi::xml_node element) {
    LevelConditions = DefsXml::LoadList<Condition<LevelState>>(element, "level_condition");
    QuestConditions = DefsXml::LoadList<Condition<QuestState>>(element, "quest_condition");
    ZonesConditions = DefsXml::LoadList<Condition<ZoneState>>(element, "zone_condition");
    DialogueConditions = DefsXml::LoadList<Condition<DialogueState>>(element, "dialogue_condition");
    TaskConditions = DefsXml::LoadList<Condition<Task::TaskState>>(element, "task_condition");
    // Set even when no condition was found: this tells an element that is present but empty, which
    // is done, from an absent one, which is not.
    loaded_ = true;
    return *this;
}

bool AccesibilityConditionInfo::HasNoConditions() const {
    return LevelConditions.empty() && QuestConditions.empty() && ZonesConditions.empty() &&
           DialogueConditions.empty() && TaskConditions.empty();
}

bool AccesibilityConditionInfo::IsDone(const ConditionStates& states) const {
    if (!loaded_) return false;
    const bool necessary = AllNecessaryHold(LevelConditions, states) && AllNecessaryHold(QuestConditions, states) &&
                           AllNecessaryHold(ZonesConditions, states) &&
                           AllNecessaryHold(DialogueConditions, states) && AllNecessaryHold(TaskConditions, states);
    if (!necessary) return false;
    // Counted over conditions of both kinds: NECESSITY conditions alone never suffice.
    if (HasNoConditions()) return true;
    // The five lists form one pool: if the only sufficient level condition fails but a sufficient
    // quest condition holds, the rule is done.
    return AnySufficientHolds(LevelConditions, states) || AnySufficientHolds(QuestConditions, states) ||
           AnySufficientHolds(ZonesConditions, states) || AnySufficientHolds(DialogueConditions, states) ||
           AnySufficientHolds(TaskConditions, states);
}

bool AccesibilityConditionInfo::IsDoneOrEmpty(const ConditionStates& states) const {
    // The first test matters for a rule that was never loaded, which IsDone refuses; a loaded rule
    // without conditions passes either way.
    return HasNoConditions() || IsDone(states);
}

}  // namespace Velmoran::State
