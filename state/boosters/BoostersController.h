#pragma once
#include <string>
#include <vector>

#include "state/StateController.h"
#include "state/boosters/State.h"
#include "common/BoosterName.h"
#include "common/PriceInfo.h"
#include "common/TimeDelta.h"
#include "state/defs/economy/BoosterInfo.h"
#include "state/defs/economy/BoosterSetInfo.h"
#include "state/defs/economy/BoosterType.h"
#include "state/links/IEconomyHooks.h"

namespace Velmoran::State {

// The player's boosters (save key "boosters"): per booster its stored count,
// whether it is opened and its unlimited period. Only boosters with a
// definition take part; asking about one makes its record (count 0). Every
// change fires Booster_CountChange and saves.
//
//   auto* boosters = BoostersController::Instance();
//   if (boosters->HasBooster(BoosterName::WITCH_HAT)) boosters->SubBooster(BoosterName::WITCH_HAT, 1);
class BoostersController : public Quenzal::State::StateController<BoostersController>, public IBoosterInventory {
public:
    // The count reported while an unlimited period runs.
    static constexpr int UNLIMITED_COUNT = 2147483647;

    using StateController::StateController;

    // Reads the element, announces every booster, then repairs older saves.
    void Load(pugi::xml_node node) override;
    // Opens the in-level boosters whose tutorial level is completed.
    void PostLocalLoad() override;
    void Save(pugi::xml_node elem) override;
    // Ends the unlimited periods that have run out.
    void Update() override;

    const BoosterInfo* FindBoosterInfo(BoosterName name) const;
    bool HasBoosterInfo(BoosterName name) const { return FindBoosterInfo(name) != nullptr; }
    bool IsAvailableBooster(BoosterName name) const { return HasBoosterInfo(name); }
    // Null for a booster without a definition; otherwise its record, made when missing.
    Boosters::BoosterState* FindBoosterState(BoosterName name) const;
    bool TryFindBoosterState(BoosterName name, Boosters::BoosterState*& state) const;

    // 0 without a record, UNLIMITED_COUNT while unlimited, else the stored count.
    int GetBoosterCount(BoosterName name) const;
    bool HasBooster(BoosterName name) const;
    bool IsUnlimitedBooster(BoosterName name) const;
    // Whole minutes, rounded up, to the end of the unlimited period; never below 0.
    int GetUnlimitedMinutes(BoosterName name) const;
    bool IsBoosterOpened(BoosterName name) const;
    // The definition's start count (negative counts as 0), 0 without one.
    int GetBoosterStartCount(BoosterName name) const;
    Quenzal::State::Common::TimeDelta GetBoosterStartUnlimitedTime(BoosterName name) const;
    Common::PriceInfo GetOneBoosterPrice(BoosterName name) const;

    // Every booster, in value order.
    static const std::vector<BoosterName>& AllBoosters();
    static std::vector<BoosterName> GetBoostersByType(BoosterType type);
    // The given boosters of the type, in their order.
    static std::vector<BoosterName> GetBoostersOfType(const std::vector<BoosterName>& boosters, BoosterType type);
    std::vector<BoosterName> GetAvailableBoostersByType(BoosterType type) const;
    std::vector<BoosterName> GetAvailableBoostersOfType(const std::vector<BoosterName>& boosters,
                                                        BoosterType type) const;
    std::vector<BoosterName> GetOpenedBoostersByType(BoosterType type) const;
    bool HasOpenedBoosterOfType(BoosterType type) const;
    // The booster named by the text in any letter case; any other text is a
    // programming error (std::invalid_argument).
    static BoosterName BoosterNameConvert(const std::string& text);
    // The booster's id: its lower-case name.
    static std::string BoosterTypeConvert(BoosterName name);

    // The count becomes max(0, count + `count`).
    void AddBooster(BoosterName name, int count);
    // Nothing for an id the definitions lack.
    void AddBooster(const std::string& id, int count);
    // Nothing while unlimited; the count never drops below 0.
    void SubBooster(BoosterName name, int count);
    // One of each, in order.
    void SubBoosters(const std::vector<BoosterName>& names) override;
    // Lengthens the unlimited period (a run-out one ends first, a new one starts now).
    void AddUnlimitedTime(BoosterName name, Quenzal::State::Common::TimeDelta time);
    // Opens it with its start count and start unlimited time; false when it
    // has no record or is opened already.
    bool TryOpenBooster(BoosterName name);
    // Every one tried, in one save; true only when every one opened.
    bool TryOpenBoosters(const std::vector<BoosterName>& names);

    // The balance covers the price (otherwise NotEnoughBalance has fired).
    bool IsCanBuyOneBooster(BoosterName name) const;
    bool IsCanBuyBoosterSet(const BoosterSetInfo& set) const;
    bool TryBuyOneBooster(BoosterName name);
    bool TryBuyBoosterSet(const BoosterSetInfo& set);

    const Boosters::State& GetState() const { return state_; }

private:
    void Changed(BoosterName name, const Boosters::BoosterState& state);
    void FireChange(BoosterName name, const Boosters::BoosterState& state) const;
    // Stops the period when it has run out; true when it did.
    static bool EndElapsedPeriod(Boosters::BoosterState& state);
    bool TryBuy(BoosterName name, const Common::PriceInfo& price, int count);

    // Queries make the record of a defined booster they ask about.
    mutable Boosters::State state_;
};

}  // namespace Velmoran::State
