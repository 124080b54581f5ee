#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace backline::sdk {

/// The phone that the game believes it runs on.
namespace Device {

inline constexpr std::string_view Platform = "Android";
inline constexpr int ApiLevel = 33;
inline constexpr std::string_view Model = "Backline Desktop";
inline constexpr std::string_view OperatingSystem = "Android OS 13 / API-33";
/// What OpenGL ES 3.0 guarantees, drawn from the main thread.
inline constexpr int GraphicsShaderLevel = 35;
inline constexpr int RenderTargetCount = 4;
inline constexpr bool GraphicsMultiThreaded = false;

/// Random, and kept in a file of its own.
std::string UniqueId();
/// "French" for "fr".
std::optional<std::string_view> LanguageName(std::string_view code);
/// The other way round; "en" for a name that it does not know.
std::string_view LanguageCode(std::string_view name);
/// The English name of the locale's language, or "Unknown".
std::string SystemLanguage();
int ProcessorCount();
/// In megahertz; 0 when the system does not say.
int ProcessorFrequency();
/// In megabytes.
int SystemMemorySize();
/// As on a phone, the graphics share the system's memory.
inline int GraphicsMemorySize() {
    return SystemMemorySize() / 2;
}

} // namespace Device

/// A desktop has no motor; this one keeps the pulse that it would be playing.
struct Vibrator {
    struct Pulse {
        int Milliseconds = 0;
        int Amplitude = 0;
    };

    static Vibrator& Instance();

    std::optional<Pulse> Playing;
};

/// Shows a web, mail or store address on a stand-in sheet, in place of a browser or a mail program; any other is
/// logged and left.
void OpenUrl(std::string_view url);

} // namespace backline::sdk
