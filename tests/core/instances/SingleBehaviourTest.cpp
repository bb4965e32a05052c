/*
 * Checks a single-instance lookup that hands the component out through an interface and never
 * creates one. The base adds no survival of its own: an instance lasts across loads only if its
 * object was marked to be kept, and otherwise goes with its scene.
 */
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

// The second template argument is the type the lookup returns, so the class must also derive from
// that interface itself.
class ContentSource : public Quenzal::Utils::SingleBehaviour<ContentSource, IContentSource>, public IContentSource {
public:
    int Version() const override { return 7; }
};

using SingleBehaviourTest = Testing::NextSceneTest;

TEST_F(SingleBehaviourTest, LookupWithoutOneAnswersNullAndMakesNone) {
    EXPECT_EQ(ContentSource::Instance(), nullptr);
    EXPECT_EQ(Engine::FindObjectByName("[ContentSource]"), nullptr);
}

TEST_F(SingleBehaviourTest, AKeptInstanceIsHandedOutByInterfaceAcrossLoads) {
    auto holder = Engine::GameObject::Create("kept");
    // Must come before the load, or the object would be destroyed with the first scene.
    holder->DontDestroyOnLoad();
    ContentSource& made = holder->AddComponent<ContentSource>();
    IContentSource* source = ContentSource::Instance();
    // Comparing converts the component's address to the interface base, which may lie at another
    // offset in the object.
    ASSERT_EQ(source, &made);
    EXPECT_EQ(source->Version(), 7);

    LoadNextScene();
    EXPECT_EQ(ContentSource::Instance(), source);
}

// Gone with its scene, it is not made again by the next lookup.
TEST_F(SingleBehaviourTest, AnInstanceOfASceneGoesWithItAndTheLookupThenAnswersNull) {
    Engine::Ref<ContentSource> held(&Engine::GameObject::Create("authored")->AddComponent<ContentSource>());
    ASSERT_EQ(ContentSource::Instance(), held.Get());

    LoadNextScene();
    EXPECT_FALSE(held);
    EXPECT_EQ(ContentSource::Instance(), nullptr);
    EXPECT_EQ(Engine::FindObjectByName("[ContentSource]"), nullptr);
}

}  // namespace SingleBehaviourTests
