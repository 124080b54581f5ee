/*
 * Receives start records from the editor and plays them. The client hands each text to
 * PlayReceived, which parses and checks it before it runs any command, so a bad text leaves the
 * game as it was.
 */
#include "tools/editor/link/EditorLinkOptions.h"

#include "concert/launch/LaunchCmds.h"
#include "platform/base/Json.h"
#include "platform/base/Log.h"
#include "platform/sdk/debug/DebugOptions.h"
#include "tools/editor/StartInfo.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace backline::editor {
namespace {

constexpr Logger Log{"EditorLink"};

std::string FirstJsonValue(const std::string& text) {
    std::istringstream stream(text);
    nlohmann::json value;
    stream >> value;
    // The stream stands just behind the value, so {"a":1}xyz yields its first seven characters. If
    // reading a number ran into the end of the text, tellg gives -1 and substr keeps everything.
    return text.substr(0, stream.tellg());
}

void PlayReceived(const std::string& text) {
    RhythmGameStartInfo startInfo;
    try {
        startInfo = ParseStartInfo(text);
    } catch (const std::exception& failure) {
        return Log.Warn("What the editor sent is ignored: {}", failure.what());
    }
    RunCmd<LoadPerformanceWithStartInfoCmd>(std::move(startInfo));
    DebugOptions::HidePanel();
}

} // namespace

RhythmGameStartInfo ParseStartInfo(const std::string& text) {
    auto startInfo = FromJson<std::optional<RhythmGameStartInfo>>(FirstJsonValue(text));
    // A JSON null parses without an error and ends here.
    if (!startInfo)
        Throw(ExceptionType::Format, "It holds no record");
    RequirePlayable(*startInfo);
    return std::move(*startInfo);
}

void EditorLinkOptions::ConnectToEditor() {
    // The client is made once and kept after Disconnect, so connecting again uses the same one.
    if (!_client)
        _client.emplace().OnData = PlayReceived;
    _client->Initialize(EditorIpAddress);
}

void EditorLinkOptions::Disconnect() {
    if (_client)
        _client->Disconnect();
}

} // namespace backline::editor
