/*
 * Switches between a driving view and a selection view, and sends the AI driver to the place
 * picked in the latter. The buttons and OnStart all go through ShowSelectionView, which changes
 * cameras, buttons and the flag together. OnFrame reads that flag, so clicks pick a destination
 * only while the selection view is open.
 */
#include "game/driving/demos/PathFindingSceneManager.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace brakvel::Varne {

namespace {

constexpr int livePriority = 10;

}  // namespace

BRAKVEL_COMPONENT(PathFindingSceneManager);

void PathFindingSceneManager::Describe(Fields& fields) {
    REQUIRED(AiVehicleController);
    REQUIRED(SetDestinationButton);
    REQUIRED(CloseDestinationViewButton);
    REQUIRED(VehicleCamera);
    REQUIRED(SelectDectinationCamera);
    REQUIRED(VisualTarget);
    STATE(destinationSelectionOpened);
    OPERATION(OpenDestinationSelectionView);
    OPERATION(CloseDestinationSelectionView);
}

void PathFindingSceneManager::OnStart() {
    // Puts cameras, buttons and flag into agreement before the first click, whatever the scene was
    // saved with.
    CloseDestinationSelectionView();
    SetDestinationButton->onClick.Listen(*this, [this] { OpenDestinationSelectionView(); });
    CloseDestinationViewButton->onClick.Listen(*this, [this] { CloseDestinationSelectionView(); });
}

void PathFindingSceneManager::OnFrame() {
    const Input& input = Use<Input>();
    if (!destinationSelectionOpened || !input.PointerPressed() || !input.KeyHeld("Left Ctrl")) return;
    const Camera* camera = Camera::Main(GetWorld());
    if (!camera) return;
    const Ray ray = camera->RayThrough(input.PointerPosition());
    // A click that hits nothing leaves both the destination and the marker as they were.
    if (const auto hit = Use<Physics>().Raycast(ray.origin, ray.direction)) {
        AiVehicleController->DriveToDestination(hit->point);
        VisualTarget->SetPosition(hit->point);
    }
}

void PathFindingSceneManager::ShowSelectionView(bool open) {
    // The cameras trade priorities 10 and 0, so they never tie, and the one active button is the
    // one that leads to the other view.
    SelectDectinationCamera->priority = open ? livePriority : 0;
    VehicleCamera->priority = open ? 0 : livePriority;
    SetDestinationButton->GetObject().SetActive(!open);
    CloseDestinationViewButton->GetObject().SetActive(open);
    destinationSelectionOpened = open;
}

}  // namespace brakvel::Varne
