/*
 * Listens for the content downloader's messages and runs a telemetry command for each. Subscribe
 * connects six handlers: start, complete and error, once for asset bundles and once for the
 * manifest. A message arrives through MessageBroker, its handler picks out the fields the event
 * needs, and RunCmd starts the command. The handlers are free functions without state, and the
 * subscriptions are kept in the service's _disposable.
 */
#include "backend/telemetry/TelemetryListenerService.h"

#include "backend/telemetry/DownloadEvents.h"
#include "core/content/DownloadMessages.h"
#include "platform/reactive/MessageBroker.h"

namespace backline {

namespace {

namespace AssetBundleTelemtryHandler {

// Reduces the bundle's essential flag to the category that all three bundle events report:
// essential bundles are Initial, the rest Extended.
BundleCategory GetInfoCategory(const BundleInfo& bundle) {
    return bundle.IsEssential() ? BundleCategory::Initial : BundleCategory::Extended;
}

void HandleStartMessage(const BundleStartMessageData& message) {
    const BundleInfo& bundle = message.Data;
    RunCmd<SendDownloadAssetBundleStartEventCmd>(bundle.Name, bundle.Version, GetInfoCategory(bundle));
}

void HandleCompleteMessage(const BundleCompleteMessageData& message) {
    const BundleInfo& bundle = message.Data;
    RunCmd<SendDownloadAssetBundleCompleteEventCmd>(bundle.Name, bundle.Version, GetInfoCategory(bundle));
}

void HandleErrorMessage(const BundleErrorMessageData& message) {
    const BundleInfo& bundle = message.Data;
    RunCmd<SendDownloadAssetBundleFailEventCmd>(bundle.Name, bundle.Version, message.Error, GetInfoCategory(bundle));
}

} // namespace AssetBundleTelemtryHandler

namespace ManifestTelemetryHandler {

void HandleStartMessage(const FileStartMessageData& message) {
    RunCmd<SendDownloadManifestStartEventCmd>(message.Data);
}

// Only the completion message supplies a version to the event; the start and error events are sent
// without one.
void HandleCompleteMessage(const FileCompleteMessageData& message) {
    RunCmd<SendDownloadManifestCompleteEventCmd>(message.Data, message.Version);
}

void HandleErrorMessage(const FileErrorMessageData& message) {
    RunCmd<SendDownloadManifestFailEventCmd>(message.Data, message.Error);
}

} // namespace ManifestTelemetryHandler

// Message is deduced from the handler's parameter, so the signature alone decides which messages a
// handler gets. Changing a parameter type silently moves the handler to another message.
template <class Message>
Subscription Listen(void (*handler)(const Message&)) {
    return MessageBroker::Receive<Message>().Subscribe(handler);
}

} // namespace

// The namespace must be spelled out, because both handler groups use the same three function
// names. The container is not needed, as the broker is reached through a static call.
void TelemetryListenerService::Subscribe(ServiceContainer&) {
    _disposable += Listen(AssetBundleTelemtryHandler::HandleStartMessage);
    _disposable += Listen(AssetBundleTelemtryHandler::HandleCompleteMessage);
    _disposable += Listen(AssetBundleTelemtryHandler::HandleErrorMessage);
    _disposable += Listen(ManifestTelemetryHandler::HandleStartMessage);
    _disposable += Listen(ManifestTelemetryHandler::HandleCompleteMessage);
    _disposable += Listen(ManifestTelemetryHandler::HandleErrorMessage);
}

} // namespace backline
