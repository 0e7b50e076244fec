#pragma once

#include "engine/base/Geometry.h"

#include <string_view>

class VideoPlayerDelegate;

/// The video player of platforms that have one. Ours have none.
class VideoPlayerPlatform {
public:
    static void playVedio(std::string_view /*file*/, engine::Rect /*area*/, VideoPlayerDelegate* delegate)
    {
        s_delegate = delegate;
    }
    static void closeVedio() {}
    static void vedioPlaying() {}
    static void vedioFinished() {}
    static bool isPlaying() { return false; }

private:
    static inline VideoPlayerDelegate* s_delegate = nullptr;
};
