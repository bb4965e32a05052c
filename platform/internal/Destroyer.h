#pragma once
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class Component;
class GameObject;

// Destruction for one Runtime. Destroying runs the removal steps at once and
// detaches; the destroyed objects and components are then kept until the
// start of the next frame, so that a step which destroys its own object (or
// a caller holding a plain reference) never runs on freed memory.
class Destroyer {
public:
    void DestroyNow(GameObject& object);
    void DestroyNow(Component& component);
    void DestroyLater(GameObject& object, double dueGameTime);

    // Frame phase: destroys what is due by `gameTime`, in request order.
    void RunDue(double gameTime);
    // Start of a frame: lets go of what was destroyed before it.
    void ReleaseDestroyed();
    // The earliest due game time of a pending delayed destruction.
    std::optional<double> NextDue() const;
    // Quit: forgets pending delayed destructions.
    void DropDelayed() { delayed_.clear(); }

private:
    struct Delayed {
        std::weak_ptr<GameObject> object;
        double due;
    };
    static void RunRemovalSteps(const std::vector<std::shared_ptr<GameObject>>& tree);
    void Detach(const std::vector<std::shared_ptr<GameObject>>& tree);

    std::vector<Delayed> delayed_;
    std::vector<std::shared_ptr<GameObject>> destroyedObjects_;
    std::vector<std::shared_ptr<Component>> destroyedComponents_;
};

}  // namespace Engine
