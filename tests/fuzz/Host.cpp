// Every call that the host makes into the game, with any arguments. The first line names the call, as a play script
// does; a name that is none still chooses one. The lines after it are its arguments, read as the host's texts are.

#include "core/bridge/Natives.h"
#include "tests/fuzz/FuzzGame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    desktop::Session& game = fuzzGame(true);
    std::string_view rest = textOf(data, size);
    const auto takeLine = [&rest] {
        const size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        return line;
    };

    const std::string_view name = takeLine();
    const natives::Native* call = natives::find(name);
    if (!call) {
        const std::vector<natives::Native>& calls = natives::all();
        call = &calls[std::hash<std::string_view>()(name) % calls.size()];
    }
    std::vector<std::string> arguments;
    while (arguments.size() < call->signature.parameters.size())
        arguments.emplace_back(takeLine());
    call->callWithTexts(arguments);
    game.step();
    return 0;
}
