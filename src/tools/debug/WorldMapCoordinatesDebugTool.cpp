#include "model/contracts/Navigation.h"
#include "platform/base/ServiceContainer.h"
#include "platform/canvas/graphics/Text.h"
#include "screens/worldmap/globe/DraggedGlobe.h"

namespace backline {

/// Reads out the place that a dragged globe shows, so that a new city can be given its coordinates.
class WorldMapCoordinatesDebugTool : public DraggedGlobe {
    BACKLINE_TYPE(DraggedGlobe);

public:
    WorldMapCoordinatesDebugTool() { _southPoleTiltCap = _northPoleTiltCap = 80; }

    void GoToHub() const { Resolve<ISceneFlow>().TransitTo(GameScene::Hub); }

private:
    Object& Spinning() const override { return *_worldMapGlobe; }
    Object& Tilting() const override { return *_worldMapGlobeContainer; }

    void Update() override {
        const glm::vec2 pose = Pose();
        // Subtracted, since negating would show the equator as "-0".
        _lat->SetValue(fmt::format("Latitude: {:.7g}", 0 - pose.y));
        _lon->SetValue(fmt::format("Longitude: {:.7g}", pose.x));
    }

    Handle<Object> _worldMapGlobe;
    Handle<Object> _worldMapGlobeContainer;
    Handle<Text> _lat;
    Handle<Text> _lon;
};
BACKLINE_MEMBERS(WorldMapCoordinatesDebugTool, _worldMapGlobe, _worldMapGlobeContainer, _lat, _lon, GoToHub);

} // namespace backline
