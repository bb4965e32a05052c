#include "core/instances/SingleBehaviour.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "tests/core/instances/NextSceneTest.h"

namespace SingleBehaviourTests {

class IContentSource {
public:
    virtual ~IContentSource() = default;
    virtual int Version() const = 0;
};

class ContentSource : public Quenzal::Utils::SingleBehaviour<ContentSource, IContentSource>, public IContentSource {
public:
    int Version() const override { return 7; }
};

using SingleBehaviourTest = Testing::NextSceneTest;

TEST_F(SingleBehaviourTest, CreatedInstanceIsHandedOutByInterfaceAndSurvivesLoads) {
    IContentSource* source = ContentSource::Instance();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->Version(), 7);

    auto* holder = Engine::FindObjectByName("[ContentSource]");
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->SurvivesSceneLoads());

    LoadNextScene();
    EXPECT_EQ(ContentSource::Instance(), source);
}

TEST_F(SingleBehaviourTest, FoundInstanceKeepsItsScenesLifetime) {
    ContentSource& authored = Engine::GameObject::Create("authored")->AddComponent<ContentSource>();
    ASSERT_EQ(ContentSource::Instance(), &authored);
    EXPECT_FALSE(authored.Object().SurvivesSceneLoads());

    Engine::Ref<ContentSource> held(&authored);
    LoadNextScene();
    EXPECT_FALSE(held);
    EXPECT_NE(ContentSource::Instance(), nullptr);
}

}  // namespace SingleBehaviourTests
