/*
 * Runs MaskCameraSetup in a small hand-built scene and checks the render texture it makes, the fog
 * material and sorting layer it sets, and the mask camera it starts and keeps at the map's zoom.
 * Each test instantiates the template the fixture prepared, then steps frames by hand, because the
 * texture exists as soon as the copy does while the mask camera starts only in the second frame.
 * The copies all work on the fixture's one mask camera, fog renderer and material, so a test
 * destroys a copy before it relies on what the next one does.
 */
#include "presentation/ui/MaskCameraSetup.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/GameObject.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"
#include "platform/render/SortingLayers.h"
#include "presentation/ui/CameraZoomSource.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using Tovask::Helpers::MaskCameraSetup;

// The map camera controller, zoomed by the test.
class Zoomer : public Engine::ClonableComponent<Zoomer>, public Tovask::Helpers::CameraZoomSource {
public:
    void Zoom(float size) { NotifyZoom(size); }
};

// A map scene: the map camera with its controller, the mask camera, the fog
// plane and its material, and the set-up as a template, as scenes hold it.
class MaskCameraSetupTest : public EngineTest {
protected:
    MaskCameraSetupTest() {
        Engine::SortingLayers::Define({}, {"map_zone_smoke"});
        auto map = Engine::GameObject::Create("MapCamera");
        main_ = &map->AddComponent<Engine::Camera>();
        main_->SetOrthographicSize(7);
        zoomer_ = &map->AddComponent<Zoomer>();
        mask_ = &Engine::GameObject::Create("MaskCamera")->AddComponent<Engine::Camera>();
        fog_ = &Engine::GameObject::Create("Fog")->AddComponent<Engine::MeshRenderer>();
        templ_ = Engine::GameObject::CreateTemplate("Mask");
        auto& setup = templ_->AddComponent<MaskCameraSetup>();
        setup.maskingCam = mask_;
        setup.mainCam = main_;
        setup.material = material_;
        setup.fogPlaneRenderer = fog_;
    }
    // The handle from Instantiate is dropped at once, so the returned reference relies on the
    // scene keeping the copy until Engine::Destroy.
    MaskCameraSetup& Create() { return *Engine::Instantiate(*templ_)->GetComponent<MaskCameraSetup>(); }

    Engine::Camera* main_;
    Zoomer* zoomer_;
    Engine::Camera* mask_;
    Engine::MeshRenderer* fog_;
    std::shared_ptr<Engine::Material> material_ = std::make_shared<Engine::Material>("Fog");
    std::shared_ptr<Engine::GameObject> templ_;
};

TEST_F(MaskCameraSetupTest, TheMaskTextureFollowsTheScreensShapeAndFeedsTheFog) {
    struct Case {
        int width, height;
        int textureWidth;
    };
    // 320 x 1080 / 1920 = 180; 320 x 1001 / 1280 = 250.25; 320 x 1002 / 1280 = 250.5, to even.
    for (const Case& c : {Case{1080, 1920, 180}, Case{1001, 1280, 250}, Case{1002, 1280, 250}}) {
        // The size has to be set before Create, since the texture is measured as the copy is made
        // and no frame runs in this loop.
        Engine::Screen::SetSize(c.width, c.height);
        auto& setup = Create();
        const Engine::RenderTexture& texture = *setup.Texture();
        EXPECT_EQ(texture.Width(), c.textureWidth) << c.width;
        EXPECT_EQ(texture.Height(), 320);
        EXPECT_EQ(texture.DepthBits(), 0);
        EXPECT_EQ(mask_->TargetTexture().get(), &texture);
        // The material refers to the texture by its name, so the names are compared here and not
        // the pointers.
        EXPECT_EQ(material_->GetTexture(MaskCameraSetup::kMaskProperty), texture.Name());
        // Takes the set-up off the shared camera and material, so that the next case can't pass on
        // what this one left behind.
        Engine::Destroy(setup.Object());
    }
    EXPECT_EQ(fog_->SortingLayerName(), "map_zone_smoke");
}

TEST_F(MaskCameraSetupTest, TheMaskCameraStartsAFrameLaterAtTheMapsZoomAndFollowsIt) {
    auto& setup = Create();
    Frames(1);
    EXPECT_FALSE(mask_->Enabled());
    // The map's zoom moves from 7 to 9 between the two frames. The mask camera must then show 9,
    // which proves that it reads the zoom when it starts and not when the set-up is created.
    main_->SetOrthographicSize(9);
    Frames(1);
    EXPECT_TRUE(mask_->Enabled());
    EXPECT_FLOAT_EQ(mask_->OrthographicSize(), 9);
    // No frame runs after this call: the new size reaches the mask camera inside the notification
    // itself.
    zoomer_->Zoom(4);
    EXPECT_FLOAT_EQ(mask_->OrthographicSize(), 4);

    auto copy = Engine::Instantiate(zoomer_->Object());
    copy->GetComponent<Zoomer>()->Zoom(8);
    EXPECT_FLOAT_EQ(mask_->OrthographicSize(), 4);  // a copied map camera has listeners of its own

    Engine::Destroy(setup.Object());
    zoomer_->Zoom(6);
    EXPECT_FLOAT_EQ(mask_->OrthographicSize(), 4);  // no longer listening
}

// The window draws the mask a frame after the set-up starts, into its texture.
TEST_F(MaskCameraSetupTest, TheMaskIsDrawnIntoItsTextureOnceTheMaskCameraStarts) {
    auto& setup = Create();
    Frames(1);
    // The texture already exists here, but the mask camera is still disabled, so there is nothing
    // to draw into it.
    EXPECT_TRUE(Engine::BuildDrawList().Textures().empty());
    Frames(1);
    const Engine::DrawList list = Engine::BuildDrawList();
    ASSERT_EQ(list.Textures().size(), 1u);
    EXPECT_EQ(list.Textures().front().texture, setup.Texture()->Name());
    EXPECT_EQ(list.Textures().front().width, setup.GetTextureWidth());
    Engine::Destroy(setup.Object());
    EXPECT_TRUE(Engine::BuildDrawList().Textures().empty());
}

TEST_F(MaskCameraSetupTest, ANewOrRemovedTextureIsReleasedAndTheCameraLetGoOfIt) {
    auto& setup = Create();
    // Holding the shared pointers keeps the texture objects alive after the set-up lets go of
    // them, so that IsReleased can still be asked.
    auto first = setup.Texture();
    // A second call must release the old texture and point the camera at the new one, or each
    // rebuild would leave a texture behind.
    setup.SetupRenderTexture();
    auto second = setup.Texture();
    EXPECT_TRUE(first->IsReleased());
    EXPECT_NE(second->Name(), first->Name());
    EXPECT_EQ(mask_->TargetTexture(), second);

    const auto other = std::make_shared<Engine::RenderTexture>(10, 10, 0, Engine::RenderTexture::Format::ARGB32);
    mask_->SetTargetTexture(other);  // the camera moved on: left as it is
    Engine::Destroy(setup.Object());
    EXPECT_TRUE(second->IsReleased());
    EXPECT_EQ(mask_->TargetTexture(), other);

    auto& again = Create();
    auto third = again.Texture();
    // From here mask_ points to a destroyed camera and must not be used. The set-up still has to
    // release its texture, and to do so without logging an error about the lost camera.
    Engine::Destroy(mask_->Object());  // the camera goes first
    Engine::Destroy(again.Object());
    EXPECT_TRUE(third->IsReleased());
    EXPECT_EQ(ErrorsLogged(), 0u);
}

}  // namespace
}  // namespace Testing
