#include "engine/platform/Window.h"
#include "engine/scene/Director.h"
#include "tests/showcase/Showcase.h"

int main()
{
    constexpr engine::Size kDesignSize{1136, 640};

    const auto window = engine::Window::open({.title = "Plowreel showcase", .size = kDesignSize});
    if (!window)
        return EXIT_FAILURE;
    engine::director().setDesignSize(kDesignSize);
    Showcase::run();
    window->run();
    return EXIT_SUCCESS;
}
