/*
 * Turns an audio bundle into the name of its package file and holds the fixed names of the volume
 * controls and the song bank.
 */
#pragma once

#include "model/contracts/IAudioProducer.h"
#include "platform/base/Exception.h"

/// Names that the game shares with the sound design.
namespace backline::WwiseBankHelper {

inline constexpr const char* SFX_VOLUME_RTPC_KEY = "SFXVolume_Fader";
inline constexpr const char* MUSIC_VOLUME_RTPC_KEY = "MusicVolume_Fader";

inline std::string GetBankFileName(AudioSourceBundle bundle) {
    switch (bundle) {
    case AudioSourceBundle::Default:
        return "shipping.pck";
    case AudioSourceBundle::PreviewSongs:
        return "songpreviews.pck";
    }
    // A new bundle needs its own case above, or it ends here.
    Throw(ExceptionType::OutOfRange, "bundle");
}

inline std::string GetSongBankFileName() {
    return "QEL_Bank";
}

} // namespace backline::WwiseBankHelper
