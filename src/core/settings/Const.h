/*
 * Holds fixed texts as compile-time constants: environment names, title ids for the dev, stage and
 * prod servers, and the keys under which some values are kept.
 */
#pragma once

namespace backline::Const {

inline constexpr char DevEnvName[] = "Dev";
inline constexpr char StageEnvName[] = "Stage";
inline constexpr char ProdEnvName[] = "Prod";

inline constexpr char PrefTitle[] = "TitleID";
inline constexpr char PrefDeviceID[] = "UniqueDeviceID";
inline constexpr char AssetBundleRemoteUrlKey[] = "AssetBundleRemoteURL";

inline constexpr char TitleID_DevServer[] = "BLDEV";
inline constexpr char TitleID_StageServer[] = "BLSTG";
inline constexpr char TitleID_ProdServer[] = "BLPRD";

} // namespace backline::Const
