/*
 * Checks how child elements are read and written as records, lists and dictionaries. Parse turns
 * literal XML into a document; the helpers then find children by name and pass them to a record's
 * Load, to a callback or to the attribute readers. Records for lists and dictionaries come from
 * factories in the tests, which may be given a count or a key. The saving tests build a document
 * in memory and read it back, so writer and reader must agree on element and attribute names.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "core/xml/XmlUtils.h"

namespace {

namespace XmlUtils = Quenzal::Utils::XmlUtils;
using testing::ElementsAre;
using testing::Pair;
using XmlUtils::XmlElement;

// A record object, loaded in place.
struct Item : XmlUtils::XmlNodeSerializable<Item> {
    std::string name;
    int count = 0;
    // Counts calls of Load, which tells an untouched record from one loaded with defaults.
    int loads = 0;
    // Fills this object and returns a copy of it, so a caller that needs the loaded record itself
    // must keep the object it called.
    Item Load(XmlElement node) override {
        name = XmlUtils::GetAttrValue(node, "name", "");
        count = XmlUtils::GetAttrValue(node, "count", 0);
        ++loads;
        return *this;
    }
    void Save(XmlElement elem) const override {
        XmlUtils::AddAttrValue(elem, "name", name);
        XmlUtils::AddAttrValue(elem, "count", count);
    }
};

std::unique_ptr<XmlUtils::XmlDocument> Parse(const char* text) {
    auto doc = XmlUtils::LoadXmlDocumentFromText(text, false);
    EXPECT_NE(doc, nullptr) << text;
    return doc;
}

TEST(XmlChildrenTest, LookupsSeeDirectChildrenByExactName) {
    auto doc = Parse("<r><deep><a n='deep'/></deep><A n='upper'/><a n='first'/><a n='second'/></r>");
    const XmlElement root = doc->child("r");
    // The a inside deep is no direct child and A differs in case, so the first match is the third
    // child.
    EXPECT_STREQ(XmlUtils::SelectSingleNode(root, "a").attribute("n").value(), "first");
    EXPECT_STREQ(XmlUtils::SelectSingleNode(root, "deep", "a").attribute("n").value(), "deep");
    EXPECT_FALSE(XmlUtils::SelectSingleNode(root, "missing"));
    EXPECT_FALSE(XmlUtils::SelectSingleNode(XmlElement(), "a"));
    EXPECT_STREQ(XmlUtils::SelectSingleNode(*doc, "r").name(), "r");
}

TEST(XmlChildrenTest, TwoLevelLookupsReadTheFirstWrapperExceptLoadFromXPath) {
    auto doc = Parse("<r><w/><w><item name='late' count='2'/><item name='second'/></w></r>");
    const XmlElement root = doc->child("r");
    EXPECT_FALSE(XmlUtils::SelectSingleNode(root, "w", "item"));
    EXPECT_TRUE(XmlUtils::LoadNodeList(root, "w", "item", [](int) { return Item{}; }).empty());
    EXPECT_TRUE(XmlUtils::LoadNodeDict(root, "w", "item", false).empty());
    Item item;
    // Looks beyond the first w, so the item under the second one is found; the calls above stop at
    // the first, empty w.
    XmlUtils::LoadFromXPath(root, "w", "item", item);
    EXPECT_EQ(item.name, "late");
}

TEST(XmlChildrenTest, NestedRecordsInEveryForm) {
    auto doc = Parse("<r><item name='a' count='3'/><other/></r>");
    const XmlElement root = doc->child("r");

    Item item;
    EXPECT_EQ(&XmlUtils::LoadFromXPath(root, "item", item), &item);
    EXPECT_EQ(item.count, 3);
    Item untouched;
    XmlUtils::LoadFromXPath(root, "missing", untouched);
    EXPECT_EQ(untouched.loads, 0);

    auto pointer = std::make_shared<Item>();
    EXPECT_EQ(XmlUtils::LoadFromXPath(root, "item", pointer)->name, "a");
    // A null pointer stays null even though the element exists, while the empty optional below
    // gets a new record.
    EXPECT_EQ(XmlUtils::LoadFromXPath(root, "item", std::shared_ptr<Item>()), nullptr);

    EXPECT_EQ(XmlUtils::LoadFromXPath(root, "item", std::optional<Item>())->count, 3);
    EXPECT_EQ(XmlUtils::LoadFromXPath(root, "missing", std::optional<Item>()), std::nullopt);
    EXPECT_EQ(XmlUtils::LoadFromXPath(XmlElement(), "item", std::optional<Item>()), std::nullopt);

    bool sawNull = false;
    // The function form is called even without an element, so the callback has to cope with an
    // empty handle.
    XmlUtils::LoadFromXPath(XmlElement(), "item", [&](XmlElement e) { return sawNull = !e; });
    EXPECT_TRUE(sawNull);
    EXPECT_THROW(XmlUtils::LoadFromXPath(XmlElement(), "item", item), XmlUtils::XmlError);

    Item strict;
    // Takes a real XPath expression, here with a condition on an attribute, and starts from the
    // document.
    XmlUtils::LoadFromXPathStrict(*doc, "r/item[@count='3']", strict);
    EXPECT_EQ(strict.name, "a");

    // A component with a fraction gives 0: 1.5 is neither kept nor cut to 1.
    EXPECT_EQ(XmlUtils::CreateVectorFromNode(Parse("<v x='3' y='1.5'/>")->child("v")), (Engine::Vec2{3, 0}));
}

TEST(XmlListsTest, ValueListsWithDefaultsAndRequiredTexts) {
    auto doc = Parse("<r><i v='1'/><i v='x'/><i/><j id='a'/><j id=''/></r>");
    const XmlElement root = doc->child("r");
    // One result for each element: an unreadable and a missing value both give the default.
    EXPECT_THAT(XmlUtils::LoadNodeList(root, "i", "v", -1), ElementsAre(1, -1, -1));
    // Without a default the texts are required, so the empty id of the second j throws.
    EXPECT_THROW(XmlUtils::LoadNodeList(root, "j", "id"), XmlUtils::XmlError);
    EXPECT_TRUE(XmlUtils::LoadNodeList(root, "missing", "i", "v").empty());
}

TEST(XmlListsTest, ARecordFactorySeesTheRecordsSoFarAndMaySkip) {
    auto doc = Parse("<r><item name='a'/><item name='b'/><item name='c'/></r>");
    std::vector<int> seen;
    auto list = XmlUtils::LoadNodeList(doc->child("r"), "item", [&](int count) -> std::unique_ptr<Item> {
        seen.push_back(count);
        return seen.size() == 2 ? nullptr : std::make_unique<Item>();
    });
    // The factory is given the records kept so far, not the elements visited: b is skipped, so the
    // call for c sees 1 again.
    EXPECT_THAT(seen, ElementsAre(0, 1, 1));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->name, "a");
    EXPECT_EQ(list[1]->name, "c");

    auto raw = XmlUtils::LoadNodeRawList(doc->child("r"), "item", [](XmlElement e) -> std::optional<std::string> {
        if (std::string_view(e.attribute("name").value()) == "b") return std::nullopt;
        return e.attribute("name").value();
    });
    EXPECT_THAT(raw, ElementsAre("a", "c"));
}

TEST(XmlListsTest, SavedListsReadBackInOrder) {
    XmlUtils::XmlDocument doc;
    XmlElement root = doc.append_child("r");
    XmlUtils::SaveNodeList(root, "i", "v", std::vector<int>{3, 1, 2});
    XmlUtils::SaveNodeList(root, "s", "v", std::vector<std::string>{"x", "y"});
    Item a, b;
    a.name = "a";
    b.name = "b";
    b.count = 2;
    XmlUtils::SaveNodeList(root, "item", std::vector<Item>{a, b});
    XmlUtils::SaveToNewChild(root, "single", a);

    EXPECT_THAT(XmlUtils::LoadNodeList(root, "i", "v", 0), ElementsAre(3, 1, 2));
    EXPECT_THAT(XmlUtils::LoadNodeList(root, "s", "v"), ElementsAre("x", "y"));
    auto items = XmlUtils::LoadNodeList(root, "item", [](int) { return Item{}; });
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].name, "b");
    EXPECT_EQ(items[1].count, 2);
    EXPECT_STREQ(root.child("single").attribute("name").value(), "a");
}

TEST(XmlDictsTest, ValuesByIdWithTheLaterDuplicateWinning) {
    auto doc = Parse("<r><e id='a' value='1'/><e id='b' value='x'/><e id='a' value='3'/><e id='c'/></r>");
    const XmlElement root = doc->child("r");
    // The type of the default picks how the values are read: x is no number and gives 0 here, but
    // stands as it is with a text default. A repeated id overwrites, so a ends at 3.
    EXPECT_THAT(XmlUtils::LoadNodeDict(root, "e", 0), ElementsAre(Pair("a", 3), Pair("b", 0), Pair("c", 0)));
    EXPECT_THAT(XmlUtils::LoadNodeDict(root, "e", "none"), ElementsAre(Pair("a", "3"), Pair("b", "x"), Pair("c", "none")));
    EXPECT_THAT(XmlUtils::LoadNodeDict(root, "e", std::int64_t{7}), ElementsAre(Pair("a", 3), Pair("b", 7), Pair("c", 7)));

    auto noKey = Parse("<r><e value='1'/></r>");
    try {
        XmlUtils::LoadNodeDict(noKey->child("r"), "e", 0);
        FAIL() << "no error";
    } catch (const XmlUtils::XmlError& e) {
        EXPECT_STREQ(e.what(), "XmlUtils. GetNotEmptyStringAttr. string attribute wrong(id)");
    }
}

TEST(XmlDictsTest, RecordsByIdFromKeyAndIndexFactories) {
    auto doc = Parse("<r><w><item id='x' count='1'/><item id='y' count='2'/></w></r>");
    const XmlElement root = doc->child("r");
    std::vector<std::pair<std::string, int>> calls;
    auto dict = XmlUtils::LoadNodeDict(root, "w", "item", [&](const std::string& key, int index) {
        calls.emplace_back(key, index);
        // The empty record is filled afterwards from its element, which is why y has count 2
        // below.
        return Item{};
    });
    EXPECT_THAT(calls, ElementsAre(Pair("x", 0), Pair("y", 1)));
    EXPECT_EQ(dict.at("y").count, 2);
    auto byKey = XmlUtils::LoadNodeDict(root.child("w"), "item", [](const std::string&) { return std::make_shared<Item>(); });
    EXPECT_EQ(byKey.at("x")->count, 1);
    // A null record is an error here, whereas a list just skips it.
    EXPECT_THROW(XmlUtils::LoadNodeDict(root.child("w"), "item", [](const std::string&) { return std::shared_ptr<Item>(); }),
                 XmlUtils::XmlError);
}

TEST(XmlDictsTest, SavedDictionariesReadBack) {
    XmlUtils::XmlDocument doc;
    XmlElement root = doc.append_child("r");
    XmlUtils::SaveNodeDict(root, "flag", std::map<std::string, bool>{{"on", true}, {"off", false}});
    // 1 << 40 does not fit into 32 bits, so a detour through int would lose it.
    XmlUtils::SaveNodeDict(root, "big", std::map<std::string, std::int64_t>{{"n", 1LL << 40}});
    XmlUtils::SaveNodeDict(root, "text", std::map<std::string, std::string>{{"k", ""}});
    Item item;
    item.count = 9;
    XmlUtils::SaveNodeDict(root, "item", std::map<std::string, Item>{{"i", item}});

    EXPECT_THAT(XmlUtils::LoadNodeDict(root, "flag", false), ElementsAre(Pair("off", false), Pair("on", true)));
    EXPECT_EQ(XmlUtils::LoadNodeDict(root, "big", std::int64_t{0}).at("n"), 1LL << 40);
    // A stored empty text counts as a value and is not replaced by the default.
    EXPECT_EQ(XmlUtils::LoadNodeDict(root, "text", "default").at("k"), "");
    EXPECT_EQ(XmlUtils::LoadNodeDict(root, "item", [](const std::string&) { return Item{}; }).at("i").count, 9);
    // The map hands out its keys in sorted order, so the first flag element is off.
    EXPECT_STREQ(root.child("flag").attribute("value").value(), "False");
}

}  // namespace
