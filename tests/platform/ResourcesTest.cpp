/*
 * Checks loading by path: text files from the content folder, assets and templates registered in
 * code, and the cache over them. The fixture points the engine at its own folder, and tests write
 * files there before loading. A missing or mismatched item gives null, while an async request
 * completes when a frame is run.
 */
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

using Engine::GameObject;
namespace Resources = Engine::Resources;

// Empty, because its type alone matters: it is an asset but not a text.
class OtherAsset : public Engine::Asset {};

// Content files are written into a folder of the test's own.
class ResourcesTest : public Testing::EngineTest {
protected:
    // The data folder comes from the base fixture, whose engine is already running, so the engine
    // is restarted to take up the new root.
    ResourcesTest() : root_(dataDir() / "content") {
        std::filesystem::create_directories(root_ / "Configs");
        Engine::RuntimeOptions options = Options();
        options.contentRoot = root_;
        Restart(std::move(options));
    }

    void Write(const std::string& relative, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // load. Folders are not created here; the constructor makes Configs.
        std::ofstream(root_ / relative, std::ios::binary) << text;
    }

private:
    std::filesystem::path root_;
};

TEST_F(ResourcesTest, WithoutAFolderGivenTheProductsVariableNamesIt) {
    ::setenv("SOME_GAME_CONTENT_DIR", (dataDir() / "elsewhere").c_str(), 1);
    Engine::RuntimeOptions options = Options();
    // An empty root is what makes the variable count, as the fixture's options could otherwise
    // name a folder.
    options.contentRoot.clear();
    options.product.contentVariable = "SOME_GAME_CONTENT_DIR";
    Restart(std::move(options));
    ::unsetenv("SOME_GAME_CONTENT_DIR");
    // The variable is already unset, so the folder was settled during the restart.
    EXPECT_EQ(Resources::ContentRoot(), dataDir() / "elsewhere");
}

TEST_F(ResourcesTest, TextsAreFoundByPathWithoutExtension) {
    // The three leading bytes are the UTF-8 byte order mark, which is stripped from the text. With
    // the same path in two formats, .xml wins over .txt.
    Write("Configs/Defs.xml", "\xEF\xBB\xBF<defs/>");
    Write("Configs/Defs.txt", "not this one");
    Write("Configs/Notes.txt", "notes");
    Write("Configs/Table.json", "{}");
    Write("Configs/Empty.txt", "");

    EXPECT_EQ(Resources::LoadText("Configs/Defs")->Text(), "<defs/>");
    EXPECT_EQ(Resources::LoadText("Configs/Notes")->Text(), "notes");
    EXPECT_EQ(Resources::LoadText("Configs/Table")->Text(), "{}");
    // An empty file is still found; null is kept for a missing one.
    ASSERT_NE(Resources::LoadText("Configs/Empty"), nullptr);
    EXPECT_EQ(Resources::LoadText("Configs/Empty")->Text(), "");
    EXPECT_EQ(Resources::LoadText("Configs/Missing"), nullptr);
}

TEST_F(ResourcesTest, TextsAreCachedUntilClearCache) {
    Write("Configs/Defs.xml", "old");
    EXPECT_EQ(Resources::LoadText("Configs/Defs")->Text(), "old");
    Write("Configs/Defs.xml", "new");
    EXPECT_EQ(Resources::LoadText("Configs/Defs")->Text(), "old");
    Resources::ClearCache();
    EXPECT_EQ(Resources::LoadText("Configs/Defs")->Text(), "new");
}

TEST_F(ResourcesTest, PathsLeavingTheContentFolderAreRefused) {
    Write("Configs/Defs.xml", "<defs/>");
    // The second path would end at a real file inside the folder, so a ".." is refused for its
    // form, not for where it leads.
    for (const char* path : {"../content/Configs/Defs", "Configs/../Configs/Defs", "/etc/passwd", "Configs\\Defs"}) {
        std::size_t before = Logged().size();
        EXPECT_EQ(Resources::Load(path), nullptr) << path;
        // A refused path gives no request at all, unlike a missing file, whose request completes
        // with a null result.
        EXPECT_EQ(Resources::LoadAsync(path), nullptr) << path;
        EXPECT_GT(Logged().size(), before) << path;
    }
}

TEST_F(ResourcesTest, RegisteredAssetsLoadByTypeAndAnotherTypeCountsAsMissing) {
    auto asset = std::make_shared<OtherAsset>();
    Resources::RegisterAsset("LogSettings", asset);
    EXPECT_EQ(Resources::Load<OtherAsset>("LogSettings"), asset);
    EXPECT_EQ(Resources::Load<Engine::TextAsset>("LogSettings"), nullptr);
    EXPECT_EQ(Resources::LoadText("LogSettings"), nullptr);
    Resources::UnregisterAsset("LogSettings");
    EXPECT_EQ(Resources::Load("LogSettings"), nullptr);
}

TEST_F(ResourcesTest, TemplatesAreBuiltOnceUntilClearCache) {
    int built = 0;
    Resources::RegisterTemplate("Prefabs/Windows/Shop", [&] {
        ++built;
        return GameObject::CreateTemplate("Shop");
    });
    auto first = Resources::LoadTemplate("Prefabs/Windows/Shop");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsTemplate());
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Windows/Shop"), first);
    EXPECT_EQ(built, 1);

    Resources::ClearCache();
    // Since first still holds the old template, its address cannot be reused and the comparison is
    // sound. The builder stays registered; the cache alone is emptied.
    EXPECT_NE(Resources::LoadTemplate("Prefabs/Windows/Shop"), first);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Windows/Unknown"), nullptr);
}

TEST_F(ResourcesTest, AsyncLoadsCompleteOnALaterFrame) {
    Write("Configs/Defs.xml", "<defs/>");
    Resources::RegisterTemplate("UI/Common/BlackScreen", [] { return GameObject::CreateTemplate("BlackScreen"); });
    auto text = Resources::LoadAsync("Configs/Defs");
    auto templ = Resources::LoadTemplateAsync("UI/Common/BlackScreen");
    auto missing = Resources::LoadAsync("Configs/Missing");
    bool called = false;
    text->OnCompleted([&] { called = true; });

    // Even a small local file does not complete within the call, so a callback added after
    // LoadAsync is not too late.
    EXPECT_FALSE(text->IsDone());
    EXPECT_FALSE(called);
    Frames(1);

    EXPECT_TRUE(called);
    EXPECT_EQ(std::dynamic_pointer_cast<Engine::TextAsset>(text->Result())->Text(), "<defs/>");
    ASSERT_TRUE(templ->IsDone());
    EXPECT_EQ(templ->TemplateResult()->Name(), "BlackScreen");
    ASSERT_TRUE(missing->IsDone());
    EXPECT_EQ(missing->Result(), nullptr);
}

}  // namespace
