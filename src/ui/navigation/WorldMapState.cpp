/*
 * Builds the map state for the city that the local settings remember; EntryMode keeps its default,
 * Animate.
 */
#include "ui/navigation/WorldMapState.h"

#include "model/contracts/ILocalSettings.h"
#include "platform/base/ServiceContainer.h"

namespace backline {

WorldMapState WorldMapState::AtLastNode() {
    return {.MapNodeIndex = Resolve<ILocalSettings>().LastMapNode()};
}

} // namespace backline
