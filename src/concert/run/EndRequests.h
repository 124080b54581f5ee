#pragma once

/// Messages of the debug menu that end the running concert at once.
namespace backline {

struct EndWithScoreRequest {
    int Score = 0;
};

struct EndWithStarsRequest {
    int Stars = 0;
};

struct EndWithTagsRequest {
    bool EndWithHighscoreTag = false;
    bool EndWithFullComboTag = false;
    bool EndWithFullPerfectTag = false;
};

} // namespace backline
