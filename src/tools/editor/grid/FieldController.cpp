/*
 * Keeps the song, the caret and the grid in step. The caret's time lives in the shared editor
 * data: the wheel and the playing song both change it through MoveCaret, and the subscriptions
 * made in Wire react by moving the field, seeking the song if something else moved the caret, and
 * knocking when a cell with a note is entered. Wire also makes both players, so the methods that
 * use them depend on it having run.
 */
#include "concert/level/MetreHelpers.h"
#include "platform/audio/ClipPlayer.h"
#include "platform/scene/Prefab.h"
#include "tools/editor/EditorPanel.h"
#include "tools/editor/TempoHelpers.h"

#include <numbers>

namespace backline::editor {
namespace {

/// A short, high knock that cuts through any mix.
std::shared_ptr<const Clip> MakeFretSound() {
    // The decay leaves about e^-5.4, or half a percent, of the loudness at the end, so the sound
    // doesn't stop with a click.
    constexpr float Seconds = 0.06f;
    constexpr float Pitch = 1760;
    constexpr float Decay = 90;
    Clip sound{.Channels = 1};
    const auto rate = static_cast<float>(sound.SampleRate);
    // Time is derived from the number of samples and not summed, so rounding errors don't pile up.
    // This needs the single channel, where one sample is one step in time.
    for (float time = 0; time < Seconds; time = static_cast<float>(sound.Samples.size()) / rate)
        sound.Samples.push_back(0.8f * std::sin(2 * std::numbers::pi_v<float> * Pitch * time) *
                                std::exp(-Decay * time));
    return std::make_shared<Clip>(std::move(sound));
}

} // namespace

/// Plays the song, and moves the grid under the caret. Space plays and pauses, the wheel scrolls, Z leaves a mark at
/// the caret and E clears the marks. While it is disabled the song rests and the keys do nothing.
class FieldController : public EditorPanel, public IWheelHandler {
    BACKLINE_TYPE(EditorPanel);

public:
    void TogglePlayback() {
        if (_music->IsPlaying()) {
            _music->Pause();
        } else {
            // The caret may have moved during the pause, when FollowCaret doesn't seek. The knock
            // comes after Play because it is silent while the song rests, and the cell under the
            // caret hasn't changed, so the subscription wouldn't sound it.
            _music->Seek(Caret());
            _music->Play();
            PlayFretSound(CaretCell());
        }
    }

    void OnWheel(glm::vec2 steps) override {
        if (!_data || std::abs(steps.y) <= 0.0005f)
            return;
        const float piecesPerSecond = MetreHelpers::AveragePiecesPerSecond(_data->Level().Metre);
        // The speed counts pieces: 2 at 8 pieces a second moves the caret by 0.25 s. Only the
        // direction of the wheel matters, not the size of its step.
        const float seconds = static_cast<float>(_data->UserSettings.ScrollSpeed) / piecesPerSecond;
        _data->State.MoveCaret(Caret() + std::copysign(seconds, steps.y));
    }

private:
    struct Mark {
        Handle<LayoutRect> Line;
        float Time = 0;
    };

    float Caret() const { return _data->State.TrackPosition.Value(); }
    MetreCoordinates CaretCell() const { return MetreHelpers::TimeToCoordinates(_data->Level().Metre, Caret()); }

    void Wire() override {
        _music.emplace();
        _fretSound.emplace().SetClip(MakeFretSound());
        Own(_data->OnTrackPositionChange().Subscribe([this](float) { FollowCaret(); }));
        const auto cells = _data->OnTrackPositionChange().Select([this](float) { return CaretCell(); });
        // The position changes many times within a cell, but the knock belongs to entering it.
        Own(cells.DistinctUntilChanged().Subscribe([this](MetreCoordinates cell) { PlayFretSound(cell); }));
    }

