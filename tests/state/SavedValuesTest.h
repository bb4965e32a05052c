#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "core/utils/TimeUtils.h"
#include "tests/state/StoryStateTest.h"

// Every saved value of a controller read through the saved-value rule: one
// bad value in an otherwise good save is logged, repaired and saved repaired;
// the other values stay as they were and nothing is granted.
namespace StoryTesting {

// The clock of StoryStateTest.
inline const DateTime kNow(2027, 3, 1, 12, 0, 0);

struct Case {
    std::string what;
    std::string element;    // the controller's saved element
    std::string attribute;  // the attribute checked after the start
    std::string expected;   // its saved value
    std::size_t errors;     // errors logged naming the attribute
};

inline const std::string kProgress =
    R"(<progress><levels_progress id="level_001_01" state="ACTIVE"/><player_progress current_map_id="map_01"/></progress>)";

inline std::string BalanceWith(const std::string& gold) {
    return R"(<balance start_balance_applied="True" softCurrency="0" hardCurrency=")" + gold + R"("/>)";
}

inline std::string Seconds(const DateTime& time) {
    return std::to_string(Quenzal::Utils::TimeUtils::ConvertToUnixTimestamp(time));
}

class SavedValuesTest : public StoryStateTest {
protected:
    // Starts on `c.element` (beside `otherElements`) and checks the saved
    // attribute of `key`'s element (or of the first element its `child`
    // XPath selects, "maps_progress/zones_progress[@id='zone_02']").
    void Check(const char* key, const std::string& otherElements, const Case& c, const char* child = nullptr) {
        const std::size_t before = ErrorsLogged(c.attribute + "=");
        StartOn(3140000, otherElements + c.element);
        const pugi::xml_node node = SavedNode(key, child);
        EXPECT_EQ(std::string(node.attribute(c.attribute.c_str()).value()), c.expected) << c.what;
        EXPECT_EQ(ErrorsLogged(c.attribute + "=") - before, c.errors) << c.what;
    }

    // Check for every case; the first is a good save, and every later one
    // leaves the rest of the save as the good one left it: the node's other
    // attributes and every other controller's element (no gold, lives or
    // boosters granted, no progress changed).
    void CheckTable(const char* key, const std::string& otherElements, const std::vector<Case>& cases,
                    const char* child = nullptr) {
        ASSERT_FALSE(cases.empty());
        pugi::xml_document baseline;
        for (const Case& c : cases) {
            Check(key, otherElements, c, child);
            if (&c == &cases.front()) {
                baseline.reset(save_);
                continue;
            }
            ExpectTheRestAsIn(baseline, key, child, c);
        }
    }

    static std::string SavedAttribute(const char* key, const char* attribute) {
        const pugi::xml_document save = StateTesting::ReadXml("save.xml");
        return save.child("root").child(key).attribute(attribute).value();
    }

private:
    pugi::xml_node SavedNode(const char* key, const char* child) {
        save_.reset();
        StateTesting::FlushSaves();
        const std::string path = Quenzal::State::GameState::GetStatePath(Quenzal::State::SaveDocument::Global);
        EXPECT_TRUE(save_.load_file(path.c_str()));
        const pugi::xml_node node = save_.child("root").child(key);
        return child ? node.select_node(child).node() : node;
    }

    void ExpectTheRestAsIn(const pugi::xml_document& baseline, const char* key, const char* child, const Case& c) {
        const pugi::xml_node root = save_.child("root");
        for (pugi::xml_node good : baseline.child("root").children()) {
            if (std::string(good.name()) == key) continue;
            EXPECT_EQ(Text(root.child(good.name())), Text(good)) << c.what;
        }
        pugi::xml_node good = baseline.child("root").child(key);
        pugi::xml_node node = root.child(key);
        if (child) {
            good = good.select_node(child).node();
            node = node.select_node(child).node();
        }
        for (pugi::xml_attribute attribute : good.attributes()) {
            if (c.attribute == attribute.name()) continue;
            EXPECT_STREQ(node.attribute(attribute.name()).value(), attribute.value())
                << c.what << ": " << attribute.name();
        }
    }

    pugi::xml_document save_;
};

}  // namespace StoryTesting
