#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/windows/LevelWindowsFixture.h"
#include "windows/MapSettingsWindow.h"
#include "windows/StartLevelWindow.h"

namespace Testing {
namespace {

using namespace Velmoran::Game::UI;
using Engine::Rect;

std::string Span(float from, float to) { return std::to_string(from) + ".." + std::to_string(to); }

// Windows opened on a canvas and grown in, their parts measured in world units.
class WindowLayoutTest : public LevelWindowsTest {
protected:
    WindowLayoutTest() { Engine::GameObject::Create("UICanvas")->AddComponent<Engine::Canvas>(); }

    template <class T>
    T& Opened() {
        T* opened = nullptr;
        WindowManager::ShowWindowImmediate<T>([&](T& window) {
            opened = &window;
            window.Show();
        });
        runtime().RunFor(1);
        return *opened;
    }
    static Rect WorldRect(const Engine::GameObject& object) {
        return object.GetComponent<Engine::RectTransform>()->WorldRect();
    }
    static const Engine::GameObject& Panel(const Engine::Component& window) {
        return *window.Object().FindChild("Panel");
    }
};

// The strip of the chest, task and streak icons hangs under the panel, clear
// of its edge, and stays on the screen.
TEST_F(WindowLayoutTest, TheStartLevelWindowsBottomStripLiesBelowItsPanel) {
    StartLevelWindow* window = nullptr;
    WindowManager::ShowWindowImmediate<StartLevelWindow>([&](StartLevelWindow& w) {
        window = &w;
        w.Show("level_002_01", {}, false, std::nullopt);
    });
    runtime().RunFor(1);
    ASSERT_NE(window, nullptr);
    const Rect panel = WorldRect(Panel(*window));
    const Engine::GameObject* strip = Panel(*window).FindChild("StartLevelBottomPanel");
    ASSERT_NE(strip, nullptr);
    const Rect below = WorldRect(*strip);
    EXPECT_LE(below.YMax(), panel.YMin()) << "strip " << Span(below.YMin(), below.YMax()) << ", panel from "
                                          << panel.YMin();
    EXPECT_GE(below.YMin(), WorldRect(window->Object()).YMin()) << "on the screen";
}

// Every row of the map's settings (the signed-in ones included, hidden or
// not) lies on the panel, and no band of the panel as tall as a button is
// left empty between them or below the last.
TEST_F(WindowLayoutTest, TheMapSettingsPanelIsAsTallAsItsRows) {
    const auto& window = Opened<MapSettingsWindow>();
    const Engine::GameObject& panelObject = Panel(window);
    const Rect panel = WorldRect(panelObject);
    std::vector<std::pair<float, float>> rows;
    for (const auto& row : panelObject.Children()) {
        const Rect rect = WorldRect(*row);
        EXPECT_GE(rect.YMin(), panel.YMin()) << row->Name();
        EXPECT_LE(rect.YMax(), panel.YMax()) << row->Name();
        rows.emplace_back(rect.YMin(), rect.YMax());
    }
    std::sort(rows.begin(), rows.end());
    constexpr float kButtonHeight = 120;
    float covered = panel.YMin();
    for (const auto& [from, to] : rows) {
        EXPECT_LT(from - covered, kButtonHeight) << "empty " << Span(covered, from);
        covered = std::max(covered, to);
    }
    EXPECT_LT(panel.YMax() - covered, kButtonHeight) << "empty " << Span(covered, panel.YMax());
}

// Every window's close cross sits on its panel's top-right corner, the same
// on each, whatever the panel's size.
TEST_F(WindowLayoutTest, EveryCloseButtonSitsOnItsPanelsTopRightCorner) {
    SetLives(2);
    constexpr float kTolerance = 1;
    for (const auto& windowClass : WindowManager::RegisteredWindows()) {
        WindowManager::ShowWindow(windowClass.Name, Quenzal::Common::UI::WindowType::None);
        runtime().RunFor(1);
        auto* window = WindowManager::Instance().CurrentWindow();
        ASSERT_NE(window, nullptr) << windowClass.Name;
        const Engine::GameObject* panel = window->Object().FindChild("Panel");
        const Engine::GameObject* close = panel ? panel->FindChild("CloseButton") : nullptr;
        if (close && close->ActiveInHierarchy()) {
            const Rect corner = WorldRect(*panel), cross = WorldRect(*close);
            EXPECT_NEAR(cross.XMax(), corner.XMax(), kTolerance) << windowClass.Name;
            EXPECT_NEAR(cross.YMax(), corner.YMax(), kTolerance) << windowClass.Name;
        }
        window->Hide();
        runtime().RunFor(1);
    }
}

}  // namespace
}  // namespace Testing
