#pragma once

#include "engine/scenefile/SceneBindings.h"

namespace engine {

/// A class whose layout comes from a scene file.
class SceneOwner {
public:
    virtual void bind(SceneBindings& scene) = 0;

protected:
    ~SceneOwner() = default;
};

/// Builds the nodes of a ".ccbi" file, loading the sheets that it uses, and binds them to the owner, if any. A
/// constructor may call it: `addChild(readScene("ccb/ui_shop.ccbi", this));`. A file that is missing or damaged is
/// reported, binds nothing and gives null.
Node* readScene(std::string_view file, SceneOwner* owner = nullptr);

/// The same for an owner that reads several files, or that is no class.
Node* readScene(std::string_view file, const std::function<void(SceneBindings&)>& bind);

} // namespace engine