    // An edit never seeks: the song is then a frame ahead of the caret, and would stutter at every click.
    void Redraw() override {
        const UserSettings& settings = _data->UserSettings;
        _music->SetClip(_data->State.Clip);
        _music->SetVolume(settings.MusicVolume);
        _fretSound->SetVolume(settings.FretVolume);
        _fretSound->SetMuted(!settings.PlayFretSounds);
        _playButton->SetInteractable(_data->State.Clip != nullptr);
        PlaceField();
        // Marks keep a time and not a place, so they are placed again in case the scale has
        // changed.
        for (const Mark& mark : _marks)
            Place(mark);
    }

    void FollowCaret() {
        // Moves that come from the song itself must not seek it, and differences under 10 ms are
        // let go.
        if (!_isFollowingSong && _music->IsPlaying() && std::abs(_music->Time() - Caret()) >= 0.01f)
            _music->Seek(Caret());
        PlaceField();
    }

    void PlaceField() {
        _caret->SetAnchoredPosition({0, _data->DisplaySettings.SpaceBelowCaret});
        // The field moves down as time passes. With the caret line at 100, 50 units a second and
        // the caret at 3 s, the field is at 100 - 150 = -50, and a mark made at 3 s, 150 up the
        // field, meets the line.
        _field->SetAnchoredPosition(_caret->AnchoredPosition() - PositionOf(Caret()));
        _time->SetValue(TempoHelpers::CaretTime(*_data));
    }

    glm::vec2 PositionOf(float time) const { return {0, time * TempoHelpers::UnitsPerSecond(*_data)}; }
    void Place(const Mark& mark) const { mark.Line->SetAnchoredPosition(PositionOf(mark.Time)); }

    void Update() override {
        if (!_data)
            return;
        if (Keys::WentDown(Key::Space))
            TogglePlayback();
        // Read after the space key is handled, so that starting or pausing shows in the same
        // frame.
        const bool isPlaying = _music->IsPlaying();
        _playingLook->SetActive(isPlaying);
        if (isPlaying) {
            // The flag is up only during MoveCaret, and tells FollowCaret that the song is the
            // source of this move.
            _isFollowingSong = true;
            _data->State.MoveCaret(_music->Time());
            _isFollowingSong = false;
        }

        if (Keys::WentDown(Key::Z) && !Keys::IsHeld(Key::Control)) {
            // The mark is a child of the field, so it scrolls along without being placed again.
            _marks.push_back({_markTemplate->Instantiate(&_field->Owner()).Require<LayoutRect>(), Caret()});
            Place(_marks.back());
        }
        if (Keys::WentDown(Key::E)) {
            // The list is emptied before the objects go, so no mark with a destroyed line stays
            // behind for Redraw.
            for (const Mark& mark : std::exchange(_marks, {}))
                mark.Line->Owner().Destroy();
        }
    }

    void OnDisable() override {
        // The component can be disabled before Wire has made the player.
        if (_music)
            _music->Pause();
    }

    void PlayFretSound(MetreCoordinates cell) {
        const auto hasNote = [&](const LaneInformation& lane) { return lane.Items.contains(cell); };
        if (_music->IsPlaying() && std::ranges::any_of(_data->Level().Lanes, hasNote)) {
            // Notes in several lanes make one knock. Seeking to the start lets it sound again even
            // if the last one hasn't finished.
            _fretSound->Seek(0);
            _fretSound->Play();
        }
    }

    Handle<LayoutRect> _field;
    Handle<LayoutRect> _caret;
    Handle<Text> _time;
    Handle<Button> _playButton;
    Handle<Object> _playingLook;
    std::shared_ptr<Prefab> _markTemplate;

    /// Made late, since the content build constructs every component and has no use for a sound device.
    std::optional<ClipPlayer> _music;
    std::optional<ClipPlayer> _fretSound;
    bool _isFollowingSong = false;
    std::vector<Mark> _marks;
};
BACKLINE_MEMBERS(FieldController, TogglePlayback, _field, _caret, _time, _playButton, _playingLook, _markTemplate);

} // namespace backline::editor
