/*
 * Starts the game on saves that hold a bad or borderline value and checks what is written back and
 * how many errors that costs. Most tests list Case rows and pass them to Check, which starts on
 * the fragment, flushes and reloads the save, then compares one attribute and the rise in logged
 * errors naming it. Counting the rise rather than the total lets the rows of a test run one after
 * another. The two smaller fixtures further down start without Check, since they look at the
 * version on the root element, the running lives controller and the clock.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/utils/TimeUtils.h"
#include "platform/Application.h"
#include "state/balance/BalanceController.h"
#include "state/lives/LivesController.h"
#include "tests/state/SavedValuesTest.h"

namespace StoryTesting {
namespace {

// Two repairs are told apart here. Text that is not a plain whole number reads as 0, so "1e3"
// gives neither 1000 nor 1, and "12.0" is refused although its value is whole. A whole number out
// of range moves to the nearest end instead: 2147483648 becomes 2147483647 and -500 becomes 0,
// even when the digits would not fit 64 bits.
TEST_F(SavedValuesTest, Balance) {
    const std::vector<Case> cases{
        {"kept", BalanceWith("1045"), "hardCurrency", "1045", 0},
        {"negative", BalanceWith("-500"), "hardCurrency", "0", 1},
        {"exponent", BalanceWith("1e3"), "hardCurrency", "0", 1},
        {"fraction", BalanceWith("12.5"), "hardCurrency", "0", 1},
        {"zero fraction", BalanceWith("12.0"), "hardCurrency", "0", 1},
        {"group separator", BalanceWith("1,000"), "hardCurrency", "0", 1},
        {"word", BalanceWith("lots"), "hardCurrency", "0", 1},
        {"INT_MAX", BalanceWith("2147483647"), "hardCurrency", "2147483647", 0},
        {"past int", BalanceWith("2147483648"), "hardCurrency", "2147483647", 1},
        {"past 64 bits", BalanceWith("99999999999999999999999"), "hardCurrency", "2147483647", 1},
        {"far below", BalanceWith("-99999999999999999999999"), "hardCurrency", "0", 1},
    };
    for (const Case& c : cases) {
        Check("balance", kProgress, c);
        // Check looks only at the balance, so this makes sure the level progress of the same save
        // outlived the repair.
        EXPECT_EQ(Saved("progress").find("ACTIVE") != std::string::npos, true) << c.what;
    }
}

TEST_F(SavedValuesTest, Lives) {
    // The refill timer starts at the test clock, so no refill period has passed and a count read
    // back is the repaired one, not one topped up since.
    const std::string now = Seconds(kNow);
    auto lives = [&](const std::string& count, const std::string& unlimited = "False") {
        return R"(<lives start_time=")" + now + R"(" delta_time="1800000" lives=")" + count +
               R"(" unlimited=")" + unlimited + R"("><unlimited start_time=")" + now +
               R"(" delta_time="0"/></lives>)";
    };
    // The balance and progress are good in these rows, which leaves the lives element as the only
    // source of errors.
    const std::string others = BalanceWith("100") + kProgress;
    // Unreadable counts fall to 0 and counts above the maximum fall to 5, so 6 and 2147483647 end
    // alike. The last row checks the flag instead: "yes" is not accepted as True and is saved as
    // "False".
    const std::vector<Case> cases{
        {"kept", lives("3"), "lives", "3", 0},
        {"exponent: none, not a new profile's full lives", lives("1e3"), "lives", "0", 1},
        {"word", lives("many"), "lives", "0", 1},
        {"negative", lives("-2"), "lives", "0", 1},
        {"above the maximum", lives("6"), "lives", "5", 1},
        {"INT_MAX", lives("2147483647"), "lives", "5", 1},
        {"unlimited spelled oddly", lives("2", "yes"), "unlimited", "False", 1},
    };
    for (const Case& c : cases) Check("lives", others, c);
}

// A start later than the clock is pulled back to 60 seconds past it, so year 9999 and a day ahead
// both end at kNow plus 60. A start that cannot be read, such as "1.8e9", becomes kNow itself.
TEST_F(SavedValuesTest, LivesTimerNeverStartsInTheFuture) {
    const DateTime now = kNow;
    const std::string far = Seconds(DateTime(9999, 1, 1));
    const std::string dayAhead = Seconds(now.AddSeconds(24 * 60 * 60));
    // The row with a period of -5 checks the lives rather than the period: two lives must stay
    // two, with no refill earned from a length below zero. In the last row 2147483648 ms is one
    // more than an int holds, and the result is 1800000 ms, half an hour, not the nearest int.
    const std::vector<Case> cases{
        {"year 9999", "<lives start_time=\"" + far + "\" delta_time=\"1800000\" lives=\"2\" unlimited=\"False\"/>",
         "start_time", Seconds(now.AddSeconds(60)), 1},
        {"a clock gone back by a day",
         "<lives start_time=\"" + dayAhead + "\" delta_time=\"1800000\" lives=\"2\" unlimited=\"False\"/>",
         "start_time", Seconds(now.AddSeconds(60)), 1},
        {"exponent", "<lives start_time=\"1.8e9\" delta_time=\"1800000\" lives=\"2\" unlimited=\"False\"/>",
         "start_time", Seconds(now), 1},
        {"negative period",
         "<lives start_time=\"" + Seconds(now) + "\" delta_time=\"-5\" lives=\"2\" unlimited=\"False\"/>",
         "lives", "2", 0},
        {"a period of 2^31 ms: the refill period of the definitions",
         "<lives start_time=\"" + Seconds(now) + "\" delta_time=\"2147483648\" lives=\"2\" unlimited=\"False\"/>",
         "delta_time", "1800000", 1},
    };
    for (const Case& c : cases) Check("lives", BalanceWith("100") + kProgress, c);

    // A period saved to start in the future lasts no longer than the longest
    // grant of the definitions (four hours), never the year a span may hold.
    auto unlimited = [&](const std::string& start, const std::string& period) {
        // The outer timer is good here and starts now, so only the nested period varies between
        // the rows.
        return R"(<lives start_time=")" + Seconds(now) + R"(" delta_time="1800000" lives="5" unlimited="True">)"
               R"(<unlimited start_time=")" + start + R"(" delta_time=")" + period + R"("/></lives>)";
    };
    // In milliseconds: 366 days of 86400000 make 31622400000, and 3600000 is one hour.
    const std::string year = "31622400000", hour = "3600000";
    // The cap depends on the start as well as the length. A year that starts now is kept whole, a
    // year that starts in the future shrinks to 14400000 ms, and an hour from year 9999 is already
    // below that cap and stays. That last row expects no error because Check counts only errors
    // naming delta_time, not those about the start.
    const std::vector<Case> periods{
        {"a year from now", unlimited(Seconds(now), year), "delta_time", year, 0},
        {"a year from year 9999", unlimited(far, year), "delta_time", "14400000", 1},
        {"a year from a day ahead", unlimited(dayAhead, year), "delta_time", "14400000", 1},
        {"an hour from year 9999", unlimited(far, hour), "delta_time", hour, 0},
    };
    // Both the lives element and its child carry a delta_time, so without the "unlimited" path
    // Check would read the refill period instead.
    for (const Case& c : periods) Check("lives", BalanceWith("100") + kProgress, c, "unlimited");
}

// The booster is opened unless a caller says otherwise; the version test further down relies on
// that default.
std::string BoostersWith(const std::string& count, const std::string& opened = "True") {
    return R"(<boosters early_access="False"><booster id="MAGIC_WAND" count=")" + count + R"(" opened=")" + opened +
           R"(" unlimited="False"/></boosters>)";
}

// The value past int is 2^32, which would turn into 0 if it were cut to 32 bits; the expected
// 2147483647 shows that it is clamped. For the flag, "1" does not count as True, so the booster is
// saved as not opened.
TEST_F(SavedValuesTest, Boosters) {
    const std::vector<Case> cases{
        {"kept", BoostersWith("4"), "count", "4", 0},
        {"negative", BoostersWith("-4"), "count", "0", 1},
        {"exponent", BoostersWith("4e2"), "count", "0", 1},
        {"past int", BoostersWith("4294967296"), "count", "2147483647", 1},
        {"opened as a number", BoostersWith("4", "1"), "opened", "False", 1},
    };
    for (const Case& c : cases) Check("boosters", BalanceWith("100") + kProgress, c, "booster");

    auto unlimited = [](const std::string& start) {
        return R"(<boosters early_access="False"><booster id="STARTUP_BOMB" count="1" opened="True" unlimited="True">)"
               R"(<unlimited start_time=")" + start + R"(" delta_time="31622400000"/></booster></boosters>)";
    };
    const std::vector<Case> periods{
        {"a year from now", unlimited(Seconds(kNow)), "delta_time", "31622400000", 0},
        {"a year from year 9999", unlimited("253402300799"), "delta_time", "14400000", 1},
    };
    // The path goes through the booster to its period, since the delta_time is not on the booster
    // itself.
    for (const Case& c : periods) Check("boosters", BalanceWith("100") + kProgress, c, "booster/unlimited");
}

// An exponent is not read up to the letter either: "7e1" gives 0, neither 70 nor 7.
TEST_F(SavedValuesTest, Chests) {
    auto chests = [](const std::string& stars) {
        return R"(<chests chest_stars_count=")" + stars + R"(" chests_count="1"/>)";
    };
    const std::vector<Case> cases{
        {"kept", chests("7"), "chest_stars_count", "7", 0},
        {"negative", chests("-1000"), "chest_stars_count", "0", 1},
        {"exponent", chests("7e1"), "chest_stars_count", "0", 1},
        {"past int", chests("2147483648"), "chest_stars_count", "2147483647", 1},
    };
    for (const Case& c : cases) Check("chests", BalanceWith("100") + kProgress, c);
}

// The start itself counts a session, so the saved counter is one above the value read: 4 becomes
// 5, and -4 is raised to 0 and saved as 1. The exponent row ends at 2, which shows that unreadable
// text falls back to 1 here and not to 0. An offset of 99 is brought down to 14.
TEST_F(SavedValuesTest, Time) {
    auto time = [](const std::string& sessions, const std::string& localOffset = "1") {
        return R"(<time time_cheat_offset="0" local_offset=")" + localOffset +
               R"(" inited_local_offset="True" session_counter=")" + sessions + R"(" rage_quit_count="0"/>)";
    };
    const std::vector<Case> cases{
        {"counted on", time("4"), "session_counter", "5", 0},
        {"negative", time("-4"), "session_counter", "1", 1},
        {"exponent", time("4e1"), "session_counter", "2", 1},
        {"offset beyond a time zone", time("4", "99"), "local_offset", "14", 1},
    };
    for (const Case& c : cases) Check("time", BalanceWith("100") + kProgress, c);
}

// A play time needs its colons: "1.02:03:04" is one day, two hours, three minutes and four
// seconds, while a bare "3600" is refused and not taken as an hour. A negative time becomes zero.
TEST_F(SavedValuesTest, PlayTime) {
    auto time = [](const std::string& useTime) {
        return R"(<time time_cheat_offset="0" local_offset="1" inited_local_offset="True" use_time=")" + useTime +
               R"(" session_counter="4" rage_quit_count="0"/>)";
    };
    const std::vector<Case> cases{
        {"kept", time("1.02:03:04"), "use_time", "1.02:03:04", 0},
        {"negative", time("-01:00:00"), "use_time", "00:00:00", 1},
        {"word", time("ten minutes"), "use_time", "00:00:00", 1},
        {"seconds", time("3600"), "use_time", "00:00:00", 1},
    };
    for (const Case& c : cases) Check("time", BalanceWith("100") + kProgress, c);
}

// The two numbers have different ranges. The crc32 is unsigned, so 4294967295 is kept and -1
// becomes 0 instead of wrapping round to that maximum. The client is a signed int, so -5 is a good
// value and 2147483648 is clamped to 2147483647.
TEST_F(SavedValuesTest, LocaleRecords) {
    auto locale = [](const std::string& crc32, const std::string& client) {
        return R"(<locale current_locale="English"><locale id="English" crc32=")" + crc32 + R"(" client=")" + client +
               R"("/></locale>)";
    };
    const std::vector<Case> cases{
        {"crc32 kept at its maximum", locale("4294967295", "2000001"), "crc32", "4294967295", 0},
        {"crc32 past 32 bits", locale("4294967296", "2000001"), "crc32", "4294967295", 1},
        {"crc32 negative", locale("-1", "2000001"), "crc32", "0", 1},
        {"crc32 exponent", locale("4e9", "2000001"), "crc32", "0", 1},
        {"client kept negative", locale("7", "-5"), "client", "-5", 0},
        {"client past int", locale("7", "2147483648"), "client", "2147483647", 1},
        {"client word", locale("7", "new"), "client", "0", 1},
    };
    // The record has the same name as the element around it; the path makes Check read the inner
    // one.
    for (const Case& c : cases) Check("locale", BalanceWith("100") + kProgress, c, "locale");
}

// The language is passed as a whole attribute so that a row can leave it out. A missing one falls
// back to English silently, while an unknown one does so with an error. Names are matched by case,
// and numbers are not taken as languages.
TEST_F(SavedValuesTest, Locale) {
    auto locale = [](const std::string& language) {
        return "<locale " + language + R"(><locale id="English" crc32="7" client="2000001"/></locale>)";
    };
    // The good row uses Russian because the fallback is English; otherwise a kept value and a
    // repaired one would look the same.
    CheckTable("locale", BalanceWith("100") + kProgress,
               {
                   {"kept", locale(R"(current_locale="Russian")"), "current_locale", "Russian", 0},
                   {"missing: the device's", locale(""), "current_locale", "English", 0},
                   {"no such name", locale(R"(current_locale="Klingon")"), "current_locale", "English", 1},
                   {"a name in another case", locale(R"(current_locale="russian")"), "current_locale", "English", 1},
                   {"a number no language has", locale(R"(current_locale="9999")"), "current_locale", "English", 1},
               });

    // A record without an id costs only itself.
    StartOn(3140000, BalanceWith("100") + kProgress +
                         R"(<locale current_locale="Russian"><locale crc32="1" client="1"/>)"
                         R"(<locale id="English" crc32="7" client="2000001"/></locale>)");
    // The record has no id, so the message shows an empty one.
    EXPECT_EQ(ErrorsLogged("Entry <locale id=\"\"> dropped"), 1u);
    // Comparing the whole element proves that the language and the good record after the dropped
    // one both survived.
    EXPECT_EQ(Saved("locale"),
              Text(R"(<locale current_locale="Russian"><locale id="English" crc32="7" client="2000001"/></locale>)"));
}

}  // namespace
}  // namespace StoryTesting

namespace StoryTesting {
namespace {

// The bad value sits on the root element here and not in a controller's, so the table helpers do
// not fit.
class GarbledVersionTest : public StoryStateTest {};

// A version that is not a plain number never runs the migrations: an
// opened booster stays open and the completed first level stays completed.
TEST_F(GarbledVersionTest, IsLoggedAndTakenAsTheRunningBuildsVersion) {
    const std::string body = BalanceWith("1045") + Levels({{"level_001_01", "COMPLETED"}, {"level_002_01", "ACTIVE"}}) +
                             BoostersWith("2");
    // The last entry is empty text, which leaves the attribute out altogether; that must be logged
    // like the garbled ones.
    for (const std::string version : {"state_version=\"\"", "state_version=\"3.14.0\"", "state_version=\"-3140000\"",
                                      "state_version=\"99999999999\"", "state_version=\"3e6\"", ""}) {
        // Errors of earlier rounds stay in the count, so only the rise is compared.
        const std::size_t before = ErrorsLogged("is not a version number");
        StateTesting::WriteFile("save.xml", "<root client=\"2000001\" version=\"1\" " + version + ">" + body + "</root>");
        Start();
        EXPECT_EQ(ErrorsLogged("is not a version number") - before, 1u) << version;
        const std::string progress = Saved("progress"), boosters = Saved("boosters");
        EXPECT_NE(progress.find(R"(id="level_001_01" state="COMPLETED")"), std::string::npos) << version;
        // The search text spans two attributes, so it also depends on count being written directly
        // before opened.
        EXPECT_NE(boosters.find(R"(count="2" opened="True")"), std::string::npos) << version;
        EXPECT_NE(Saved("balance").find(R"(hardCurrency="1045")"), std::string::npos) << version;
    }
}

}  // namespace
}  // namespace StoryTesting

namespace StoryTesting {
namespace {

class DevelopmentControlsTest : public StoryStateTest {
protected:
    // The flag is set through a static call and would outlast the test, so it is put back here,
    // even after a failed check.
    ~DevelopmentControlsTest() override { Engine::Application::SetDevelopmentBuild(false); }
};

// An unlimited flag without a running period grants nothing; a period that
// was saved as starting in the future starts now and so ends on time.
TEST_F(DevelopmentControlsTest, AnUnlimitedFlagHoldsOnlyWithARunningPeriod) {
    const std::string now = std::to_string(Quenzal::Utils::TimeUtils::ConvertToUnixTimestamp(kNow));
    auto lives = [&](const std::string& start, const std::string& period) {
        return BalanceWith("100") + kProgress + R"(<lives start_time=")" + now +
               R"(" delta_time="1800000" lives="1" unlimited="True"><unlimited start_time=")" + start +
               R"(" delta_time=")" + period + R"("/></lives>)";
    };
    // A period of zero leaves the flag without effect, and the one saved life must not turn into a
    // full set.
    StartOn(3140000, lives(now, "0"));
    EXPECT_FALSE(Quenzal::State::LivesController::Instance()->IsUnlimited());
    EXPECT_EQ(Quenzal::State::LivesController::Instance()->Lives(), 1);
    EXPECT_EQ(ErrorsLogged("no running period"), 1u);

    // Adding no time at all must not switch unlimited lives on either.
    Quenzal::State::LivesController::Instance()->AddUnlimitedTime(Quenzal::State::Common::TimeDelta::Zero);
    EXPECT_FALSE(Quenzal::State::LivesController::Instance()->IsUnlimited());
    EXPECT_EQ(Quenzal::State::LivesController::Instance()->Lives(), 1);

    StartOn(3140000, lives("253402300799", "3600000"));
    EXPECT_TRUE(Quenzal::State::LivesController::Instance()->IsUnlimited());
    // 3661 seconds cover the hour, the 60 seconds a repaired start may lie ahead, and one second
    // more.
    Tick(1, 3601.0 + 60.0);
    EXPECT_FALSE(Quenzal::State::LivesController::Instance()->IsUnlimited());
}

TEST_F(DevelopmentControlsTest, TheSavedClockOffsetCountsOnlyInADevelopmentBuild) {
    const std::string body = BalanceWith("100") + kProgress +
                             R"(<time time_cheat_offset="86400" local_offset="1" inited_local_offset="True"/>)";
    // Outside a development build the offset of 86400 seconds, one day, is ignored, logged and
    // written back as 0.
    StartOn(3140000, body);
    EXPECT_EQ(Now(), kNow);
    EXPECT_EQ(ErrorsLogged("time_cheat_offset=\"86400\" ignored"), 1u);
    EXPECT_NE(Saved("time").find(R"(time_cheat_offset="0")"), std::string::npos);

    // The flag has to be set before the start, which is when the offset is applied. The body is
    // given again because the save on disk now holds an offset of 0.
    Engine::Application::SetDevelopmentBuild(true);
    StartOn(3140000, body);
    EXPECT_EQ(Now(), kNow.AddSeconds(86400));
}

}  // namespace
}  // namespace StoryTesting
