/*
 * Shows the two conflicting saves and passes the player's choice to the download controller, then
 * hides. Show writes the values of both sides and turns the cloud save's time from text into UTC
 * seconds with ParseTime, then into local text with FormatLocalTime. The two time functions keep
 * no state and can be used without a window.
 */
#include "windows/SaveResolveConflictsWindow.h"

#include <chrono>
#include <cstdio>

#include "platform/Time.h"
#include "state/download/DownloadController.h"
#include "state/locale/LocaleController.h"

namespace Velmoran::Game::UI {

namespace {

void Write(const Engine::Ref<Engine::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}

// Gives UTC seconds, or -1 for a date or time that does not exist. For 1970-01-02 01:00:00 it
// counts one day and one hour: 86400 + 3600 = 90000.
long long ToUnix(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    // The date check refuses days such as 30 February. The clock fields are checked by hand,
    // because hour 25 would otherwise pass as 01:00 of the next day.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0) return -1;
    return sys_days(date).time_since_epoch().count() * 86400LL + hour * 3600 + minute * 60 + second;
}

}  // namespace

// The references are copied one by one, so a new field has to be added here as well as to
// RemapAfterClone; left out, it would start at its default in a copy.
SaveResolveConflictsWindow::SaveResolveConflictsWindow(const SaveResolveConflictsWindow& other)
    : GameWindow(other),
      localLevel(other.localLevel),
      localGold(other.localGold),
      localStars(other.localStars),
      remoteLevel(other.remoteLevel),
      remoteGold(other.remoteGold),
      remoteStars(other.remoteStars),
      remoteSaveDate(other.remoteSaveDate),
      remoteSaveButton(other.remoteSaveButton),
      localSaveButton(other.localSaveButton) {}

void SaveResolveConflictsWindow::RemapAfterClone(const Engine::CloneMap& map) {
    map.Remap(localLevel, localGold, localStars, remoteLevel, remoteGold, remoteStars, remoteSaveDate, remoteSaveButton,
              localSaveButton);
}

void SaveResolveConflictsWindow::OnCreate() {
    GameWindow::OnCreate();
    Engine::Ref<SaveResolveConflictsWindow> self(this);
    if (auto* button = remoteSaveButton.Get())
        button->AddListener([self] {
            if (auto* w = self.Get()) w->UseRemoteSave();
        });
    if (auto* button = localSaveButton.Get())
        button->AddListener([self] {
            if (auto* w = self.Get()) w->UseLocalSave();
        });
}

void SaveResolveConflictsWindow::Show(const State::StateMainValues& localState,
                                      const State::StateMainValues& remoteState, const std::string& time) {
    Write(localLevel, std::to_string(localState.LevelIndex));
    Write(localGold, std::to_string(localState.Balance.HardCurrency()));
    Write(localStars, std::to_string(localState.Stars));
    Write(remoteLevel, std::to_string(remoteState.LevelIndex));
    Write(remoteGold, std::to_string(remoteState.Balance.HardCurrency()));
    Write(remoteStars, std::to_string(remoteState.Stars));
    const auto saved = ParseTime(time);
    // A time that cannot be read clears the label, so a date from an earlier showing does not
    // stay.
    Write(remoteSaveDate, saved ? FormatLocalTime(*saved) : std::string());
    GameWindow::Show();
}

void SaveResolveConflictsWindow::Hide() {
    if (auto* controller = Controller()) controller->Hide();
}

void SaveResolveConflictsWindow::UseLocalSave() {
    // The window closes even when there is no download controller to take the choice.
    if (auto* download = Quenzal::State::DownloadController::Instance()) download->ResolveUsingLocalSave();
    Hide();
}

// Taking the cloud save rebuilds the game state; the window stays.
void SaveResolveConflictsWindow::UseRemoteSave() {
    if (auto* download = Quenzal::State::DownloadController::Instance()) download->ResolveUsingRemoteSave();
    Hide();
}

std::optional<long long> SaveResolveConflictsWindow::ParseTime(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
    long long seconds = -1;
    // The %n is not counted in the result, so 6 means all the numbers were read, and `used` then
    // holds where the reading stopped.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) == 6) {
        const std::string rest = text.substr(static_cast<size_t>(used));
        // Just an empty rest or "Z" is accepted. A fraction such as ".123" or an offset such as
        // "+03:00" is refused rather than dropped, as dropping an offset would shift the time.
        if (rest.empty() || rest == "Z") seconds = ToUnix(y, mo, d, h, mi, s);
    } else if (std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &mo, &d, &y, &h, &mi, &s, &used) == 6 &&
               static_cast<size_t>(used) == text.size()) {
        // Here the month comes first and the whole text must be used up. Whatever the first
        // pattern stored before failing is overwritten, since all six fields are read again.
        seconds = ToUnix(y, mo, d, h, mi, s);
    }
    // Covers the -1 of a bad time and also moments before 1970; the first second of 1970 gives 0
    // and is accepted.
    if (seconds < 0) return std::nullopt;
    return seconds;
}

std::string SaveResolveConflictsWindow::FormatLocalTime(long long utcSeconds) {
    using namespace std::chrono;
    const long long local = utcSeconds + Engine::Time::LocalUtcOffsetSeconds();
    // Rounds down for negative values too, where plain division would round towards zero. For
    // -3600 the day is (-3600 - 86399) / 86400 = -1, so the time within the day is 82800 seconds,
    // 23:00 on 31 December 1969.
    const sys_days day{days{local >= 0 ? local / 86400 : (local - 86399) / 86400}};
    const year_month_day date{day};
    const long long inDay = local - day.time_since_epoch().count() * 86400LL;
    const int hour = static_cast<int>(inDay / 3600), minute = static_cast<int>(inDay % 3600 / 60);
    const int y = static_cast<int>(date.year()), m = static_cast<int>(static_cast<unsigned>(date.month())),
              d = static_cast<int>(static_cast<unsigned>(date.day()));
    auto* locale = Quenzal::State::LocaleController::Instance();
    char out[32];
    // Russian gets day.month.year and a 24-hour clock; other languages, or no locale controller,
    // get month/day/year with AM or PM. On the 12-hour clock 0:05 is 12:05 AM and 13:45 is 1:45
    // PM.
    if (locale && locale->CurrentLocale() == Engine::SystemLanguage::Russian)
        std::snprintf(out, sizeof out, "%02d.%02d.%04d %02d:%02d", d, m, y, hour, minute);
    else
        std::snprintf(out, sizeof out, "%d/%d/%04d %d:%02d %s", m, d, y, hour % 12 == 0 ? 12 : hour % 12, minute,
                      hour < 12 ? "AM" : "PM");
    return out;
}

}  // namespace Velmoran::Game::UI
