/*
 * Opens windows in English and in Russian, builds the list of what a frame draws and measures each
 * text under the open window. One test goes through all registered windows and holds each text
 * against its label's rectangle; the other opens five chosen windows and holds their texts against
 * the panel as well. The language is set before a window opens, and each window is given a second
 * to grow in before it is measured and another to leave before the next one opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/SystemLanguage.h"
#include "platform/render/DrawList.h"
#include "state/locale/LocaleController.h"
#include "tests/windows/LevelWindowsFixture.h"
#include "windows/BuyLivesWindow.h"
#include "windows/LevelWinWindow.h"
#include "windows/MapLeaveWindow.h"
#include "windows/MapTasksWindow.h"
#include "windows/NotEnoughtStarsWindow.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::UI;
using Engine::DrawItem;
using Engine::Rect;
using Engine::SystemLanguage;

// Touching edges count as inside, with half a unit to spare on each side: against an edge at 100,
// a text ending at 100.4 passes and one at 100.6 does not.
bool Inside(const Rect& inner, const Rect& outer) {
    constexpr float kRounding = 0.5f;
    return inner.XMin() >= outer.XMin() - kRounding && inner.XMax() <= outer.XMax() + kRounding &&
           inner.YMin() >= outer.YMin() - kRounding && inner.YMax() <= outer.YMax() + kRounding;
}

// Walks up the parents and compares addresses; the root counts as under itself. A null object
// gives false, so an item drawn with no source is passed over.
bool Under(const Engine::GameObject* object, const Engine::GameObject& root) {
    for (; object; object = object->Parent())
        if (object == &root) return true;
    return false;
}

// A label's text is kept in runs, which are joined here with nothing between them.
std::string Shown(const DrawItem& label) {
    std::string text;
    for (const auto& run : label.text) text += run.text;
    return text;
}

// Builds the message for a failed check: the window and language, the text, its object, and the
// place and size of the text as drawn.
std::string Where(const std::string& what, const DrawItem& label) {
    const Rect text = label.TextRect();
    return what + ": \"" + Shown(label) + "\" (" + label.object + ") at " + std::to_string(text.x) + "," +
           std::to_string(text.y) + " " + std::to_string(text.width) + "x" + std::to_string(text.height);
}

// The windows whose texts are long, opened in each language once they have
// grown in: every text they draw lies inside its rectangle and their panel.
class WindowTextFitTest : public LevelWindowsTest {
protected:
    // The labels drawn under the open window, each checked against its panel.
    void ExpectTextsInsideThePanel(const std::string& what) {
        // Measured any earlier, the window would still be growing and its rectangles would not be
        // the final ones.
        runtime().RunFor(1);
        auto* window = WindowManager::Instance().CurrentWindow();
        // A failed assert leaves only this helper, so the calling loop goes on to the next window.
        ASSERT_NE(window, nullptr) << what;
        const Engine::GameObject& root = window->Object();
        const Engine::GameObject* panel = root.FindChild("Panel");
        ASSERT_NE(panel, nullptr) << what;
        // Kept in a local for the whole check, because drawn points into its items.
        const Engine::DrawList frame = Engine::BuildDrawList();
        // The panel's rectangle is taken from the same draw list as the texts, so both are
        // compared as they stand in one frame.
        const auto drawn = std::find_if(frame.Items().begin(), frame.Items().end(),
                                        [&](const DrawItem& item) { return item.source == panel; });
        ASSERT_NE(drawn, frame.Items().end()) << what << ": the panel is drawn";
        int labels = 0;
        for (const DrawItem& item : frame.Items()) {
            // Leaves out pictures, labels outside this window and labels with no text, none of
            // which can say anything about the fit.
            if (item.kind != DrawItem::Kind::Label || !Under(item.source, root) || item.text.empty()) continue;
            ++labels;
            const Rect text = item.TextRect();
            const std::string where = Where(what, item);
            EXPECT_TRUE(Inside(text, drawn->screenRect)) << where;
            // So a row's title stays clear of the button beside it.
            EXPECT_TRUE(Inside(text, item.unturnedRect)) << where << " in its own rectangle";
        }
        // Without a count, a window that drew no text would pass the loop with nothing checked.
        EXPECT_GT(labels, 1) << what;
        // Hidden and given time to leave, so that CurrentWindow finds the next window and not this
        // one.
        window->Hide();
        runtime().RunFor(1);
    }
};

// Every window as its template shows it, in each language: each text it
// draws fits its rectangle (shrunk or wrapped as far as the label allows).
TEST_F(WindowTextFitTest, EveryWindowKeepsEachTextInsideItsRectangleInEachLanguage) {
    SetLives(2);
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Russian}) {
        Quenzal::State::LocaleController::Instance()->SetCurrentLocale(language);
        // The names come from the registry, so a newly registered window is tested without being
        // added here.
        for (const auto& windowClass : WindowManager::RegisteredWindows()) {
            const std::string what = windowClass.Name + " in " + std::string(Engine::SystemLanguageName(language));
            WindowManager::ShowWindow(windowClass.Name, Quenzal::Common::UI::WindowType::None);
            runtime().RunFor(1);
            auto* window = WindowManager::Instance().CurrentWindow();
            // In the test body a failed assert ends the whole test, the remaining windows and
            // languages included.
            ASSERT_NE(window, nullptr) << what;
            const Engine::DrawList frame = Engine::BuildDrawList();
            for (const DrawItem& item : frame.Items()) {
                if (item.kind != DrawItem::Kind::Label || !Under(item.source, window->Object()) || item.text.empty())
                    continue;
                // Only the label's own rectangle is checked here, so a window needs no object
                // named "Panel" to take part.
                EXPECT_TRUE(Inside(item.TextRect(), item.unturnedRect)) << Where(what, item);
            }
            window->Hide();
            runtime().RunFor(1);
        }
    }
}

TEST_F(WindowTextFitTest, TheLeaveStarsLivesTasksAndWinWindowsKeepTheirTextsOnTheirPanelsInEachLanguage) {
    // Each opener is paired with the name used in messages. They capture nothing and can be run
    // again for the second language. These windows are opened through their own Show where they
    // have arguments or contents to set up, unlike the test above, which opens them by name.
    const std::vector<std::pair<std::string, std::function<void()>>> windows = {
        {"leave", [] { WindowManager::ShowWindow<MapLeaveWindow>([](MapLeaveWindow& w) { w.Show(); }); }},
        {"not enough stars",
         [] { WindowManager::ShowWindow<NotEnoughtStarsWindow>([](NotEnoughtStarsWindow& w) { w.Show(); }); }},
        {"buy lives", [] { WindowManager::ShowWindow<BuyLivesWindow>([](BuyLivesWindow& w) { w.Show(); }); }},
        {"tasks", [] { WindowManager::ShowWindow<MapTasksWindow>([](MapTasksWindow& w) { w.Show(false); }); }},
        // With all three of its collect buttons up.
        {"level win", [] { WindowManager::ShowWindowImmediate<LevelWinWindow>(); }},
    };
    SetLives(2);
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Russian}) {
        Quenzal::State::LocaleController::Instance()->SetCurrentLocale(language);
        for (const auto& [name, open] : windows) {
            open();
            ExpectTextsInsideThePanel(name + " in " + std::string(Engine::SystemLanguageName(language)));
        }
    }
}

}  // namespace
}  // namespace Testing
