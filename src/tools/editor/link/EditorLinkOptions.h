#pragma once

#include "tools/editor/link/EditorLink.h"

#include <optional>

namespace backline {
struct RhythmGameStartInfo;
}

namespace backline::editor {

/// Reads what the editor sent, up to the end of the first JSON value. Throws, saying why, unless it can be played.
RhythmGameStartInfo ParseStartInfo(const std::string& text);

/// The debug panel's "LevelEditor" heading, which makes this game play what an editor sends it.
class EditorLinkOptions {
public:
    std::string EditorIpAddress = "127.0.0.1";

    void ConnectToEditor();
    void Disconnect();

private:
    std::optional<EditorLinkClient> _client;
};

} // namespace backline::editor
