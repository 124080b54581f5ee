#pragma once

#include "platform/bundles/BundleManifest.h"

// What the downloader publishes on the message broker.

namespace backline {

template <class T>
struct MessageData {
    T Data;
};

/// These three carry the manifest's relative path.
struct FileStartMessageData : MessageData<std::string> {};

struct FileCompleteMessageData : MessageData<std::string> {
    std::string Version;
};

struct FileErrorMessageData : MessageData<std::string> {
    std::string Error;
};

struct BundleStartMessageData : MessageData<BundleInfo> {};

struct BundleCompleteMessageData : MessageData<BundleInfo> {};

struct BundleErrorMessageData : MessageData<BundleInfo> {
    std::string Error;
};

} // namespace backline
