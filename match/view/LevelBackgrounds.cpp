/*
 * Registers a template factory for each background id, and later puts copies of the prepared
 * backgrounds into the scene, scaled to the camera. The ids come from the shipped scene
 * definitions or from the caller, while Build takes its pictures from the templates controller.
 */
#include "match/view/LevelBackgrounds.h"

#include <exception>

#include "core/logging/Log.h"
#include "platform/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "state/defs/DefsHolder.h"
#include "state/templates/TemplatesController.h"

namespace Velmoran::Game::Match {

void LevelBackgrounds::RegisterTemplates(const std::set<std::string>& ids) {
    // The factory holds its own copy of the id, so it does not depend on the set staying alive.
    for (const std::string& id : ids)
        Engine::Resources::RegisterTemplate(State::TemplatesController::GetLevelBackgroundPath(id), [id] {
            auto background = Engine::GameObject::CreateTemplate(id);
            auto& picture = background->AddComponent<Engine::SpriteRenderer>();
            picture.SetSprite("background/" + id);
            picture.SetSize({TemplateSize, TemplateSize});
            picture.SetSortingOrder(SortingOrder);
            return background;
        });
}

void LevelBackgrounds::RegisterShippedTemplates() {
    // A set, so a variant shared by several scenes is registered once.
    std::set<std::string> ids;
    try {
        const auto defs = State::DefsHolder::CreateFromAssets();
        for (const auto& [sceneId, scene] : defs->LevelScenes) ids.insert(scene.BackgroundVariants.begin(),
                                                                          scene.BackgroundVariants.end());
    } catch (const std::exception& error) {
        Quenzal::Utils::Log::TraceError(Quenzal::Utils::LogTag::Match,
                                        std::string("LevelBackgrounds. No backgrounds: ") + error.what());
        // Leaves before registering, so a failure halfway through does not register part of the
        // ids.
        return;
    }
    RegisterTemplates(ids);
}

Engine::GameObject& LevelBackgrounds::Build(Engine::GameObject& scene, float halfHeight) {
    auto& holder = *Engine::GameObject::Create("BackgroundsBuilder", &scene);
    const auto* templates = State::TemplatesController::Instance();
    if (templates == nullptr) return holder;
    // A half-height of 5.12 gives a scale of 0.5, which makes the 20.48 picture 10.24 units high,
    // the full view.
    const float scale = Scale(halfHeight);
    for (const auto& [id, background] : templates->LevelBackgrounds()) {
        if (!background) continue;
        const auto made = Engine::Instantiate(*background, &holder);
        made->SetLocalScale({scale, scale, scale});
    }
    return holder;
}

}  // namespace Velmoran::Game::Match
