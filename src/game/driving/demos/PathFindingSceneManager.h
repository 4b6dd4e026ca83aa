#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "game/driving/AIVehicleController.h"

namespace brakvel::Varne {

/// Shows the roads from above, where a click with Control held sends the car to that place.
class PathFindingSceneManager : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;
    void OnFrame() override;

    void OpenDestinationSelectionView() { ShowSelectionView(true); }
    void CloseDestinationSelectionView() { ShowSelectionView(false); }

    Handle<AIVehicleController> AiVehicleController;
    Handle<Button> SetDestinationButton, CloseDestinationViewButton;
    Handle<VirtualCamera> VehicleCamera, SelectDectinationCamera;
    Handle<Object> VisualTarget;
    bool destinationSelectionOpened = false;

private:
    void ShowSelectionView(bool open);
};

}  // namespace brakvel::Varne
