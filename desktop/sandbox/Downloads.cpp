/*
 * Plays the part of a download server by copying files from the local "remote" folder into the
 * download folder. A pack request lists the pack's files and then advances by one step per
 * deferred call, passing its Transfer along by value, until it ends or fails. The set of packs
 * under way keeps a pack from being copied twice at once. Pictures take a single deferred step and
 * answer with JSON.
 */
#include "desktop/sandbox/Downloads.h"

#include "core/Record.h"
#include "core/bridge/Natives.h"
#include "core/bridge/SNSGameHelper.h"
#include "core/bridge/ServerProxyHelper.h"
#include "engine/base/Json.h"
#include "engine/resources/Files.h"

namespace fs = std::filesystem;
using namespace engine;

namespace desktop::sandbox {

namespace {

/// Long enough for the player to see what is happening.
constexpr size_t kFewestSteps = 60;

/// The game takes a pack for complete when its file with this ending is there, so that one comes last.
constexpr std::string_view kLastFileEnding = "_ani.pvr.ccz";

// Without a folder, or with one that cannot be read, the list is empty, which advance treats as a
// failure.
std::vector<fs::path> filesOfPack(const std::optional<fs::path>& folder)
{
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder.value_or(""), error), end; entry != end;
         entry.increment(error)) {
        if (isFile(entry->path()))
            files.push_back(entry->path());
    }
    // False sorts before true, so files with the last ending follow all others; within each group
    // the path decides, which keeps the order stable between runs.
    std::ranges::sort(files, {}, [](const fs::path& file) {
        return std::pair(file.native().ends_with(kLastFileEnding), file.native());
    });
    return files;
}

std::optional<std::string> asText(const std::optional<fs::path>& path)
{
    return path ? std::optional(path->string()) : std::nullopt;
}

} // namespace

Downloads::Downloads(Host& host) : m_host(host)
{
    using Text = std::string_view;
    // The handlers copy this local path, since they outlive the constructor.
    const fs::path folder = host.folders.downloads();
    const auto isDownloaded = [folder](Text name) { return isFile(pathInside(folder, name)); };

    HostMethods& methods = host.methods;
    methods.on(SNSGameHelper_getDownloadFolderPath, [folder] { return folder.string() + '/'; });
    methods.on(SNSGameHelper_getDownloadFilePath, [folder](Text name) { return asText(pathInside(folder, name)); });
    methods.on(SNSGameHelper_getDownloadSubFolderFilePath, [folder](Text below, Text name) {
        return asText(pathInside(folder, (fs::path(below) / name).native()));
    });
    methods.on(SNSGameHelper_isDownloadFileExists, isDownloaded);
    methods.on(SNSGameHelper_isDownloadFileExists2, isDownloaded);
    methods.on(ServerProxyHelper_isDownloadFileExist, isDownloaded);
    methods.on(SNSGameHelper_downloadRemoteFile, this, &Downloads::startPack);
    methods.on(ServerProxyHelper_downloadFile, [this](Text url, Text name) {
        Host::later(std::bind_front(&Downloads::fetchPicture, this, std::string(url), std::string(name)));
    });
}

bool Downloads::startPack(std::string_view pack)
{
    // Buildings whose art ships with the game still ask, with no pack name: there is nothing to fetch or to report.
    if (pack.empty())
        return false;
    const Transfer transfer{std::string(pack), filesOfPack(pathInside(m_host.folders.remote(), pack))};
    // A repeated request for a pack under way starts nothing new but gets the same kind of answer.
    // An empty pack is queued too, so its failure is reported after this call has returned.
    if (m_packsUnderWay.emplace(pack).second)
        Host::later([this, transfer] { advance(transfer); });
    return !transfer.files.empty();
}

void Downloads::advance(Transfer transfer)
{
    if (transfer.files.empty())
        return fail(transfer.pack);

    // Small packs idle first and copy in their last steps. With 3 files there are 60 steps: the
    // first 57 copy nothing, then stepsLeft is 3, 2 and 1, which picks files 0, 1 and 2.
    const size_t steps = std::max(kFewestSteps, transfer.files.size());
    const size_t stepsLeft = steps - transfer.step++;
    if (stepsLeft <= transfer.files.size()) {
        const fs::path& file = transfer.files[transfer.files.size() - stepsLeft];
        if (!receive(file, file.filename().native()))
            return fail(transfer.pack);
    }
    // At least 1, because fail reports 0: with 250 files the first step would otherwise round down
    // to 0.
    natives::fileLoadingPercentNative(transfer.pack, std::max(static_cast<int>(100 * transfer.step / steps), 1));
    if (transfer.step < steps)
        Host::later([this, transfer = std::move(transfer)] { advance(transfer); });
    else
        m_packsUnderWay.erase(transfer.pack);
}

void Downloads::fail(const std::string& pack)
{
    // Forgotten first, so that the pack can be requested again.
    m_packsUnderWay.erase(pack);
    natives::fileLoadingPercentNative(pack, 0);
    m_host.dialogs.show({.title = "Download",
                         .message = fmt::format("\"{}\" could not be fetched. Is the disk full?", pack),
                         .topic = "download"});
}

void Downloads::fetchPicture(const std::string& url, const std::string& name)
{
    Record answer = Record::create();
    answer.setString("fileName", name);
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole address serves as
    // the name.
    const auto source = pathInside(m_host.folders.remote() / "pictures", url.substr(url.rfind('/') + 1));
    const bool received = isFile(source) && receive(*source, name);
    (received ? natives::downloadFileSucceedNative
              : natives::downloadFileFailedNative)(json::print(answer.dictionary()));
}

bool Downloads::receive(const fs::path& source, std::string_view name) const
{
    const auto target = pathInside(m_host.folders.downloads(), name);
    const std::optional<std::string> bytes = readFile(source);
    if (!target || !bytes || !writeFile(*target, *bytes))
        return false;
    files().purgeCachedLookups();
    return true;
}

} // namespace desktop::sandbox
