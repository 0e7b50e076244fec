#pragma once

#include "engine/base/Geometry.h"

#include <map>

namespace engine::gl {

enum Attribute { kPosition, kTexturePoint, kColor, kStyle, kAttributeCount };

/// The shader programs. Drawing in software pays for each line of a shader at every pixel, whether its branch is taken
/// or not, so a batch gets a program that has nothing it does not need. Each is compiled when it is first used.
class Programs {
public:
    struct Features {
        int textureCount = 0;
        bool gray = false;
        bool alphaTest = false;

        auto operator<=>(const Features&) const = default;
    };

    void use(const Features& features, Size window, float alphaThreshold);

private:
    struct Program {
        unsigned name = 0;
        int windowLocation = -1;
        int alphaThresholdLocation = -1;
        Size window;
    };

    static Program link(const Features& features);

    std::map<Features, Program> m_programs;
    const Program* m_inUse = nullptr;
};

} // namespace engine::gl
