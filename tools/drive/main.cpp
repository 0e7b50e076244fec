/*
 * Runs one scripted game session and turns its outcome into an exit code. The command line is read
 * first, then the session is opened and launched, the save changed, the script run and the session
 * quit, and the content check comes last. The first of these steps that reports a problem ends the
 * run, and the later ones are skipped.
 */
#include "core/CGameConfig.h"
#include "engine/resources/Files.h"
#include "tools/drive/Driver.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {
int fail(std::string_view problem)
{
    std::cerr << "plowreel-drive: " << problem << '\n';
    return EXIT_FAILURE;
}

int run(int argc, char** argv)
{
    desktop::Options options{.virtualTime = true, .instantNetwork = true};
    std::string scriptFile;
    std::string saveFile;
    std::vector<std::string> changes;
    bool noTutorial = false;

    CLI::App commandLine("Plays Plowreel from a script, without a window and as fast as it can.", "plowreel-drive");
    options.addTo(commandLine);
    commandLine.add_option("script", scriptFile, "The commands; by default, standard input")->check(CLI::ExistingFile);
    commandLine.add_option("--save", saveFile, "Start from this save text")->check(CLI::ExistingFile);
    // Takes one value per --set, so that a script name right after it is not taken for a second
    // change.
    commandLine.add_option("--set", changes, "Start with this PATH=VALUE in the save")->allow_extra_args(false);
    commandLine.add_flag("--no-tutorial", noTutorial, "Switch the tutorial off");
    // Returns from run by itself, for --help as for a wrong argument.
    CLI11_PARSE(commandLine, argc, argv);

    if (!saveFile.empty())
        options.saveText = engine::readFile(saveFile);
    std::string refusal;
    const auto session = desktop::Session::open(options, refusal);
    if (!session)
        return fail(refusal);
    if (noTutorial)
        CGameConfig::setIsCloseGameGuide(true);
    if (!session->launch())
        return fail("the game did not start");

    drive::Driver driver(*session, std::cout, options.seed.value_or(0));
    if (!changes.empty())
        driver.changeSave(changes);
    // With no script given this stream stays unopened, and standard input is read instead.
    std::ifstream file(scriptFile);
    if (const drive::Problem problem = driver.run(scriptFile.empty() ? std::cin : file))
        return fail(*problem);
    if (!session->quit())
        return fail("the profile could not be written");
    if (const drive::Problem problem = drive::Driver::checkContent())
        return fail(*problem);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    // An error that nothing else caught ends the run with its reason, not with an abort.
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        return fail(error.what());
    } catch (...) {
        return fail("an unknown error");
    }
}
